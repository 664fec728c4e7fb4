// Until its handler is joined in, a message that reaches one of these points
// does nothing; nurspeichern reports that nothing was saved, so the program
// never ends over an unsaved plan.
#include "shell/anschluesse.h"

namespace anschluss {

void Menueposer(WindowId) {}
void Menuegrund() {}
void Menuegrundaus() {}
void ladenob(WindowId, const std::string&, const std::string&) {}
int nurspeichern(WindowId) {
    return 0;
}
void helpend(WindowId) {}
void CommandMsg(WindowId, int) {}
void bearbeitenmenue(WindowId, Point) {}

void MoPoKeZ(WindowId, int, Point) {}
void MoPoKeX(WindowId, int, Point) {}
void MoPoKeY(WindowId, int, Point) {}
void MoPoKeFeld(WindowId, int, Point) {}
void MoPoBeX(WindowId, Point) {}
void MoPoBeY(WindowId, Point) {}
void MoPoBeFeld(WindowId, Point) {}
void ReadDiatitelz(WindowId, int) {}

}  // namespace anschluss

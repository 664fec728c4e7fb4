// Until its handler is joined in, a message that reaches one of these points
// does nothing; nurspeichern reports that nothing was saved, so the program
// never ends over an unsaved plan.
#include "shell/anschluesse.h"

namespace anschluss {

void Menueposer(WindowId) {}
void ladenob(WindowId, const std::string&, const std::string&) {}
int nurspeichern(WindowId) {
    return 0;
}
void helpend(WindowId) {}
void CommandMsg(WindowId, int) {}
void bearbeitenmenue(WindowId, Point) {}
}  // namespace anschluss

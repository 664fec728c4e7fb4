#pragma once
// The help window: the help file shown as HTML in a window of its own beside
// the program, at the anchor of the help context asked for. Links jump,
// Alt+Left goes back and Alt+Right forward.
#include <QString>
#include <QTextBrowser>
#include <memory>

#include "platform/help.h"

namespace platform::qt {

class QtHilfe : public Help {
public:
    void context(std::string_view file, int number) override;
    void index(std::string_view file) override;
    void helpOnHelp() override;
    void quit(std::string_view file) override;

    // The window while it is open, else nullptr.
    QTextBrowser* fenster() const { return fenster_.get(); }

    // The help file beside the program.
    static QString eigenedatei();

private:
    void zeigen(const QString& datei, const QString& anker);
    std::unique_ptr<QTextBrowser> fenster_;
};

}  // namespace platform::qt

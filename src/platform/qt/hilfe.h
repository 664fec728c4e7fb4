#pragma once
// The help window: the help file shown as HTML in a window of its own beside
// the program, at the anchor of the help context asked for. Links jump;
// "Zurück" (Alt+Left) goes back, "Vor" (Alt+Right) forward, "Inhalt" to the
// table of contents; the search field finds a word in the help; Escape
// closes the window.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTextBrowser>
#include <QWidget>
#include <memory>

#include "platform/help.h"

namespace platform::qt {

class Hilfefenster : public QWidget {
public:
    Hilfefenster();
    QTextBrowser& text() { return *text_; }
    QPushButton& zurueck() { return *zurueck_; }
    QPushButton& vor() { return *vor_; }
    QPushButton& inhalt() { return *inhalt_; }
    QLineEdit& suche() { return *suche_; }
    // The next place of the search field's word after the one shown, from
    // the beginning again after the last; the field says when there is none.
    void weitersuchen();

private:
    QTextBrowser* text_;
    QPushButton* zurueck_;
    QPushButton* vor_;
    QPushButton* inhalt_;
    QLineEdit* suche_;
    QLabel* ergebnis_;
};

class QtHilfe : public Help {
public:
    void context(std::string_view file, int number) override;
    void index(std::string_view file) override;
    void helpOnHelp() override;
    void quit(std::string_view file) override;

    // The window while it is open, else nullptr.
    Hilfefenster* fenster() const { return fenster_.get(); }

    // The help file beside the program.
    static QString eigenedatei();

private:
    void zeigen(const QString& datei, const QString& anker);
    std::unique_ptr<Hilfefenster> fenster_;
};

}  // namespace platform::qt

#pragma once
#include <QWidget>

#include "install/anzeige.h"
#include "install/orte.h"

class QFrame;
class QLabel;
class QPushButton;

// The installer's main window "Install KW36": the info text, the buttons "Install"
// (102) and "Abbrechen" (103), and the copy panel (104) with the source (105) and the
// target (106) of the file being copied. Both buttons close the window in the end.
class Installfenster : public QWidget, public install::Anzeige {
public:
    explicit Installfenster(install::Orte orte);

    void meldung(const std::string& text, const std::string& titel) override;
    void panelZeigen() override;
    void quelleZeigen(const std::string& pfad) override;
    void zielZeigen(const std::string& pfad) override;
    void fensterVerbergen() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void install();
    // Lets the window show what changed while the installation runs.
    static void sichtbar();

    install::Orte orte;
    QFrame* panel;
    QLabel* quelle;
    QLabel* ziel;
    QPushButton* installKnopf;
    QPushButton* abbrechenKnopf;
};

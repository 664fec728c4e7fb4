/*
 * Puts the Qt implementations in place of the platform's services, and carries out the message
 * boxes and the mouse cursors. A QtPlattform hands scope_ a table that points at its own members,
 * so they must stay alive while that table is in use. Message boxes and cursors find their widget
 * through windows_ by its identifier.
 */
#include "platform/qt/plattform.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>

#include "platform/qt/text.h"

namespace platform::qt {
namespace {

Services qtdienste(QtPlattform& q) {
    // Starts from a copy of the current table, so a service not replaced below keeps its present
    // implementation.
    Services s = services();
    s.windows = &q.windows;
    s.messageBoxes = &q.messages;
    s.cursors = &q.cursors;
    s.menus = &q.menus;
    s.dialogs = &q.dialogs;
    s.help = &q.hilfe;
    s.files = &q.files;
    s.printer = &q.drucker;
    s.longWork = &q.langearbeit;
    s.sockets = &q.sockets;
    return s;
}

}  // namespace

QtPlattform::QtPlattform() : scope_(qtdienste(*this)) {
    // Qt's own texts, such as those of its standard dialogs, stay untranslated when the file
    // cannot be loaded.
    if (qttexte_.load(QStringLiteral("qtbase_de"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qttexte_);
}

Answer QtMessages::show(WindowId owner, std::string_view text, std::string_view caption,
                        Buttons buttons, Icon icon) {
    QWidget* eltern = windows_.widget(owner);
    // An owner without a widget gives way to the active window, so that the box still lies over
    // the program.
    if (!eltern) eltern = QApplication::activeWindow();
    QMessageBox box(icon == Icon::stop ? QMessageBox::Critical : QMessageBox::NoIcon,
                    qtext(caption), qtext(text), QMessageBox::NoButton, eltern);
    std::map<QAbstractButton*, Answer> antworten;
    // The buttons in their order, the default and the one that closing
    // presses; without a default Qt takes the first that accepts.
    QPushButton* vorgabe = nullptr;
    QPushButton* schliessen = nullptr;
    // Adds a button and notes its answer under its pointer, which is how the click is translated
    // after exec. The caption must be UTF-8.
    auto knopf = [&](const char* beschriftung, QMessageBox::ButtonRole rolle, Answer a) {
        QPushButton* k = box.addButton(QString::fromUtf8(beschriftung), rolle);
        antworten[k] = a;
        return k;
    };
    switch (buttons) {
        case Buttons::ok:
            knopf("OK", QMessageBox::AcceptRole, Answer::ok);
            break;
        case Buttons::yesNo:
            knopf("Ja", QMessageBox::YesRole, Answer::yes);
            schliessen = knopf("Nein", QMessageBox::NoRole, Answer::no);
            break;
        case Buttons::yesNoCancel:
            knopf("Ja", QMessageBox::YesRole, Answer::yes);
            knopf("Nein", QMessageBox::NoRole, Answer::no);
            schliessen = knopf("Abbrechen", QMessageBox::RejectRole, Answer::cancel);
            break;
        case Buttons::okCancel:
            knopf("OK", QMessageBox::AcceptRole, Answer::ok);
            schliessen = knopf("Abbrechen", QMessageBox::RejectRole, Answer::cancel);
            break;
        case Buttons::restoreLaterDiscard:
            // Return restores, while Escape or the close box only postpones: the answer is then
            // cancel, and discarding takes a click of its own.
            vorgabe = knopf("Wiederherstellen", QMessageBox::AcceptRole, Answer::yes);
            schliessen = knopf("Sp\xC3\xA4ter", QMessageBox::RejectRole, Answer::cancel);
            knopf("Verwerfen", QMessageBox::DestructiveRole, Answer::no);
            break;
        case Buttons::yesReloadNo:
            knopf("Ja", QMessageBox::YesRole, Answer::yes);
            knopf("Neu laden", QMessageBox::ActionRole, Answer::reload);
            // One button serves both purposes, so Return and Escape alike answer no.
            vorgabe = schliessen = knopf("Nein", QMessageBox::NoRole, Answer::no);
            break;
        case Buttons::yesNoDefaultNo:
            knopf("Ja", QMessageBox::YesRole, Answer::yes);
            vorgabe = schliessen = knopf("Nein", QMessageBox::NoRole, Answer::no);
            break;
        case Buttons::editReadOnlyCancel:
            knopf("Trotzdem bearbeiten", QMessageBox::DestructiveRole, Answer::yes);
            // Return gives no, which here means opening for reading only; Escape gives cancel.
            vorgabe = knopf("Nur lesen", QMessageBox::AcceptRole, Answer::no);
            schliessen = knopf("Abbrechen", QMessageBox::RejectRole, Answer::cancel);
            break;
    }
    if (vorgabe) box.setDefaultButton(vorgabe);
    if (schliessen) box.setEscapeButton(schliessen);
    box.exec();
    auto a = antworten.find(box.clickedButton());
    if (a != antworten.end()) return a->second;
    // Closed without a button: the safe answer.
    return schliessen ? antworten[schliessen] : Answer::ok;
}

void QtCursors::set(WindowId w, std::string_view name) {
    Flaeche* f = windows_.flaeche(w);
    if (!f) return;
    if (name.empty()) {
        // An empty name takes the window's own cursor away, and the one inherited from its parent
        // shows again.
        f->unsetCursor();
        return;
    }
    // Each picture is loaded from the resources at its first use and kept under its name. The hot
    // spot is the top left corner.
    auto i = bilder_.find(name);
    if (i == bilder_.end()) {
        const QPixmap bild(QStringLiteral(":/bilder/") + qtext(name) + QStringLiteral(".png"));
        i = bilder_.emplace(std::string(name), QCursor(bild, 0, 0)).first;
    }
    f->setCursor(i->second);
}

void QtCursors::beginWait() {
    // Qt stacks these cursors, so each beginWait needs its own endWait: after two begins and one
    // end the wait cursor still shows.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtCursors::endWait() {
    QApplication::restoreOverrideCursor();
}

}  // namespace platform::qt

/*
 * Builds Qt menus from the menu resources and lets the core work on them through handles. leiste
 * creates a window's bar, and griff registers the bar and its popups together with the function
 * that sends their commands. tasten needs that registered bar and therefore comes after leiste.
 * Later calls go from handle to widget to action, by position or by id, and do nothing or return
 * an empty result when one of these is not found.
 */
#include "platform/qt/menues.h"

#include <QMenu>
#include <QTimer>

#include "platform/qt/text.h"

namespace platform::qt {

namespace {

QAction* trenner(QWidget* menue) {
    auto* s = new QAction(menue);
    s->setSeparator(true);
    return s;
}

// An item that calls befehl with its ID when it is chosen.
QAction* punkt(QWidget* menue, const MenuItem& p, const std::function<void(int)>& befehl) {
    auto* a = new QAction(qtext(p.text), menue);
    a->setData(p.id);
    a->setEnabled(!p.grayed);
    // Only items marked from the start are checkable here; check makes others so when needed.
    a->setCheckable(p.checked);
    a->setChecked(p.checked);
    // Qt has already flipped a checkable item when triggered arrives, so flipping it again
    // restores the mark. The connection holds its own copy of befehl, which lasts as long as the
    // action.
    QObject::connect(a, &QAction::triggered, a, [a, befehl, id = p.id] {
        // Only the program sets the check mark.
        if (a->isCheckable()) a->setChecked(!a->isChecked());
        befehl(id);
    });
    return a;
}

}  // namespace

// The result lists the popups of all levels, each before those inside it: a popup A holding B,
// followed by C, gives A, B, C. leiste needs them all to hand out handles.
std::vector<QMenu*> menuefuellen(QWidget* menue, const std::vector<MenuItem>& punkte,
                                 const std::function<void(int)>& befehl) {
    std::vector<QMenu*> gemacht;
    for (const MenuItem& p : punkte) {
        if (p.kind == MenuItem::separator) {
            menue->addAction(trenner(menue));
        } else if (p.kind == MenuItem::popup) {
            auto* unter = new QMenu(qtext(p.text), menue);
            unter->menuAction()->setEnabled(!p.grayed);
            menue->addAction(unter->menuAction());
            gemacht.push_back(unter);
            for (QMenu* u : menuefuellen(unter, p.items, befehl)) gemacht.push_back(u);
        } else {
            menue->addAction(punkt(menue, p, befehl));
        }
    }
    return gemacht;
}

// The search goes down into popups and the first match wins. A popup's own entry is never matched
// by id, so it can be reached only by position. Id 0 finds nothing, as insert uses it for
// separators.
QAction* menuepunkt(const QWidget* menue, int id) {
    if (!menue || id == 0) return nullptr;
    for (QAction* a : menue->actions()) {
        if (a->menu()) {
            if (QAction* unten = menuepunkt(a->menu(), id)) return unten;
        } else if (!a->isSeparator() && a->data().toInt() == id) {
            return a;
        }
    }
    return nullptr;
}

MenuHandle QtMenus::griff(QWidget* menue, const std::function<void(int)>& befehl) {
    // Numbers are not reused, so the handle of a deleted menu cannot come to mean another one.
    const MenuHandle h = naechster_++;
    menues_[h] = {menue, befehl};
    // The handle goes with the menu.
    QObject::connect(menue, &QObject::destroyed, [this, h] { menues_.erase(h); });
    return h;
}

QMenuBar* QtMenus::leiste(std::string_view resource, WindowId fenster) {
    auto* bar = new QMenuBar;
    const std::vector<MenuItem>* punkte = res_.menu(resource);
    // An unknown resource gives an empty bar without a handle, for which windowMenu answers
    // noMenu.
    if (!punkte) return bar;
    // A command arrives after the menu has closed, as the window's own
    // messages do.
    auto befehl = [this, fenster](int id) {
        // The window is looked up when the timer fires, not when the item is chosen; if it is no
        // longer registered, the command is dropped.
        QTimer::singleShot(0, [this, fenster, id] {
            if (Flaeche* f = windows_.flaeche(fenster)) {
                Message m(Message::command);
                m.id = id;
                f->senden(m);
            }
        });
    };
    leisten_[fenster] = griff(bar, befehl);
    for (QMenu* unter : menuefuellen(bar, *punkte, befehl)) griff(unter, befehl);
    return bar;
}

// setShortcuts replaces the whole list, so each key is added to those already there. Ids without a
// menu item are passed over.
void QtMenus::tasten(std::string_view resource, WindowId fenster) {
    const std::vector<Accelerator>* tabelle = res_.accelerators(resource);
    if (!tabelle) return;
    // An item may have several keys, one line each.
    for (const Accelerator& t : *tabelle)
        if (QAction* a = menuepunkt(menue(windowMenu(fenster)), t.id))
            a->setShortcuts(a->shortcuts()
                            << QKeySequence::fromString(QString::fromStdString(t.key)));
}

QWidget* QtMenus::menue(MenuHandle m) const {
    auto i = menues_.find(m);
    return i == menues_.end() ? nullptr : i->second.menue;
}

// Positions start at 0 and count separators and popups too.
QAction* QtMenus::an(MenuHandle m, int position) const {
    const QWidget* w = menue(m);
    if (!w || position < 0 || position >= w->actions().size()) return nullptr;
    return w->actions()[position];
}

// The entry in leisten_ outlasts the bar, so the handle is also checked against the living menus.
MenuHandle QtMenus::windowMenu(WindowId w) {
    auto i = leisten_.find(w);
    return i == leisten_.end() || !menue(i->second) ? noMenu : i->second;
}

int QtMenus::itemCount(MenuHandle m) {
    const QWidget* w = menue(m);
    return w ? static_cast<int>(w->actions().size()) : 0;
}

std::string QtMenus::itemText(MenuHandle m, int position) {
    const QAction* a = an(m, position);
    if (!a || a->isSeparator()) return {};
    // The cut follows the conversion, so the limit applies to the converted text and not to its
    // UTF-8 form.
    return codepage::fromUtf8(a->text().toStdString()).substr(0, 255);
}

MenuHandle QtMenus::popup(MenuHandle m, int position) {
    const QAction* a = an(m, position);
    if (!a || !a->menu()) return noMenu;
    for (const auto& [h, eintrag] : menues_)
        if (eintrag.menue == a->menu()) return h;
    return noMenu;
}

void QtMenus::enable(MenuHandle m, int id, bool enabled) {
    if (QAction* a = menuepunkt(menue(m), id)) a->setEnabled(enabled);
}

void QtMenus::enableAt(MenuHandle m, int position, bool enabled) {
    if (QAction* a = an(m, position)) a->setEnabled(enabled);
}

void QtMenus::check(MenuHandle m, int id, bool checked) {
    QAction* a = menuepunkt(menue(m), id);
    if (!a) return;
    a->setCheckable(true);
    a->setChecked(checked);
}

void QtMenus::setText(MenuHandle m, int id, const std::string& text) {
    if (QAction* a = menuepunkt(menue(m), id)) a->setText(qtext(text));
}

// A position equal to the item count appends: with three items, 3 adds at the end and 4 is
// ignored. The new item uses the function stored with the menu, so it sends its command like the
// others.
void QtMenus::insert(MenuHandle m, int position, int id, const std::string& text) {
    auto i = menues_.find(m);
    if (i == menues_.end() || position < 0 || position > i->second.menue->actions().size()) return;
    QWidget* w = i->second.menue;
    QAction* vor = position < w->actions().size() ? w->actions()[position] : nullptr;
    MenuItem p;
    p.id = id;
    p.text = text;
    w->insertAction(vor, id ? punkt(w, p, i->second.befehl) : trenner(w));
}

// Entries that open a popup stay. removeAction only detaches the action, so it is deleted
// separately. Commands from leiste arrive after the triggered signal has ended, so a command may
// remove its own item.
void QtMenus::remove(MenuHandle m, int position) {
    QAction* a = an(m, position);
    if (!a || a->menu()) return;
    menue(m)->removeAction(a);
    delete a;
}

// The point is relative to the window's client area. popup returns at once, and the choice arrives
// later as a command. The cast turns away a handle that belongs to a menu bar.
void QtMenus::track(MenuHandle popup, WindowId window, Point point) {
    auto* m = qobject_cast<QMenu*>(menue(popup));
    const QWidget* w = windows_.flaeche(window);
    if (!m || !w) return;
    m->popup(w->mapToGlobal(QPoint(point.x, point.y)));
}

}  // namespace platform::qt

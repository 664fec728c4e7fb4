/*
 * Presents a client area to assistive technology as an interface for the widget and one for each
 * part that is asked for. Qt calls the installed factory for a widget and gets the client area's
 * interface, which sends the window procedure a describe message and keeps the answer. A part's
 * interface holds only its index into that answer, so it reads name, place and selection anew on
 * each request and must not outlive the client area's interface. Focus news goes the other way,
 * from the window to Qt as an event.
 */
#include "platform/qt/zugang.h"

#include <QAccessible>
#include <QWindow>
#include <vector>

#include "platform/qt/fenster.h"
#include "platform/qt/text.h"

namespace platform::qt {
namespace {

// A client area: its child windows, then its parts.
class Flaechenzugang : public QAccessibleWidget {
public:
    explicit Flaechenzugang(Flaeche* f)
        : QAccessibleWidget(f, f->id() == feld ? QAccessible::Table : QAccessible::Pane) {}
    ~Flaechenzugang() override {
        // The parts refer back to this object, so their interfaces have to leave Qt's registry
        // before it goes. An ID of 0 marks a part that was never asked for.
        for (QAccessible::Id id : teile_)
            if (id) QAccessible::deleteAccessibleInterface(id);
    }

    Flaeche& flaeche() const { return static_cast<Flaeche&>(*widget()); }
    // The description as the procedure gives it now, asked once per message.
    const Description& beschreibung() const {
        // gefragt_ covers the first call: stand_ begins at 0, and so may the counter, which would
        // pass off the empty description as an answer.
        if (stand_ != Flaeche::stand() || !gefragt_) {
            beschreibung_ = {};
            Message m(Message::describe);
            m.description = &beschreibung_;
            flaeche().senden(m);
            // Read after sending, so that a counter moved by the describe message itself does not
            // make the new answer look old.
            stand_ = Flaeche::stand();
            gefragt_ = true;
        }
        return beschreibung_;
    }
    int teile() const { return static_cast<int>(beschreibung().parts.size()); }
    QAccessibleInterface* teil(int i) const;

    int childCount() const override { return QAccessibleWidget::childCount() + teile(); }
    // The indices run on from the child windows to the parts: with 2 child windows and 5 parts,
    // index 4 is part 2 and index 7 gives nullptr.
    QAccessibleInterface* child(int index) const override {
        const int fenster = QAccessibleWidget::childCount();
        if (index < fenster) return QAccessibleWidget::child(index);
        return index - fenster < teile() ? teil(index - fenster) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* kind) const override {
        // The inverse of child(). Searching the parts already made is enough, because a part
        // without an interface cannot be the one asked about.
        for (std::size_t i = 0; i < teile_.size(); ++i)
            if (teile_[i] && QAccessible::accessibleInterface(teile_[i]) == kind)
                return QAccessibleWidget::childCount() + static_cast<int>(i);
        return QAccessibleWidget::indexOfChild(kind);
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint p = flaeche().mapFromGlobal(QPoint(x, y));
        const std::vector<Part>& parts = beschreibung().parts;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const Rect& r = parts[i].rect;
            // Right and bottom lie outside the part, so a point on the border of two adjoining
            // cells belongs to just one of them.
            if (p.x() >= r.left && p.x() < r.right && p.y() >= r.top && p.y() < r.bottom)
                return teil(static_cast<int>(i));
        }
        return QAccessibleWidget::childAt(x, y);
    }
    QAccessibleInterface* focusChild() const override {
        const int f = beschreibung().focus;
        // The focus index comes from the window procedure; one outside the parts, such as -1,
        // leaves the answer to the widget.
        if (flaeche().hasFocus() && f >= 0 && f < teile()) return teil(f);
        return QAccessibleWidget::focusChild();
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && !beschreibung().name.empty())
            return qtext(beschreibung().name);
        return QAccessibleWidget::text(t);
    }

private:
    mutable Description beschreibung_;
    mutable unsigned stand_ = 0;
    mutable bool gefragt_ = false;
    mutable std::vector<QAccessible::Id> teile_;  // made as they are asked for
};

// One part: a cell of the field or a title of a strip.
class Teilzugang : public QAccessibleInterface {
public:
    Teilzugang(const Flaechenzugang& f, int index) : f_(f), index_(index) {}

    // The parts can become fewer while Qt still holds this interface. It then turns invalid
    // instead of reading past the end, and is valid again once the index is back in range.
    bool isValid() const override { return index_ < f_.teile(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return f_.window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return const_cast<Flaechenzugang*>(&f_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid()) return {};
        return qtext(teil().name);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const Rect& r = teil().rect;
        return {f_.flaeche().mapToGlobal(QPoint(r.left, r.top)), QSize(r.width(), r.height())};
    }
    QAccessible::Role role() const override {
        switch (f_.flaeche().id()) {
            case randx:
                return QAccessible::ColumnHeader;
            case randy:
                return QAccessible::RowHeader;
            default:
                return QAccessible::Cell;
        }
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.selected = teil().selected;
        // Only the cells of the field can take the focus; the titles of the strips are just
        // selectable.
        if (f_.flaeche().id() == feld) {
            s.focusable = true;
            s.focused = f_.flaeche().hasFocus() && f_.beschreibung().focus == index_;
        }
        return s;
    }

private:
    // Needs a valid index, since the access is unchecked: text(), rect() and state() ask isValid()
    // first.
    const Part& teil() const { return f_.beschreibung().parts[index_]; }
    const Flaechenzugang& f_;
    int index_;
};

QAccessibleInterface* Flaechenzugang::teil(int i) const {
    // New entries are 0, not yet made. The list never shrinks, so an index keeps its ID when the
    // parts change.
    if (teile_.size() <= static_cast<std::size_t>(i)) teile_.resize(i + 1, 0);
    if (!teile_[i]) teile_[i] = QAccessible::registerAccessibleInterface(new Teilzugang(*this, i));
    return QAccessible::accessibleInterface(teile_[i]);
}

QAccessibleInterface* fabrik(const QString&, QObject* o) {
    // While the base class constructor runs, the object is not yet a Flaeche and the cast fails;
    // Qt then falls back on a plain widget's interface, which angemeldet() removes.
    if (auto* f = dynamic_cast<Flaeche*>(o)) return new Flaechenzugang(f);
    return nullptr;
}

}  // namespace

Zugang::Zugang() {
    QAccessible::installFactory(fabrik);
}

Zugang::~Zugang() {
    QAccessible::removeFactory(fabrik);
}

// An interface asked for while the widget was still being made is one of
// a plain widget: it goes, so that the next one asked for is a client
// area's.
void Zugang::angemeldet(Flaeche& f) {
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&f);
    if (i && !dynamic_cast<Flaechenzugang*>(i))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(i));
}

void Zugang::fokusgewandert(Flaeche& f) {
    if (!QAccessible::isActive() || !f.hasFocus()) return;
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&f);
    QAccessibleInterface* kind = i ? i->focusChild() : nullptr;
    // Without a focused part, focusChild() may answer with the client area itself, and then there
    // is no part to report.
    if (!kind || kind == i) return;
    QAccessibleEvent e(kind, QAccessible::Focus);
    QAccessible::updateAccessibility(&e);
}

}  // namespace platform::qt

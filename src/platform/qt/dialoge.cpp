/*
 * Builds dialogs out of Qt widgets from the program's resources and lets a DialogProcedure run
 * them. QtDialogs looks up the resource, creates a Dialogfenster, registers it under a window
 * identifier, calls the procedure's init and then shows the dialog, modal or modeless. User
 * actions on the controls come back to the procedure as command calls, and it reads and changes
 * the controls by number through the Dialog interface. While it sets texts, items or selections, a
 * shared flag keeps those changes from being reported back. Texts are converted between the
 * program's code page and Qt's strings on the way.
 */
#include "platform/qt/dialoge.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <cmath>
#include <map>
#include <type_traits>

#include "platform/qt/canvas.h"
#include "platform/qt/menues.h"
#include "platform/qt/text.h"

namespace platform::qt {
namespace {

// The way back from qtext: toStdString gives UTF-8, which is then converted to the code page the
// procedures work in.
std::string cp1252(const QString& s) {
    return codepage::fromUtf8(s.toStdString());
}

// Declared ahead because the two classes below keep a reference to it; their bodies that call it
// follow its definition.
class Dialogfenster;

// The client area of a dialog: the controls lie on it, and the procedure
// paints on it.
class Innen : public QWidget {
public:
    Innen(Dialogfenster& d, QWidget* eltern) : QWidget(eltern), d_(d) {}

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Dialogfenster& d_;
};

// The items of an owner-drawn list, drawn and measured by the procedure.
class Eintragzeichner : public QStyledItemDelegate {
public:
    Eintragzeichner(Dialogfenster& d, int id, int hoehe, QObject* eltern)
        : QStyledItemDelegate(eltern), d_(d), id_(id), hoehe_(hoehe) {}
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override;
    // As wide as the list shows: an owner-drawn item never scrolls sideways.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        // The height was measured once when the list was built, so asking for a size does not call
        // the procedure again.
        return QSize(0, hoehe_);
    }

private:
    Dialogfenster& d_;
    int id_;
    int hoehe_;
};

// The rows of a list that Qt draws. The dots of capital umlauts reach above
// the ascent that the font reports; the text stands in the middle of its
// row, so the room they need, and a line clear of the edge, is added above
// and below it.
class Zeilenhoehe : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        QSize s = QStyledItemDelegate::sizeHint(o, i);
        const QFontMetrics fm(o.font);
        // The box is measured from the baseline, with y growing downwards, so its top is negative
        // and the minus sign gives the height of the dots above the baseline.
        const int ueber = -fm.tightBoundingRect(QStringLiteral("\u00C4\u00D6\u00DC")).top();
        // With an ascent of 15 and dots reaching 15, 15 + 1 - 15 = 1 line is missing, and the row
        // grows by 2, one above and one below. Dots reaching only 12 give -2, which max turns into
        // 0, so a row never shrinks.
        s.setHeight(s.height() + 2 * std::max(0, ueber + 1 - fm.ascent()));
        return s;
    }
};

// One object is both the Qt window and the Dialog the procedure sees. It keeps references to the
// resources and the procedure, not copies, so they have to outlive it; this matters most for a
// modeless dialog, which lives on after the call that made it.
class Dialogfenster : public QDialog, public Dialog {
public:
    Dialogfenster(const Resources& alle, const DialogResource& r, WindowId id,
                  DialogProcedure& proc, QWidget* eltern);

    DialogProcedure& procedure() { return proc_; }
    // 0 while the dialog is open; the result once the procedure ended it
    // (before it was shown, too).
    bool beendet() const { return beendet_; }
    int ergebnis() const { return ergebnis_; }
    // The first control that takes the focus gets it, an edit with its text
    // selected, unless the procedure put the focus somewhere.
    void erstenfokussieren();

    WindowId window() const override { return id_; }
    void end(int result) override;
    void setCaption(std::string_view text) override { setWindowTitle(qtext(text)); }
    void setMenu(std::string_view resource) override;
    void enableMenuItem(int id, bool enabled) override;
    std::string text(int id) override;
    void setText(int id, std::string_view text) override;
    void limitText(int id, int characters) override;
    void show(int id, bool visible) override;
    void enable(int id, bool enabled) override;
    void focus(int id) override;
    void check(int id, bool checked) override;
    bool checked(int id) override;
    void clearItems(int id) override;
    void addItem(int id, std::string_view text) override;
    void insertItem(int id, int index, std::string_view text) override;
    void deleteItem(int id, int index) override;
    int itemCount(int id) override;
    int selected(int id) override;
    void select(int id, int index) override;
    void redrawItem(int id, int index) override;
    void invalidate() override { innen_->update(); }
    void edit(int id, Edit command) override;

protected:
    // Escape and the close box press the cancel button.
    void reject() override;

private:
    QWidget* bauen(const Control& c);
    // The gate for notifications from the controls and the menu: while programm_ is set they are
    // dropped, not put off.
    void melden(int id, Notify n) {
        if (!programm_) proc_.command(*this, id, n);
    }
    // Null for a number no control has. The methods below rely on it: qobject_cast of null is
    // null, so a call with an unknown number does nothing or returns an empty value.
    QWidget* steuer(int id) const {
        auto i = steuer_.find(id);
        return i == steuer_.end() ? nullptr : i->second;
    }
    // Also null when the control exists but is of another kind, so that a method can try one kind
    // after the other.
    template <class T>
    T* als(int id) const {
        return qobject_cast<T*>(steuer(id));
    }
    // Resource units are quarters of the average character width and eighths of the character
    // height. With bx_ = 7, x = 10 gives 17.5, which lround makes 18 pixels.
    int px(int x) const { return static_cast<int>(std::lround(x * bx_ / 4)); }
    int py(int y) const { return static_cast<int>(std::lround(y * by_ / 8)); }

    const Resources& alle_;  // where the dialog's menu comes from
    const DialogResource& res_;
    WindowId id_;
    DialogProcedure& proc_;
    Innen* innen_;
    QMenuBar* menue_ = nullptr;
    double bx_, by_;  // the dialog font's average character width and height
    std::map<int, QWidget*> steuer_;
    // Keyed by the resource's radioGroup number, not by a control's number.
    std::map<int, QButtonGroup*> gruppen_;
    std::map<int, int> grenzen_;  // the limits of multi-line edits
    // The setters save the old value and put it back instead of clearing it, so one running inside
    // another does not lift the silence too early.
    bool programm_ = false;       // the program changes a control: no notification
    bool fokusgesetzt_ = false;
    bool beendet_ = false;
    int ergebnis_ = 0;
};

// The canvas is declared after the painter and so is destroyed first, when the painter can still
// take the shapes the canvas kept back.
void Innen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QtCanvas c(p);
    d_.procedure().paint(d_, c);
}

void Eintragzeichner::paint(QPainter* p, const QStyleOptionViewItem& o,
                            const QModelIndex& i) const {
    p->save();
    {
        // The canvas has drawn all it was given before the state is restored.
        QtCanvas c(*p);
        const QRect& r = o.rect;
        // The right and bottom edges lie just outside the item. QRect::right() would be one less:
        // for left 0 and width 100 it returns 99, while 100 is passed here.
        const DrawItem item{id_,
                            i.row(),
                            DrawItem::whole,
                            (o.state & QStyle::State_Selected) != 0,
                            {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()},
                            c};
        d_.procedure().drawItem(d_, item);
    }
    p->restore();
}

// The order matters: px and py need bx_ and by_, and bauen needs innen_ as the parent of the
// controls. The procedure's init has not run yet at this point, though bauen may already ask the
// procedure for the item height of a list.
Dialogfenster::Dialogfenster(const Resources& alle, const DialogResource& r, WindowId id,
                             DialogProcedure& proc, QWidget* eltern)
    : QDialog(eltern), alle_(alle), res_(r), id_(id), proc_(proc), innen_(new Innen(*this, this)) {
    setWindowTitle(qtext(r.caption));
    const QFontMetrics fm(font());
    // The mean over the 52 letters, kept as a fraction: a string 377 pixels wide gives 7.25.
    // Rounding it here would multiply the error over the width of the dialog.
    bx_ = fm.horizontalAdvance(
              QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
          52.0;
    by_ = fm.height();
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    aussen->setSpacing(0);
    // The window takes its size from the client area and the menu bar, and the user cannot resize
    // it.
    aussen->setSizeConstraint(QLayout::SetFixedSize);
    innen_->setFixedSize(px(r.width), py(r.height));
    aussen->addWidget(innen_);

    QLabel* offen = nullptr;  // a label waiting for the control its access key reaches
    for (const Control& c : r.controls) {
        QWidget* w = bauen(c);
        w->setGeometry(px(c.x), py(c.y), px(c.width), py(c.height));
        // Only the width of a combo comes from the resource; its height is the one Qt's style asks
        // for.
        if (c.kind == Control::combo) w->resize(w->width(), w->sizeHint().height());
        // The controls within a group box are its siblings, not its children. Put at the bottom,
        // the box neither covers them nor takes their clicks.
        if (c.kind == Control::group) w->lower();
        w->setEnabled(!c.has(Control::disabled));
        // Called for visible controls too: it clears the hidden mark a new widget starts with,
        // which erstenfokussieren asks for before the dialog is shown.
        w->setVisible(!c.has(Control::hidden));
        // -1 marks a control without a number of its own; it is shown but cannot be reached
        // through steuer. If a number occurs twice, the later control is the one found.
        if (c.id != -1) steuer_[c.id] = w;
        // Controls that take no focus are passed over, so in label, group box, edit the label
        // still goes with the edit. Of two labels in a row the second replaces the first, which
        // then gets no partner.
        if (offen && w->focusPolicy() != Qt::NoFocus) {
            offen->setBuddy(w);
            offen = nullptr;
        }
        if (c.kind == Control::label) offen = qobject_cast<QLabel*>(w);
    }
}

// Makes the widget for one control and connects its signals to melden; place, state and entry in
// steuer_ are the constructor's work. The widget belongs to innen_, and the connections end with
// the dialog, which is their context object.
QWidget* Dialogfenster::bauen(const Control& c) {
    const QString text = qtext(c.text);
    const int id = c.id;
    switch (c.kind) {
        case Control::label: {
            auto* l = new QLabel(text, innen_);
            // Without this, QLabel would guess the format and could show a text that looks like
            // markup as rich text.
            l->setTextFormat(Qt::PlainText);
            const Qt::Alignment quer = c.has(Control::right)    ? Qt::AlignRight
                                       : c.has(Control::centre) ? Qt::AlignHCenter
                                                                : Qt::AlignLeft;
            l->setAlignment(quer | Qt::AlignVCenter);
            return l;
        }
        case Control::edit: {
            if (c.has(Control::multiline)) {
                auto* e = new QPlainTextEdit(text, innen_);
                e->setReadOnly(c.has(Control::readOnly));
                // Tab goes on to the next control instead of being typed into the text.
                e->setTabChangesFocus(true);
                if (c.limit > 0) grenzen_[id] = c.limit;
                // QPlainTextEdit has no maximum length of its own, so a text that is too long is
                // cut after the change. The blocker keeps the cut from calling this handler again,
                // and the change is reported once, after the cut. textChanged also comes when the
                // program sets the text; it is then cut just the same, but melden stays silent. A
                // line break counts as one character here, though text() hands it out as two.
                QObject::connect(e, &QPlainTextEdit::textChanged, this, [this, e, id] {
                    auto g = grenzen_.find(id);
                    if (g != grenzen_.end() && e->toPlainText().size() > g->second) {
                        QSignalBlocker b(e);
                        QTextCursor z = e->textCursor();
                        e->setPlainText(e->toPlainText().left(g->second));
                        z.setPosition(std::min<int>(z.position(), g->second));
                        e->setTextCursor(z);
                    }
                    melden(id, Notify::changed);
                });
                return e;
            }
            auto* e = new QLineEdit(text, innen_);
            e->setReadOnly(c.has(Control::readOnly));
            if (c.limit > 0) e->setMaxLength(c.limit);
            if (c.has(Control::right)) e->setAlignment(Qt::AlignRight);
            // textEdited comes only from editing, unlike textChanged, so setText on a line is not
            // reported.
            QObject::connect(e, &QLineEdit::textEdited, this,
                             [this, id] { melden(id, Notify::changed); });
            return e;
        }
        case Control::button: {
            auto* b = new QPushButton(text, innen_);
            b->setDefault(c.has(Control::defaultButton));
            QObject::connect(b, &QPushButton::clicked, this,
                             [this, id] { melden(id, Notify::clicked); });
            return b;
        }
        case Control::check:
        case Control::radio: {
            QAbstractButton* b;
            if (c.kind == Control::check) {
                b = new QCheckBox(text, innen_);
            } else {
                b = new QRadioButton(text, innen_);
                // A new number starts with a null entry, which is filled at its first button. All
                // radio buttons share the parent innen_, so without these groups Qt would treat
                // them as one exclusive set across the whole dialog.
                QButtonGroup*& g = gruppen_[c.radioGroup];
                if (!g) g = new QButtonGroup(this);
                g->addButton(b);
            }
            QObject::connect(b, &QAbstractButton::clicked, this,
                             [this, id] { melden(id, Notify::clicked); });
            return b;
        }
        case Control::group:
            return new QGroupBox(text, innen_);
        case Control::list: {
            auto* l = new QListWidget(innen_);
            l->setSelectionMode(QAbstractItemView::SingleSelection);
            if (c.has(Control::ownerDraw)) {
                // Asked once, before init and before this list is entered in steuer_, so the
                // procedure cannot rely on either when it answers. The result holds for all rows
                // and is at least 1, so a 0 does not make them vanish.
                const int hoehe = std::max(1, proc_.measureItem(*this, id));
                l->setItemDelegate(new Eintragzeichner(*this, id, hoehe, l));
                l->setUniformItemSizes(true);
                l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            } else {
                l->setItemDelegate(new Zeilenhoehe(l));
                l->setUniformItemSizes(true);
            }
            // Once the item is selected: the focus alone on an item chooses none.
            QObject::connect(l, &QListWidget::itemSelectionChanged, this,
                             [this, id] { melden(id, Notify::selectionChanged); });
            QObject::connect(l, &QListWidget::itemDoubleClicked, this,
                             [this, id] { melden(id, Notify::doubleClicked); });
            return l;
        }
        case Control::combo: {
            auto* k = new QComboBox(innen_);
            k->setEditable(c.has(Control::editable));
            // Enter in an editable combo leaves its list as it is; items come only from the
            // program.
            k->setInsertPolicy(QComboBox::NoInsert);
            // activated comes only from a choice by the user, also when the same item is chosen
            // again; currentIndexChanged would come for changes by the program as well.
            QObject::connect(k, &QComboBox::activated, this,
                             [this, id] { melden(id, Notify::selectionChanged); });
            if (k->lineEdit())
                QObject::connect(k->lineEdit(), &QLineEdit::textEdited, this,
                                 [this, id] { melden(id, Notify::changed); });
            return k;
        }
    }
    // For a kind not handled above: an empty widget, since the constructor uses the result without
    // testing it for null.
    return new QWidget(innen_);
}

// Goes through the controls in the order of the resource, which steuer_, sorted by number, does
// not keep.
void Dialogfenster::erstenfokussieren() {
    if (fokusgesetzt_) return;
    for (const Control& c : res_.controls) {
        QWidget* w = steuer(c.id);
        // isHidden rather than !isVisible: the dialog is not on the screen yet, so none of its
        // controls counts as visible. Controls without a number are passed over, as steuer does
        // not find them.
        if (!w || !w->isEnabled() || w->isHidden() || w->focusPolicy() == Qt::NoFocus) continue;
        w->setFocus(Qt::TabFocusReason);
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
        return;
    }
}

// The result is noted before done closes the window, so that run can tell an end during init, when
// exec has not started, from a dialog still to be shown.
void Dialogfenster::end(int result) {
    beendet_ = true;
    ergebnis_ = result;
    done(result);
}

// Does not call QDialog::reject: the dialog stays open until the procedure answers the command
// with end. Without a cancel button, or while it is disabled, nothing happens. The command goes
// straight to the procedure, past the check in melden.
void Dialogfenster::reject() {
    const int id = res_.cancelId();
    QWidget* w = steuer(id);
    if (w && w->isEnabled()) proc_.command(*this, id, Notify::clicked);
}

void Dialogfenster::setMenu(std::string_view resource) {
    const std::vector<MenuItem>* punkte = alle_.menu(resource);
    if (menue_) delete menue_;
    // When no menu is found the new bar stays empty, but it still takes the place of the old one.
    menue_ = new QMenuBar(this);
    if (punkte) {
        for (QMenu* m :
             menuefuellen(menue_, *punkte, [this](int id) { melden(id, Notify::clicked); }))
            if (m->parent() == menue_)
                QObject::connect(m, &QMenu::aboutToShow, this,
                                 [this] { proc_.menuOpening(*this); });
    }
    // The client area has a fixed size, so the bar makes the window taller instead of taking room
    // from the controls.
    layout()->setMenuBar(menue_);
}

void Dialogfenster::enableMenuItem(int id, bool enabled) {
    if (QAction* a = menuepunkt(menue_, id)) a->setEnabled(enabled);
}

// Tries the kinds in turn; QAbstractButton covers push buttons, check boxes and radio buttons
// together. For a list it is the text of the current item. An unknown number gives an empty
// string.
std::string Dialogfenster::text(int id) {
    QWidget* w = steuer(id);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return cp1252(e->text());
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
        // Lines end as the plan's texts keep them.
        QString t = e->toPlainText();
        t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        return cp1252(t);
    }
    if (auto* k = qobject_cast<QComboBox*>(w)) return cp1252(k->currentText());
    if (auto* l = qobject_cast<QLabel*>(w)) return cp1252(l->text());
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return cp1252(b->text());
    if (auto* g = qobject_cast<QGroupBox*>(w)) return cp1252(g->title());
    if (auto* l = qobject_cast<QListWidget*>(w))
        return l->currentItem() ? cp1252(l->currentItem()->text()) : std::string();
    return {};
}

// A list is left as it is, since its texts are its items. The silence is needed above all for the
// multi-line edit, whose textChanged also comes for a text set here.
void Dialogfenster::setText(int id, std::string_view text) {
    QWidget* w = steuer(id);
    const QString t = qtext(text);
    const bool vorher = programm_;
    programm_ = true;
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(t);
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        QString z = t;
        // The reverse of text(): "a\r\nb" becomes "a\nb", so a line end is one character in the
        // widget and counts once towards the limit.
        z.remove(QLatin1Char('\r'));
        m->setPlainText(z);
    } else if (auto* k = qobject_cast<QComboBox*>(w)) {
        if (k->isEditable())
            k->setEditText(t);
        else
            k->setCurrentIndex(k->findText(t));
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(t);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->setText(t);
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        g->setTitle(t);
    }
    programm_ = vorher;
}

void Dialogfenster::limitText(int id, int characters) {
    // 0 or less takes the limit away as far as Qt allows: 32767 is the maximum length a QLineEdit
    // starts with.
    const int n = characters > 0 ? characters : 32767;
    if (auto* e = als<QLineEdit>(id)) e->setMaxLength(n);
    if (auto* k = als<QComboBox>(id); k && k->lineEdit()) k->lineEdit()->setMaxLength(n);
    // Only noted here: a text already too long is cut at its next change, while a QLineEdit cuts
    // its text at once.
    if (als<QPlainTextEdit>(id)) grenzen_[id] = n;
}

void Dialogfenster::show(int id, bool visible) {
    if (QWidget* w = steuer(id)) w->setVisible(visible);
}

void Dialogfenster::enable(int id, bool enabled) {
    if (QWidget* w = steuer(id)) w->setEnabled(enabled);
}

void Dialogfenster::focus(int id) {
    if (QWidget* w = steuer(id)) {
        w->setFocus(Qt::OtherFocusReason);
        // Set only when the control exists. If init calls this, erstenfokussieren leaves the focus
        // where it is.
        fokusgesetzt_ = true;
    }
}

// Checking a radio button clears the others with the same radioGroup number, through their button
// group. Clearing one leaves its group with no button checked until the next choice.
void Dialogfenster::check(int id, bool on) {
    auto* b = als<QAbstractButton>(id);
    if (!b) return;
    const QSignalBlocker stumm(b);
    // An exclusive group lets no button be cleared; the program may.
    QButtonGroup* g = b->group();
    if (g && !on) g->setExclusive(false);
    b->setChecked(on);
    if (g && !on) g->setExclusive(true);
}

bool Dialogfenster::checked(int id) {
    auto* b = als<QAbstractButton>(id);
    return b && b->isChecked();
}

void Dialogfenster::clearItems(int id) {
    const bool vorher = programm_;
    programm_ = true;
    if (auto* l = als<QListWidget>(id)) l->clear();
    if (auto* k = als<QComboBox>(id)) k->clear();
    programm_ = vorher;
}

void Dialogfenster::addItem(int id, std::string_view text) {
    insertItem(id, itemCount(id), text);
}

// An index outside the list appends: with 3 items, -1 and 5 both become 3, the place after the
// last, while 0 stays at the front.
void Dialogfenster::insertItem(int id, int index, std::string_view text) {
    const bool vorher = programm_;
    programm_ = true;
    const int n = itemCount(id);
    const int i = index < 0 || index > n ? n : index;
    if (auto* l = als<QListWidget>(id)) l->insertItem(i, qtext(text));
    if (auto* k = als<QComboBox>(id)) k->insertItem(i, qtext(text));
    programm_ = vorher;
}

void Dialogfenster::deleteItem(int id, int index) {
    // Also ends the call for an unknown number or a control without items, whose count is 0.
    if (index < 0 || index >= itemCount(id)) return;
    const bool vorher = programm_;
    programm_ = true;
    // takeItem hands the item over to the caller, who has to delete it.
    if (auto* l = als<QListWidget>(id)) delete l->takeItem(index);
    if (auto* k = als<QComboBox>(id)) k->removeItem(index);
    programm_ = vorher;
}

int Dialogfenster::itemCount(int id) {
    if (auto* l = als<QListWidget>(id)) return l->count();
    if (auto* k = als<QComboBox>(id)) return k->count();
    return 0;
}

int Dialogfenster::selected(int id) {
    // A list that only has the focus on an item has chosen none.
    if (auto* l = als<QListWidget>(id))
        return l->currentItem() && l->currentItem()->isSelected() ? l->currentRow() : -1;
    if (auto* k = als<QComboBox>(id)) return k->currentIndex();
    return -1;
}

void Dialogfenster::select(int id, int index) {
    const bool vorher = programm_;
    programm_ = true;
    if (auto* l = als<QListWidget>(id)) l->setCurrentRow(index);
    if (auto* k = als<QComboBox>(id)) k->setCurrentIndex(index);
    programm_ = vorher;
}

// Repaints one row only, and an owner-drawn one thus comes to the procedure's drawItem again. The
// rows are drawn on the viewport, not on the list widget itself. For an index out of range item()
// returns null, and nothing happens.
void Dialogfenster::redrawItem(int id, int index) {
    auto* l = als<QListWidget>(id);
    if (!l || !l->item(index)) return;
    l->viewport()->update(l->visualItemRect(l->item(index)));
}

// Cut, copy, paste or clear in a line or a text field; clear takes away
// what a line deletes with the Delete key, and the selection of a text.
template <class Feld>
void bearbeiten(Feld& f, Edit command) {
    switch (command) {
        case Edit::cut:
            f.cut();
            break;
        case Edit::copy:
            f.copy();
            break;
        case Edit::paste:
            f.paste();
            break;
        case Edit::clear:
            // Chosen at compile time, since QPlainTextEdit has no del() and QLineEdit no
            // textCursor().
            if constexpr (std::is_same_v<Feld, QLineEdit>)
                f.del();
            else
                f.textCursor().removeSelectedText();
            break;
    }
}

// Leaves programm_ alone, so unlike with setText a change made here is not silenced.
void Dialogfenster::edit(int id, Edit command) {
    if (auto* e = als<QLineEdit>(id))
        bearbeiten(*e, command);
    else if (auto* t = als<QPlainTextEdit>(id))
        bearbeiten(*t, command);
}

}  // namespace

bool QtDialogs::chooseColour(WindowId owner, Colour& colour) {
    // QColorDialog keeps its custom colours for the whole application; whitening them first makes
    // each call start without those picked before.
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, Qt::white);
    const QColor start(redOf(colour), greenOf(colour), blueOf(colour));
    const QColor c = QColorDialog::getColor(start, windows_.widget(owner));
    // An invalid colour means the user cancelled; the caller's colour is then left as it was.
    if (!c.isValid()) return false;
    colour = rgb(c.red(), c.green(), c.blue());
    return true;
}

bool QtDialogs::clipboardHasText() {
    return !QApplication::clipboard()->text().isEmpty();
}

// Returns what the procedure gave to end, -1 when the resource is not found, and 0 when the dialog
// closed without end.
int QtDialogs::run(WindowId owner, std::string_view resource, DialogProcedure& procedure) {
    const DialogResource* r = res_.dialog(resource);
    if (!r) return -1;
    const WindowId id = naechster_++;
    QWidget* eltern = windows_.widget(owner);
    Dialogfenster d(res_, *r, id, procedure, eltern);
    // Registered before init, so that the identifier window() hands to the procedure can already
    // be resolved there, for instance as the owner of another dialog.
    windows_.anmelden(id, &d);
    procedure.init(d);
    // init may already have called end; exec would then open a dialog that is finished.
    if (!d.beendet()) {
        d.erstenfokussieren();
        d.exec();
    }
    windows_.abmelden(id);
    --naechster_;
    return d.beendet() ? d.ergebnis() : 0;
}

// Returns at once with the dialog open, or null when the resource is not found. The dialog is not
// deleted here: its Qt parent, if it has one, takes it along, else it is up to the caller. The
// procedure must live as long as the dialog.
QDialog* QtDialogs::modeless(WindowId owner, std::string_view resource,
                             DialogProcedure& procedure) {
    const DialogResource* r = res_.dialog(resource);
    if (!r) return nullptr;
    // Its identifier is its own for the rest of the run: the modal dialogs
    // take theirs from the next one on.
    const WindowId id = naechster_++;
    auto* d = new Dialogfenster(res_, *r, id, procedure, windows_.widget(owner));
    windows_.anmelden(id, d);
    // Whoever deletes the dialog, it is signed off by this. The lambda uses this object, which
    // therefore has to outlive the dialog.
    QObject::connect(d, &QObject::destroyed, [this, id] { windows_.abmelden(id); });
    procedure.init(*d);
    d->erstenfokussieren();
    // Qualified because show(int, bool) of Dialogfenster hides the show() inherited from Qt.
    d->QDialog::show();
    return d;
}

}  // namespace platform::qt

/*
 * Turns Qt events into Message values for the window procedures and carries out the core's calls
 * on windows by their identifier. An event handler of Flaeche fills a Message, senden hands it to
 * the procedure, and for keys and the wheel a zero result passes the event on to the parent.
 * Scroll bars and buttons own no procedure: they report to the area they serve. QtWindows finds
 * the widgets through the map fenster_, and an unknown identifier is mostly ignored. hauptfenster
 * comes first, since children, buttons and status lines are placed in its area.
 */
#include "platform/qt/fenster.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QTimerEvent>
#include <QToolTip>

#include "platform/qt/canvas.h"
#include "platform/qt/text.h"
#include "platform/qt/zugang.h"

namespace platform::qt {
namespace {

constexpr int balkenbreite = 17;  // the width of every scroll bar
// Raised around each paint message. While it is above zero, QtWindows::update asks for a later
// paint, because Qt does not allow a repaint from within a paint. A count, not a flag, so that
// leaving an inner paint does not end the outer one.
int malend = 0;                   // paint messages being handled

// Shift and Control are carried over; other modifiers are dropped.
int tastenvon(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? shiftKey : 0) | (m & Qt::ControlModifier ? controlKey : 0);
}

// Keys without an entry become Key::other and are still sent, so the procedure decides whether
// they pass on to the parent.
Key tastevon(int qt) {
    switch (qt) {
        case Qt::Key_Left:
            return Key::left;
        case Qt::Key_Right:
            return Key::right;
        case Qt::Key_Up:
            return Key::up;
        case Qt::Key_Down:
            return Key::down;
        case Qt::Key_PageUp:
            return Key::pageUp;
        case Qt::Key_PageDown:
            return Key::pageDown;
        case Qt::Key_Home:
            return Key::home;
        case Qt::Key_End:
            return Key::end;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return Key::enter;
        case Qt::Key_F2:
            return Key::f2;
        case Qt::Key_Space:
            return Key::space;
        case Qt::Key_Delete:
            return Key::del;
        case Qt::Key_Escape:
            return Key::escape;
        default:
            return Key::other;
    }
}

// The point is relative to the widget that got the event. Held buttons are not in keys;
// mouseMoveEvent adds the left one itself.
Message maus(Message::Kind art, const QMouseEvent* e) {
    Message m(art);
    m.point = {e->position().toPoint().x(), e->position().toPoint().y()};
    m.keys = tastenvon(e->modifiers());
    return m;
}

void weiss(QWidget* w) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    w->setPalette(pal);
    // With this Qt fills the widget with the Window colour before each paintEvent, so procedures
    // paint on white.
    w->setAutoFillBackground(true);
}

// A push button of the main window; the main window's procedure gives its
// tool tip.
class Knopf : public QPushButton {
public:
    // The area is the button's parent too, so Qt deletes the button with it and haupt_ stays valid
    // as long as the button lives.
    Knopf(WindowId id, const QString& text, Flaeche& haupt)
        : QPushButton(text, &haupt), id_(id), haupt_(haupt) {}

protected:
    bool event(QEvent* e) override {
        if (e->type() != QEvent::ToolTip) return QPushButton::event(e);
        // The main procedure tells the buttons apart by id_; the point is in the button's
        // coordinates. An ignored event lets Qt ask the parent for a tip.
        if (!tippzeigen(haupt_, *this, static_cast<QHelpEvent*>(e)->pos(), id_)) e->ignore();
        return true;
    }

private:
    WindowId id_;
    Flaeche& haupt_;
};

}  // namespace

// ---- Flaeche

unsigned Flaeche::stand_ = 0;

Flaeche::Flaeche(WindowId id, WindowProcedure proc, QWidget* eltern)
    : QWidget(eltern), id_(id), proc_(std::move(proc)) {
    // Without tracking Qt reports moves only while a button is held, and the cursor would not
    // follow the pointer.
    setMouseTracking(true);
    weiss(this);
    Zugang::angemeldet(*this);
}

// stand_ is one count for all areas, so a message to any window raises it; describe and toolTip
// leave it alone. It rises before the procedure runs, so code called from there already sees the
// new value.
int Flaeche::senden(const Message& m) const {
    if (m.kind != Message::describe && m.kind != Message::toolTip) ++stand_;
    return proc_(id_, m);
}

// The procedure writes its tip into d, which lives only for this call. An empty text takes away a
// tip still showing and returns false, on which the callers ignore the event. The point p counts
// from the corner of ueber, which need not be the area f.
bool tippzeigen(const Flaeche& f, QWidget& ueber, QPoint p, int id) {
    Description d;
    Message m(Message::toolTip);
    m.point = {p.x(), p.y()};
    m.id = id;
    m.description = &d;
    f.senden(m);
    if (d.toolTip.empty()) {
        QToolTip::hideText();
        return false;
    }
    QToolTip::showText(ueber.mapToGlobal(p), qtext(d.toolTip), &ueber);
    return true;
}

bool Flaeche::event(QEvent* e) {
    if (e->type() != QEvent::ToolTip) return QWidget::event(e);
    if (!tippzeigen(*this, *this, static_cast<QHelpEvent*>(e)->pos())) e->ignore();
    return true;
}

// The part with the focus has it now as the window has.
void Flaeche::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    Zugang::fokusgewandert(*this);
}

void Flaeche::paintEvent(QPaintEvent*) {
    ++malend;
    QPainter p(this);
    QtCanvas c(p);
    Message m(Message::paint);
    // The canvas is on the stack: the pointer holds only while the message is handled.
    m.canvas = &c;
    senden(m);
    --malend;
}

void Flaeche::resizeEvent(QResizeEvent*) {
    // The message carries no measures; Qt has already set the new geometry, so clientSize gives
    // the new size.
    senden(Message(Message::size));
}

void Flaeche::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        senden(maus(Message::leftDown, e));
    else if (e->button() == Qt::RightButton)
        senden(maus(Message::rightDown, e));
    // Asked again after the click, as handling it may have changed what lies under the pointer.
    zeigerwaehlen();
}

void Flaeche::mouseDoubleClickEvent(QMouseEvent* e) {
    // Qt sends the second press of a double click here instead of to mousePressEvent, so the
    // procedure gets leftDown, leftUp, leftDouble, leftUp.
    if (e->button() == Qt::LeftButton) senden(maus(Message::leftDouble, e));
    zeigerwaehlen();
}

void Flaeche::mouseMoveEvent(QMouseEvent* e) {
    Message m = maus(Message::mouseMove, e);
    // In a move event button() names none; the held ones are in buttons().
    if (e->buttons() & Qt::LeftButton) m.keys |= leftButton;
    senden(m);
    zeigerwaehlen();
}

void Flaeche::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) senden(maus(Message::leftUp, e));
    zeigerwaehlen();
}

void Flaeche::enterEvent(QEnterEvent*) {
    zeigerwaehlen();
}

// A nonzero answer means the procedure has chosen the cursor; on zero the area goes back to its
// parent's.
void Flaeche::zeigerwaehlen() {
    if (!senden(Message(Message::setCursor))) unsetCursor();
}

void Flaeche::keyPressEvent(QKeyEvent* e) {
    Message m(Message::keyDown);
    m.key = tastevon(e->key());
    m.keys = tastenvon(e->modifiers());
    if (!senden(m)) e->ignore();
}

void Flaeche::keyReleaseEvent(QKeyEvent* e) {
    // A held key repeats its key-down message only.
    if (e->isAutoRepeat()) return;
    Message m(Message::keyUp);
    m.key = tastevon(e->key());
    m.keys = tastenvon(e->modifiers());
    if (!senden(m)) e->ignore();
}

void Flaeche::wheelEvent(QWheelEvent* e) {
    const QPoint winkel = e->angleDelta();
    Message m(Message::wheel);
    m.keys = tastenvon(e->modifiers());
    // A sideways wheel scrolls columns, as the upright one does with Shift.
    int delta = winkel.y();
    if (delta == 0) {
        delta = winkel.x();
        m.keys |= shiftKey;
    }
    // Qt counts 120 for one notch, and fine wheels and touchpads send less. The remainder waits
    // for the next event: three deltas of 50 give 50, then 100, then 150, which is one step with
    // 30 left. Division truncates towards zero, so -150 gives -1 and leaves -30.
    radrest_ += delta;
    m.steps = radrest_ / 120;
    radrest_ %= 120;
    // A delta that does not yet fill a step sends nothing and still counts as handled.
    if (m.steps != 0 && !senden(m)) e->ignore();
}

void Flaeche::timerEvent(QTimerEvent* e) {
    // Other timers of the widget, such as Qt's own, go to the base class.
    if (e->timerId() == takt_.timerId())
        senden(Message(Message::timer));
    else
        QWidget::timerEvent(e);
}

// ---- Balken

Balken::Balken(Qt::Orientation o, Flaeche& ziel, Message::Kind art, QWidget* eltern)
    : QScrollBar(o, eltern), ziel_(ziel), art_(art) {
    // The keys stay with the area when the bar is clicked.
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    // Nothing to scroll until setScrollRange gives a range.
    setRange(0, 0);
    setSingleStep(1);
    setPageStep(1);
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int aktion) {
        // Qt signals the action after moving the slider but before changing the value. The dragged
        // place is kept first, then the thumb goes back: with value 10 and a drag to 14,
        // thumbTrack reports 14 and the thumb stays at 10 unless the procedure calls setScrollPos.
        // Resetting after the report would undo that call.
        const int gezogen = sliderPosition();
        setSliderPosition(value());  // the program moves the thumb
        switch (aktion) {
            case SliderSingleStepSub:
                melden(ScrollCode::lineUp, 0);
                break;
            case SliderSingleStepAdd:
                melden(ScrollCode::lineDown, 0);
                break;
            case SliderPageStepSub:
                melden(ScrollCode::pageUp, 0);
                break;
            case SliderPageStepAdd:
                melden(ScrollCode::pageDown, 0);
                break;
            case SliderToMinimum:
                melden(ScrollCode::top, 0);
                break;
            case SliderToMaximum:
                melden(ScrollCode::bottom, 0);
                break;
            case SliderMove:
                melden(ScrollCode::thumbTrack, gezogen);
                break;
            default:
                break;
        }
    });
    // The thumb was put back or moved by the program during the drag, so this reports the place
    // the program gave it, not that of the mouse.
    connect(this, &QAbstractSlider::sliderReleased, this,
            [this] { melden(ScrollCode::thumbPosition, sliderPosition()); });
}

void Balken::mouseReleaseEvent(QMouseEvent* e) {
    // The base class comes first: it releases the slider, so thumbPosition goes out before
    // endScroll.
    QScrollBar::mouseReleaseEvent(e);
    melden(ScrollCode::endScroll, value());
}

// The wheel over a scroll bar scrolls like the wheel over the field.
void Balken::wheelEvent(QWheelEvent* e) {
    // Ignored, the event goes to the parent widget; for a bar made by QtWindows::balken that is
    // its target area.
    e->ignore();
}

// The message goes out under the target area's identifier; its kind, hScroll or vScroll, tells
// which bar it was.
void Balken::melden(ScrollCode code, int position) {
    Message m(art_);
    m.code = code;
    m.position = position;
    ziel_.senden(m);
}

// ---- Kindfenster

Kindfenster::Kindfenster(WindowId id, WindowProcedure proc, int stil, QWidget* eltern)
    : QFrame(eltern), flaeche_(new Flaeche(id, proc, this)), titelband_(stil & titelband) {
    if (stil & rand) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
        QPalette pal = palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        setPalette(pal);
    }
    // Both bars or neither: the other methods test waagrecht_ alone and then use both.
    if (stil & rollbalken) {
        waagrecht_ = new Balken(Qt::Horizontal, *flaeche_, Message::hScroll, this);
        senkrecht_ = new Balken(Qt::Vertical, *flaeche_, Message::vScroll, this);
    }
    // The hidden area gets no paint events from Qt, but senden still reaches its procedure, which
    // paintEvent and event rely on.
    if (titelband_) flaeche_->hide();
    if (stil & tastatur) flaeche_->setFocusPolicy(Qt::StrongFocus);
}

void Kindfenster::setzetitel(const QString& text) {
    // The procedure may set the caption while paintEvent asks it to paint. Without this test every
    // paint would ask for another, without end; so a new text costs one more paint and then it
    // stops.
    if (text == titel_) return;
    titel_ = text;
    update();
}

// A window whose caption band covers its client area has its tip there.
bool Kindfenster::event(QEvent* e) {
    if (e->type() != QEvent::ToolTip || !titelband_) return QFrame::event(e);
    if (!tippzeigen(*flaeche_, *this, static_cast<QHelpEvent*>(e)->pos())) e->ignore();
    return true;
}

void Kindfenster::resizeEvent(QResizeEvent*) {
    const QRect innen = contentsRect();
    if (!waagrecht_) {
        flaeche_->setGeometry(innen);
        return;
    }
    // A window smaller than a bar gets thinner bars, so the area's size does not go below zero on
    // their account. With 200 by 100 inside, b is 17 and the area 183 by 83.
    const int b = std::min({balkenbreite, innen.width(), innen.height()});
    flaeche_->setGeometry(innen.x(), innen.y(), innen.width() - b, innen.height() - b);
    // QRect::bottom() and right() name the last pixel inside, hence the + 1.
    waagrecht_->setGeometry(innen.x(), innen.bottom() + 1 - b, innen.width() - b, b);
    senkrecht_->setGeometry(innen.right() + 1 - b, innen.y(), b, innen.height() - b);
}

void Kindfenster::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    QPainter p(this);
    if (waagrecht_) {
        const QRect innen = contentsRect();
        // The corner between the two bars belongs to neither, so the frame fills it.
        p.fillRect(QRect(senkrecht_->x(), waagrecht_->y(), innen.right() + 1 - senkrecht_->x(),
                         innen.bottom() + 1 - waagrecht_->y()),
                   palette().color(QPalette::Button));
    }
    if (!titelband_) return;
    // The caption band: the window procedure sets the text it shows. Its
    // canvas has drawn all it was given before the painter draws on.
    ++malend;
    {
        QtCanvas c(p);
        Message m(Message::paint);
        m.canvas = &c;
        flaeche_->senden(m);
    }
    --malend;
    // Covers whatever the procedure has drawn; of its paint only the caption set in titel_
    // remains.
    p.fillRect(rect(), QColor(0, 0, 128));
    QFont f = QtCanvas::schrift();
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, titel_);
}

// ---- Hauptfenster

Hauptfenster::Hauptfenster(WindowProcedure proc) : flaeche_(new Flaeche(mainWindow, proc, this)) {
    setCentralWidget(flaeche_);
    flaeche_->setFocusPolicy(Qt::StrongFocus);
}

void Hauptfenster::closeEvent(QCloseEvent* e) {
    // The window goes only when the program's end allows it (destroy).
    e->ignore();
    // If the procedure agrees it calls destroy, which hides the window and does not close it, so
    // no second close event follows.
    flaeche_->senden(Message(Message::close));
}

// ---- QtWindows

Hauptfenster& QtWindows::hauptfenster(std::string_view titel, WindowProcedure proc,
                                      QMenuBar* menue) {
    haupt_ = new Hauptfenster(proc);
    if (menue) haupt_->setMenuBar(menue);
    haupt_->setWindowTitle(qtext(titel));
    haupt_->setWindowIcon(QIcon(QStringLiteral(":/bilder/icon_1.png")));
    QSize groesse(1024, 720);
    if (const QScreen* s = QGuiApplication::primaryScreen())
        groesse = groesse.boundedTo(s->availableSize() * 9 / 10);
    haupt_->resize(groesse);
    // Room for the corner, a column and a row.
    haupt_->setMinimumSize(240, 160);
    // Entered before create is sent, so the procedure can already use mainWindow and make its
    // child windows then.
    fenster_[mainWindow] = {haupt_, &haupt_->flaeche(), nullptr, nullptr};
    haupt_->flaeche().senden(Message(Message::create));
    return *haupt_;
}

// Needs the main window. The child gets no create message and stands at one pixel until move
// places it. Without the rollbalken style its bar entries are null and scroll calls do nothing.
Kindfenster& QtWindows::kind(WindowId id, WindowProcedure proc, int stil) {
    auto* k = new Kindfenster(id, proc, stil, &haupt_->flaeche());
    k->setGeometry(0, 0, 1, 1);
    k->show();
    fenster_[id] = {k, &k->flaeche(), k->waagrecht(), k->senkrecht()};
    return *k;
}

Balken& QtWindows::balken(WindowId id, WindowId in) {
    // The window named by in must already be entered and have a client area, as the bar takes it
    // as parent and target.
    Flaeche* ziel = flaeche(in);
    auto* b = new Balken(Qt::Horizontal, *ziel, Message::hScroll, ziel);
    b->setGeometry(0, 0, 10, 10);
    b->show();
    // Entered as both bars, so it is found whichever Bar the caller names. It has no client area;
    // clientSize measures the bar itself.
    fenster_[id] = {b, nullptr, b, b};
    return *b;
}

QPushButton& QtWindows::knopf(WindowId id, std::string_view text) {
    auto* k = new Knopf(id, qtext(text), haupt_->flaeche());
    k->setFocusPolicy(Qt::NoFocus);
    k->setFont(QtCanvas::schrift());
    k->setGeometry(0, 0, 10, 10);
    // Stays hidden until show is called for it.
    k->hide();
    QObject::connect(k, &QPushButton::clicked, k, [this, id] {
        Message m(Message::command);
        m.id = id;
        // A click arrives at the main window's procedure as a command with the button's
        // identifier.
        haupt_->flaeche().senden(m);
    });
    fenster_[id] = {k, nullptr, nullptr, nullptr};
    return *k;
}

QLabel& QtWindows::zeile(WindowId id) {
    auto* z = new QLabel(&haupt_->flaeche());
    z->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    z->setFont(QtCanvas::schrift());
    z->setIndent(4);
    // Text that looks like markup is shown as it stands.
    z->setTextFormat(Qt::PlainText);
    z->setGeometry(0, 0, 1, 1);
    z->show();
    fenster_[id] = {z, nullptr, nullptr, nullptr};
    return *z;
}

void QtWindows::anmelden(WindowId id, QWidget* dialog) {
    // With no client area entered, timers and focusMoved do nothing for a dialog, while show, move
    // and setCaption reach it.
    fenster_[id] = {dialog, nullptr, nullptr, nullptr};
}

void QtWindows::abmelden(WindowId id) {
    // From here on calls with this identifier find nothing; the dialog itself is not deleted.
    fenster_.erase(id);
}

QWidget* QtWindows::widget(WindowId w) const {
    auto i = fenster_.find(w);
    return i == fenster_.end() ? nullptr : i->second.aussen;
}

Flaeche* QtWindows::flaeche(WindowId w) const {
    auto i = fenster_.find(w);
    return i == fenster_.end() ? nullptr : i->second.flaeche;
}

QScrollBar* QtWindows::balkenvon(WindowId w, Bar bar) const {
    auto i = fenster_.find(w);
    if (i == fenster_.end()) return nullptr;
    return bar == Bar::vertical ? i->second.senkrecht : i->second.waagrecht;
}

// Qt paints every invalid area anew on the window colour, so a window is
// always erased. A window is its frame and its client area: Qt repaints a
// client area, which covers its frame, only when it is asked itself.
void QtWindows::invalidate(WindowId w, bool) {
    auto i = fenster_.find(w);
    if (i == fenster_.end()) return;
    i->second.aussen->update();
    if (i->second.flaeche) i->second.flaeche->update();
}

void QtWindows::invalidate(WindowId w, const Rect& r, bool) {
    // The rectangle counts from the client area's corner; windows without such an area are passed
    // over.
    if (Flaeche* f = flaeche(w)) f->update(QRect(r.left, r.top, r.width(), r.height()));
}

void QtWindows::update(WindowId w) {
    auto i = fenster_.find(w);
    if (i == fenster_.end()) return;
    // Frame first, then client area; the second is null for bars, buttons, status lines and
    // dialogs.
    for (QWidget* q : {i->second.aussen, static_cast<QWidget*>(i->second.flaeche)}) {
        if (!q) continue;
        // Inside a paint the window is painted with the rest of this round.
        if (malend)
            q->update();
        else
            q->repaint();
    }
}

void QtWindows::show(WindowId w, bool visible) {
    QWidget* q = widget(w);
    if (!q) return;
    q->setVisible(visible);
    // A child that takes the keys has them from when it shows.
    Flaeche* f = flaeche(w);
    // The main window is left out, so showing it does not take the keys from a child.
    if (visible && w != mainWindow && f && f->focusPolicy() == Qt::StrongFocus) f->setFocus();
}

void QtWindows::move(WindowId w, const Rect& r) {
    // For a child the rectangle counts from the corner of its parent, for the main window from
    // that of the screen.
    if (QWidget* q = widget(w)) q->setGeometry(r.left, r.top, r.width(), r.height());
}

void QtWindows::setCaption(WindowId w, std::string_view text) {
    QWidget* q = widget(w);
    // The caption goes where the kind of widget shows it; what is none of the three, such as the
    // main window or a dialog, takes it as window title.
    if (auto* k = dynamic_cast<Kindfenster*>(q))
        k->setzetitel(qtext(text));
    else if (auto* b = dynamic_cast<QPushButton*>(q))
        b->setText(qtext(text));
    else if (auto* z = dynamic_cast<QLabel*>(q))
        z->setText(qtext(text));
    else if (q)
        q->setWindowTitle(qtext(text));
}

Size QtWindows::clientSize(WindowId w) {
    auto i = fenster_.find(w);
    if (i == fenster_.end()) return {};
    const QWidget* q = i->second.flaeche ? i->second.flaeche : i->second.aussen;
    return {q->width(), q->height()};
}

void QtWindows::setScrollRange(WindowId w, Bar bar, int min, int max, bool) {
    QScrollBar* b = balkenvon(w, bar);
    // Qt pulls the value into the new range: 40 becomes 30 when the range shrinks to 0 to 30.
    if (b && (b->minimum() != min || b->maximum() != max)) b->setRange(min, max);
}

void QtWindows::setScrollPos(WindowId w, Bar bar, int pos, bool) {
    // Qt holds the position within the range, so a larger range must be set first. setValue
    // triggers no slider action, so no scroll message comes back to the procedure.
    if (QScrollBar* b = balkenvon(w, bar)) b->setValue(pos);
}

void QtWindows::destroy(WindowId w) {
    QWidget* q = widget(w);
    if (!q) return;
    // The widget is only hidden and keeps its entry, so later calls with its identifier still find
    // it.
    q->hide();
    // Only a loop that runs can end; an ended loop would refuse every
    // later one, the modal dialogs' included.
    if (w == mainWindow && QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

void QtWindows::startTimer(WindowId w, std::chrono::milliseconds period) {
    if (Flaeche* f = flaeche(w)) f->takten(period);
}

void QtWindows::stopTimer(WindowId w) {
    if (Flaeche* f = flaeche(w)) f->anhalten();
}

int QtWindows::dragDistance() {
    return QApplication::startDragDistance();
}

void QtWindows::focusMoved(WindowId w) {
    // For a move of the focus within a window, of which Qt sends no focus event.
    if (Flaeche* f = flaeche(w)) Zugang::fokusgewandert(*f);
}

}  // namespace platform::qt

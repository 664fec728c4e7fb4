#pragma once
// The program's windows in Qt. Every window hands what happens to it to its
// window procedure in the core, as a neutral message.
#include <QBasicTimer>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <map>
#include <string>

#include "platform/message.h"
#include "platform/window.h"

namespace platform::qt {

// The client area of a window: it paints, and takes the mouse, the keys and
// the wheel. What its procedure leaves unhandled goes on to the parent. While
// the left button is held after a press in it, it takes every move and the
// release, wherever the mouse is.
class Flaeche : public QWidget {
public:
    Flaeche(WindowId id, WindowProcedure proc, QWidget* eltern);
    int senden(const Message& m) const;
    WindowId id() const { return id_; }
    // Counts the messages that may change what a window describes: a
    // description asked for at the same count is still the same.
    static unsigned stand() { return stand_; }
    // Its timer: a timer message every period, until it stops.
    void takten(std::chrono::milliseconds periode) { takt_.start(int(periode.count()), this); }
    void anhalten() { takt_.stop(); }

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void focusInEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void timerEvent(QTimerEvent* e) override;

private:
    void zeigerwaehlen();
    WindowId id_;
    WindowProcedure proc_;
    int radrest_ = 0;  // wheel angle not yet used for a step
    QBasicTimer takt_;
    static unsigned stand_;
};

// The tool tip of a window at p, as its procedure gives it; hidden when it
// gives none. True when one is shown.
bool tippzeigen(const Flaeche& f, QWidget& ueber, QPoint p, int id = 0);

// A scroll bar that reports to a window procedure as the program expects:
// line and page steps, the thumb dragged and released, and the end of every
// action. It moves only when the program sets its position.
class Balken : public QScrollBar {
public:
    Balken(Qt::Orientation o, Flaeche& ziel, Message::Kind art, QWidget* eltern);

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void melden(ScrollCode code, int position);
    Flaeche& ziel_;
    Message::Kind art_;
};

// A child window: an optional black border, an optional caption band that
// shows its text, optional scroll bars, and its client area, which may take
// the keyboard focus (by a click, by Tab, and when it is shown).
class Kindfenster : public QFrame {
public:
    enum Stil { rand = 1, titelband = 2, rollbalken = 4, tastatur = 8 };
    Kindfenster(WindowId id, WindowProcedure proc, int stil, QWidget* eltern);
    Flaeche& flaeche() { return *flaeche_; }
    Balken* waagrecht() { return waagrecht_; }
    Balken* senkrecht() { return senkrecht_; }
    void setzetitel(const QString& text);

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent* e) override;

private:
    Flaeche* flaeche_;
    Balken* waagrecht_ = nullptr;
    Balken* senkrecht_ = nullptr;
    bool titelband_;
    QString titel_;
};

// The main window: its client area is the central widget; the close box
// goes to the window procedure, which destroys the window when the program
// may end.
class Hauptfenster : public QMainWindow {
public:
    explicit Hauptfenster(WindowProcedure proc);
    Flaeche& flaeche() { return *flaeche_; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    Flaeche* flaeche_;
};

// The windows by their identifiers.
class QtWindows : public Windows {
public:
    // The main window with its menu bar, sized but not yet shown; its
    // create message has run.
    Hauptfenster& hauptfenster(std::string_view titel, WindowProcedure proc,
                               QMenuBar* menue = nullptr);
    // A child of the main window at (0, 0), 1 x 1, shown.
    Kindfenster& kind(WindowId id, WindowProcedure proc, int stil);
    // A scroll-bar control in a child's client area, 10 x 10, shown; it
    // reports to that child.
    Balken& balken(WindowId id, WindowId in);
    // A push button of the main window, 10 x 10, hidden; it sends its id
    // as a command to the main window.
    QPushButton& knopf(WindowId id, std::string_view text);
    // A status line of the main window at (0, 0), 1 x 1, shown: a line of
    // text, its caption.
    QLabel& zeile(WindowId id);

    // An open dialog, known by its identifier while it is open.
    void anmelden(WindowId id, QWidget* dialog);
    void abmelden(WindowId id);

    QWidget* widget(WindowId w) const;
    Flaeche* flaeche(WindowId w) const;

    void invalidate(WindowId w, bool erase) override;
    void invalidate(WindowId w, const Rect& r, bool erase) override;
    void update(WindowId w) override;
    void show(WindowId w, bool visible) override;
    void move(WindowId w, const Rect& r) override;
    void setCaption(WindowId w, std::string_view text) override;
    Size clientSize(WindowId w) override;
    void setScrollRange(WindowId w, Bar bar, int min, int max, bool redraw) override;
    void setScrollPos(WindowId w, Bar bar, int pos, bool redraw) override;
    void destroy(WindowId w) override;
    void startTimer(WindowId w, std::chrono::milliseconds period) override;
    void stopTimer(WindowId w) override;
    int dragDistance() override;
    void focusMoved(WindowId w) override;

private:
    struct Teile {
        QWidget* aussen = nullptr;  // what is moved and shown
        Flaeche* flaeche = nullptr;
        QScrollBar* waagrecht = nullptr;
        QScrollBar* senkrecht = nullptr;
    };
    QScrollBar* balkenvon(WindowId w, Bar bar) const;
    std::map<WindowId, Teile> fenster_;
    Hauptfenster* haupt_ = nullptr;
};

}  // namespace platform::qt

#pragma once
// Plays the user on the modal dialogs and message boxes that the code under
// test opens: each step acts on the next one that comes up, in their order,
// also on one opened while another is open.
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <vector>

class Benutzer {
public:
    using Schritt = std::function<void(QDialog&)>;
    explicit Benutzer(std::vector<Schritt> schritte);
    ~Benutzer();
    Benutzer(const Benutzer&) = delete;
    Benutzer& operator=(const Benutzer&) = delete;

    // How many steps have run.
    int gelaufen() const { return naechster_; }

    // The widget of the dialog with the focus, and keys to it.
    static QWidget* fokus(QDialog& d);
    static void tippen(QDialog& d, const QString& text);
    static void taste(QDialog& d, Qt::Key k);

private:
    void schauen();
    std::vector<Schritt> schritte_;
    std::vector<QPointer<QWidget>> gesehen_;
    int naechster_ = 0;
    QTimer uhr_;
};

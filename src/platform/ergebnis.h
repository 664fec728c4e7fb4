#pragma once
// What an operation of the core tells about how it went. Below the dialogs an
// operation shows no message box: it gives back its outcome, and the floors
// that talk to the user show it. An operation that must ask on its way (a
// question whose answer decides how it goes on) is handed a Rueckfrage.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/messages.h"

// A message box's text and caption, in code page 1252.
struct Meldung {
    std::string text;
    std::string titel;
    friend bool operator==(const Meldung&, const Meldung&) = default;
};

// Done, refused or cancelled, with the messages to show in their order: a
// refusal says why; a done operation may have something to say too (a card
// found that cannot come into view).
class Ergebnis {
public:
    enum class Art { erledigt, abgelehnt, abgebrochen };

    Ergebnis() = default;
    static Ergebnis abgelehnt(std::string text, std::string titel) {
        Ergebnis e;
        e.art = Art::abgelehnt;
        e.meldungen.push_back({std::move(text), std::move(titel)});
        return e;
    }
    static Ergebnis abgelehnt(Meldung m) {
        return abgelehnt(std::move(m.text), std::move(m.titel));
    }
    static Ergebnis abgebrochen() {
        Ergebnis e;
        e.art = Art::abgebrochen;
        return e;
    }

    // A message after those there are; the art stays.
    Ergebnis& dazu(std::string text, std::string titel) {
        meldungen.push_back({std::move(text), std::move(titel)});
        return *this;
    }
    // Messages after those there are; the art stays.
    Ergebnis& dazu(const std::vector<Meldung>& weitere) {
        meldungen.insert(meldungen.end(), weitere.begin(), weitere.end());
        return *this;
    }
    // The messages of e after these, and e's art unless this one is refused.
    Ergebnis& dazu(Ergebnis e) {
        for (Meldung& m : e.meldungen) meldungen.push_back(std::move(m));
        if (art != Art::abgelehnt) art = e.art;
        return *this;
    }

    bool erledigt() const { return art == Art::erledigt; }
    explicit operator bool() const { return erledigt(); }

    Art art = Art::erledigt;
    std::vector<Meldung> meldungen;
};

// Shows the messages of an outcome in message boxes owned by the window, one
// after the other; the result is the outcome's.
inline const Ergebnis& zeigen(platform::WindowId owner, const Ergebnis& e) {
    for (const Meldung& m : e.meldungen) platform::messageBox(owner, m.text, m.titel);
    return e;
}

// The question an operation asks on its way, with its buttons; the answer
// decides how it goes on.
class Rueckfrage {
public:
    virtual ~Rueckfrage() = default;
    virtual platform::Answer frage(std::string_view text, std::string_view titel,
                                   platform::Buttons knoepfe,
                                   platform::Icon symbol = platform::Icon::none) = 0;
};

// Asks in a message box owned by the window.
class Fensterfrage : public Rueckfrage {
public:
    explicit Fensterfrage(platform::WindowId owner) : owner_(owner) {}
    platform::Answer frage(std::string_view text, std::string_view titel, platform::Buttons knoepfe,
                           platform::Icon symbol) override {
        return platform::messageBox(owner_, text, titel, knoepfe, symbol);
    }

private:
    platform::WindowId owner_;
};

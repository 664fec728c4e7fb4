#pragma once
#include "board/karte.h"
#include "format/aenderungsstand.h"
#include "format/nnzelle.h"

class Leser;
class Schreiber;

// A fixed number of card places (KRZelle: a room of cards, "Kartenraum"), each
// holding the marks of one card (never its flags). The tray uses it, and so
// do the move and swap operations as their temporary store.
class KRZelle : public NNZelle {
public:
    virtual ~KRZelle() = default;

    // Releases the places and obtains n new ones (contents empty); the bytes
    // obtained, 0 when memory is short (the store then has no places).
    long neu(int n);
    // Resizes to n places keeping the first ones (graen: "Größe ändern"); 0
    // and unchanged when memory is short.
    int graen(int n);
    void null();
    void grund();
    int gibanzrei() const { return static_cast<int>(plaetze_.size()); }

    // Moves the card's marks into place i; the card keeps only its flags.
    int ablegen(int i, karte& k);
    // Copies place i onto the card's marks; the card's flags stay.
    int holen(int i, karte& k) const;

protected:
    bool gueltig(int i) const { return i >= 0 && i < gibanzrei(); }
    platform::Block<karte> plaetze_;
};

// The tray of removed cards (ABZelle: "Ablage"): places 0 .. letztepos hold cards, oldest first.
// When it is full the oldest card is dropped, unless the deletion lock
// ("Löschsperre") is on (loauto = 0); then it refuses. A card put in or
// deleted marks the plan whose tray it is changed.
class ABZelle : public KRZelle {
public:
    explicit ABZelle(Aenderungsstand& stand) : stand_(stand) {}
    void grund();

    int gibletztepos() const { return letztepos_; }
    int gibauswahlpos() const { return auswahlpos_; }
    void setauswahlpos(int i) { auswahlpos_ = i; }
    // The selected card, or none.
    const karte* gibauswahl() const;

    void loautoein() { loauto_ = 1; }
    void loautoaus() { loauto_ = 0; }
    int gibauto() const { return loauto_; }

    bool ablegenok() const { return letztepos_ + 1 < gibanzrei() || loauto_ == 1; }
    int karteablegen(karte& k);
    int karteloesch();
    int kartezeigen(int i, karte& k) const { return i < 0 ? 0 : holen(i, k); }

    // For the plan file: the stored list and its state.
    void setzliste(int letztepos, int loauto) {
        letztepos_ = letztepos;
        loauto_ = loauto;
    }
    karte& platz(int i) { return plaetze_[i]; }
    const karte& platz(int i) const { return plaetze_[i]; }

    // The tray section of the plan file (ablage_datei.cpp; absp writes, abla
    // reads, as every record of the plan does: ..sp and ..la): capacity, the
    // last occupied place, the automatic removal and the cards. Without
    // sperre the removal is written as on (1): the deletion lock is an option
    // of each program, not part of the cards.
    void absp(Schreiber& datei, bool sperre = true) const;
    // Reads the section behind its tag into a new store; 0, after its
    // message, when the section is damaged or memory is short.
    int abla(Leser& datei);

private:
    void nachvorne(int ab);  // places ab+1 .. letztepos move one place down

    Aenderungsstand& stand_;
    int letztepos_ = -1;
    int auswahlpos_ = -1;
    int loauto_ = 1;
};

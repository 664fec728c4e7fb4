#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "board/karte.h"
#include "board/nutzung.h"
#include "liste/satzliste.h"
#include "marks/kennzeichen.h"
#include "platform/canvas.h"

class Leser;
class Schreiber;

// One text mark: its maxima and use counters, its title and description.
struct Textsatz {
    Nutzung nutzung;
    Titelfeld titel{};
    Textblock text;
};

// A catalogue of text marks: a numbered list of texts, each counted and
// limited per area like the colour marks. A card names its text by text
// number, the index + 1; 0 means no text. A number that names no text of
// the catalogue (possible only from a damaged file) is treated as no text by
// every operation.
class ZellText : public Satzliste<Textsatz>, public Kennzeichen {
public:
    using Satzliste::graen;
    using Satzliste::grundneu;

    // The card's text number in this catalogue (its top or bottom text), and
    // setting it.
    virtual int textnummer(const karte& k) const = 0;
    virtual void setztextnummer(karte& k, int nummer) const = 0;

    Nutzung* gibnutzung(int index) override;

    // The five maxima, or the five counters, of the text with that index
    // (0-based) in the order Alles, Blatt, Hinter, Zeile, Spalte; false, with
    // the values untouched, when the index names no text.
    bool gibmaxmax(int index, std::int32_t& alles, std::int32_t& blatt, std::int16_t& hinter,
                   std::int16_t& zeile, std::int16_t& spalte) const;
    bool gibanzmax(int index, std::int32_t& alles, std::int32_t& blatt, std::int16_t& hinter,
                   std::int16_t& zeile, std::int16_t& spalte) const;

    // Adds 1 to, or takes 1 from, the counter of the area (all five for area
    // 0) of the text with that number. No text: 1 and nothing changes;
    // unknown area: 0.
    int setzzaehler(int textnummer, int bereich);
    int senkzaehler(int textnummer, int bereich);
    // Sets the counter of the area (all five for 0) of every text to 0; 0
    // for an unknown area.
    bool loeschzaehler(int bereich) override;
    // One more use stays within every maximum; true for no text.
    bool kleinermax(int textnummer) const override;
    // Appends the names of the areas whose counter is above the maximum;
    // true when any was. False for no text.
    bool groessermax(int textnummer, std::string& liste) const;

    // The same for the card's text in this catalogue.
    bool setzzaehler(const karte& k, int bereich) override {
        return setzzaehler(textnummer(k), bereich);
    }
    bool senkzaehler(const karte& k, int bereich) override {
        return senkzaehler(textnummer(k), bereich);
    }
    bool groessermax(const karte& k, std::string& liste) const override {
        return groessermax(textnummer(k), liste);
    }
    // The key is the text number.
    int schluessel(const karte& k) const override { return textschluessel(textnummer(k)); }
    // The key of a text number: the number while it names a text, else 0;
    // without a branch, for the runs of cards of a large count.
    int textschluessel(int n) const {
        return n * (static_cast<unsigned>(n - 1) < static_cast<unsigned>(anz_));
    }
    int schluesselanzahl() const override { return anz_ + 1; }
    Nutzung* schluesselnutzung(int schluessel) override { return gibnutzung(schluessel - 1); }
    // The card carries the current text (gibpos() + 1).
    bool textindexgleich(const karte& k) const override;

    // Draws the card's text centred in this catalogue's box of r: the text's
    // title, or its number when the title is empty; nothing for no text.
    void zeika(platform::Canvas& c, const platform::Rect& r, const karte& k) const;
    // The section of the plan file (zelltext_datei.cpp): ktsp writes the
    // tag of the catalogue and ktouusp the count and the texts with their
    // maxima. ktla reads the section behind its tag into a catalogue of the
    // size stored; ktlaalt reads the older form, in which a stored maximum of
    // 0 sets no limit. Both give 0, after their message, when the section is
    // damaged or memory is short.
    void ktsp(Schreiber& datei) const;
    void ktouusp(Schreiber& datei) const;
    int ktla(Leser& datei);
    int ktlaalt(Leser& datei);

protected:
    ZellText() : Satzliste(41) {}
    // Where this catalogue's text stands inside the card's area r.
    virtual platform::Rect textfeld(const platform::Rect& r) const = 0;

    // The keys of a run of cards, for a kind whose textnummer the compiler
    // can call directly.
    template <class Art>
    static void reihenschluessel(const Art& art, std::span<const karte> karten, int* aus) {
        for (const karte& k : karten) *aus++ = art.textschluessel(art.Art::textnummer(k));
    }

private:
    virtual std::string_view dateitag() const = 0;
    int ktlesen(Leser& datei, bool alt);
    Textsatz neuersatz(int) const override { return {}; }
    const char* ohnetitel() const override { return "++"; }
    const char* ohnetext() const override { return "++"; }
    int zaehle(int textnummer, int bereich, int delta);
};

// The top texts of the cards.
class ZellTexto final : public ZellText {
public:
    const char* gibrahmentitel() const override { return "TEXT OBEN"; }
    int textnummer(const karte& k) const override { return k.obentext; }
    void schluesselreihe(std::span<const karte> karten, int* aus) const override {
        reihenschluessel(*this, karten, aus);
    }
    void setztextnummer(karte& k, int n) const override {
        k.obentext = static_cast<std::int16_t>(n);
    }

private:
    platform::Rect textfeld(const platform::Rect& r) const override;
    std::string_view dateitag() const override;
};

// The bottom texts of the cards.
class ZellTextu final : public ZellText {
public:
    const char* gibrahmentitel() const override { return "TEXT UNTEN"; }
    int textnummer(const karte& k) const override { return k.untentext; }
    void schluesselreihe(std::span<const karte> karten, int* aus) const override {
        reihenschluessel(*this, karten, aus);
    }
    void setztextnummer(karte& k, int n) const override {
        k.untentext = static_cast<std::int16_t>(n);
    }

private:
    platform::Rect textfeld(const platform::Rect& r) const override;
    std::string_view dateitag() const override;
};

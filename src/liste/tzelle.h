#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "format/nnzelle.h"
#include "format/titelfeld.h"

struct Nutzung;
struct karte;

// The base of every numbered list of titled records (TZelle: "Titel"): the column, row and
// sheet titles, the top and bottom texts and the masks. It keeps the state of
// the storage, the current record and the operations that the dialogs call on
// whatever list they were opened on. The records themselves are held by
// Satzliste (liste/satzliste.h), through which every list derives.
//
// Operations without an index work on the current record (gibpos). An index
// that names no record reads as an empty title and no description (the text
// marks read "++") and changes nothing.
class TZelle : public NNZelle {
public:
    // States of the storage (gibstatus, gibneustatus).
    static constexpr int komplett = 0;
    static constexpr int teilweise = 1;  // creation stopped for lack of memory
    static constexpr int nichts = 99;

    virtual ~TZelle() = default;
    TZelle(const TZelle&) = delete;
    TZelle& operator=(const TZelle&) = delete;

    int gibstatus() const { return status_; }
    // With status 1: the number of records that exist.
    int gibteilanz() const { return teilanz_; }
    // The same two for the last resize, and its target count.
    int gibneustatus() const { return neustatus_; }
    int gibneuteilanz() const { return neuteilanz_; }
    int gibneuanz() const { return neuanz_; }
    int gibsatzlaenge() const { return satzlaenge_; }
    int gibanz() const { return anz_; }
    int gibpos() const { return pos_; }
    void setzpos(int pos) { pos_ = pos; }

    // Frees the description of the record and leaves it with none.
    virtual void nullsatz(int index) = 0;
    // "SPALTE", "REIHE", "BLATT", "TEXT OBEN", "TEXT UNTEN", "MASKE".
    virtual const char* gibrahmentitel() const = 0;
    // Title line 1 of the current record: its 9-byte field, to be written by
    // the editors. Without a current record a scratch field that holds what a
    // missing record reads as; writing into it changes nothing.
    virtual char* gibtitel() = 0;
    virtual const char* gibtitel(int index) const = 0;
    // Title line 2 (axis titles only; other lists give an empty scratch field).
    virtual char* gibtitel2() { return ersatz(""); }
    virtual const char* gibtitel2(int) const { return ""; }
    // Replaces the current record's description by a zeroed block for laenge
    // characters and a NUL; false (and no description) when memory is short.
    virtual bool neutext(int laenge) = 0;
    // The description of the current record or of index; nullptr for none.
    virtual char* gibtext() = 0;
    virtual const char* gibtext(int index) const = 0;

    // Maxima and use counters of a record (text marks only; nullptr for the
    // others and for an index that names no record).
    virtual Nutzung* gibnutzung(int) { return nullptr; }
    // The current record's maxima, its counters, and setting its maxima (the
    // value is returned). Lists without maxima give 0 and keep nothing.
    std::int32_t allesholen();
    std::int32_t blattholen();
    std::int16_t hinterholen();
    std::int16_t zeileholen();
    std::int16_t spalteholen();
    std::int32_t allesholenta();
    std::int32_t blattholenta();
    std::int16_t hinterholenta();
    std::int16_t zeileholenta();
    std::int16_t spalteholenta();
    std::int32_t allesbringen(std::int32_t wert);
    std::int32_t blattbringen(std::int32_t wert);
    std::int16_t hinterbringen(std::int16_t wert);
    std::int16_t zeilebringen(std::int16_t wert);
    std::int16_t spaltebringen(std::int16_t wert);

    // One more use of the text with that number (index + 1) stays within
    // every maximum; lists without maxima limit nothing.
    virtual bool kleinermax(int) const { return true; }
    // The card carries the current record as its text (text marks only).
    virtual bool textindexgleich(const karte&) const { return false; }

    // The highlight mark of a title (axis titles only).
    virtual void setzen(int) {}
    virtual void setzenaus(int) {}
    virtual int setzenok(int) const { return 0; }
    // Copying, emptying, moving and swapping title records (axis titles
    // only; the other lists refuse and change nothing).
    virtual bool cpzelle(int /*von*/, int /*nach*/) { return false; }
    virtual void nuzelle(int) {}
    virtual bool mvzelle(int /*von*/, int /*nach*/) { return false; }
    virtual void tazelle(int, int) {}
    // The record has no title lines and no description text (axis titles).
    virtual bool akzelle(int) const { return false; }

protected:
    explicit TZelle(int satzlaenge) : satzlaenge_(satzlaenge) {}

    // Copies s into the scratch field and returns it; nullptr for nullptr.
    char* ersatz(const char* s);

    int status_ = nichts;
    int teilanz_ = 0;
    int neustatus_ = nichts;
    int neuteilanz_ = 0;
    int pos_ = 0;
    int anz_ = 0;
    int neuanz_ = 0;

private:
    Nutzung* aktnutzung() { return gibnutzung(pos_); }

    int satzlaenge_;
    Titelfeld ersatz_{};
};

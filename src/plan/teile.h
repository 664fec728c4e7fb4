#pragma once
// The kinds of what a step of the history keeps (plan/verlauf.h): cells of
// the board, a record whole in its file form, and the plan's size. A step
// made here keeps them as they were before it; a change of another planner
// brings cells and records as they were and as they became
// (plan/schrittform.h).
#include <cstdint>
#include <string_view>
#include <vector>

#include "board/karte.h"
#include "board/quader.h"
#include "plan/satz.h"
#include "plan/verlauf.h"

class Planer;

// The first byte of a part in the form of a change (Teil::schreiben).
constexpr std::uint8_t teilzellen = 1;
constexpr std::uint8_t teilsatz = 2;

// The cells of a box, row by row and sheet by sheet. Exchanging them moves
// the usage counts of areas 1 and 2 with the cards. The marking flags stay
// with the board: a marking goes on while cards change under it.
class Zellbild : public Teil {
public:
    // The cells of q as the plan holds them.
    Zellbild(const Planer& p, const Quader& q);
    // The cards given for the cells of q, in the order above (one per cell).
    Zellbild(const Quader& q, std::vector<karte> karten);

    bool tauschen(Planer& p) override;
    // Down to the smallest box around the cells that differ, found from both
    // ends of each row.
    bool zuschneiden(Planer& p) override;
    std::size_t bytes() const override;
    const Quader* zellen() const override { return &q_; }
    bool gleich(Planer& p) const override;
    std::uint64_t pruefsumme(Planer* p) const override;
    void schreiben(Schreiber& d, Planer& p) const override;

    // The cells of a box.
    static std::size_t anzahl(const Quader& q) {
        return std::size_t(q.x1 - q.x0 + 1) * (q.y1 - q.y0 + 1) * (q.z1 - q.z0 + 1);
    }

private:
    std::size_t breite() const { return std::size_t(q_.x1 - q_.x0 + 1); }
    // The place of a cell in karten_.
    std::size_t index(int spalte, int y, int z) const;

    Quader q_;
    std::vector<karte> karten_;
};

// A record in the form of its section of the plan file. The tray's deletion
// lock is an option of each program, not part of the plan: it is kept as on.
class Satzbild : public Teil {
public:
    // The record as the plan holds it.
    Satzbild(Planer& p, Satz s);
    // The record as the section's bytes give it.
    Satzbild(Satz s, std::vector<std::uint8_t> bytes) : satz_(s), bytes_(std::move(bytes)) {}

    bool tauschen(Planer& p) override;
    bool zuschneiden(Planer& p) override;
    std::size_t bytes() const override { return sizeof(*this) + bytes_.capacity(); }
    const Satz* satz() const override { return &satz_; }
    bool gleich(Planer& p) const override;
    std::uint64_t pruefsumme(Planer* p) const override;
    void schreiben(Schreiber& d, Planer& p) const override;

    // The section of the record as the plan holds it, and its tag.
    static std::vector<std::uint8_t> abschnitt(Planer& p, Satz s);
    static std::string_view tag(Satz s);

private:
    Satz satz_;
    std::vector<std::uint8_t> bytes_;
};

// The size of the board.
struct Groesse {
    int x, y, z;
    friend bool operator==(const Groesse&, const Groesse&) = default;
};

// The plan at another size: the size of the board, the titles of the
// columns, rows and sheets in their file form, and the cards of the cells
// that the plan at the other size lacks (none kept while all of them are
// empty). Exchanging it puts the plan at the size kept, with those cards and
// titles, and keeps the same of the plan as it was. A plan shared with other
// planners keeps none: its size changes go to them as a new version of the
// whole plan, which ends every planner's history.
class Groessenbild : public Teil {
public:
    // Of the plan p before its change to the size andere.
    Groessenbild(Planer& p, Groesse andere);

    bool tauschen(Planer& p) override;
    bool zuschneiden(Planer& p) override { return von(p) != groesse_; }
    std::size_t bytes() const override;
    bool gleich(Planer& p) const override;
    std::uint64_t pruefsumme(Planer* p) const override;
    // Never a change for other planners: it writes nothing.
    void schreiben(Schreiber&, Planer&) const override {}

    static Groesse von(const Planer& p);
    // Some cell of p that a plan of the size g lacks holds a card.
    static bool karten(Planer& p, Groesse g);

private:
    static std::vector<std::uint8_t> titelbytes(const Planer& p);
    static std::vector<karte> aussenkarten(Planer& p, Groesse g);

    Groesse groesse_;
    std::vector<std::uint8_t> titel_;
    std::vector<karte> karten_;
};

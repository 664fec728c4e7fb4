#pragma once
// The history of the plan's changes: every change is one step that can be
// undone and redone. A step keeps, of what the change touched, the state
// before it; undoing exchanges that with what the plan holds then, so the
// step keeps what redoing brings back. Steps are undone newest first and
// redone in the order they were made, each exchange restoring exactly the
// state the next one expects.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "board/quader.h"
#include "format/aenderungsstand.h"

#include "plan/satz.h"

class Planer;
class Schreiber;

// One piece of the plan that a step keeps: cells of the board or a record.
class Teil {
public:
    virtual ~Teil() = default;
    // Exchanges what is kept with what the plan holds; false, with nothing
    // changed, when memory is short.
    virtual bool tauschen(Planer& p) = 0;
    // Keeps only what differs from the plan now; false when nothing does.
    virtual bool zuschneiden(Planer& p) = 0;
    virtual std::size_t bytes() const = 0;
    // The cells kept, for the view to show; nullptr for a record.
    virtual const Quader* zellen() const { return nullptr; }
    // The record kept; nullptr for cells.
    virtual const Satz* satz() const { return nullptr; }
    // The plan holds in its place what is kept (marking flags aside).
    virtual bool gleich(Planer& p) const = 0;
    // A checksum of what is kept, or with p of what the plan holds in its
    // place; the same for the same cards or the same record.
    virtual std::uint64_t pruefsumme(Planer* p) const = 0;
    // The part as a change for other planners (plan/schrittform.h): where it
    // is, what is kept as it was, and what the plan holds as it became.
    virtual void schreiben(Schreiber& d, Planer& p) const = 0;
};

struct Verlaufsschritt {
    std::string name;  // as the menu shows it: "Verschieben", "Karte \xE4ndern", ...
    std::vector<std::unique_ptr<Teil>> teile;
    // On a plan shared with other planners: the checksums of what each part
    // of the plan held (Teil::pruefsumme) when the step was last made,
    // undone or redone there, so that it is undone or redone only while the
    // plan still holds that; empty elsewhere.
    std::vector<std::uint64_t> hinterlassen;
    std::size_t bytes() const;
};

class Verlauf {
public:
    // The history of the plan whose changed state is stand.
    explicit Verlauf(Aenderungsstand& stand) : stand_(stand) {}

    // At most this many steps are kept; the oldest go, and they go while all
    // steps together keep more than hoechstbytes, except the newest.
    static constexpr std::size_t hoechstschritte = 100;
    std::size_t hoechstbytes = std::size_t(64) << 20;

    // The history ends: a new plan, a plan opened, a change of the plan's
    // size or of its catalogues' sizes.
    void leeren();
    // The plan now equals its file: this point of the history is unchanged.
    void gespeichert();

    // A change begins: its parts are added, and it ends. A change that
    // begins inside another is part of it. The step is kept when the plan
    // changed in between (every change counts in stand.aenderungen); keeping it
    // drops the steps that could have been redone.
    void beginnen(const std::string& name);
    void hinzufuegen(std::unique_ptr<Teil> teil);
    // The change under way keeps these cells or this record already, as
    // they were before it.
    bool aufgenommen(const Quader& q) const;
    bool aufgenommen(Satz s) const;
    void beenden(Planer& p);
    // A change is under way whose step can be kept: what it touches is worth
    // recording.
    bool nimmtauf() const { return tiefe_ > 0 && !verworfen_; }

    // The step that undo or redo would take, or nullptr.
    const Verlaufsschritt* rueckschritt() const;
    const Verlaufsschritt* vorschritt() const;
    // Undoes or redoes that step; the plan counts as unchanged when it is
    // back at the point it was saved at, else as changed. nullptr when there
    // was none, or when memory was short, or when the other planners of a
    // shared plan refused it (its mitteilungen say why): then nothing
    // changed.
    const Verlaufsschritt* zurueck(Planer& p);
    const Verlaufsschritt* vor(Planer& p);

    std::size_t schritte() const { return schritte_.size(); }
    std::size_t bytes() const { return bytes_; }
    // A change is under way: it has begun and not yet ended.
    bool offen() const { return tiefe_ > 0; }

    // Exchanges the parts of s with the plan: undoing (rueckwaerts) the last
    // first, redoing the first first. False, with nothing changed, when
    // memory is short.
    static bool tauschen(Planer& p, Verlaufsschritt& s, bool rueckwaerts);

private:
    // The step undone (rueckwaerts) or redone, for zurueck and vor.
    const Verlaufsschritt* nehmen(Planer& p, bool rueckwaerts);
    // A shared plan is what its database holds after each step: it has
    // nothing to save.
    void geteilt(const Planer& p);
    // A change that no step recorded: the saved point can no longer be
    // reached by undo and redo.
    void fremdeaenderung();
    void begrenzen();
    void stand(std::size_t neu);

    Aenderungsstand& stand_;
    std::deque<Verlaufsschritt> schritte_;
    std::size_t getan_ = 0;      // the steps before this one are done, the others undone
    long gespeichertbei_ = 0;    // getan_ at which the plan equals its file; -1: none
    std::uint32_t bekannt_ = 0;  // stand_.aenderungen as the history last left it
    std::size_t bytes_ = 0;
    int tiefe_ = 0;  // changes begun and not yet ended
    Verlaufsschritt offen_;
    bool verworfen_ = false;  // the history ended while the change was under way
    std::uint32_t beginn_ = 0;
};

#include "plan/schritt.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "format/datei.h"
#include "plan/blockzaehlung.h"
#include "plan/planer.h"
#include "platform/memory.h"

namespace {

// The marks of two cards are the same; the marking flags do not count.
bool gleich(const karte& a, const karte& b) {
    return std::memcmp(&a, &b, offsetof(karte, zustand)) == 0;
}

// The cells of a box, row by row and sheet by sheet. Exchanging them moves
// the usage counts of areas 1 and 2 with the cards. The marking flags kept
// are never read: an exchange clears them on both sides.
class Zellbild : public Teil {
public:
    Zellbild(const Planer& p, const Quader& q) : q_(q) {
        karten_.reserve(anzahl(q_));
        for (int z = q_.z0; z <= q_.z1; ++z)
            for (int y = q_.y0; y <= q_.y1; ++y) {
                const std::span<const karte> r = reihe(p, y, z);
                karten_.insert(karten_.end(), r.begin(), r.end());
            }
    }

    bool tauschen(Planer& p) override {
        for (int z = q_.z0; z <= q_.z1; ++z) {
            const Rechteck r{q_.x0, q_.x1, q_.y0, q_.y1, z};
            buchen(p, r, -1);
            for (int y = q_.y0; y <= q_.y1; ++y) {
                const std::span<karte> zeile = reihe(p, y, z), bild = kopie(y, z);
                std::ranges::swap_ranges(zeile, bild);
                for (std::size_t i = 0; i < zeile.size(); ++i)
                    zeile[i].zustand = bild[i].zustand = 0;
            }
            buchen(p, r, 1);
        }
        return true;
    }

    // Down to the smallest box around the cells that differ, found from both
    // ends of each row.
    bool zuschneiden(Planer& p) override {
        std::optional<Quader> anders;
        for (int z = q_.z0; z <= q_.z1; ++z)
            for (int y = q_.y0; y <= q_.y1; ++y) {
                const std::span<const karte> alt = kopie(y, z), neu = reihe(p, y, z);
                const auto a = std::ranges::mismatch(alt, neu, gleich).in1;
                if (a == alt.end()) continue;
                const auto b =
                    std::mismatch(alt.rbegin(), alt.rend(), neu.rbegin(), neu.rend(), gleich)
                        .first.base();
                const int x0 = q_.x0 + int(a - alt.begin()), x1 = q_.x0 + int(b - alt.begin()) - 1;
                const Quader u = anders.value_or(Quader{x0, x1, y, y, z, z});
                anders = {std::min(u.x0, x0),
                          std::max(u.x1, x1),
                          std::min(u.y0, y),
                          std::max(u.y1, y),
                          u.z0,
                          z};
            }
        if (!anders) return false;
        const Quader u = *anders;
        if (u == q_) return true;
        // The rows of the smaller box, moved to the front: each lands at or
        // before the place it comes from.
        auto ziel = karten_.begin();
        for (int z = u.z0; z <= u.z1; ++z)
            for (int y = u.y0; y <= u.y1; ++y) {
                const auto von = karten_.begin() + std::ptrdiff_t(index(u.x0, y, z));
                ziel = std::copy(von, von + (u.x1 - u.x0 + 1), ziel);
            }
        karten_.erase(ziel, karten_.end());
        karten_.shrink_to_fit();
        q_ = u;
        return true;
    }

    std::size_t bytes() const override {
        return sizeof(*this) + karten_.capacity() * sizeof(karte);
    }
    const Quader* zellen() const override { return &q_; }

private:
    static std::size_t anzahl(const Quader& q) {
        return std::size_t(q.x1 - q.x0 + 1) * (q.y1 - q.y0 + 1) * (q.z1 - q.z0 + 1);
    }
    std::size_t breite() const { return std::size_t(q_.x1 - q_.x0 + 1); }
    // The place of a cell in karten_.
    std::size_t index(int spalte, int y, int z) const {
        const std::size_t hoehe = q_.y1 - q_.y0 + 1;
        return (std::size_t(z - q_.z0) * hoehe + (y - q_.y0)) * breite() + (spalte - q_.x0);
    }
    // Row y of sheet z within the box, on the board and as kept.
    std::span<karte> reihe(Planer& p, int y, int z) const {
        return {&p.tafel.gibkzelle(q_.x0, y, z), breite()};
    }
    std::span<const karte> reihe(const Planer& p, int y, int z) const {
        return {&p.tafel.gibkzelle(q_.x0, y, z), breite()};
    }
    std::span<karte> kopie(int y, int z) { return {&karten_[index(q_.x0, y, z)], breite()}; }
    // The cards in r leave (-1) or enter (1) the counts of area 1, and of
    // area 2 on the sheet on show.
    static void buchen(Planer& p, const Rechteck& r, int vorzeichen) {
        const Blockzaehlung b(p, r);
        b.buchen(bereichAlles, vorzeichen);
        if (r.z == p.sicht.aktblatt) b.buchen(bereichBlatt, vorzeichen);
    }

    Quader q_;
    std::vector<karte> karten_;
};

// A record in the form of its section of the plan file.
class Satzbild : public Teil {
public:
    Satzbild(Planer& p, Satz s) : satz_(s), bytes_(schreiben(p)) {}

    bool tauschen(Planer& p) override {
        std::vector<std::uint8_t> jetzt = schreiben(p);
        const int loeschsperre = p.gibautoab();
        std::vector<Nutzung> zaehler;
        p.jedenutzung([&](Nutzung& n) { zaehler.push_back(n); });
        if (!lesen(p, bytes_)) {
            lesen(p, jetzt);
            zaehlerzurueck(p, zaehler);
            return false;
        }
        bytes_ = std::move(jetzt);
        zaehlerzurueck(p, zaehler);
        // The tray's deletion lock is an option of the program, not a step.
        if (satz_ == Satz::ablage) loeschsperre ? p.setautoab() : p.unsetautoab();
        return true;
    }
    bool zuschneiden(Planer& p) override { return schreiben(p) != bytes_; }
    std::size_t bytes() const override { return sizeof(*this) + bytes_.capacity(); }

private:
    std::vector<std::uint8_t> schreiben(Planer& p) const {
        Schreiber d;
        switch (satz_) {
            case Satz::spalten:
                p.spalten.tasp(d, 0, p.spalten.gibanz());
                break;
            case Satz::zeilen:
                p.zeilen.tasp(d, 0, p.zeilen.gibanz());
                break;
            case Satz::blaetter:
                p.blaetter.tasp(d, 0, p.blaetter.gibanz());
                break;
            case Satz::texteoben:
                p.texteoben.ktsp(d);
                break;
            case Satz::texteunten:
                p.texteunten.ktsp(d);
                break;
            case Satz::kartenfarben:
                p.kartenfarben.kfsp(d);
                break;
            case Satz::dreieckfarben:
                p.dreieckfarben.kfsp(d);
                break;
            case Satz::viereckfarben:
                p.viereckfarben.kfsp(d);
                break;
            case Satz::masken:
                p.maskenkatalog.massp(d);
                break;
            case Satz::ablage:
                p.ablage.tafsp(d);
                break;
        }
        return d.bytes();
    }
    static bool lesen(Planer& p, const std::vector<std::uint8_t>& bytes) {
        Leser d(bytes, platform::noWindow);
        return p.abschnittlesen(d) != 0;
    }
    // A catalogue read anew counts nothing: its entries get back the counts
    // they had. When a list of entries changed its length, the plan is
    // counted anew.
    static void zaehlerzurueck(Planer& p, const std::vector<Nutzung>& zaehler) {
        std::size_t n = 0;
        p.jedenutzung([&n](Nutzung&) { ++n; });
        if (n != zaehler.size()) {
            p.gesamtsetzen();
            p.blattsetzen(p.sicht.aktblatt);
            return;
        }
        std::size_t i = 0;
        p.jedenutzung([&](Nutzung& neu) {
            const Nutzung& alt = zaehler[i++];
            neu.anzalles = alt.anzalles;
            neu.anzblatt = alt.anzblatt;
            neu.anzhinter = alt.anzhinter;
            neu.anzzeile = alt.anzzeile;
            neu.anzspalte = alt.anzspalte;
        });
    }

    Satz satz_;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace

const Verlaufsschritt* Planer::schrittnehmen(bool zurueck) {
    if (!(zurueck ? verlauf.rueckschritt() : verlauf.vorschritt())) return nullptr;
    ziehen.abbrechen(platform::feld);
    loeschfeld(platform::feld);
    loeschx(platform::randx);
    loeschy(platform::randy);
    loeschz(platform::ecke);
    markierung.auswahl = 0;
    endfeldmenue();
    const Verlaufsschritt* s = zurueck ? verlauf.zurueck(*this) : verlauf.vor(*this);
    verlaufmenue();
    return s;
}

Aufzeichnung::Aufzeichnung(Planer& p, const std::string& name) : p_(p) {
    p_.verlauf.beginnen(name);
}

Aufzeichnung::~Aufzeichnung() {
    p_.verlauf.beenden(p_);
    if (!p_.verlauf.nimmtauf()) p_.verlaufmenue();
}

Aufzeichnung& Aufzeichnung::zellen(const Quader& q) {
    const KZelle& t = p_.tafel;
    const Quader b{std::max(q.x0, 0), std::min(q.x1, t.gibanzx() - 1),
                   std::max(q.y0, 0), std::min(q.y1, t.gibanzy() - 1),
                   std::max(q.z0, 0), std::min(q.z1, t.gibanzz() - 1)};
    if (!p_.verlauf.nimmtauf() || b.x0 > b.x1 || b.y0 > b.y1 || b.z0 > b.z1) return *this;
    // Without room in the plan's memory for the copy the history ends, and
    // the change goes on without a step.
    const std::size_t bytes = std::size_t(b.x1 - b.x0 + 1) * std::size_t(b.y1 - b.y0 + 1) *
                              std::size_t(b.z1 - b.z0 + 1) * sizeof(karte);
    if (platform::memory().freeSpace() < bytes) {
        p_.verlauf.leeren();
        return *this;
    }
    p_.verlauf.hinzufuegen(std::make_unique<Zellbild>(p_, b));
    return *this;
}

Aufzeichnung& Aufzeichnung::zellen(const Quader& a, const Quader& b) {
    const auto ueber = [](int a0, int a1, int b0, int b1) { return a0 <= b1 && b0 <= a1; };
    if (!(ueber(a.x0, a.x1, b.x0, b.x1) && ueber(a.y0, a.y1, b.y0, b.y1) &&
          ueber(a.z0, a.z1, b.z0, b.z1)))
        return zellen(a).zellen(b);
    return zellen({std::min(a.x0, b.x0), std::max(a.x1, b.x1), std::min(a.y0, b.y0),
                   std::max(a.y1, b.y1), std::min(a.z0, b.z0), std::max(a.z1, b.z1)});
}

Aufzeichnung& Aufzeichnung::tafel() {
    for (int z = 0; z < p_.tafel.gibanzz(); ++z)
        zellen({0, p_.tafel.gibanzx() - 1, 0, p_.tafel.gibanzy() - 1, z, z});
    return *this;
}

Aufzeichnung& Aufzeichnung::satz(Satz s) {
    if (p_.verlauf.nimmtauf()) p_.verlauf.hinzufuegen(std::make_unique<Satzbild>(p_, s));
    return *this;
}

Aufzeichnung& Aufzeichnung::kataloge() {
    for (Satz s : {Satz::texteoben, Satz::texteunten, Satz::kartenfarben, Satz::dreieckfarben,
                   Satz::viereckfarben})
        satz(s);
    return *this;
}

#include "plan/schritt.h"

#include <algorithm>
#include <memory>

#include "plan/planer.h"
#include "plan/teile.h"
#include "platform/memory.h"

Aufzeichnung::Aufzeichnung(Planer& p, const std::string& name) : p_(p) {
    p_.verlauf.beginnen(name);
}

Aufzeichnung::~Aufzeichnung() {
    p_.verlauf.beenden(p_);
    if (!p_.verlauf.nimmtauf()) p_.meldeverlauf();
}

Aufzeichnung& Aufzeichnung::zellen(const Quader& q) {
    const KZelle& t = p_.tafel;
    const Quader b{std::max(q.x0, 0), std::min(q.x1, t.gibanzx() - 1),
                   std::max(q.y0, 0), std::min(q.y1, t.gibanzy() - 1),
                   std::max(q.z0, 0), std::min(q.z1, t.gibanzz() - 1)};
    // Cells kept already are kept as they were before the change.
    if (!p_.verlauf.nimmtauf() || b.x0 > b.x1 || b.y0 > b.y1 || b.z0 > b.z1 ||
        p_.verlauf.aufgenommen(b))
        return *this;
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
    if (p_.verlauf.nimmtauf() && !p_.verlauf.aufgenommen(s))
        p_.verlauf.hinzufuegen(std::make_unique<Satzbild>(p_, s));
    return *this;
}

Aufzeichnung& Aufzeichnung::kataloge() {
    for (Satz s : {Satz::texteoben, Satz::texteunten, Satz::kartenfarben, Satz::dreieckfarben,
                   Satz::viereckfarben})
        satz(s);
    return *this;
}

bool Aufzeichnung::groesse(int x, int y, int z) {
    if (!p_.verlauf.nimmtauf()) return true;
    // What the step keeps of the cards, at the most: every cell dropped.
    const Groesse g = Groessenbild::von(p_), andere{x, y, z};
    const auto zellen = [](Groesse a) { return std::size_t(a.x) * std::size_t(a.y) * a.z; };
    const Groesse gemeinsam{std::min(g.x, x), std::min(g.y, y), std::min(g.z, z)};
    const std::size_t bytes =
        Groessenbild::karten(p_, andere) ? (zellen(g) - zellen(gemeinsam)) * sizeof(karte) : 0;
    if (bytes > p_.verlauf.hoechstbytes || bytes > platform::memory().freeSpace()) return false;
    p_.verlauf.hinzufuegen(std::make_unique<Groessenbild>(p_, andere));
    return true;
}

/*
 * Compares the usage counters a plan holds with those a recount produces. Helpers copy the
 * counters of two text lists and three colour lists into labelled snapshots; the check takes one
 * snapshot, has the plan recount, takes another and compares them by position, so both must walk
 * the lists in the same order. The plan keeps the recounted values afterwards.
 */
#include "support/zaehler.h"

#include <sstream>
#include <vector>

namespace scripted {
namespace {

struct Stand {
    std::string wo;
    std::int32_t alles, blatt;
};

void texte(ZellText& t, std::vector<Stand>& out) {
    for (int i = 0; i < t.gibanz(); ++i)
        if (const Nutzung* n = t.gibnutzung(i))
            out.push_back({std::string(t.gibrahmentitel()) + " " + std::to_string(i + 1),
                           n->anzalles, n->anzblatt});
}

void farben(FZelle& f, std::vector<Stand>& out) {
    int gruppe = 0;
    f.jedegruppe([&](int, farbe* g) {
        for (int i = 0; i < farbe::gruppengroesse; ++i)
            out.push_back({std::string(f.gibrahmentitel()) + " group " + std::to_string(gruppe) +
                               " entry " + std::to_string(i),
                           g[i].nutzung.anzalles, g[i].nutzung.anzblatt});
        ++gruppe;
        return true;
    });
}

std::vector<Stand> stand(Planer& p) {
    std::vector<Stand> s;
    texte(p.texteoben, s);
    texte(p.texteunten, s);
    farben(p.kartenfarben, s);
    farben(p.dreieckfarben, s);
    farben(p.viereckfarben, s);
    return s;
}

}  // namespace

::testing::AssertionResult zaehlerFrisch(Planer& plan) {
    // The values are copied out before the recount, because the same entries are read again after
    // it.
    std::vector<Stand> vorher = stand(plan);
    plan.gesamtsetzen();
    plan.blattsetzen(plan.blatt());
    std::vector<Stand> frisch = stand(plan);
    // With fewer entries after the recount, the loop below would index past the end of frisch.
    if (vorher.size() != frisch.size()) return ::testing::AssertionFailure() << "entries changed";
    for (std::size_t i = 0; i < vorher.size(); ++i) {
        if (vorher[i].alles != frisch[i].alles || vorher[i].blatt != frisch[i].blatt)
            return ::testing::AssertionFailure()
                   << vorher[i].wo << ": Alles " << vorher[i].alles << " Blatt " << vorher[i].blatt
                   << ", a recount gives Alles " << frisch[i].alles << " Blatt " << frisch[i].blatt;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace scripted

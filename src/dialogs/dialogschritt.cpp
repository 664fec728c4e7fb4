#include "dialogs/dialogschritt.h"

#include <cstddef>
#include <iterator>
#include <utility>

#include "plan/planer.h"

Dialogschritt::Dialogschritt(Planer& p, std::string name, Umfang umfang)
    : p_(p), name_(std::move(name)), umfang_(std::move(umfang)) {
    beginnen();
}

void Dialogschritt::beginnen() {
    umfang_(schritt_.emplace(p_, name_));
}

Ergebnis Dialogschritt::beenden() {
    // The other planners say why they refused a step as it ends
    // (plan/mitplaner.h); a step they took leaves the plan nothing to say.
    const std::size_t vorher = p_.mitteilungen.size();
    schritt_.reset();
    if (p_.mitteilungen.size() == vorher) return {};
    Ergebnis e;
    e.art = Ergebnis::Art::abgelehnt;
    const auto neu = p_.mitteilungen.begin() + std::ptrdiff_t(vorher);
    e.meldungen.assign(std::make_move_iterator(neu),
                       std::make_move_iterator(p_.mitteilungen.end()));
    p_.mitteilungen.erase(neu, p_.mitteilungen.end());
    beginnen();
    return e;
}

/*
 * Keeps the plan's changes as one row of steps, which getan_ divides into those done and those
 * undone. beginnen, hinzufuegen and beenden gather parts in offen_ and append them as a step;
 * zurueck and vor both run through nehmen, which exchanges a step's parts with the plan in place
 * and then moves getan_. Comparing stand_.aenderungen with bekannt_ shows a change that no step
 * recorded, so whatever records or takes a step must bring bekannt_ up to date.
 */
#include "plan/verlauf.h"

#include <algorithm>

#include "plan/mitplaner.h"
#include "plan/planer.h"

std::size_t Verlaufsschritt::bytes() const {
    std::size_t n = sizeof(Verlaufsschritt) + name.size();
    for (const auto& t : teile) n += t->bytes();
    return n;
}

void Verlauf::leeren() {
    schritte_.clear();
    getan_ = 0;
    bytes_ = 0;
    gespeichertbei_ = stand_.altdatei ? 0 : -1;
    bekannt_ = stand_.aenderungen;
    // A change under way when the history ends is not kept either.
    offen_ = Verlaufsschritt{};
    // tiefe_ stays as it is, because the beenden calls of the open changes still come; the flag
    // makes them keep no step.
    verworfen_ = tiefe_ > 0;
}

void Verlauf::gespeichert() {
    gespeichertbei_ = long(getan_);
    bekannt_ = stand_.aenderungen;
}

void Verlauf::fremdeaenderung() {
    if (stand_.aenderungen != bekannt_) gespeichertbei_ = -1;
    bekannt_ = stand_.aenderungen;
}

void Verlauf::beginnen(const std::string& name) {
    if (tiefe_++ > 0) return;
    fremdeaenderung();
    offen_ = Verlaufsschritt{name, {}, {}};
    beginn_ = stand_.aenderungen;
    verworfen_ = false;
}

void Verlauf::hinzufuegen(std::unique_ptr<Teil> teil) {
    if (tiefe_ > 0 && !verworfen_) offen_.teile.push_back(std::move(teil));
}

bool Verlauf::aufgenommen(const Quader& q) const {
    return std::ranges::any_of(offen_.teile, [&q](const std::unique_ptr<Teil>& t) {
        const Quader* k = t->zellen();
        // One part must hold the whole box: a box covered only by two parts together counts as not
        // kept.
        return k && k->x0 <= q.x0 && q.x1 <= k->x1 && k->y0 <= q.y0 && q.y1 <= k->y1 &&
               k->z0 <= q.z0 && q.z1 <= k->z1;
    });
}

bool Verlauf::aufgenommen(Satz s) const {
    return std::ranges::any_of(offen_.teile, [s](const std::unique_ptr<Teil>& t) {
        const Satz* k = t->satz();
        return k && *k == s;
    });
}

void Verlauf::beenden(Planer& p) {
    if (--tiefe_ > 0) return;
    Verlaufsschritt s = std::move(offen_);
    offen_ = Verlaufsschritt{};
    if (stand_.aenderungen == beginn_) return;
    if (verworfen_) {
        if (p.mitplaner) p.mitplaner->ohneschritt(p);
        return;
    }
    std::erase_if(s.teile, [&p](const std::unique_ptr<Teil>& t) { return !t->zuschneiden(p); });
    bekannt_ = stand_.aenderungen;
    // bekannt_ is already up to date here, so a change that left nothing different costs neither
    // the saved point nor the steps to redo.
    if (s.teile.empty()) return;
    if (p.mitplaner && !p.mitplaner->mitteilen(p, s, Mitplaner::Art::neu)) return;
    while (schritte_.size() > getan_) {
        bytes_ -= schritte_.back().bytes();
        schritte_.pop_back();
    }
    // The saved point lay among the steps just dropped: saved at 5, undone to 3, then a new change
    // makes it -1.
    if (gespeichertbei_ > long(getan_)) gespeichertbei_ = -1;
    bytes_ += s.bytes();
    schritte_.push_back(std::move(s));
    ++getan_;
    begrenzen();
    geteilt(p);
}

void Verlauf::geteilt(const Planer& p) {
    if (!p.mitplaner) return;
    stand_.altdatei = 1;
    gespeichert();
}

void Verlauf::begrenzen() {
    while (schritte_.size() > hoechstschritte || (bytes_ > hoechstbytes && schritte_.size() > 1)) {
        bytes_ -= schritte_.front().bytes();
        schritte_.pop_front();
        --getan_;
        // Positions shift with the step removed: a saved point at 3 becomes 2, while one at 0 lay
        // before the oldest step and is lost.
        gespeichertbei_ = gespeichertbei_ > 0 ? gespeichertbei_ - 1 : -1;
    }
}

const Verlaufsschritt* Verlauf::rueckschritt() const {
    return getan_ > 0 ? &schritte_[getan_ - 1] : nullptr;
}

const Verlaufsschritt* Verlauf::vorschritt() const {
    return getan_ < schritte_.size() ? &schritte_[getan_] : nullptr;
}

const Verlaufsschritt* Verlauf::zurueck(Planer& p) {
    return nehmen(p, true);
}

const Verlaufsschritt* Verlauf::vor(Planer& p) {
    return nehmen(p, false);
}

const Verlaufsschritt* Verlauf::nehmen(Planer& p, bool rueckwaerts) {
    if (!(rueckwaerts ? rueckschritt() : vorschritt())) return nullptr;
    // This must precede the exchange, since stand sets bekannt_ anew and would hide an earlier
    // unrecorded change.
    fremdeaenderung();
    Verlaufsschritt& s = schritte_[rueckwaerts ? getan_ - 1 : getan_];
    const std::size_t vorher = s.bytes();
    const bool genommen =
        tauschen(p, s, rueckwaerts) &&
        (!p.mitplaner ||
         p.mitplaner->mitteilen(p, s, rueckwaerts ? Mitplaner::Art::zurueck : Mitplaner::Art::vor));
    // An exchange can alter the size of a part, so the sum is corrected before the return for a
    // refused step too.
    bytes_ = bytes_ - vorher + s.bytes();
    if (!genommen) return nullptr;
    stand(rueckwaerts ? getan_ - 1 : getan_ + 1);
    geteilt(p);
    return &s;
}

bool Verlauf::tauschen(Planer& p, Verlaufsschritt& s, bool rueckwaerts) {
    std::vector<Teil*> folge;
    for (const auto& t : s.teile) folge.push_back(t.get());
    if (rueckwaerts) std::ranges::reverse(folge);
    for (std::size_t i = 0; i < folge.size(); ++i) {
        if (folge[i]->tauschen(p)) continue;
        // The parts exchanged so far go back, the last first.
        while (i-- > 0) folge[i]->tauschen(p);
        return false;
    }
    return true;
}

void Verlauf::stand(std::size_t neu) {
    getan_ = neu;
    // geaendert comes first, so that at the saved point altdatei ends as 1.
    stand_.geaendert();
    if (long(getan_) == gespeichertbei_) stand_.altdatei = 1;
    bekannt_ = stand_.aenderungen;
}

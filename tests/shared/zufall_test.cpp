// Eight planners at once, each in a process of its own, making random
// changes against tight maxima.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "dokument.h"
#include "format/datei.h"
#include "plan/schrittform.h"
#include "server.h"
#include "shared/freigabe.h"
#include "shared/packen.h"
#include "shared/schema.h"

namespace geteilt {
namespace {

constexpr int schreiber = 8;
constexpr int aenderungen = 500;

// 8 columns, 5 rows, 2 sheets; each of the five top texts at most 4 times in
// the plan, 3 times on a sheet, once in a row and twice in a column, and on
// the board twice to begin with.
void zufallsplan(Planer& p) {
    ASSERT_GT(p.AnlegenSpeicher(8, 5, 2), 0);
    ASSERT_GT(p.AnlegenSpeKen(5, 5, 5, 5), 0);
    for (int t = 0; t < 5; ++t) {
        Nutzung& n = *p.texteoben.gibnutzung(t);
        n.maxalles = 4;
        n.maxblatt = 3;
        n.maxzeile = 1;
        n.maxspalte = 2;
        p.tafel.gibkzelle(t, t, 0) = karteMit(t + 1);
        p.tafel.gibkzelle((t + 2) % 8, t, 1) = karteMit(t + 1, 1);
    }
    p.Zaehlersetzen();
}

int kartenzahl(const Planer& p) {
    int n = 0;
    for (const karte& k : karten(p)) n += k.aktiv();
    return n;
}

std::uint64_t summe(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (std::uint8_t b : bytes) h = (h ^ b) * 0x100000001b3ULL;
    return h;
}

// What a planner reports: the changes the others accepted, then its plan.
struct Bericht {
    int verschoben = 0, kopiert = 0, entfernt = 0;
    std::uint64_t plan = 0;
    bool maxima = false;
};

class Zufall : public GeteilterPlan {
protected:
    // The changes of planner nummer, reported through zu; then it waits for
    // the number of the last change of all through zurueck, takes in every
    // change up to it and reports its plan.
    void planen(int nummer, int zu, int zurueck) {
        Dokument d(adresse(nummer % 2 ? "bernd" : "anna", "zufall"));
        if (!d.geteilt) ::_exit(3);
        std::mt19937 zufall(unsigned(nummer) * 7919u);
        const auto wuerfel = [&](int n) { return int(zufall() % unsigned(n)); };
        const auto ort = [&] { return Ort{wuerfel(8), wuerfel(5), wuerfel(2)}; };
        // A cell with a card, when there is one.
        const auto mitkarte = [&]() -> std::optional<Ort> {
            for (int versuch = 0; versuch < 500; ++versuch) {
                const Ort o = ort();
                if (d.plan.tafel.gibkzelle(o[0], o[1], o[2]).aktiv()) return o;
            }
            return std::nullopt;
        };
        Bericht b;
        for (int i = 0; i < aenderungen; ++i) {
            // Now and then what the others did, without waiting for it.
            if (wuerfel(3) == 0) d.geteilt->horchen();
            const int art = wuerfel(20);
            const std::optional<Ort> karte = mitkarte();
            if (!karte) continue;
            const Ort von = *karte;
            Ort nach = ort();
            if (nach == von) nach[0] = (nach[0] + 1) % 8;
            const Ergebnis e = art < 11   ? d.verschieben(von, nach)
                               : art < 17 ? d.duplizieren(von, nach)
                                          : d.entfernen(von);
            if (!d.mitteilungen().empty() || !e) continue;
            (art < 11 ? b.verschoben : art < 17 ? b.kopiert : b.entfernt)++;
        }
        if (::write(zu, &b, sizeof b) != sizeof b) ::_exit(4);
        long long letzte = 0;
        if (::read(zurueck, &letzte, sizeof letzte) != sizeof letzte) ::_exit(5);
        for (int i = 0; i < 1000 && d.geteilt->stand() < letzte; ++i) {
            d.horchen();
            ::usleep(2000);
        }
        b.plan = summe(planbytes(d.plan));
        b.maxima = maximagehalten(d.plan);
        if (::write(zu, &b, sizeof b) != sizeof b) ::_exit(4);
        ::_exit(0);
    }
};

TEST_F(Zufall, EveryPlannerEndsWithThePlanThatTheBaseAndTheLogMake) {
    Planer anfang;
    zufallsplan(anfang);
    const int karten0 = kartenzahl(anfang);
    {
        Ergebnis e;
        const auto v = gemeinsam::verbinden(adresse().uri, e);
        ASSERT_TRUE(v && gemeinsam::freigeben(*v, anfang, "zufall", false));
    }
    struct Kind {
        pid_t pid;
        int lesen, schreiben;
    };
    std::vector<Kind> kinder;
    for (int n = 0; n < schreiber; ++n) {
        int hin[2], her[2];
        ASSERT_EQ(0, ::pipe(hin));
        ASSERT_EQ(0, ::pipe(her));
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::alarm(120);
            planen(n, her[1], hin[0]);
        }
        ::close(hin[0]);
        ::close(her[1]);
        kinder.push_back({pid, her[0], hin[1]});
    }
    Bericht summe{};
    for (const Kind& k : kinder) {
        Bericht b;
        ASSERT_EQ(ssize_t(sizeof b), ::read(k.lesen, &b, sizeof b));
        summe.verschoben += b.verschoben;
        summe.kopiert += b.kopiert;
        summe.entfernt += b.entfernt;
    }
    const long long letzte = std::stoll(sql("SELECT coalesce(max(nr), 0) FROM kw36_log")[0][0]);
    for (const Kind& k : kinder)
        ASSERT_EQ(ssize_t(sizeof letzte), ::write(k.schreiben, &letzte, sizeof letzte));
    std::vector<Bericht> berichte;
    for (const Kind& k : kinder) {
        Bericht b;
        ASSERT_EQ(ssize_t(sizeof b), ::read(k.lesen, &b, sizeof b));
        berichte.push_back(b);
        int status = 0;
        ::waitpid(k.pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    // The accepted changes are the log, and they account for every card.
    EXPECT_EQ(summe.verschoben + summe.kopiert + summe.entfernt, letzte);
    // Enough to meet each other: how many, depends on how the planners'
    // turns fall.
    EXPECT_GE(letzte, schreiber * 5);
    Dokument frisch(adresse("leser", "zufall"));
    ASSERT_TRUE(frisch.geteilt);
    EXPECT_EQ(letzte, frisch.geteilt->stand());
    EXPECT_EQ(karten0 + summe.kopiert - summe.entfernt, kartenzahl(frisch.plan));
    EXPECT_TRUE(maximagehalten(frisch.plan));
    const std::uint64_t erwartet = geteilt::summe(planbytes(frisch.plan));
    for (const Bericht& b : berichte) {
        EXPECT_EQ(erwartet, b.plan);
        EXPECT_TRUE(b.maxima);
    }

    // The base it began with, and every change of the log after it.
    Planer nachgespielt;
    Schreiber basis;
    anfang.plansp(basis);
    Leser d(basis.bytes());
    ASSERT_TRUE(nachgespielt.planlesen(d));
    nachgespielt.Zaehlersetzen();
    for (const auto& zeile : sql("SELECT encode(daten, 'hex') FROM kw36_log ORDER BY nr")) {
        std::vector<std::uint8_t> gepackt;
        for (std::size_t i = 0; i + 1 < zeile[0].size(); i += 2)
            gepackt.push_back(std::uint8_t(std::stoi(zeile[0].substr(i, 2), nullptr, 16)));
        const std::optional<std::vector<std::uint8_t>> bytes = gemeinsam::entpacken(gepackt);
        ASSERT_TRUE(bytes);
        Leser l(*bytes);
        std::uint8_t art = 0;
        ASSERT_TRUE(l.b8(art) && art == gemeinsam::artschritt);
        std::optional<Fremdschritt> f = Fremdschritt::lesen(&nachgespielt, l);
        ASSERT_TRUE(f && f->anwenden(nachgespielt));
    }
    EXPECT_EQ(planbytes(frisch.plan), planbytes(nachgespielt));
}

}  // namespace
}  // namespace geteilt

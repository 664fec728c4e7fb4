// A connection that breaks, and the bases written as changes go on.
#include <gtest/gtest.h>

#include <ostream>

#include <chrono>
#include <thread>

#include "dokument.h"
#include "server.h"

namespace geteilt {
namespace {

using namespace std::chrono_literals;
using Zustand = gemeinsam::GemeinsamerPlan::Zustand;

class Unterbrochen : public GeteilterPlan {
protected:
    // horchen until the document is connected again, at most two seconds.
    static bool wieder(Dokument& d) {
        // Attempts to reconnect are made within horchen, so it has to be called again and again;
        // 200 rounds of 10 ms make the two seconds.
        for (int i = 0; i < 200 && d.geteilt->zustand() != Zustand::verbunden; ++i) {
            d.horchen();
            std::this_thread::sleep_for(10ms);
        }
        return d.geteilt->zustand() == Zustand::verbunden;
    }
    // Ends every session of the role on the server, whichever database it is in, so a test gives
    // each document a role of its own.
    void trennen(const char* rolle) {
        sql(std::string(
                "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE usename = '") +
            rolle + "'");
    }
};

TEST_F(Unterbrochen, TheBoardStaysReadOnlyAndTheProgramReconnectsAndReadsWhatItMissed) {
    Dokument anna(adresse("anna")), bernd(adresse("bernd"));
    // A short wait before the first attempt, so that it falls well within the two seconds of
    // wieder.
    anna.geteilt->ersterversuch = 20ms;
    trennen("anna");
    anna.horchen();
    EXPECT_EQ(Zustand::unterbrochen, anna.geteilt->zustand());
    const std::vector<karte> vorher = karten(anna.plan);
    anna.verschieben({0, 0, 0}, {5, 4, 0});
    EXPECT_EQ(vorher, karten(anna.plan));
    EXPECT_EQ(std::vector<std::string>{"Die \xC4nderung wurde nicht gespeichert: die Verbindung "
                                       "zur Datenbank ist unterbrochen."},
              anna.mitteilungen());
    // The refused move must not stay behind as a step that could be taken back.
    EXPECT_FALSE(anna.plan.verlauf.rueckschritt());

    ASSERT_TRUE(bernd.verschieben({1, 0, 0}, {1, 4, 1}));
    ASSERT_TRUE(wieder(anna));
    // bernd's change was made while anna was cut off, so it can only have come with the
    // reconnecting.
    EXPECT_EQ(karten(bernd.plan), karten(anna.plan));
    EXPECT_TRUE(anna.verschieben({0, 0, 0}, {5, 4, 0}));
    EXPECT_TRUE(anna.mitteilungen().empty());
    bernd.horchen();
    EXPECT_EQ(karten(bernd.plan), karten(anna.plan));
}

// The change is on its way to the server when the connection breaks: the
// log is locked by another session, so that it waits there.
struct Schnitt {
    const char* name;
    bool server;  // the server stops; else the session is ended
};

void PrintTo(const Schnitt& f, std::ostream* os) {
    *os << f.name;
}

class MittenImSchreiben : public Unterbrochen, public ::testing::WithParamInterface<Schnitt> {};

TEST_P(MittenImSchreiben, NothingIsWrittenTheChangeIsRefusedAndTheProgramReconnects) {
    Dokument anna(adresse("anna"));
    anna.geteilt->ersterversuch = 20ms;
    anna.geteilt->letzterversuch = 40ms;
    const std::vector<karte> vorher = karten(anna.plan);
    pg::Sitzung sperre(pg::Server::der().uri(datenbank));
    // EXCLUSIVE still lets others read the log but holds back their inserts. The lock lasts until
    // the COMMIT below, because sperre keeps its one connection and transaction open.
    ASSERT_TRUE(sperre.sql("BEGIN; LOCK TABLE kw36_log IN EXCLUSIVE MODE"));
    // The cut has to come from a second thread, as verschieben holds this one until the server
    // answers or the connection breaks.
    std::thread schnitt([&] {
        pg::Sitzung zusehen(pg::Server::der().uri(datenbank));
        for (int i = 0; i < 500; ++i) {
            if (zusehen.sql("SELECT 1 FROM pg_stat_activity WHERE usename = 'anna' AND "
                            "wait_event_type = 'Lock' HAVING count(*) > 0"))
                break;
            std::this_thread::sleep_for(5ms);
        }
        std::this_thread::sleep_for(50ms);
        if (GetParam().server)
            pg::Server::der().stoppen();
        else
            zusehen.sql(
                "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE usename = "
                "'anna'");
    });
    anna.verschieben({0, 0, 0}, {5, 4, 0});
    // Joined before the checks, so that stopping the server is over before it is started again.
    schnitt.join();
    EXPECT_EQ(vorher, karten(anna.plan));
    ASSERT_EQ(1u, anna.plan.mitteilungen.size());
    EXPECT_NE(std::string::npos, anna.mitteilungen()[0].find("nicht gespeichert"));
    EXPECT_EQ(Zustand::unterbrochen, anna.geteilt->zustand());
    if (GetParam().server) pg::Server::der().starten();
    // Frees the log in the case where only anna's session ended. When the server was stopped, this
    // session is gone too, and the failure does not matter.
    sperre.sql("COMMIT");
    EXPECT_EQ("0", sql("SELECT count(*) FROM kw36_log")[0][0]);
    ASSERT_TRUE(wieder(anna));
    EXPECT_TRUE(anna.verschieben({0, 0, 0}, {5, 4, 0}));
    EXPECT_EQ(std::vector<std::string>{}, anna.mitteilungen());
    // One row, not two: the refused change is not sent again after reconnecting.
    EXPECT_EQ("1", sql("SELECT count(*) FROM kw36_log")[0][0]);
}

INSTANTIATE_TEST_SUITE_P(Faelle, MittenImSchreiben,
                         ::testing::Values(Schnitt{"SessionEnded", false},
                                           Schnitt{"ServerStopped", true}),
                         [](const auto& i) { return std::string(i.param.name); });

class Sichern : public GeteilterPlan {};

TEST_F(Sichern, EveryFewChangesANewBaseIsWrittenAndOldChangesGoOnlyWhenTheirTimeIsUp) {
    Dokument anna(adresse("anna"));
    anna.geteilt->sicherungsabstand = 4;
    // Even rounds move the card from column 0 to 5, odd ones back, so after nine moves it lies in
    // column 5.
    for (int i = 0; i < 9; ++i)
        ASSERT_TRUE(anna.verschieben({i % 2 ? 5 : 0, 0, 0}, {i % 2 ? 0 : 5, 0, 0}));
    EXPECT_TRUE(anna.mitteilungen().empty());
    const long long stand = anna.geteilt->stand();
    ASSERT_EQ(9, stand);
    // Whole-number division gives the last multiple of four: 9 / 4 * 4 is 8, so the newest base
    // takes in change 8 and change 9 is only in the log.
    EXPECT_EQ(std::to_string(stand / 4 * 4),
              sql("SELECT basisnr FROM kw36_plaene WHERE name = 'werkstatt'")[0][0]);
    EXPECT_EQ(std::to_string(stand), sql("SELECT count(*) FROM kw36_log")[0][0]);
    Dokument frisch(adresse("leser"));
    // A fresh document starts from base 8 and applies change 9, and must reach the same bytes as
    // the one that made all nine moves.
    EXPECT_EQ(planbytes(anna.plan), planbytes(frisch.plan));

    // Who changed what, newest first.
    std::vector<gemeinsam::Eintrag> liste;
    const Ergebnis gelesen = anna.geteilt->aenderungen(3, liste);
    ASSERT_TRUE(gelesen) << gelesen.meldungen.at(0).text;
    // Three of the nine: changes 9, 8 and 7.
    ASSERT_EQ(3u, liste.size());
    EXPECT_EQ(stand, liste[0].nr);
    EXPECT_EQ("anna", liste[0].planer);
    EXPECT_EQ("Verschieben", liste[0].schritt);
    EXPECT_EQ("Blatt 1 Zeile 1 Spalte 1; Blatt 1 Zeile 1 Spalte 6", liste[0].wo);
    EXPECT_EQ(stand - 2, liste[2].nr);

    sql("UPDATE kw36_plaene SET aufbewahrung = '0 seconds'");
    ASSERT_TRUE(anna.geteilt->sichern());
    EXPECT_EQ("0", sql("SELECT count(*) FROM kw36_log")[0][0]);
    Dokument danach(adresse("leser"));
    EXPECT_EQ(planbytes(anna.plan), planbytes(danach.plan));
    // The log is empty now, so both the cards and the number 9 come from the base alone. The next
    // change must follow on from that number for horchen to pick it up.
    EXPECT_EQ(stand, danach.geteilt->stand());
    ASSERT_TRUE(anna.verschieben({5, 0, 0}, {4, 0, 0}));
    danach.horchen();
    EXPECT_EQ(planbytes(anna.plan), planbytes(danach.plan));
}

}  // namespace
}  // namespace geteilt

// Opening a shared plan, and what the database holds that cannot be trusted.
#include <gtest/gtest.h>

#include <ostream>

#include <cstdio>
#include <filesystem>

#include "dokument.h"
#include "format/datei.h"
#include "server.h"
#include "shared/freigabe.h"
#include "shared/kopie.h"
#include "shared/packen.h"
#include "shared/schema.h"

namespace geteilt {
namespace {

using Zustand = gemeinsam::GemeinsamerPlan::Zustand;

class Oeffnen : public GeteilterPlan {};

// The message of an open that was refused; the document keeps its plan.
std::string abgelehnt(const gemeinsam::Adresse& a) {
    Dokument d(a);
    EXPECT_FALSE(d.geteilt);
    EXPECT_FALSE(d.plan.AbfrageAngelegt());
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to give
    // one. The run goes on after a failure, so the next line must not index an empty list.
    EXPECT_EQ(1u, d.geoeffnet.meldungen.size());
    return d.geoeffnet.meldungen.empty() ? "" : d.geoeffnet.meldungen[0].text;
}

TEST_F(Oeffnen, BadAddressesAreRefusedWithAClearMessage) {
    const std::string ordner = pg::Server::der().ordner.string();
    // A URI that libpq refuses, and a server that does not answer: libpq's
    // own text follows the program's.
    EXPECT_NE(std::string::npos,
              abgelehnt({"postgresql://[kaputt/db", "werkstatt"}).find("Keine Verbindung"));
    const std::string stumm = abgelehnt({"postgresql:///x?host=/nirgends&user=anna", "werkstatt"});
    EXPECT_NE(std::string::npos, stumm.find("Keine Verbindung zur Datenbank")) << stumm;
    EXPECT_NE(std::string::npos, stumm.find("/nirgends")) << stumm;
    // A plan that is not there: the names of those that are.
    EXPECT_NE(std::string::npos,
              abgelehnt(adresse("anna", "lager")).find("gibt es in der Datenbank"));
    EXPECT_NE(std::string::npos, abgelehnt(adresse("anna", "lager")).find("Es gibt: werkstatt"));
    // A database without the tables points to kw36-tool.
    const std::string leer =
        abgelehnt({pg::Server::der().uri(pg::Server::der().neuedatenbank(true)), "werkstatt"});
    EXPECT_NE(std::string::npos, leer.find("kw36-tool shared init")) << leer;
}

TEST_F(Oeffnen, ABaseThatCannotBeReadIsRefusedWithItsReason) {
    struct Fall {
        const char* aenderung;
        const char* meldung;
    };
    // The literal is split after \xE4 because a hex escape takes in every hex digit that follows,
    // and the d of "digt" is one.
    for (const Fall& f : {Fall{"basis = '\\x4051'",
                               "besch\xE4"
                               "digt"},
                          Fall{"form = 2", "neueren Fassung"}}) {
        // The plan is put in anew before each case, with replace set, so that "form = 2" meets a
        // whole base and not the two bytes of the case before.
        Planer neu;
        testplan(neu);
        Ergebnis e;
        const auto v = gemeinsam::verbinden(adresse().uri, e);
        ASSERT_TRUE(v && gemeinsam::freigeben(*v, neu, "werkstatt", true));
        sql(std::string("UPDATE kw36_plaene SET ") + f.aenderung);
        EXPECT_NE(std::string::npos, abgelehnt(adresse()).find(f.meldung)) << f.aenderung;
    }
}

TEST_F(Oeffnen, TheBaseIsReadFromItsCopyWhileItIsTheOneTheDatabaseHolds) {
    const auto oeffnen = [&] {
        Dokument d(adresse("anna"));
        return planbytes(d.plan);
    };
    const std::vector<std::uint8_t> plan = oeffnen();
    const std::filesystem::path ordner = gemeinsam::kopienordner();
    ASSERT_EQ(std::filesystem::path(p.files.folder) / "kw36", ordner);
    // The braces become a default directory_iterator, which is the end, so the distance is the
    // number of entries.
    ASSERT_EQ(1, std::distance(std::filesystem::directory_iterator(ordner), {}));
    // The mask drops the set-id and sticky bits; what is left must be 0700, so other users cannot
    // look into the folder.
    EXPECT_EQ(std::filesystem::perms::owner_all,
              std::filesystem::status(ordner).permissions() & std::filesystem::perms::all);
    const std::filesystem::path kopie = std::filesystem::directory_iterator(ordner)->path();
    // The database's base is not read again: one it could not read opens.
    const auto beschaedigen = [&] { sql("UPDATE kw36_plaene SET basis = '\\x4051'"); };
    // From here the database holds only the bytes 40 51 as the base, so an open that succeeds has
    // taken the plan from the copy.
    beschaedigen();
    EXPECT_EQ(plan, oeffnen());
    // A copy that is not the base the database holds is not read.
    std::filesystem::resize_file(kopie, 100);
    // The copy is cut short and the database still spoilt, so the refusal shows that the 100 bytes
    // were not taken for the plan.
    EXPECT_NE(std::string::npos, abgelehnt(adresse()).find("besch\xE4"
                                                           "digt"));
    // Another base: its copy takes the old one's place.
    Planer anderer;
    testplan(anderer);
    anderer.spalten.setztitel(0, "Sonntag");
    Ergebnis e;
    const auto v = gemeinsam::verbinden(adresse().uri, e);
    ASSERT_TRUE(v && gemeinsam::freigeben(*v, anderer, "werkstatt", true));
    // This open has to come before the damage: it reads the new base from the database and leaves
    // the copy that the next open needs.
    EXPECT_EQ(planbytes(anderer), oeffnen());
    beschaedigen();
    EXPECT_EQ(planbytes(anderer), oeffnen());
    EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(ordner), {}));
}

TEST_F(Oeffnen, AddressesTakeTheNameFromTheFragmentAndShowNoPassword) {
    struct Fall {
        const char* text;
        const char* uri;
        const char* name;
        const char* gezeigt;
    };
    // uri keeps the password, as the connection needs it, while gezeigt loses it in either place:
    // anna:geheim@h becomes anna@h, and "&password=geheim" goes from the parameters. In the last
    // row the first # splits, so the name is x#y.
    const Fall faelle[] = {
        {"postgresql://h/db#werkstatt", "postgresql://h/db", "werkstatt",
         "postgresql://h/db#werkstatt"},
        {"postgres://anna:geheim@h:5433/db?sslmode=require#a b",
         "postgres://anna:geheim@h:5433/db?sslmode=require", "a b",
         "postgres://anna@h:5433/db?sslmode=require#a b"},
        {"postgresql:///db?host=/tmp&password=geheim&user=anna#p",
         "postgresql:///db?host=/tmp&password=geheim&user=anna", "p",
         "postgresql:///db?host=/tmp&user=anna#p"},
        {"postgresql://h/db#x#y", "postgresql://h/db", "x#y", "postgresql://h/db#x#y"},
    };
    for (const Fall& f : faelle) {
        Ergebnis e;
        const auto a = gemeinsam::adresse(f.text, e);
        ASSERT_TRUE(a) << f.text;
        EXPECT_EQ(f.uri, a->uri);
        EXPECT_EQ(f.name, a->name);
        EXPECT_EQ(f.gezeigt, a->text());
    }
    for (const char* falsch : {"postgresql://h/db", "postgresql://h/db#", "/home/plan.pla#1",
                               "postgresql://h/db#zeile\nzwei"}) {
        Ergebnis e;
        EXPECT_FALSE(gemeinsam::adresse(falsch, e)) << falsch;
        EXPECT_EQ(1u, e.meldungen.size());
    }
}

TEST_F(Oeffnen, APlanIsPutUnderANewNameOnlyUnlessReplaced) {
    Dokument anna(adresse("anna"));
    Planer anderer;
    testplan(anderer);
    anderer.spalten.setztitel(0, "Sonntag");
    Ergebnis e;
    const auto v = gemeinsam::verbinden(adresse().uri, e);
    ASSERT_TRUE(v);
    const Ergebnis doppelt = gemeinsam::freigeben(*v, anderer, "werkstatt", false);
    ASSERT_FALSE(doppelt);
    EXPECT_EQ("Einen Plan \"werkstatt\" gibt es in der Datenbank schon.",
              doppelt.meldungen.at(0).text);
    ASSERT_TRUE(gemeinsam::freigeben(*v, anderer, "werkstatt", true));
    // A document that has it open reads it anew; its own undo ends.
    ASSERT_TRUE(anna.verschieben({0, 0, 0}, {5, 4, 0}));
    // verschieben returned true, yet the card is still in its old cell: the result does not say
    // that the change was stored. The message does.
    EXPECT_EQ(1, anna.plan.tafel.gibkzelle(0, 0, 0).obentext);
    EXPECT_FALSE(anna.mitteilungen().empty());
    anna.horchen();
    EXPECT_STREQ("Sonntag", anna.plan.spalten.gibtitel(0));
    EXPECT_EQ(planbytes(anderer), planbytes(anna.plan));
    // A step back would put cards of the old plan into the new one, so no step may be left.
    EXPECT_FALSE(anna.plan.verlauf.rueckschritt());
    ASSERT_TRUE(anna.verschieben({0, 0, 0}, {5, 4, 0}));
    EXPECT_TRUE(anna.mitteilungen().empty());
    std::vector<std::string> namen;
    ASSERT_TRUE(gemeinsam::plaene(*v, namen));
    EXPECT_EQ(std::vector<std::string>{"werkstatt"}, namen);
}

TEST_F(Oeffnen, ARoleThatMayOnlyReadOpensThePlanReadOnlyAndIsTold) {
    Dokument leser(adresse("leser"));
    ASSERT_TRUE(leser.geteilt);
    EXPECT_EQ(Zustand::nurlesen, leser.geteilt->zustand());
    ASSERT_EQ(1u, leser.geoeffnet.meldungen.size());
    EXPECT_NE(std::string::npos, leser.geoeffnet.meldungen[0].text.find("nur lesen"));
    const std::vector<karte> vorher = karten(leser.plan);
    // The result is left aside; the unchanged cards, the message and the empty log show that the
    // move was refused.
    leser.verschieben({0, 0, 0}, {5, 4, 0});
    EXPECT_EQ(vorher, karten(leser.plan));
    ASSERT_EQ(1u, leser.plan.mitteilungen.size());
    EXPECT_NE(std::string::npos, leser.mitteilungen()[0].find("nicht gespeichert"));
    EXPECT_EQ("0", sql("SELECT count(*) FROM kw36_log")[0][0]);
    // What others change reaches it all the same.
    Dokument anna(adresse("anna"));
    ASSERT_TRUE(anna.verschieben({0, 0, 0}, {5, 4, 0}));
    leser.horchen();
    EXPECT_EQ(karten(anna.plan), karten(leser.plan));
}

// A change in the database that this program cannot take: the plan opens,
// or stays open, only for reading, with a message, and the changes before
// the bad one are there.
struct Kaputt {
    const char* name;
    int form;
    void (*daten)(Schreiber& d);  // what follows the kind byte of a step
    const char* meldung;
    bool roh = false;  // the bytes as they are, not packed
};

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// Kaputt; otherwise a failing case is shown as raw bytes.
void PrintTo(const Kaputt& f, std::ostream* os) {
    *os << f.name;
}

// A part of cells: the box, then the cards before and after.
void box(Schreiber& d, std::initializer_list<int> ecken) {
    // Kind 1 marks a box. The six numbers are the first and last column, row and sheet, both ends
    // included: 0, 0, 4, 4, 0, 0 is the single cell (0, 4, 0).
    d.b8(1);
    for (int v : ecken) d.b16(v);
}
void karten(Schreiber& d, std::initializer_list<int> texte) {
    // A card takes 15 bytes, and a sound box needs two cards for each cell, before and after.
    for (int t : texte) karteMit(t).speichern(d.platz(15));
}
// Cell (0, 4, 0) gets a card with top text 5.
void zelle(Schreiber& d) {
    box(d, {0, 0, 4, 4, 0, 0});
    karten(d, {0});
    karten(d, {5});
}
// A record part of the column titles: its sections before and after.
void titel(Schreiber& d, const std::vector<std::uint8_t>& nachher, std::int32_t laenge) {
    // Kind 2 marks a record. The section before has length 0; laenge is passed apart from the
    // bytes so that a case can claim more than follow.
    d.b8(2);
    d.b8(0);
    d.b32(0);
    d.b32(laenge);
    std::copy(nachher.begin(), nachher.end(), d.platz(nachher.size()));
}

class KaputteAenderung : public GeteilterPlan, public ::testing::WithParamInterface<Kaputt> {
protected:
    // Writes the row with plain SQL, past the program. nr must follow the plan's last change: 1 on
    // a fresh plan, 2 after one move.
    void eintragen(int nr) {
        const Kaputt& f = GetParam();
        Schreiber d;
        d.b8(gemeinsam::artschritt);
        f.daten(d);
        // A raw row leaves out the kind byte, so that the numbers written by the case stand at the
        // very start, where unpacking looks for the length of the whole.
        const std::vector<std::uint8_t> bytes =
            f.roh ? std::vector<std::uint8_t>(d.bytes().begin() + 1, d.bytes().end())
                  : gemeinsam::packen(d.bytes());
        std::string hex;
        for (std::uint8_t b : bytes) {
            char zwei[3];
            std::snprintf(zwei, sizeof zwei, "%02x", b);
            hex += zwei;
        }
        sql("INSERT INTO kw36_log (plan, nr, form, schritt, daten) VALUES ('werkstatt', " +
            std::to_string(nr) + ", " + std::to_string(f.form) + ", 'Verschieben', '\\x" + hex +
            "')");
    }
};

TEST_P(KaputteAenderung, LeavesThePlanReadOnlyWithAMessage) {
    const Kaputt& f = GetParam();
    {
        Dokument anna(adresse("anna"));
        ASSERT_TRUE(anna.verschieben({0, 0, 0}, {5, 4, 0}));
    }
    eintragen(2);
    Dokument neu(adresse("bernd"));
    ASSERT_TRUE(neu.geteilt);
    EXPECT_EQ(Zustand::fehlerhaft, neu.geteilt->zustand());
    ASSERT_EQ(1u, neu.geoeffnet.meldungen.size());
    EXPECT_NE(std::string::npos, neu.geoeffnet.meldungen[0].text.find(f.meldung))
        << neu.geoeffnet.meldungen[0].text;
    EXPECT_NE(std::string::npos, neu.geoeffnet.meldungen[0].text.find("nur zum Lesen"));
    EXPECT_EQ(1, neu.plan.tafel.gibkzelle(5, 4, 0).obentext);
    // Change 1 is applied, and the count does not step past the bad change 2.
    EXPECT_EQ(1, neu.geteilt->stand());
    // Qualified, because the karten for a Schreiber in this unnamed namespace hides the one of
    // geteilt that takes a plan.
    const std::vector<karte> vorher = geteilt::karten(neu.plan);
    neu.verschieben({1, 0, 0}, {1, 3, 0});
    EXPECT_EQ(vorher, geteilt::karten(neu.plan));
    EXPECT_EQ("2", sql("SELECT count(*) FROM kw36_log")[0][0]);
}

TEST_P(KaputteAenderung, ThatComesWhileThePlanIsOpenLeavesItReadOnly) {
    const Kaputt& f = GetParam();
    Dokument anna(adresse("anna"));
    eintragen(1);
    anna.horchen();
    EXPECT_EQ(Zustand::fehlerhaft, anna.geteilt->zustand());
    const std::vector<std::string> m = anna.mitteilungen();
    ASSERT_EQ(1u, m.size());
    EXPECT_NE(std::string::npos, m[0].find(f.meldung)) << m[0];
    // It says so once.
    anna.horchen();
    EXPECT_TRUE(anna.mitteilungen().empty());
}

std::vector<std::uint8_t> tafelabschnitt() {
    Planer p;
    p.AnlegenSpeicher(6, 1, 1);
    Schreiber d;
    p.tafel.tafsp(d, 6, 1, 1);
    return d.bytes();
}

std::vector<std::uint8_t> spaltentitel(int anzahl) {
    Planer p;
    p.AnlegenSpeicher(anzahl, 1, 1);
    Schreiber d;
    p.spalten.tasp(d, 0, anzahl);
    return d.bytes();
}

// A packed case starts with the number of its parts in 16 bits, then come the parts. A raw case
// gives the length of the whole, then a piece: its length, its bytes and the length of the zeros
// behind it.
const Kaputt kaputte[] = {
    {"NewerForm", 2, [](Schreiber& d) { d.b16(0); }, "neuere Form"},
    {"BoxOutsideThePlan", 1,
     [](Schreiber& d) {
         d.b16(1);
         // Columns 0 to 6 are seven, but the plan has 0 to 5. Fourteen cards match seven cells
         // before and after, so only the range gives the box away.
         box(d, {0, 6, 4, 4, 0, 0});
         karten(d, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
     },
     "besch\xE4"
     "digt"},
    {"BoxTurnedRound", 1,
     [](Schreiber& d) {
         d.b16(1);
         // The columns run from 1 back to 0. Four cards would suit two cells, so a reader that
         // swapped the ends would accept it.
         box(d, {1, 0, 4, 4, 0, 0});
         karten(d, {0, 0, 0, 0});
     },
     "besch\xE4"
     "digt"},
    {"FewerCardsThanTheBoxHolds", 1,
     [](Schreiber& d) {
         d.b16(1);
         box(d, {0, 0, 4, 4, 0, 0});
         karten(d, {0});
     },
     "besch\xE4"
     "digt"},
    {"MorePartsThanBytes", 1,
     [](Schreiber& d) {
         d.b16(9);
         zelle(d);
     },
     "besch\xE4"
     "digt"},
    {"BytesBehindTheLastPart", 1,
     [](Schreiber& d) {
         d.b16(1);
         zelle(d);
         d.b8(0);
     },
     "besch\xE4"
     "digt"},
    {"UnknownPart", 1,
     [](Schreiber& d) {
         d.b16(1);
         // Neither 1 for a box nor 2 for a record. The 60 bytes behind it keep the case from being
         // one of missing bytes.
         d.b8(7);
         d.platz(60);
     },
     "besch\xE4"
     "digt"},
    {"RecordOfAnotherSection", 1,
     [](Schreiber& d) {
         d.b16(1);
         const std::vector<std::uint8_t> tafel = tafelabschnitt();
         titel(d, tafel, std::int32_t(tafel.size()));
     },
     "besch\xE4"
     "digt"},
    {"TitlesThatDoNotFitTheBoard", 1,
     [](Schreiber& d) {
         d.b16(1);
         const std::vector<std::uint8_t> sieben = spaltentitel(7);
         titel(d, sieben, std::int32_t(sieben.size()));
     },
     "besch\xE4"
     "digt"},
    {"RecordLongerThanTheBytes", 1,
     [](Schreiber& d) {
         d.b16(1);
         // The length claims 1048576 bytes, far more than the six titles that follow.
         titel(d, spaltentitel(6), 1 << 20);
     },
     "besch\xE4"
     "digt"},
    // Bytes that are not packed as the program packs them.
    {"UnpackedLongerThanItsPieces", 1,
     [](Schreiber& d) {
         // The whole is said to be 100 bytes, but the piece gives 2 and its zeros 10, so the data
         // ends at 12.
         d.b32(100);
         d.b32(2);
         d.b8(1);
         d.b8(0);
         d.b32(10);
     },
     "besch\xE4"
     "digt",
     true},
    {"PieceLongerThanTheBytes", 1,
     [](Schreiber& d) {
         // A piece of 9 would fit into a whole of 10, but only one byte follows.
         d.b32(10);
         d.b32(9);
         d.b8(1);
     },
     "besch\xE4"
     "digt",
     true},
    {"MoreUnpackedThanMemory", 1,
     [](Schreiber& d) {
         // Twelve bytes whose sums agree: an empty piece, then 2147483647 zeros for a whole of the
         // same length. Only the size claimed can give them away.
         d.b32(0x7FFFFFFF);
         d.b32(0);
         d.b32(0x7FFFFFFF);
     },
     "besch\xE4"
     "digt",
     true},
    // What the change found is not what the plan holds there.
    {"CardsNotAsFound", 1,
     [](Schreiber& d) {
         d.b16(1);
         box(d, {0, 0, 4, 4, 0, 0});
         // The bytes are sound, but they say that the cell held top text 5, which it does not.
         // Hence another message than for damaged bytes.
         karten(d, {5});
         karten(d, {0});
     },
     "passt nicht zum Plan"},
};

// name becomes part of the test's name, where GoogleTest takes no blanks or punctuation, and it
// must be unique in the table.
INSTANTIATE_TEST_SUITE_P(Faelle, KaputteAenderung, ::testing::ValuesIn(kaputte),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace geteilt

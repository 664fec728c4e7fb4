// Every kind of message sent to every window procedure of the main window:
// each case checks what the entry point it reaches leaves behind, so that a
// message routed to the wrong entry point, or without its key flags, fails.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "screen/planfixture.h"

using platform::Message;
using platform::WindowId;

namespace {

constexpr WindowId haupt = platform::mainWindow;

struct Prozedur {
    const char* name;
    int (Tafel::*proc)(WindowId, const Message&);
    WindowId fenster;
};
const Prozedur prozeduren[] = {
    {"haupt", &Tafel::WINPROC, haupt},
    {"ecke", &Tafel::WINPROCECKE, platform::ecke},
    {"ecke2", &Tafel::WINPROCECKE2, platform::ecke2},
    {"randx", &Tafel::WINPROCRANDX, platform::randx},
    {"randy", &Tafel::WINPROCRANDY, platform::randy},
    {"feld", &Tafel::WINPROCFELD, platform::feld},
};

std::string name(WindowId w) {
    for (const Prozedur& p : prozeduren)
        if (p.fenster == w) return p.name;
    return std::to_string(w);
}

// Column 1 and row 1 of the field, column 3 and row 3 (beyond the field's
// width), and column 2 and row 3; the strips take the coordinate along their
// axis.
constexpr platform::Point A{150, 80}, B{350, 190}, C{250, 190};

Message nachricht(Message::Kind art, platform::Point wo = A, int tasten = 0) {
    Message m(art);
    m.point = wo;
    m.keys = tasten;
    return m;
}

// Ende: the cursor cell goes to the last column, beyond the view.
Message taste(Message::Kind art) {
    Message m(art);
    m.key = platform::Key::end;
    return m;
}

Message rad(int tasten) {
    Message m(Message::wheel);
    m.steps = -1;  // towards the user: down, with Shift to the right
    m.keys = tasten;
    return m;
}

Message escape() {
    Message m(Message::keyDown);
    m.key = platform::Key::escape;
    return m;
}

// A press on A, a move to wo with the button held, and what follows.
std::vector<Message> ziehen(platform::Point wo, int tasten, std::vector<Message> danach) {
    std::vector<Message> m = {nachricht(Message::leftDown),
                              nachricht(Message::mouseMove, wo, platform::leftButton | tasten)};
    m.insert(m.end(), danach.begin(), danach.end());
    return m;
}

Message rollen(Message::Kind art) {
    Message m(art);
    m.code = platform::ScrollCode::lineDown;
    return m;
}

// One kind of message, sent in turn, and what each procedure, in the order
// of prozeduren, leaves behind (see Routen::spur).
struct Art {
    const char* name;
    std::vector<Message> nachrichten;
    std::array<const char*, std::size(prozeduren)> spuren;
    bool auswahl = false;  // with every area marked for a swap, as set-cursor needs
};

// The cases below: paint and size, the mouse, a card dragged, the wheel,
// scroll bars, keys and set-cursor. An empty trace: the procedure leaves the
// message alone.
std::vector<Art> arten() {
    using platform::controlKey;
    using platform::shiftKey;
    // clang-format off
    return {
        {"paint", {Message(Message::paint)},
         {"angeordnet, gezeigt", "gemalt Eins, neu ecke2, update ecke2",
          "beschriftung Blatt: 1", "gemalt Spalte", "gemalt Zeile", "gemalt, bereich"}},
        {"size", {Message(Message::size)},
         {"angeordnet, update haupt", "", "", "", "", ""}},
        {"leftDown", {nachricht(Message::leftDown)},
         {"", "blatt 0, neu ecke", "", "spalten 1-1", "zeilen 1-1", "feld 1,1-1,1"}},
        {"leftDownShift",
         {nachricht(Message::leftDown), nachricht(Message::leftDown, B, shiftKey)},
         {"", "blatt 0, neu ecke", "", "spalten 1-3", "zeilen 1-3", "feld 1,1-3,3"}},
        {"leftDownControl", {nachricht(Message::leftDown, A, controlKey)},
         {"", "blatt 0 mit karten, neu ecke", "", "spalten 1-1 mit karten", "zeilen 1-1 mit karten",
          "feld 1,1-1,1"}},
        {"leftDouble", {nachricht(Message::leftDouble)},
         {"", "dialog_2 an ecke titel blaetter 0, neu ecke", "",
          "dialog_2 an randx titel spalten 1", "dialog_2 an randy titel zeilen 1",
          "dialog_5 an feld karte 1,1"}},
        // Only the field takes the moves and the release.
        {"drag", ziehen(C, 0, {nachricht(Message::leftUp, C)}),
         {"", "blatt 0, neu ecke", "", "spalten 1-1", "zeilen 1-1",
          "feld 1,1-1,1, meldung Verschiebefehler!, neu feld"}},
        {"dragControl", ziehen(C, controlKey, {nachricht(Message::leftUp, C, controlKey)}),
         {"", "blatt 0, neu ecke", "", "spalten 1-1", "zeilen 1-1",
          "feld 1,1-1,1, meldung Duplizierfehler!, neu feld"}},
        {"dragEscape", ziehen(C, 0, {escape(), nachricht(Message::leftUp, C)}),
         {"", "blatt 0, neu ecke", "", "spalten 1-1", "zeilen 1-1",
          "feld 1,1-1,1, zeiger feld , neu feld"}},
        // At the right edge of the field.
        {"dragTimer",
         ziehen({295, 80}, 0, {Message(Message::timer), nachricht(Message::leftUp, {-1, 80})}),
         {"", "blatt 0, neu ecke", "", "spalten 1-1", "zeilen 1-1",
          "feld 1,1-1,1, sicht 1,0, neu randx, neu feld, update randx"}},
        {"rightDown", {nachricht(Message::rightDown)},
         {"", "popup an ecke", "", "popup an randx", "popup an randy", "popup an feld"}},
        {"wheel", {rad(0)},
         {"sicht 0,1, neu randy, neu feld", "sicht 0,1, neu randy, neu feld", "",
          "sicht 0,1, neu randy, neu feld", "sicht 0,1, neu randy, neu feld",
          "sicht 0,1, neu randy, neu feld"}},
        {"wheelShift", {rad(shiftKey)},
         {"sicht 1,0, neu randx, neu feld", "sicht 1,0, neu randx, neu feld", "",
          "sicht 1,0, neu randx, neu feld", "sicht 1,0, neu randx, neu feld",
          "sicht 1,0, neu randx, neu feld"}},
        {"hScroll", {rollen(Message::hScroll)},
         {"", "auf blatt 1, neu ecke", "", "", "", "sicht 1,0, neu randx"}},
        {"vScroll", {rollen(Message::vScroll)},
         {"", "", "", "", "", "sicht 0,1, neu randy"}},
        {"keyDown", {taste(Message::keyDown)},
         {"sicht 9,0, neu randx", "", "", "", "", "sicht 9,0, neu randx"}},
        {"keyUp", {taste(Message::keyDown), taste(Message::keyUp)},
         {"sicht 9,0, neu randx, neu randy, neu feld", "", "", "", "",
          "sicht 9,0, neu randx, neu randy, neu feld"}},
        {"setCursor", {Message(Message::setCursor)},
         {"", "zeiger ecke cursor_9", "", "zeiger randx cursor_9", "zeiger randy cursor_9",
          "zeiger feld cursor_4"}, true},
    };
    // clang-format on
}

struct Fall {
    Art art;
    int prozedur;  // index in prozeduren
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.art.name << " to " << prozeduren[f.prozedur].name;
}

std::vector<Fall> faelle() {
    std::vector<Fall> f;
    for (const Art& a : arten())
        for (int i = 0; i < static_cast<int>(std::size(prozeduren)); ++i) f.push_back({a, i});
    return f;
}

// A 12 x 10 x 3 plan with a card in every cell, its columns and rows of the
// default sizes; six of them visible, and a view that can scroll.
class Routen : public PlanFixture, public ::testing::WithParamInterface<Fall> {
protected:
    void SetUp() override {
        p.windows.sizes[haupt] = {600, 400};
        for (WindowId w : {platform::ecke, platform::randx, platform::randy, platform::feld})
            p.windows.sizes[w] = {300, 300};
        tafel.WINPROC(haupt, Message(Message::create));
        anlegen(12, 10, 3);
        for (int z = 0; z < 3; ++z)
            for (int y = 0; y < 10; ++y)
                for (int x = 0; x < 12; ++x) plan.tafel.gibkzelle(x, y, z).obentext = 1;
        plan.spalten.setztitel(1, "Spalte");
        plan.zeilen.setztitel(1, "Zeile");
        plan.blaetter.setztitel(0, "Eins");
        sicht.xletzt = sicht.yletzt = 5;
        sicht.randbreite = sicht.randhoehe = 300;
        sicht.VorgabeScroll();
        if (GetParam().art.auswahl) {
            markierung.auswahl = 3;
            markierung.feldmarkiert = markierung.xmarkiert = markierung.ymarkiert =
                markierung.zmarkiert = 1;
        }
        // Only what the message does is looked at.
        p.windows.invalidations.clear();
        p.windows.updates.clear();
        p.windows.shown.clear();
        p.windows.placed.clear();
        p.windows.captions.clear();
        p.windows.scrolls.clear();
    }

    // What the entry points leave behind, in a fixed order: the markings,
    // the view, the cursors, the dialogs, the popup, the painting, the
    // layout and which windows are to be painted anew.
    std::string spur() {
        std::vector<std::string> t;
        const auto zahlen = [](int a, int b, const char* zwischen) {
            return std::to_string(a) + zwischen + std::to_string(b);
        };
        const std::string karten = markierung.mitkarten ? " mit karten" : "";
        if (!GetParam().art.auswahl) {
            if (markierung.feldmarkiert)
                t.push_back("feld " + zahlen(markierung.begx, markierung.begy, ",") + "-" +
                            zahlen(markierung.endx, markierung.endy, ","));
            if (markierung.xmarkiert)
                t.push_back("spalten " + zahlen(markierung.xvon, markierung.xbis, "-") + karten);
            if (markierung.ymarkiert)
                t.push_back("zeilen " + zahlen(markierung.yvon, markierung.ybis, "-") + karten);
            if (markierung.zmarkiert)
                t.push_back("blatt " + std::to_string(markierung.zblatt) + karten);
        }
        if (sicht.xerst || sicht.yerst)
            t.push_back("sicht " + zahlen(sicht.xerst, sicht.yerst, ","));
        if (sicht.aktblatt) t.push_back("auf blatt " + std::to_string(sicht.aktblatt));
        for (const auto& [w, zeiger] : p.cursors.over)
            t.push_back("zeiger " + name(w) + " " + zeiger);
        for (const auto& d : p.dialogs.opened) {
            std::string s = d.resource + " an " + name(d.owner);
            // The captions name the record a dialog was opened on: the title
            // editor its list and number, the card dialog its cell.
            if (d.resource == "dialog_2") {
                std::istringstream titel(d.caption);
                std::string liste;
                int nummer = 0;
                titel >> liste >> nummer;
                s += liste == "SPALTE"  ? " titel spalten "
                     : liste == "REIHE" ? " titel zeilen "
                     : liste == "BLATT" ? " titel blaetter "
                                        : " titel " + liste + " ";
                s += std::to_string(nummer - 1);
            }
            int blatt = 0, zeile = 0, spalte = 0;
            if (d.resource == "dialog_5" &&
                std::sscanf(d.caption.c_str(),
                            "Kartenbeschreibung von Blatt %d Zeile %d Spalte %d.", &blatt, &zeile,
                            &spalte) == 3 &&
                blatt == 1)
                s += " karte " + zahlen(spalte - 1, zeile - 1, ",");
            t.push_back(s);
        }
        for (const auto& m : p.menus.tracked) t.push_back("popup an " + name(m.window));
        for (const auto& m : p.messages.shown) t.push_back("meldung " + m.caption);
        if (!c.calls.empty()) {
            // The titles drawn; the numbers of the strips are left out.
            std::string s = "gemalt";
            for (const std::string& text : c.texts())
                if (std::isalpha(static_cast<unsigned char>(text[0]))) s += " " + text;
            t.push_back(s);
        }
        if (p.windows.scrolls[{platform::feld, platform::Bar::horizontal}].max > 0)
            t.push_back("bereich");
        if (!p.windows.placed.empty()) t.push_back("angeordnet");
        if (p.windows.shown[platform::feld]) t.push_back("gezeigt");
        for (const Prozedur& pr : prozeduren)
            if (p.windows.invalidated(pr.fenster)) t.push_back("neu " + std::string(pr.name));
        for (WindowId w : p.windows.updates) t.push_back("update " + name(w));
        for (const auto& [w, text] : p.windows.captions) t.push_back("beschriftung " + text);
        std::string s;
        for (const std::string& x : t) s += (s.empty() ? "" : ", ") + x;
        return s;
    }
};

TEST_P(Routen, EachMessageReachesItsEntryPoint) {
    const Fall& f = GetParam();
    const Prozedur& pr = prozeduren[f.prozedur];
    const std::string erwartet = f.art.spuren[f.prozedur];
    // The dialog the case expects opens, is cancelled and is recorded; any
    // other fails.
    for (const char* d : {"dialog_2", "dialog_5"})
        if (erwartet.find(d) != std::string::npos)
            p.dialogs.expect(d, [](scripted::OpenDialog& dialog) { dialog.press(3); });
    for (Message m : f.art.nachrichten) {
        if (m.kind == Message::paint) m.canvas = &c;
        (tafel.*pr.proc)(pr.fenster, m);
    }
    EXPECT_EQ(spur(), erwartet);
    EXPECT_TRUE(p.dialogs.scripts.empty()) << "the dialog did not open";
}

INSTANTIATE_TEST_SUITE_P(AlleNachrichten, Routen, ::testing::ValuesIn(faelle()),
                         [](const ::testing::TestParamInfo<Fall>& i) {
                             return std::string(i.param.art.name) + "_" +
                                    prozeduren[i.param.prozedur].name;
                         });

}  // namespace

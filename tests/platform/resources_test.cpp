/*
 * Holds the resource reader to two kinds of input: the menus, keys and dialogs the program
 * carries, and short texts written into the tests. For the program's own, a nested table states
 * the expected main menu, and vergleichen walks it side by side with the parsed tree, going down
 * into popups. The short texts show how a line becomes a control, an item or a key, and how an
 * unreadable line turns into an entry of faults(). The tests just read the shared
 * platform::resources(), so their order does not matter. Expected texts are code page 1252 bytes,
 * even where the resource text is UTF-8.
 */
#include "platform/resources.h"

#include <gtest/gtest.h>

#include <cctype>
#include <initializer_list>
#include <map>

#include "shell/idm.h"

using platform::Control;
using platform::MenuItem;
using platform::Resources;

namespace {

TEST(Resources, TheProgramsOwnAreReadWithoutFault) {
    // Comparing with an empty list, instead of asking empty(), makes a failure print the lines
    // that could not be read.
    EXPECT_EQ(platform::resources().faults(), std::vector<std::string>{});
}

// The main menu as the user must find it: a text without ID is a popup,
// ID 0 without text a separator; grau: grayed when the menu is loaded.
struct Punkt {
    int id;
    // In code page 1252, with "&" before the access key and a tab before the shortcut shown at the
    // right. The comparison is exact, so trailing blanks count too.
    const char* text;
    bool grau;
    // An initializer_list does not own its elements. A table must therefore be a named object, as
    // hauptmenue is, or a temporary that lives until the call using it ends.
    std::initializer_list<Punkt> unter = {};
};

// The table stands as the menu does, one item a line.
// clang-format off
const std::initializer_list<Punkt> hauptmenue = {
    {0, "Datei", false, {
        {idm::neuerplaner, "&Neuer Planer...", false},
        {idm::oeffnen, "&\xD6" "ffne Planer...", false},
        {idm::gemeinsamoeffnen, "&Gemeinsamen Plan \xF6" "ffnen...", false},
        {idm::freigeben, "Plan &freigeben...", true},
        {0, nullptr, false},
        {idm::groesseaendern, "&Planer Gr\xF6\xDF" "e \xE4ndern...", true},
        {idm::vorgabenaendern, "Planer &Vorgaben \xE4ndern...", true},
        {0, nullptr, false},
        {idm::speichernunter, "Speichern &unter...", true},
        {idm::speichern, "&Speichern", true},
        {0, nullptr, false},
        {idm::blattrand, "Blatt&rand einstellen ...", false},
        {idm::tafeldrucken, "&Tafel drucken...", true},
        {idm::blattbild, "Blatt als Bil&d speichern...", true},
        {0, nullptr, false},
        {idm::kartenexport, "Karten &exportieren...", true},
        {idm::kartenimport, "Karten &importieren...", true},
        {0, nullptr, false},
        {idm::beenden, "&Beenden", false},
    }},
    {0, "Bearbeiten", false, {
        {idm::rueckgaengig, "&R\xFC" "ckg\xE4ngig\tStrg+Z", true},
        {idm::wiederholen, "Wieder&holen\tStrg+Y", true},
        {0, nullptr, false},
        {idm::verschieben, "&Verschieben", true},
        {idm::tauschen, "&Tauschen", true},
        {idm::duplizieren, "&Duplizieren", true},
        {idm::abbrechen, "&Arbeitsgang abbrechen", true},
        {idm::entfernen, "&Entfernen", true},
        {0, "Karteninhalt", true, {
            {idm::inhalttauschen, "&Tauschen...", true},
            {idm::inhaltduplizieren, "&Duplizieren...", true},
        }},
        {0, nullptr, false},
        {idm::position, "&Position...", true},
        {idm::suchen, "&Suchen", true},
        {idm::suchenweiter, "Suchen &weiter\tF3", true},
    }},
    {0, "Kennzeichen", false, {
        {idm::kartenfarbe, "&Kartenfarbe...", true},
        {idm::viereckfarbe, "&Viereckfarbe...", true},
        {idm::dreieckfarbe, "&Dreieckfarbe...", true},
        {0, nullptr, false},
        {idm::textoben, "Text &oben...", true},
        {idm::textunten, "Text &unten...", true},
        {0, nullptr, false},
        {idm::titeldatum, "&Titelzeilen Datum...", false},
        {0, nullptr, false},
        {idm::alleloeschen, "&L\xF6sche alle Karten...", true},
    }},
    {0, "Anzeigen", false, {
        {idm::masken, "&Masken...", true},
        {idm::maskeauswaehlen, "Maske a&usw\xE4hlen... ", true},
        {0, nullptr, false},
        {idm::ablage, "&Ablage...", true},
        {0, nullptr, false},
        {idm::planerdaten, "&Planer Daten...", true},
        {idm::aenderungen, "\xC4&nderungen...", true},
    }},
    {0, "Optionen", false, {
        {0, "&Kennfarben", false, {
            {idm::kennfarbekarte, "&Kartenfarbe...", true},
            {idm::kennfarbeviereck, "&Viereckfarbe...", true},
            {idm::kennfarbedreieck, "&Dreieckfarbe...", true},
        }},
        {0, nullptr, false},
        {idm::vieroderzahl, "&Vier oder Zahl...", true},
        {idm::dreioderzahl, "&Drei oder Zahl...", true},
        {0, nullptr, false},
        {idm::loeschsperre, "&L\xF6schsperre", true},
    }},
    {0, "Hilfe", false, {
        {idm::hilfeindex, "Inde&x", false},
        {idm::hilfeverwenden, "&Hilfe verwenden", false},
        {idm::hilfegrundlagen, "&Grundlagen", false},
        {idm::hilfeplaner, "&Planer", false},
        {idm::hilfemenues, "&Men\xFCs verwenden", false},
        {idm::hilfefunktionen, "&Funktionen", false},
        {idm::hilfetastatur, "&Tastatur", false},
        {0, nullptr, false},
        {idm::info, "&Info \xFC" "ber Planer", false},
    }},
};
// clang-format on

void vergleichen(const std::vector<MenuItem>& ist, std::initializer_list<Punkt> soll,
                 const std::string& wo) {
    // The loop below indexes ist by the count of soll, so the sizes must agree first. A failed
    // ASSERT leaves just this call: the caller goes on with the next popup, and one wrong submenu
    // does not hide the faults of its siblings.
    ASSERT_EQ(ist.size(), soll.size()) << wo;
    std::size_t i = 0;
    for (const Punkt& p : soll) {
        const MenuItem& m = ist[i++];
        // The path names the place of a failure, for example "menu_1 > Bearbeiten > Karteninhalt >
        // &Tauschen...". A separator has a null text, which must not reach the string addition.
        const std::string hier = wo + " > " + (p.text ? p.text : "separator");
        if (!p.text) {
            // A separator is done here. Going on would compare its null text with a std::string.
            EXPECT_EQ(m.kind, MenuItem::separator) << hier;
            continue;
        }
        // The table has no column for the kind: an ID other than 0 means a command, ID 0 with a
        // text a popup. A popup must then also report 0 as its own ID.
        EXPECT_EQ(m.kind, p.id ? MenuItem::command : MenuItem::popup) << hier;
        EXPECT_EQ(m.id, p.id) << hier;
        EXPECT_EQ(m.text, p.text) << hier;
        EXPECT_EQ(m.grayed, p.grau) << hier;
        // The table has no column for check marks either, since no item is checked when the menu
        // is loaded.
        EXPECT_FALSE(m.checked) << hier;
        // Called for commands as well: their unter is empty, so the size check proves that they
        // have no items below them, and the recursion ends there.
        vergleichen(m.items, p.unter, hier);
    }
}

TEST(Resources, TheMainMenuHasEveryItemInItsPlaceAndState) {
    const auto* m = platform::resources().menu("menu_1");
    ASSERT_NE(m, nullptr);
    vergleichen(*m, hauptmenue, "menu_1");
}

TEST(Resources, TheDialogMenusAndTheAcceleratorTable) {
    const auto* m2 = platform::resources().menu("menu_2");
    const auto* m3 = platform::resources().menu("menu_3");
    ASSERT_TRUE(m2 && m3);
    const std::initializer_list<Punkt> gemeinsam = {
        {0, "Ausgabe", false, {{idm::drucken, "Drucken", false}}},
        {0,
         "Bearbeiten",
         false,
         {{idm::ausschneiden, "Ausschneiden", false},
          {idm::kopieren, "Kopieren", false},
          {idm::einfuegen, "Einf\xFCgen", false},
          {idm::loeschen, "L\xF6schen", false}}}};
    vergleichen(*m2, gemeinsam, "menu_2");
    // The indexing below needs all three popups. The first two equal those of menu_2, and the
    // third is the help popup that menu_3 has in addition.
    ASSERT_EQ(m3->size(), 3u);
    // The braces copy the popups into a temporary vector, so that a part of the menu can be
    // compared like a whole one.
    vergleichen({(*m3)[0], (*m3)[1]}, gemeinsam, "menu_3");
    vergleichen({(*m3)[2]}, {{0, "Hilfe", false, {{idm::hilfefunktionen, "&Funktionen", false}}}},
                "menu_3");

    const auto* tasten = platform::resources().accelerators("accelerators_1");
    ASSERT_NE(tasten, nullptr);
    // Keys are compared as written in the resource, with "Ctrl", while the menu texts show the
    // user "Strg". The order counts, and wiederholen is reached by two keys.
    const std::vector<std::pair<std::string, int>> soll = {{"F3", idm::suchenweiter},
                                                           {"Ctrl+Z", idm::rueckgaengig},
                                                           {"Ctrl+Y", idm::wiederholen},
                                                           {"Ctrl+Shift+Z", idm::wiederholen}};
    ASSERT_EQ(tasten->size(), soll.size());
    for (std::size_t i = 0; i < soll.size(); ++i) {
        EXPECT_EQ((*tasten)[i].key, soll[i].first);
        EXPECT_EQ((*tasten)[i].id, soll[i].second);
    }
}

TEST(Resources, ThePresetsDialogsHaveTheirCaptionsAndControls) {
    struct Fall {
        const char* name;
        const char* caption;
        std::initializer_list<int> edits;
        std::initializer_list<int> knoepfe;
        // The IDs of the default button and of the one cancelId() gives. In dialog_7 a single
        // button, 2202, is both.
        int enter, escape;
    };
    const Fall faelle[] = {
        {"dialog_1", "Planer Vorgaben", {2010, 2020, 2030}, {1, 3}, 1, 3},
        {"dialog_6", "Vorgaben Text- und Maskenanzahl", {2040, 2050, 2060, 2070}, {1, 3}, 1, 3},
        {"dialog_7",
         "\xDC"
         "ber den Planer",
         {},
         {2202},
         2202,
         2202},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const platform::DialogResource* d = platform::resources().dialog(f.name);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->caption, f.caption);
        for (int id : f.edits) {
            ASSERT_NE(d->control(id), nullptr) << id;
            EXPECT_EQ(d->control(id)->kind, Control::edit) << id;
        }
        for (int id : f.knoepfe) {
            ASSERT_NE(d->control(id), nullptr) << id;
            EXPECT_EQ(d->control(id)->kind, Control::button) << id;
        }
        // Stays 0 when no control has the default option, which then differs from the expected ID.
        // With several, the last one would count.
        int enter = 0;
        for (const Control& c : d->controls)
            if (c.has(Control::defaultButton)) enter = c.id;
        EXPECT_EQ(enter, f.enter);
        EXPECT_EQ(d->cancelId(), f.escape);
        // Every control lies inside the dialog.
        for (const Control& c : d->controls) {
            EXPECT_GE(c.x, 0);
            EXPECT_GE(c.y, 0);
            // The right and lower edges may touch the border of the dialog, hence "less or equal".
            EXPECT_LE(c.x + c.width, d->width) << c.text;
            EXPECT_LE(c.y + c.height, d->height) << c.text;
        }
    }
    // An unknown name gives null, not an empty dialog, so callers can tell the two apart.
    EXPECT_EQ(platform::resources().dialog("dialog_99"), nullptr);
}

// The access key of a text: the letter behind a single "&", small; 0 for none.
char zugriffstaste(const std::string& text) {
    // Stops one short of the end, because a "&" in last place has no letter behind it. Adding to
    // i, instead of subtracting from size(), keeps an empty text from wrapping around.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&') {
            // Where char is signed, bytes above 0x7F are negative, which would fail the range test
            // and is not allowed for tolower. With the cast, 0xD6 becomes 0xF6. 0xD7 is the
            // multiplication sign, which has no small form.
            const auto c = static_cast<unsigned char>(text[i + 1]);
            // Capitals of code page 1252 lie 0x20 below their small letters.
            return static_cast<char>(c >= 0xC0 && c <= 0xDE && c != 0xD7 ? c + 0x20
                                                                         : std::tolower(c));
        }
        // "&&" stands for a printed ampersand. Its second half is skipped, or in "Ol && Wasser" it
        // would be taken for the mark of the blank behind it.
        ++i;
    }
    return 0;
}

// Alt and a letter reach one control of a dialog: no two controls of one
// dialog share an access key.
TEST(Resources, NoTwoControlsOfADialogShareAnAccessKey) {
    // The helper is tried on known texts first, since an error in it could let the check of the
    // dialogs pass wrongly.
    EXPECT_EQ(zugriffstaste("Maske &bearbeiten"), 'b');
    EXPECT_EQ(zugriffstaste("&\xD6l && Wasser"), '\xF6');
    EXPECT_EQ(zugriffstaste("Ol && Wasser"), 0);
    // Without any dialog the loops below would check nothing and pass.
    ASSERT_FALSE(platform::resources().dialogs().empty());
    for (const platform::DialogResource& d : platform::resources().dialogs()) {
        std::map<char, std::string> belegt;
        for (const Control& c : d.controls) {
            const char taste = zugriffstaste(c.text);
            // Controls without an access key all give 0. Entered in the map, the second of them
            // would count as a clash.
            if (!taste) continue;
            // emplace keeps the first entry when the key is taken, so platz points to the earlier
            // control and the message can name both texts.
            const auto [platz, neu] = belegt.emplace(taste, c.text);
            EXPECT_TRUE(neu) << d.name << ": \"" << platz->second << "\" and \"" << c.text << "\"";
        }
    }
}

TEST(Resources, AControlLineGivesKindIdTextBoxAndOptions) {
    // The backslashes count twice: \\\" in the C++ source is \" in the resource text, which the
    // reader turns into a plain quote inside the caption.
    const Resources r(
        "# a test\n"
        "dialog d \"Titel \\\"x\\\"\" 100 50   # comment\n"
        "  edit 7 \"\" 1 2 30 12 limit=8 multiline readonly\n"
        "  label - \"Gr\xC3\xB6\xC3\x9F"
        "e:\" 1 20 30 9 right\n"
        "  radio 10 \"a\" 1 1 9 9\n"
        "  radio 11 \"b\" 1 1 9 9\n"
        "  radio 12 \"c\" 1 1 9 9 group\n"
        "  check 13 \"d\" 1 1 9 9\n"
        "  radio 14 \"e\" 1 1 9 9\n"
        "  list 20 \"\" 1 1 9 9 ownerdraw disabled\n"
        "  combo 21 \"\" 1 1 9 9 editable hidden\n"
        "  button 1 \"OK\" 1 1 9 9 default cancel\n"
        "end\n");
    ASSERT_EQ(r.faults(), std::vector<std::string>{});
    const platform::DialogResource* d = r.dialog("d");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->caption, "Titel \"x\"");
    EXPECT_EQ(d->width, 100);
    EXPECT_EQ(d->height, 50);
    ASSERT_EQ(d->controls.size(), 10u);
    const Control& e = d->controls[0];
    EXPECT_EQ(e.kind, Control::edit);
    EXPECT_EQ(e.id, 7);
    EXPECT_EQ((std::array{e.x, e.y, e.width, e.height}), (std::array{1, 2, 30, 12}));
    EXPECT_EQ(e.limit, 8);
    EXPECT_TRUE(e.has(Control::multiline) && e.has(Control::readOnly));
    EXPECT_FALSE(e.has(Control::defaultButton));
    // A "-" in place of the ID is read as -1.
    EXPECT_EQ(d->controls[1].id, -1);
    // The reader converts: C3 B6 and C3 9F in the UTF-8 input become the single bytes F6 and DF.
    EXPECT_EQ(d->controls[1].text,
              "Gr\xF6\xDF"
              "e:")
        << "code page 1252";
    EXPECT_TRUE(d->controls[1].has(Control::right));
    // Radio groups: 10 and 11 together, 12 begins one, 14 after a check box
    // another.
    EXPECT_EQ(d->control(10)->radioGroup, 1);
    EXPECT_EQ(d->control(11)->radioGroup, 1);
    EXPECT_EQ(d->control(12)->radioGroup, 2);
    // 0 means no radio button. The check box also ends the run before it, so 14 opens group 3
    // without the option "group".
    EXPECT_EQ(d->control(13)->radioGroup, 0);
    EXPECT_EQ(d->control(14)->radioGroup, 3);
    EXPECT_TRUE(d->control(20)->has(Control::ownerDraw) && d->control(20)->has(Control::disabled));
    EXPECT_TRUE(d->control(21)->has(Control::editable) && d->control(21)->has(Control::hidden));
    EXPECT_EQ(d->cancelId(), 1);
    EXPECT_EQ(d->control(-1), nullptr) << "controls without ID are not addressed";
}

TEST(Resources, NestedPopupsAndItemStates) {
    // Each "end" closes the innermost open block: first popup B, then A, C and at last the menu
    // itself.
    const Resources r(
        "menu m\n"
        "  popup \"A\"\n"
        "    item 5 \"eins\\tF5\" checked\n"
        "    popup \"B\" grayed\n"
        "      item 6 \"zwei\" grayed\n"
        "    end\n"
        "    separator\n"
        "  end\n"
        "  popup \"C\"\n"
        "  end\n"
        "end\n"
        "accelerators k\n"
        "  Ctrl+X 7\n"
        "end\n");
    ASSERT_EQ(r.faults(), std::vector<std::string>{});
    const auto* m = r.menu("m");
    ASSERT_TRUE(m);
    ASSERT_EQ(m->size(), 2u);
    const MenuItem& a = (*m)[0];
    ASSERT_EQ(a.items.size(), 3u);
    EXPECT_EQ(a.items[0].text, "eins\tF5");
    EXPECT_TRUE(a.items[0].checked);
    EXPECT_EQ(a.items[1].kind, MenuItem::popup);
    EXPECT_TRUE(a.items[1].grayed);
    ASSERT_EQ(a.items[1].items.size(), 1u);
    EXPECT_EQ(a.items[1].items[0].id, 6);
    EXPECT_EQ(a.items[2].kind, MenuItem::separator);
    // A popup without items is accepted and not reported as a fault.
    EXPECT_TRUE((*m)[1].items.empty());
    ASSERT_TRUE(r.accelerators("k"));
    EXPECT_EQ(r.accelerators("k")->at(0).key, "Ctrl+X");
    // Names are looked up by kind: "k" is an accelerator table and is not found as a menu.
    EXPECT_EQ(r.menu("k"), nullptr);
}

TEST(Resources, LinesThatCannotBeReadAreNamedAndLeftOut) {
    const Resources r(
        "dialog d \"D\" 10 10\n"
        "  edit x \"\" 1 1 1 1\n"            // 2: the ID is no number
        "  slider 4 \"\" 1 1 1 1\n"          // 3: no such kind
        "  button 5 \"OK\" 1 1 1\n"          // 4: a size is missing
        "  button 6 \"OK\" 1 1 1 1 blink\n"  // 5: no such option
        "  button 7 \"OK 1 1 1 1\n"          // 6: the quote is not closed
        "  button 8 \"OK\" 1 1 1 1\n"
        "end\n"
        "menu m\n"
        "  item 1 \"a\" bold\n"  // 10
        "  item \"b\"\n"         // 11
        "  popup \"c\"\n"
        "end\n");  // closes only the popup: the menu has no end
    // A fault holds the line number, counted from 1, and the line with its indentation, which
    // explains the three blanks after the colon. The missing end shows only when the text is over,
    // so that entry comes last and has no number.
    EXPECT_EQ(r.faults(), (std::vector<std::string>{
                              "line 2:   edit x \"\" 1 1 1 1",
                              "line 3:   slider 4 \"\" 1 1 1 1",
                              "line 4:   button 5 \"OK\" 1 1 1",
                              "line 5:   button 6 \"OK\" 1 1 1 1 blink",
                              "line 6:   button 7 \"OK 1 1 1 1",
                              "line 10:   item 1 \"a\" bold",
                              "line 11:   item \"b\"",
                              "the last block has no end",
                          }));
    ASSERT_NE(r.dialog("d"), nullptr);
    // A bad line costs just itself: the block stays open after five faults, and button 8 behind
    // them is still read.
    ASSERT_EQ(r.dialog("d")->controls.size(), 1u);
    EXPECT_EQ(r.dialog("d")->controls[0].id, 8);
}

}  // namespace

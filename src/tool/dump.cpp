// The whole plan as JSON. Columns, rows, sheets and text numbers count from
// 1 as the program shows them, mask numbers from 0 as the area presets hold
// them; colour paths are the bytes a card stores (1 + the entry on each level).
#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>

#include "plan/planer.h"
#include "platform/basic/codepage.h"
#include "tool/befehle.h"

namespace {

using json = nlohmann::ordered_json;

// A null pointer becomes JSON null, which keeps a missing text apart from an empty one, written as
// "".
json text(const char* t) {
    return t ? json(codepage::toUtf8(t)) : json(nullptr);
}

json text(const Textblock& t) {
    return t ? text(t.get()) : json(nullptr);
}

// A kind that has no word is written as its plain number, so the value is either a string or a
// number.
json datumsart(int art) {
    if (const char* wort = datumswort(art)) return wort;
    return art;
}

json maxima(const Nutzung& n) {
    return {{"alles", n.maxalles},
            {"blatt", n.maxblatt},
            {"hinter", n.maxhinter},
            {"zeile", n.maxzeile},
            {"spalte", n.maxspalte}};
}

// groesse: "width" or "height", or nullptr for the sheets.
json titel(const Achsentitel& t, const char* groesse, int (*gib)(const Achsentitel&, int)) {
    // Writes the two kinds and the list of titles of one axis. gib is called only when groesse is
    // set, which is why the sheets can pass nullptr for both.
    json j = {{"kind1", datumsart(t.gibtize1())},
              {"kind2", datumsart(t.gibtize2())},
              {"reserved", t.gibreserviert()}};
    json liste = json::array();
    for (int i = 0; i < t.gibanz(); ++i) {
        json s = {{"number", i + 1},
                  {"title", codepage::toUtf8(t.gibtitel(i))},
                  {"title2", codepage::toUtf8(t.gibtitel2(i))},
                  {"description", text(t.gibtext(i))}};
        if (groesse) s[groesse] = gib(t, i);
        liste.push_back(s);
    }
    j["titles"] = liste;
    return j;
}

// The path ends at the first 0 byte or after FZelle::ebenen bytes, so 2, 5, 0 gives [2, 5].
json pfad(const std::uint8_t* bytes) {
    json p = json::array();
    for (int i = 0; i < FZelle::ebenen && bytes[i] != 0; ++i) p.push_back(bytes[i]);
    return p;
}

// The members of a card's object for its marks, in their order: f(name,
// art, schluessel, wert) for each mark the card carries, where wert()
// makes the member's value, and art and schluessel tell which value it is.
template <class F>
void marken(const Planer& p, const karte& k, F f) {
    auto bytes = [](const std::uint8_t* b) {
        std::uint64_t w = 0;
        for (int i = 0; i < FZelle::ebenen; ++i) w |= std::uint64_t{b[i]} << (8 * i);
        return w;
    };
    auto farbmarke = [&](const char* name, int art, const std::uint8_t* b, const FZelle& c) {
        if (b[0] != 0)
            f(name, art, bytes(b), [&] {
                return json{{"path", pfad(b)},
                            {"title", codepage::toUtf8(std::string(c.gibtitel(k)))}};
            });
    };
    auto textmarke = [&](const char* name, int art, int nummer, const ZellText& c) {
        if (nummer != 0)
            f(name, art, static_cast<std::uint16_t>(nummer), [&] {
                return json{{"number", nummer}, {"title", text(c.gibtitel(nummer - 1))}};
            });
    };
    if (k.kartenfarbe != 0)
        f("cardColour", 0, k.kartenfarbe, [&] {
            return json{{"number", k.kartenfarbe},
                        {"title", codepage::toUtf8(std::string(p.kartenfarben.gibtitel(k)))}};
        });
    farbmarke("squareColour", 1, k.viereckfarbe, p.viereckfarben);
    farbmarke("triangleColour", 2, k.dreieckfarbe, p.dreieckfarben);
    textmarke("topText", 3, k.obentext, p.texteoben);
    textmarke("bottomText", 4, k.untentext, p.texteunten);
}
constexpr int markenarten = 5;

json karteJson(const Planer& p, const karte& k) {
    json j;
    marken(p, k, [&](const char* name, int, std::uint64_t, auto wert) { j[name] = wert(); });
    return j;
}

json texte(ZellText& c) {
    json liste = json::array();
    for (int i = 0; i < c.gibanz(); ++i) {
        const Nutzung& n = *c.gibnutzung(i);
        liste.push_back({{"number", i + 1},
                         {"title", text(c.gibtitel(i))},
                         {"description", text(c.gibtext(i))},
                         {"maxima", maxima(n)},
                         {"uses", n.anzalles}});
    }
    return liste;
}

json farben(FZelle& c) {
    json palette = json::array();
    // The lowest byte is red and the third one blue, the reverse of the written order: 0x336699
    // gives "#996633". The buffer holds exactly the seven characters and the closing zero.
    for (std::uint32_t f : c.farben) {
        char rgb[8];
        std::snprintf(rgb, sizeof rgb, "#%02X%02X%02X", f & 0xFF, (f >> 8) & 0xFF,
                      (f >> 16) & 0xFF);
        palette.push_back(rgb);
    }
    json eintraege = json::array();
    // Visits the groups of the colour tree. During a visit the first stufe values of c.pfad lead
    // to the group, and each entry adds its own place counted from 1: with stufe 1, a pfad
    // starting with 3 and i = 4 the path is [3, 5]. At stufe 0 the prefix is an empty array and
    // the path is the place alone.
    c.jedegruppe([&](int stufe, farbe* gruppe) {
        for (int i = 0; i < farbe::gruppengroesse; ++i) {
            const farbe& e = gruppe[i];
            json p = std::vector<int>(c.pfad.begin(), c.pfad.begin() + stufe);
            p.push_back(i + 1);
            eintraege.push_back({{"path", p},
                                 {"title", codepage::toUtf8(std::string(e.gibtitel()))},
                                 {"description", text(e.text)},
                                 {"maxima", maxima(e.nutzung)},
                                 {"uses", e.nutzung.anzalles},
                                 {"subGroup", static_cast<bool>(e.unter)}});
        }
        return true;
    });
    return {{"display", c.anzeige == 1 ? "colours" : "numbers"},
            {"palette", palette},
            {"entries", eintraege}};
}

// JSON text as dump(2) writes it, of a value that stands tiefe levels deep.
class Serialisierer {
public:
    Serialisierer() : schreiber_(nlohmann::detail::output_adapter<char>(text_), ' ') {}
    std::string& text() { return text_; }
    void schreiben(const json& j, int tiefe) {
        schreiber_.dump(j, true, false, 2, static_cast<unsigned>(2 * tiefe));
    }

private:
    std::string text_;
    nlohmann::detail::serializer<json> schreiber_;
};

// Writes the document as dump(2) writes it, but as it goes: each member of
// the plan, and each card of the board, is made and written on its own, so
// that the memory needed does not grow with the cards.
class Ausgabe {
public:
    explicit Ausgabe(std::FILE* ziel) : ziel_(ziel) {}

    // The members of the plan: the opening brace before the first, the
    // closing one behind the last (ende).
    void name(const char* n) {
        text(erstes_ ? "{\n  \"" : ",\n  \"");
        text(n);
        text("\": ");
        erstes_ = false;
    }
    void wert(const json& j) {
        s_.schreiben(j, 1);
        leeren(false);
    }
    // A member's array of elements that stand two levels deep, each given as
    // its text: jedes(f) calls f with each.
    template <class Jedes>
    void liste(Jedes jedes) {
        bool leer = true;
        jedes([&](std::string_view element) {
            text(leer ? "[\n    " : ",\n    ");
            text(element);
            leer = false;
            leeren(false);
        });
        text(leer ? "[]" : "\n  ]");
    }
    void ende() {
        text(erstes_ ? "{}\n" : "\n}\n");
        leeren(true);
    }

private:
    void text(std::string_view t) { s_.text().append(t); }
    void leeren(bool alles) {
        std::string& t = s_.text();
        if (!alles && t.size() < (1 << 16)) return;
        std::fwrite(t.data(), 1, t.size(), ziel_);
        t.clear();
    }

    std::FILE* ziel_;
    Serialisierer s_;
    bool erstes_ = true;
};

// The text of a card of the board as an element of "cards". Its members
// are written here; the value of each mark, which many cards share, is made
// and serialised once.
class Kartentext {
public:
    explicit Kartentext(const Planer& p) : p_(p) {}
    std::string_view operator()(const karte& k, int x, int y, int z) {
        std::string& t = text_;
        t = "{\n      \"column\": " + std::to_string(x + 1) +
            ",\n      \"row\": " + std::to_string(y + 1) +
            ",\n      \"sheet\": " + std::to_string(z + 1);
        marken(p_, k, [&](const char* name, int art, std::uint64_t schluessel, auto wert) {
            auto [stelle, neu] = werte_[art].try_emplace(schluessel);
            if (neu) {
                Serialisierer s;
                s.schreiben(wert(), 3);
                stelle->second = std::move(s.text());
            }
            t += ",\n      \"";
            t += name;
            t += "\": ";
            t += stelle->second;
        });
        t += "\n    }";
        return t;
    }

private:
    const Planer& p_;
    std::string text_;
    std::array<std::unordered_map<std::uint64_t, std::string>, markenarten> werte_;
};

void plan(Ausgabe& aus, Planer& p) {
    const KZelle& t = p.tafel;
    aus.name("size");
    aus.wert({{"columns", t.gibanzx()}, {"rows", t.gibanzy()}, {"sheets", t.gibanzz()}});
    aus.name("columns");
    aus.wert(titel(p.spalten, "width", [](const Achsentitel& s, int i) {
        return static_cast<const TZelleX&>(s).angabebreite(i);
    }));
    aus.name("rows");
    aus.wert(titel(p.zeilen, "height", [](const Achsentitel& s, int i) {
        return static_cast<const TZelleY&>(s).angabehoehe(i);
    }));
    int beginn = 0, turnus = 0;
    p.blaetter.gibwoche().gibgrwe(beginn, turnus);
    json blaetter = titel(p.blaetter, nullptr, nullptr);
    blaetter["year"] = p.blaetter.gibvorgabejahr();
    blaetter["startWeek"] = beginn;
    blaetter["weekStep"] = turnus;
    aus.name("sheets");
    aus.wert(blaetter);

    aus.name("cards");
    Kartentext kartentext(p);
    aus.liste([&](const auto& element) {
        for (int z = 0; z < t.gibanzz(); ++z)
            for (int y = 0; y < t.gibanzy(); ++y)
                for (int x = 0; x < t.gibanzx(); ++x)
                    if (t.kzelleaktiv(x, y, z)) element(kartentext(t.gibkzelle(x, y, z), x, y, z));
    });
    aus.name("topTexts");
    aus.wert(texte(p.texteoben));
    aus.name("bottomTexts");
    aus.wert(texte(p.texteunten));
    aus.name("cardColours");
    aus.wert(farben(p.kartenfarben));
    aus.name("triangleColours");
    aus.wert(farben(p.dreieckfarben));
    aus.name("squareColours");
    aus.wert(farben(p.viereckfarben));

    json masken = json::array();
    for (int i = 0; i < p.maskenkatalog.gibanz(); ++i)
        masken.push_back({{"number", i},
                          {"title", text(p.maskenkatalog.gibtiteldipos(i))},
                          {"text", text(p.maskenkatalog.gibtextdipos(i))}});
    json bereiche = json::array();
    for (int i = 0; i < ZellMask::bereichsanzahl; ++i)
        bereiche.push_back(p.maskenkatalog.gibpos(i));
    aus.name("masks");
    aus.wert({{"bereichsmasken", bereiche}, {"entries", masken}});

    const ABZelle& a = p.ablage;
    aus.name("tray");
    json ablage = {{"places", a.gibanzrei()}, {"automaticRemoval", a.gibauto() == 1}};
    ablage["cards"] = json::array();
    for (int i = 0; i <= a.gibletztepos(); ++i) ablage["cards"].push_back(karteJson(p, a.platz(i)));
    aus.wert(ablage);
    aus.ende();
}

}  // namespace

int dump(const Argumente& a) {
    if (a.size() != 1) {
        std::fputs("usage: kw36-tool dump FILE\n", stderr);
        return 2;
    }
    Planer p;
    if (!planladen(p, a[0])) return 1;
    Ausgabe aus(stdout);
    plan(aus, p);
    return 0;
}

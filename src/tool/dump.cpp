// The whole plan as JSON. Columns, rows, sheets and text numbers count from
// 1 as the program shows them, mask numbers from 0 as the area presets hold
// them; colour paths are the bytes a card stores (1 + the entry on each level).
#include <cstdio>
#include <nlohmann/json.hpp>

#include "plan/planer.h"
#include "platform/basic/codepage.h"
#include "tool/befehle.h"

namespace {

using json = nlohmann::ordered_json;

json text(const char* t) {
    return t ? json(codepage::toUtf8(t)) : json(nullptr);
}

json text(const Textblock& t) {
    return t ? text(t.get()) : json(nullptr);
}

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

json pfad(const std::uint8_t* bytes) {
    json p = json::array();
    for (int i = 0; i < FZelle::ebenen && bytes[i] != 0; ++i) p.push_back(bytes[i]);
    return p;
}

json karteJson(const Planer& p, const karte& k) {
    json j;
    auto textmarke = [&](const char* name, int nummer, const ZellText& c) {
        if (nummer != 0) j[name] = {{"number", nummer}, {"title", text(c.gibtitel(nummer - 1))}};
    };
    auto farbmarke = [&](const char* name, const std::uint8_t* bytes, const FZelle& c) {
        if (bytes[0] != 0)
            j[name] = {{"path", pfad(bytes)},
                       {"title", codepage::toUtf8(std::string(c.gibtitel(k)))}};
    };
    if (k.kartenfarbe != 0)
        j["cardColour"] = {{"number", k.kartenfarbe},
                           {"title", codepage::toUtf8(std::string(p.kartenfarben.gibtitel(k)))}};
    farbmarke("squareColour", k.viereckfarbe, p.viereckfarben);
    farbmarke("triangleColour", k.dreieckfarbe, p.dreieckfarben);
    textmarke("topText", k.obentext, p.texteoben);
    textmarke("bottomText", k.untentext, p.texteunten);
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
    for (std::uint32_t f : c.farben) {
        char rgb[8];
        std::snprintf(rgb, sizeof rgb, "#%02X%02X%02X", f & 0xFF, (f >> 8) & 0xFF,
                      (f >> 16) & 0xFF);
        palette.push_back(rgb);
    }
    json eintraege = json::array();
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

json plan(Planer& p) {
    const KZelle& t = p.tafel;
    int beginn = 0, turnus = 0;
    p.blaetter.gibwoche().gibgrwe(beginn, turnus);
    json blaetter = titel(p.blaetter, nullptr, nullptr);
    blaetter["year"] = p.blaetter.gibvorgabejahr();
    blaetter["startWeek"] = beginn;
    blaetter["weekStep"] = turnus;

    json karten = json::array();
    for (int z = 0; z < t.gibanzz(); ++z)
        for (int y = 0; y < t.gibanzy(); ++y)
            for (int x = 0; x < t.gibanzx(); ++x)
                if (t.kzelleaktiv(x, y, z)) {
                    json k = {{"column", x + 1}, {"row", y + 1}, {"sheet", z + 1}};
                    k.update(karteJson(p, t.gibkzelle(x, y, z)));
                    karten.push_back(k);
                }

    json masken = json::array();
    for (int i = 0; i < p.maskenkatalog.gibanz(); ++i)
        masken.push_back({{"number", i},
                          {"title", text(p.maskenkatalog.gibtiteldipos(i))},
                          {"text", text(p.maskenkatalog.gibtextdipos(i))}});
    json bereiche = json::array();
    for (int i = 0; i < ZellMask::bereichsanzahl; ++i)
        bereiche.push_back(p.maskenkatalog.gibpos(i));

    const ABZelle& a = p.ablage;
    json abgelegt = json::array();
    for (int i = 0; i <= a.gibletztepos(); ++i) abgelegt.push_back(karteJson(p, a.platz(i)));

    return {
        {"size", {{"columns", t.gibanzx()}, {"rows", t.gibanzy()}, {"sheets", t.gibanzz()}}},
        {"columns", titel(p.spalten, "width",
                          [](const Achsentitel& s, int i) {
                              return static_cast<const TZelleX&>(s).angabebreite(i);
                          })},
        {"rows", titel(p.zeilen, "height",
                       [](const Achsentitel& s, int i) {
                           return static_cast<const TZelleY&>(s).angabehoehe(i);
                       })},
        {"sheets", blaetter},
        {"cards", karten},
        {"topTexts", texte(p.texteoben)},
        {"bottomTexts", texte(p.texteunten)},
        {"cardColours", farben(p.kartenfarben)},
        {"triangleColours", farben(p.dreieckfarben)},
        {"squareColours", farben(p.viereckfarben)},
        {"masks", {{"bereichsmasken", bereiche}, {"entries", masken}}},
        {"tray",
         {{"places", a.gibanzrei()}, {"automaticRemoval", a.gibauto() == 1}, {"cards", abgelegt}}}};
}

}  // namespace

int dump(const Argumente& a) {
    if (a.size() != 1) {
        std::fputs("usage: kw36-tool dump FILE\n", stderr);
        return 2;
    }
    Planer p;
    if (!planladen(p, a[0])) return 1;
    std::puts(plan(p).dump(2).c_str());
    return 0;
}

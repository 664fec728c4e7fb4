/*
 * Reads and writes plans as a run of tagged sections, and guards the plan's file with a lock and a
 * remembered file state. Loading opens the file, settles the lock in sperrenehmen, and lets
 * planlesen and ladenteil pick a reader for each tag from the table abschnitte; path, lock and
 * file state are taken over only after that succeeds. Both ways of saving end in speichernnach,
 * which looks for obstacles before it writes. A change of size uses the same readers:
 * planerumbauen writes the part to keep to a temporary file, and planerladen reads it back with an
 * increase per axis. Loading and saving share dateizustand, so it must be released before it is
 * filled again.
 */
#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "format/datei.h"
#include "plan/planer.h"
#include "plan/schritt.h"
#include "platform/basic/codepage.h"
#include "platform/cursors.h"
#include "platform/dateiwahl.h"
#include "platform/files.h"
#include "platform/messages.h"

namespace {

// The sum of the sections of a whole plan; the tray adds nothing.
constexpr int ganzerplan = 1023;
// The tray of a file that has none.
constexpr int ablageohnedatei = 20;

// What the change of the plan size adds behind the records and cards read.
struct Zuwachs {
    // All zero, as ladenteil and abschnittlesen pass it with {}, means the size stored in the
    // file.
    int dx = 0, dy = 0, dz = 0;
};

// A section the readers know: what it adds to the sum, whether the change of
// the plan size writes it (raster), and how it is read. Each reader first
// releases what the section replaces.
struct Abschnitt {
    std::string_view tag;
    // A power of two of its own for each kind of section, so that ladenteil can use the sum as a
    // set of bits; 0 for the tray, which may be absent.
    int summand;
    bool raster;
    // Non-zero when the section was read; a 0 makes the callers stop reading.
    int (*lesen)(Planer& p, Leser& d, Zuwachs z);
};

// The ten summands 1, 2, 4 up to 512 add up to ganzerplan, 1023. The old and the new form of a
// section share one summand, so a file may hold either but not both: after blaetter has set bit 4,
// blaetteralt is refused. A new kind of section needs an unused bit and a larger ganzerplan, or 0
// if files may lack it.
const Abschnitt abschnitte[] = {
    {abschnitt::spalten, 1, true,
     [](Planer& p, Leser& d, Zuwachs z) {
         p.spalten.null();
         return p.spalten.tala(d, z.dx);
     }},
    {abschnitt::zeilen, 2, true,
     [](Planer& p, Leser& d, Zuwachs z) {
         p.zeilen.null();
         return p.zeilen.tala(d, z.dy);
     }},
    {abschnitt::blaetter, 4, true,
     [](Planer& p, Leser& d, Zuwachs z) {
         p.blaetter.null();
         return p.blaetter.tala(d, z.dz);
     }},
    {abschnitt::blaetteralt, 4, true,
     [](Planer& p, Leser& d, Zuwachs z) {
         p.blaetter.null();
         return p.blaetter.talaalt(d, z.dz);
     }},
    {abschnitt::tafel, 8, true,
     [](Planer& p, Leser& d, Zuwachs z) {
         p.tafel.null();
         return p.tafel.tafla(d, z.dx, z.dy, z.dz);
     }},
    {abschnitt::texteoben, 16, false,
     [](Planer& p, Leser& d, Zuwachs) {
         p.texteoben.null();
         return p.texteoben.ktla(d);
     }},
    {abschnitt::texteobenalt, 16, false,
     [](Planer& p, Leser& d, Zuwachs) {
         p.texteoben.null();
         return p.texteoben.ktlaalt(d);
     }},
    {abschnitt::texteunten, 32, false,
     [](Planer& p, Leser& d, Zuwachs) {
         p.texteunten.null();
         return p.texteunten.ktla(d);
     }},
    {abschnitt::texteuntenalt, 32, false,
     [](Planer& p, Leser& d, Zuwachs) {
         p.texteunten.null();
         return p.texteunten.ktlaalt(d);
     }},
    {abschnitt::kartenfarben, 64, false,
     [](Planer& p, Leser& d, Zuwachs) {
         p.kartenfarben.null();
         return p.kartenfarben.kfla(d);
     }},
    {abschnitt::kartenfarbenalt, 64, false,
     [](Planer& p, Leser& d, Zuwachs) {
         p.kartenfarben.null();
         return p.kartenfarben.kflaalt(d);
     }},
    {abschnitt::dreieckfarben, 128, false,
     [](Planer& p, Leser& d, Zuwachs) {
         p.dreieckfarben.null();
         return p.dreieckfarben.kfla(d);
     }},
    {abschnitt::dreieckfarbenalt, 128, false,
     [](Planer& p, Leser& d, Zuwachs) {
         p.dreieckfarben.null();
         return p.dreieckfarben.kflaalt(d);
     }},
    {abschnitt::viereckfarben, 256, false,
     [](Planer& p, Leser& d, Zuwachs) {
         p.viereckfarben.null();
         return p.viereckfarben.kfla(d);
     }},
    {abschnitt::viereckfarbenalt, 256, false,
     [](Planer& p, Leser& d, Zuwachs) {
         p.viereckfarben.null();
         return p.viereckfarben.kflaalt(d);
     }},
    {abschnitt::masken, 512, false,
     [](Planer& p, Leser& d, Zuwachs) {
         p.maskenkatalog.null();
         return p.maskenkatalog.masla(d);
     }},
    {abschnitt::ablage, 0, false,
     [](Planer& p, Leser& d, Zuwachs) {
         p.ablage.null();
         return p.ablage.abla(d);
     }},
};

// Gives an entry of the static table, or nullptr for an unknown tag. The end tag has no entry, so
// callers that expect it must test for it first.
const Abschnitt* finde(std::string_view tag) {
    for (const Abschnitt& a : abschnitte)
        if (a.tag == tag) return &a;
    return nullptr;
}

// ladenteil returns the result of melden as its own; planerladen ignores it and leaves its loop
// with gelesen still 0.
bool unbekannt(Leser& datei) {
    return datei.melden("Dateityp oder Dateiabschnitt nicht bekannt!", "Datei typenfehler");
}

// The title lists must have one record per column, row and sheet of the board.
bool stimmig(const Planer& p, Leser& d) {
    // The board must be complete before its sizes are compared. The first list that differs is the
    // one reported: a board of 53 columns with 52 column titles ends in the error for spalten, and
    // rows and sheets are not looked at.
    const KZelle& t = p.tafel;
    if (t.gibspeicherstand() != KZelle::komplett) return d.fehler(abschnitt::tafel);
    if (p.spalten.gibanz() != t.gibanzx()) return d.fehler(abschnitt::spalten);
    if (p.zeilen.gibanz() != t.gibanzy()) return d.fehler(abschnitt::zeilen);
    if (p.blaetter.gibanz() != t.gibanzz()) return d.fehler(abschnitt::blaetter);
    return true;
}

// The titles and cards of the first nx columns, ny rows and nz sheets.
void rastersp(const Planer& p, Schreiber& d, int nx, int ny, int nz) {
    p.titelsp(d, nx, ny, nz);
    p.tafel.tafsp(d, nx, ny, nz);
}

// The lock of the plan file pfad for the plan p, which may hold it already.
// Nothing when the user does not open the plan; else the lock, none when
// the plan is opened only for reading, which hinweis then says when the
// user did not choose it.
std::optional<Sperre> sperrenehmen(Planer& p, Rueckfrage& frage, const std::string& pfad,
                                   Ergebnis& hinweis) {
    // An empty lock counts as success here; laden does not take it for read-only, because it looks
    // at sperren as well.
    if (!p.dateizustand.sperren) return Sperre();
    // The lock is moved out of the plan, so that the dateifreigeben that follows in laden does not
    // remove it while the same file is loaded again.
    if (p.dateizustand.sperre.datei() == sperrdatei(pfad)) return std::move(p.dateizustand.sperre);
    Sperre sperre;
    Sperrinhaber inhaber;
    Sperrlage lage = sperre.nehmen(pfad, inhaber);
    // Yes gives an empty lock, from which laden concludes that the plan is open only for reading.
    // Any other answer gives nullopt, and laden stops before it has touched the plan held.
    if (lage == Sperrlage::fremd)
        return frage.frage(sperrfrage(inhaber), "Plan \366ffnen", platform::Buttons::yesNo) ==
                       platform::Answer::yes
                   ? std::optional<Sperre>(Sperre())
                   : std::nullopt;
    if (lage == Sperrlage::fraglich) {
        switch (frage.frage(sperrwarnung(inhaber), "Plan \366ffnen",
                            platform::Buttons::editReadOnlyCancel)) {
            case platform::Answer::yes:
                // Taking over can fail too: lage then is not genommen, and the code below falls
                // back to reading only, with the notice.
                lage = sperre.uebernehmen();
                break;
            case platform::Answer::no:
                // Returns without the notice, since the user chose reading only.
                return Sperre();
            default:
                return std::nullopt;
        }
    }
    if (lage == Sperrlage::genommen) return sperre;
    hinweis.dazu(
        "Im Ordner des Plans kann keine Sperrdatei angelegt werden.\n"
        "Der Plan wird nur zum Lesen ge\366ffnet.",
        "Plan \366ffnen");
    return Sperre();
}

}  // namespace

std::vector<platform::FileFilter> plandateifilter() {
    constexpr std::string_view text = "Plandatei (*.pla)|*.pla|Teilplandatei(*.tpl)|*.tpl|";
    std::vector<platform::FileFilter> filter;
    std::vector<std::string_view> teile;
    // Each part ends with the separator, the last character of text, so the last part is found
    // like the others. The four parts make two filters, the first being "Plandatei (*.pla)" with
    // "*.pla".
    for (std::size_t a = 0, e; (e = text.find(text.back(), a)) != std::string_view::npos; a = e + 1)
        teile.push_back(text.substr(a, e - a));
    for (std::size_t i = 0; i + 1 < teile.size(); i += 2)
        filter.push_back({std::string(teile[i]), std::string(teile[i + 1])});
    return filter;
}

Ergebnis Planer::laden(Rueckfrage& frage, const std::string& pfad, const std::string& name) {
    std::unique_ptr<platform::InputFile> geoeffnet = platform::files().open(pfad);
    if (!geoeffnet) return Ergebnis::abgelehnt(oeffnenfehler(pfad));
    // Taken before the content is read, so that a write by another program during the load does
    // not pass for the state that was read.
    const std::optional<platform::FileStamp> marke = platform::files().stamp(pfad);
    Ergebnis e;
    // Must come before dateifreigeben: if the user declines, the plan held keeps its lock, its
    // file state and its content.
    std::optional<Sperre> sperre = sperrenehmen(*this, frage, pfad, e);
    if (!sperre) return Ergebnis::abgebrochen();
    // The plan held so far is replaced from here on, loaded or not.
    dateifreigeben();
    platform::WaitCursor warten;
    // The bytes pass through the Pruefleser on their way to d, so its sum is known after planlesen
    // without a second reading.
    Pruefleser datei(std::move(geoeffnet));
    Leser d(datei);
    // Adds the outcome to e, which may already carry the notice that no lock file could be made;
    // that notice thus reaches the user after a good load too.
    if (!e.dazu(planlesen(d))) {
        // The lock is still in the local variable, even when it came from the plan itself, so it
        // has to be given up here.
        sperre->freigeben();
        meldeneu();
        return e;
    }
    planpfad = pfad;
    planname = name;
    // Derived from the lock: read-only when locks are in use and none is held. With sperren false
    // it stays false.
    dateizustand.nurlesen = dateizustand.sperren && !sperre->gehalten();
    dateizustand.sperre = std::move(*sperre);
    // Without a stamp the state stays empty, as dateifreigeben left it, and a later save then
    // skips the question about outside changes.
    if (marke) dateizustand.stand = Dateistand{*marke, datei.summe()};
    stand.altdatei = 1;
    verlauf.gespeichert();
    Zaehlersetzen();
    meldedatei();
    return e;
}

Ergebnis Planer::planlesen(Leser& d) {
    int summe = 0, ablagegelesen = 0;
    const int ganz = ladenteil(d, summe, ablagegelesen);
    Ergebnis e;
    e.dazu(d.meldungen());
    // A tray of no places holds no card and could take none: the file is
    // read as one without a tray.
    if (!ablagegelesen || ablage.gibanzrei() == 0) {
        // Done even when the load failed, so that the tray has places in either case.
        ablage.null();
        ablage.neu(ablageohnedatei);
        ablage.grund();
    }
    // Has to follow the reading and precede the flags: it sets both to 0, ends the history and
    // tells the observers to drop what they held, but releases no records. After a failed load the
    // flags simply stay 0.
    init();
    if (!ganz) {
        e.art = Ergebnis::Art::abgelehnt;
        return e;
    }
    angelegt = kenangelegt = 1;
    return e;
}

Ergebnis Planer::speichernals(Rueckfrage& frage, const std::string& pfad, const std::string& name) {
    // Another file: its lock first, so that no program has it open.
    Sperre sperre;
    Sperrinhaber inhaber;
    const Sperrlage lage = sperre.nehmen(pfad, inhaber);
    if (lage == Sperrlage::fremd || lage == Sperrlage::fraglich)
        return Ergebnis::abgelehnt(sperrtext(inhaber), "Speichern unter");
    std::optional<Dateistand> neu;
    // The new state goes into a local variable first, so a failed save leaves the plan's own lock,
    // path and file state alone.
    Ergebnis e = speichernnach(frage, pfad, &neu);
    if (!e) {
        sperre.freigeben();
        return e;
    }
    // Lets go of the old file only now that the new one is written. It also clears nurlesen and
    // stand, so the new lock and state must be assigned after it.
    dateifreigeben();
    dateizustand.sperre = std::move(sperre);
    dateizustand.stand = std::move(neu);
    planpfad = pfad;
    planname = name;
    meldedatei();
    return e;
}

Ergebnis Planer::allesspeichern(Rueckfrage& frage, const std::string& pfad) {
    const bool eigene = !planpfad.empty() && pfad == planpfad;
    // Only a save to the plan's own path renews the remembered state; a copy written elsewhere
    // passes nullptr and gets no checksum.
    return speichernnach(frage, pfad, eigene ? &dateizustand.stand : nullptr);
}

Ergebnis Planer::speichernnach(Rueckfrage& frage, const std::string& pfad,
                               std::optional<Dateistand>* neu) {
    const bool eigene = !planpfad.empty() && pfad == planpfad;
    if (eigene && dateizustand.nurlesen)
        return Ergebnis::abgelehnt(
            "Der Plan ist nur zum Lesen ge\366ffnet und wird nicht unter "
            "seinem Namen gespeichert.\nSpeichern Sie ihn mit \"Speichern "
            "unter\" unter einem anderen Namen.",
            "Speichern");
    // Compares with the state remembered at the last load or save, so this must run before *neu is
    // overwritten, which may be the same object.
    if (eigene && dateizustand.stand && ::geaendert(*dateizustand.stand, pfad)) {
        switch (
            frage.frage("Die Datei wurde inzwischen von einem anderen Programm ge\xE4ndert. "
                        "Trotzdem \374berschreiben?\n\xBBNeu laden\xAB \xF6"
                        "ffnet die Datei, wie sie jetzt ist; Ihre \xC4nderungen seit dem "
                        "letzten Speichern gehen dabei verloren.",
                        "Speichern", platform::Buttons::yesReloadNo)) {
            case platform::Answer::yes:
                break;
            case platform::Answer::reload:
                // The outcome is never a success, so the caller does not take the reload for a
                // save.
                return neuladen(frage);
            default:
                return Ergebnis::abgebrochen();
        }
    }
    // The file's checksum is that of the bytes written: it is not read again.
    std::uint64_t summe = 0;
    Ergebnis e = dateispeichern(pfad, [&](Schreiber& d) {
        // Summing is switched on before the first section is written, so that the sum covers the
        // whole file.
        if (neu) d.summieren();
        plansp(d);
        summe = d.pruefsumme();
    });
    // Returns before the file state, altdatei and the history are touched: after a failed write
    // the plan still counts as changed.
    if (!e) return e;
    if (neu) {
        const std::optional<platform::FileStamp> marke = platform::files().stamp(pfad);
        *neu = marke ? std::optional(Dateistand{*marke, summe}) : std::nullopt;
    }
    stand.altdatei = 1;
    verlauf.gespeichert();
    return e;
}

Ergebnis Planer::neuladen(Rueckfrage& frage) {
    // The file is tried first: one that does not load must not take the
    // plan with it.
    Planer probe;
    // The trial plan takes no lock, so it does not collide with the one this plan holds on the
    // same file and asks the user nothing.
    probe.dateizustand.sperren = false;
    Ergebnis versuch = probe.laden(frage, planpfad, planname);
    if (!versuch) {
        Ergebnis e = Ergebnis::abgelehnt(
            "Die Datei l\xE4sst sich nicht laden; der Plan bleibt, wie er ist.", "Speichern");
        return e.dazu(versuch.meldungen);
    }
    // Copies, because laden takes references and assigns planpfad and planname while it runs.
    const std::string pfad = planpfad, name = planname;
    Ergebnis e = laden(frage, pfad, name);
    if (e) e.art = Ergebnis::Art::abgebrochen;  // nothing was saved
    return e;
}

void Planer::plansp(Schreiber& d) {
    rastersp(*this, d, tafel.gibanzx(), tafel.gibanzy(), tafel.gibanzz());
    katalogsp(d);
}

void Planer::titelsp(Schreiber& d, int nx, int ny, int nz) const {
    spalten.tasp(d, 0, nx);
    zeilen.tasp(d, 0, ny);
    blaetter.tasp(d, 0, nz);
}

void Planer::katalogsp(Schreiber& d) {
    texteoben.ktsp(d);
    texteunten.ktsp(d);
    kartenfarben.kfsp(d);
    dreieckfarben.kfsp(d);
    viereckfarben.kfsp(d);
    maskenkatalog.massp(d);
    ablage.absp(d);
    // Must stay last: ladenteil accepts the sections in any order but stops at the end tag.
    endsp(d);
}

// planpfad and planname stay as they are; AnlegenSpeicher clears them itself after this call.
void Planer::dateifreigeben() {
    dateizustand.sperre.freigeben();
    dateizustand.nurlesen = false;
    dateizustand.stand.reset();
}

void Planer::endsp(Schreiber& datei) const {
    datei.tag(abschnitt::ende);
}

// Returns 1 only at the end tag, with all ten bits set and the titles matching the board; input
// that stops before that tag gives 0. What was read until a failure stays in the plan, and
// planlesen marks it as no plan.
int Planer::ladenteil(Leser& datei, int& summe, int& ablagegelesen) {
    std::string_view tag;
    while (datei.tag(tag)) {
        if (tag == abschnitt::ende) return summe == ganzerplan && stimmig(*this, datei) ? 1 : 0;
        const Abschnitt* a = finde(tag);
        // The tray, with summand 0, passes this test each time.
        if (!a) return unbekannt(datei);
        // A section read twice could make up the sum of one that is missing.
        if (summe & a->summand) return 0;
        if (!a->lesen(*this, datei, {})) return 0;
        summe += a->summand;
        if (a->tag == abschnitt::ablage) ablagegelesen = 1;
    }
    return 0;
}

int Planer::abschnittlesen(Leser& datei) {
    std::string_view tag;
    if (!datei.tag(tag)) return 0;
    const Abschnitt* a = finde(tag);
    // Neither repetition nor agreement with the board is checked here; the end tag gives 0, like
    // an unknown one.
    return a && a->lesen(*this, datei, {}) ? 1 : 0;
}

Ergebnis Planer::planerspeichern(const std::string& pfad, int nx, int ny, int nz) {
    // A size beyond the board is cut to it: 15 columns asked of a board of 10 write 10.
    nx = std::clamp(nx, 0, tafel.gibanzx());
    ny = std::clamp(ny, 0, tafel.gibanzy());
    nz = std::clamp(nz, 0, tafel.gibanzz());
    return dateispeichern(pfad, [&](Schreiber& d) {
        rastersp(*this, d, nx, ny, nz);
        endsp(d);
    });
}

Ergebnis Planer::planerladen(const std::string& pfad, int dx, int dy, int dz) {
    const std::unique_ptr<platform::InputFile> datei = platform::files().open(pfad);
    if (!datei) return Ergebnis::abgelehnt(oeffnenfehler(pfad));
    Leser d(*datei);
    int gelesen = 0;
    std::string_view tag;
    while (d.tag(tag)) {
        if (tag == abschnitt::ende) {
            // The titles and the board have each grown by their increase by now, so this compares
            // the new sizes.
            gelesen = stimmig(*this, d);
            break;
        }
        const Abschnitt* a = finde(tag);
        // Only titles and board may occur here. A catalogue section would replace marks that stay
        // in memory during the change.
        if (!a || !a->raster) {
            unbekannt(d);
            break;
        }
        if (!a->lesen(*this, d, {dx, dy, dz})) break;
    }
    Ergebnis e;
    e.dazu(d.meldungen());
    if (!gelesen) {
        // Titles or board may be gone by now: without the whole file there is
        // no plan.
        init();
        meldeneu();
        e.art = Ergebnis::Art::abgelehnt;
        return e;
    }
    angelegt = kenangelegt = 1;
    umgebaut();
    return e;
}

Ergebnis Planer::planerumbauen(Rueckfrage& frage, int x, int y, int z) {
    int altx = 0, alty = 0, altz = 0;
    if (!AbfrageVorgaben(altx, alty, altz) || x < 1 || y < 1 || z < 1)
        return Ergebnis::abgebrochen();
    // The part to keep is the smaller size on each axis, and the increase is what the new size has
    // beyond it. From 10 to 20 columns, 10 are kept and 10 added; from 10 to 6, 6 are kept and 0
    // added.
    const int bx = std::min(altx, x), by = std::min(alty, y), bz = std::min(altz, z);
    // A shared plan's size changes go to the other planners as a new version
    // of the whole plan (the shell writes it), which ends every planner's
    // history.
    std::optional<Aufzeichnung> schritt;
    if (mitplaner) {
        verlauf.leeren();
    } else {
        schritt.emplace(*this,
                        "Planer Gr\xF6\xDF"
                        "e \xE4ndern");
        // Has to come before the file is read back, because the readers release the old titles and
        // board. Up to the answer nothing of them has changed, so cancelling leaves the plan as it
        // is.
        if (!schritt->groesse(x, y, z)) {
            if (frage.frage("Diese Gr\xF6\xDF"
                            "en\xE4nderung l\xE4sst sich nicht r\xFC"
                            "ckg\xE4ngig machen: was sie entfernt, braucht mehr Speicher, als "
                            "der Verlauf hat. Mit OK endet der Verlauf, und Sie k\xF6nnen auch "
                            "die Schritte davor nicht mehr zur\xFC"
                            "cknehmen.",
                            "Planer \xC4nderung",
                            platform::Buttons::okCancel) != platform::Answer::ok)
                return Ergebnis::abgebrochen();
            verlauf.leeren();
        }
    }
    platform::WaitCursor warten;
    const std::string temp = platform::files().temporary("pla");
    if (temp.empty())
        return Ergebnis::abgelehnt("Keine tempor\xE4re Datei m\xF6glich!", "DATEI OPENFEHLER");
    Ergebnis e = planerspeichern(temp, bx, by, bz);
    if (e) {
        Ergebnis neu = planerladen(temp, x - bx, y - by, z - bz);
        // If the enlarged plan cannot be read, the same file is read without increase, which
        // brings back the kept part. The history has ended by then through init.
        if (!neu) neu.dazu(planerladen(temp, 0, 0, 0));
        e = std::move(neu);
        // Called whether or not the reading succeeded, since the plan in memory has been replaced
        // either way. A failed write skips it, as the plan is untouched then.
        geaendert();
    }
    platform::files().remove(temp);
    return e;
}

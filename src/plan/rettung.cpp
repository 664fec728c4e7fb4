#include "plan/rettung.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

#include "format/datei.h"
#include "plan/dateistand.h"
#include "plan/planer.h"
#include "plan/sperre.h"
#include "plan/textfeld.h"
#include "platform/basic/basic.h"
#include "platform/basic/codepage.h"
#include "platform/clock.h"
#include "platform/dateiwahl.h"

namespace rettung {
namespace {

namespace fs = std::filesystem;

// The text file beside a copy is a few lines; anything longer is none.
constexpr std::size_t infohoechstens = 8192;
constexpr std::string_view plantyp = ".pla", infotyp = ".txt";

// The FNV-1a sum (64 bits) of the plan's path, as 16 hex digits: the name of
// its copy, as earlier versions named it, so that their copies are found.
std::string hash(std::string_view text) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char b : text) h = (h ^ b) * 1099511628211ull;
    char name[17];
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(h));
    return name;
}

// The name of a copy: the hash of its plan's path and the id of the program
// that keeps it, so that two programs on one plan keep a copy each.
std::string kopiename(const std::string& pfad, long pid) {
    return hash(pfad) + "-" + std::to_string(pid);
}

// Recognises such a name: 16 lower-case hex digits, a hyphen and one to nine decimal digits, so 18
// to 26 characters. The length is tested first, which keeps s[h] within the text.
bool kopiename(std::string_view s) {
    constexpr std::size_t h = 16;
    auto hex = [](unsigned char c) { return std::isdigit(c) || (c >= 'a' && c <= 'f'); };
    auto ziffer = [](unsigned char c) { return std::isdigit(c); };
    return s.size() > h + 1 && s.size() <= h + 1 + 9 && s[h] == '-' &&
           std::all_of(s.begin(), s.begin() + h, hex) &&
           std::all_of(s.begin() + h + 1, s.end(), ziffer);
}

std::string info(const std::string& original, long pid, const std::tm& t,
                 const std::optional<Dateistand>& stand) {
    std::string text = "pfad=" + original + "\npid=" + std::to_string(pid) +
                       "\nzeit=" + platform::dateAndTime(t) + "\n";
    if (stand)
        text += "stand=" + std::to_string(stand->marke.size) + " " +
                std::to_string(stand->marke.modified) + " " + std::to_string(stand->pruefsumme) +
                "\n";
    return text;
}

// "SIZE MODIFIED SUM" as info writes it: three decimal numbers, the time
// may be negative.
std::optional<Dateistand> standlesen(std::string_view text) {
    Dateistand stand;
    const char* a = text.data();
    const char* e = text.data() + text.size();
    auto zahl = [&](auto& wert, bool letzte) {
        const auto [ende, fehler] = std::from_chars(a, e, wert);
        if (fehler != std::errc() || ende == a) return false;
        a = ende;
        if (letzte) return a == e;
        if (a == e || *a != ' ') return false;
        ++a;
        return true;
    };
    if (!zahl(stand.marke.size, false) || !zahl(stand.marke.modified, false) ||
        !zahl(stand.pruefsumme, true))
        return std::nullopt;
    return stand;
}

// The fields of a text file beside a copy; nothing when one is missing, given
// twice or not well formed.
std::optional<Kopie> lesen(platform::Files& files, const fs::path& plan, const fs::path& info) {
    const std::optional<std::string> inhalt = textlesen(files, info.string(), infohoechstens);
    if (!inhalt) return std::nullopt;
    const std::string& text = *inhalt;
    Kopie k{plan, info, "", 0, "", std::nullopt};
    int gelesen = 0;  // bit 0 pfad, 1 pid, 2 zeit, 3 stand (which may be missing)
    for (std::size_t a = 0, e; (e = text.find('\n', a)) != std::string::npos; a = e + 1) {
        const std::string_view zeile = std::string_view(text).substr(a, e - a);
        const std::size_t gleich = zeile.find('=');
        if (gleich == std::string_view::npos) return std::nullopt;
        const std::string_view key = zeile.substr(0, gleich), wert = zeile.substr(gleich + 1);
        const bool steuer = std::any_of(wert.begin(), wert.end(),
                                        [](unsigned char c) { return c < 0x20 || c == 0x7F; });
        int bit = 0;
        if (key == "pfad" && !steuer && (wert.empty() || wert.front() == '/')) {
            k.original = wert;
            bit = 1;
        } else if (key == "pid") {
            const std::optional<long> pid = zahlfeld(wert, 1, hoechsterprozess);
            k.pid = pid.value_or(0);
            bit = pid ? 2 : 0;
        } else if (key == "zeit" && zeitfeld(wert)) {
            k.zeit = wert;
            bit = 4;
        } else if (key == "stand" && (k.stand = standlesen(wert))) {
            bit = 8;
        }
        if (!bit || gelesen & bit) return std::nullopt;
        gelesen |= bit;
    }
    if ((gelesen & 7) != 7) return std::nullopt;
    return k;
}

// Whether a program runs under pid. This program's own id is that of a
// program gone before it started.
bool laeuft(platform::Files& files, long pid) {
    return pid != ::getpid() && files.processAlive(pid);
}

}  // namespace

fs::path ordner() {
    return programmordner("XDG_STATE_HOME", ".local/state");
}

Schnappschuss::Schnappschuss(Planer& plan)
    : nx_(plan.tafel.gibanzx()), ny_(plan.tafel.gibanzy()), nz_(plan.tafel.gibanzz()) {
    Schreiber vorn, hinten;
    plan.titelsp(vorn, nx_, ny_, nz_);
    plan.katalogsp(hinten);
    vorn_ = vorn.bytes();
    hinten_ = hinten.bytes();
    const std::size_t zeile = static_cast<std::size_t>(nx_);
    karten_ = std::make_unique_for_overwrite<karte[]>(zeile * ny_ * nz_);
    // Rows lie one after another, sheet by sheet, which schreiben counts on: with 10 columns and 5
    // rows, row 2 of sheet 1 is row 7 and begins at card 70.
    karte* ziel = karten_.get();
    for (int z = 0; z < nz_; ++z)
        for (int y = 0; y < ny_; ++y, ziel += zeile)
            std::memcpy(ziel, &plan.tafel.gibkzelle(0, y, z), zeile * sizeof(karte));
}

bool Schnappschuss::schreiben(platform::Files& files, const std::string& pfad) const {
    const auto datei = files.create(pfad);
    if (!datei) return false;
    Schreiber d(*datei);
    std::copy(vorn_.begin(), vorn_.end(), d.platz(vorn_.size()));
    KZelle::kopfsp(d, nx_, ny_, nz_);
    const std::size_t zeilen = static_cast<std::size_t>(ny_) * nz_;
    for (std::size_t i = 0; i < zeilen; ++i) KZelle::zeilesp(d, &karten_[i * nx_], nx_);
    std::copy(hinten_.begin(), hinten_.end(), d.platz(hinten_.size()));
    return d.ende() && datei->commit() == platform::FileResult::ok;
}

std::vector<Kopie> verwaiste(const fs::path& folder) {
    platform::SystemFiles files;
    std::vector<Kopie> kopien;
    std::error_code ec;
    for (fs::directory_iterator i(folder, ec), end; !ec && i != end; i.increment(ec)) {
        const fs::path& p = i->path();
        if (p.extension() != infotyp || !kopiename(p.stem().string())) continue;
        fs::path plan = p;
        plan.replace_extension(plantyp);
        const std::optional<Kopie> k = lesen(files, plan, p);
        if (k && !laeuft(files, k->pid) && fs::is_regular_file(plan, ec)) kopien.push_back(*k);
    }
    // A directory is listed in no fixed order; sorting by path makes the order of the questions
    // repeatable.
    std::sort(kopien.begin(), kopien.end(),
              [](const Kopie& a, const Kopie& b) { return a.info < b.info; });
    return kopien;
}

void entfernen(const Kopie& k) {
    std::error_code ec;
    fs::remove(k.plan, ec);
    fs::remove(k.info, ec);
}

namespace {

// The question about a copy, and the one before it is deleted.
std::string frage(const Kopie& k) {
    const std::string plan = k.original.empty() ? std::string("einen neuen, nie gespeicherten Plan")
                                                : "den Plan " + codepage::fromUtf8(k.original);
    return "F\xFCr " + plan + " gibt es eine Wiederherstellungskopie vom " + k.zeit +
           ".\nWiederherstellen \xF6"
           "ffnet sie mit den \xC4nderungen, die nicht gespeichert wurden; Sp\xE4ter l\xE4sst "
           "sie liegen und fragt beim n\xE4"
           "chsten Start wieder; Verwerfen l\xF6scht sie.";
}

std::string verwerfenfrage(const Kopie& k) {
    return "Die Wiederherstellungskopie vom " + k.zeit +
           " wird gel\xF6scht, und mit ihr die \xC4nderungen, die nur sie enth\xE4lt. "
           "Wirklich verwerfen?";
}

// The copy restored into plan as the plan with unsaved changes under its
// original name; the copy is this program's from now on.
void wiederherstellen(Planer& plan, const Kopie& k, const std::string& name) {
    const std::string eigene = kopiename(k.original, ::getpid());
    std::error_code ec;
    fs::rename(k.plan, k.plan.parent_path() / (eigene + std::string(plantyp)), ec);
    fs::remove(k.info, ec);
    platform::SystemFiles files;
    platform::writeWhole(files, (k.info.parent_path() / (eigene + std::string(infotyp))).string(),
                         info(k.original, ::getpid(), platform::now(), k.stand));
    // The plan is the original's again: its lock, taken over from the
    // program that is gone (held by another program, the plan is open only
    // for reading), and the file as it was when the copy was made, so that a
    // save asks first when another program has changed it since.
    plan.dateifreigeben();
    Sperre sperre;
    Sperrinhaber inhaber;
    plan.dateizustand.nurlesen = sperre.nehmen(k.original, inhaber) != Sperrlage::genommen;
    if (plan.dateizustand.nurlesen) sperre.freigeben();
    plan.dateizustand.sperre = std::move(sperre);
    plan.dateizustand.stand = k.stand.value_or(unbekannterstand);
    plan.planpfad = k.original;
    plan.planname = name;
    plan.geaendert();
    plan.meldedatei();
}

}  // namespace

Ergebnis anbieten(Planer& plan, Rueckfrage& rueckfrage, const fs::path& folder) {
    Ergebnis ergebnis;
    for (const Kopie& k : verwaiste(folder)) {
        switch (rueckfrage.frage(frage(k), "Wiederherstellung",
                                 platform::Buttons::restoreLaterDiscard)) {
            case platform::Answer::yes:
                break;
            case platform::Answer::no:
                if (rueckfrage.frage(verwerfenfrage(k), "Wiederherstellung",
                                     platform::Buttons::yesNoDefaultNo) == platform::Answer::yes)
                    entfernen(k);
                continue;
            default:
                continue;  // later
        }
        const std::string name = fs::path(k.original).filename().string();
        Ergebnis geladen = plan.laden(rueckfrage, k.plan.string(), name);
        ergebnis.dazu(geladen.meldungen);
        if (!geladen) {
            entfernen(k);  // damaged: nothing to restore
            continue;
        }
        wiederherstellen(plan, k, name);
        return ergebnis;
    }
    return ergebnis;
}

Rettung::Rettung(platform::Timer& timer, Planer& plan, fs::path folder, Melden melden)
    : plan_(plan),
      folder_(std::move(folder)),
      melden_(std::move(melden)),
      gesehen_(plan.stand.aenderungen),
      ungesichert_(plan.AbfrageAngelegt() && !plan.stand.altdatei) {
    timer.every(takt, [this] { ticken(); });
}

Rettung::~Rettung() {
    abwarten();
    if (!behalten_) loeschen(name_);
}

std::string Rettung::name() const {
    return kopiename(ganzerpfad(plan_.planpfad), ::getpid());
}

fs::path Rettung::datei() const {
    return folder_ / (name() + std::string(plantyp));
}

void Rettung::abwarten() {
    if (schreiben_.valid() && !schreiben_.get()) gescheitert_ = true;
}

void Rettung::loeschen(const std::string& name) {
    // Before the first tick there is no name; without this test the files removed would be a bare
    // .pla and .txt.
    if (name.empty()) return;
    std::error_code ec;
    fs::remove(folder_ / (name + std::string(plantyp)), ec);
    fs::remove(folder_ / (name + std::string(infotyp)), ec);
}

void Rettung::ticken() {
    using namespace std::chrono_literals;
    if (schreiben_.valid() && schreiben_.wait_for(0s) != std::future_status::ready) return;
    abwarten();
    if (gescheitert_ && !gemeldet_) {
        gemeldet_ = true;
        melden_(Ergebnis::abgelehnt(
            "Wiederherstellungskopien lassen sich nicht in den Ordner " +
                codepage::fromUtf8(folder_.string()) +
                " schreiben. Endet KW36 unerwartet, sind die \xC4nderungen seit dem letzten "
                "Speichern verloren; speichern Sie den Plan darum \xF6"
                "fter.",
            "Wiederherstellung"));
    }
    const Aenderungsstand& s = plan_.stand;
    if (!ungespeichert()) {
        ruhe_ = offen_ = 0;
        gesehen_ = s.aenderungen;
        ungesichert_ = false;
        return;
    }
    // A burst of changes ends with a pause of a few ticks; one without a
    // pause is copied all the same once it has gone on for a minute.
    if (s.aenderungen != gesehen_) {
        gesehen_ = s.aenderungen;
        ruhe_ = 1;
        ungesichert_ = true;
    } else {
        ++ruhe_;
    }
    if (!ungesichert_ || (++offen_ < laengstens && ruhe_ < ruhetakte)) return;
    schreiben();
}

bool Rettung::sichern() {
    abwarten();
    behalten_ = true;
    if (!ungespeichert()) return true;
    schreiben();
    return schreiben_.get();
}

bool Rettung::ungespeichert() {
    const std::string n = name();
    if (n != name_) {
        loeschen(name_);
        name_ = n;
    }
    if (plan_.AbfrageAngelegt() && !plan_.stand.altdatei) return true;
    loeschen(name_);
    return false;
}

void Rettung::schreiben() {
    offen_ = 0;
    ungesichert_ = false;
    auto bild = std::make_shared<const Schnappschuss>(plan_);
    schreiben_ = std::async(std::launch::async, [bild, folder = folder_, name = name_,
                                                 text = info(ganzerpfad(plan_.planpfad), ::getpid(),
                                                             platform::now(),
                                                             plan_.dateizustand.stand)] {
        platform::SystemFiles files;
        std::error_code ec;
        // The copies are the user's alone.
        if (fs::create_directories(folder, ec)) fs::permissions(folder, fs::perms::owner_all, ec);
        return bild->schreiben(files, (folder / (name + std::string(plantyp))).string()) &&
               platform::writeWhole(files, (folder / (name + std::string(infotyp))).string(), text);
    });
}

}  // namespace rettung

#include "plan/sperre.h"

#include <ctime>
#include <filesystem>
#include <optional>
#include <utility>

#include "plan/textfeld.h"
#include "platform/basic/codepage.h"
#include "platform/clock.h"
#include "platform/dateiwahl.h"
#include "platform/files.h"

namespace {

// A lock file is one short line; anything longer is not one of ours.
constexpr std::size_t hoechstlaenge = 512;

// The lock file's text: "USER HOST PID DD.MM.YYYY HH:MM\n".
std::string sperrzeile(const platform::ProcessIdentity& ich) {
    return ich.user + ' ' + ich.host + ' ' + std::to_string(ich.process) + ' ' +
           platform::dateAndTime(platform::now()) + '\n';
}

// The lock file's text; nothing when it cannot be read or is too long to be
// one of ours.
std::optional<std::string> lesen(const std::string& datei) {
    return textlesen(platform::files(), datei, hoechstlaenge);
}

// A name field: printable, no blank.
bool namenfeld(std::string_view s) {
    if (s.empty() || s.size() > 128) return false;
    for (unsigned char c : s)
        if (c <= ' ' || c == 0x7F) return false;
    return true;
}

// The fields of a lock file's text; those that do not parse stay "" (0). A
// number out of its range is none that a program wrote: the lock is
// unreadable, and none of its fields is taken.
Sperrinhaber zerlegen(std::string_view text) {
    Sperrinhaber inhaber;
    if (text.size() > hoechstlaenge || text.empty() || text.back() != '\n') return inhaber;
    text.remove_suffix(1);
    std::string_view felder[3];
    for (std::string_view& feld : felder) {
        const std::size_t ende = text.find(' ');
        if (ende == std::string_view::npos) return inhaber;
        feld = text.substr(0, ende);
        text.remove_prefix(ende + 1);
    }
    if (ziffernfeld(felder[2])) {
        const std::optional<long> prozess = zahlfeld(felder[2], 1, hoechsterprozess);
        if (!prozess) return {};
        inhaber.prozess = *prozess;
    }
    if (zeitform(text)) {
        if (!zeitfeld(text)) return {};
        inhaber.zeit = std::string(text);
    }
    if (namenfeld(felder[0])) inhaber.benutzer = codepage::fromUtf8(felder[0]);
    if (namenfeld(felder[1])) inhaber.rechner = codepage::fromUtf8(felder[1]);
    return inhaber;
}

// A lock of this program, or of a process of this machine that is gone: no
// other program edits the plan.
bool herrenlos(const Sperrinhaber& inhaber, const platform::ProcessIdentity& ich) {
    if (inhaber.prozess <= 0 || inhaber.rechner.empty() ||
        inhaber.rechner != codepage::fromUtf8(ich.host))
        return false;
    if (inhaber.prozess == ich.process) return inhaber.benutzer == codepage::fromUtf8(ich.user);
    return !platform::files().processAlive(inhaber.prozess);
}

}  // namespace

std::string sperrdatei(const std::string& pfad) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::weakly_canonical(ganzerpfad(pfad), ec);
    if (ec || p.empty()) p = pfad;
    return (p.parent_path() / ("." + p.filename().string() + ".kw36-lock")).string();
}

Sperre::Sperre(Sperre&& andere) noexcept
    : datei_(std::move(andere.datei_)),
      name_(std::exchange(andere.name_, {})),
      zeile_(std::exchange(andere.zeile_, {})),
      gehalten_(std::exchange(andere.gehalten_, false)) {}

Sperre& Sperre::operator=(Sperre&& andere) noexcept {
    if (this == &andere) return *this;
    freigeben();
    datei_ = std::move(andere.datei_);
    name_ = std::exchange(andere.name_, {});
    zeile_ = std::exchange(andere.zeile_, {});
    gehalten_ = std::exchange(andere.gehalten_, false);
    return *this;
}

Sperrlage Sperre::nehmen(const std::string& pfad, Sperrinhaber& inhaber) {
    platform::Files& f = platform::files();
    const std::string datei = sperrdatei(pfad);
    const platform::ProcessIdentity ich = f.identity();
    const std::string zeile = sperrzeile(ich);
    platform::LockAttempt a = f.lockFile(datei, zeile);
    switch (a.result) {
        case platform::LockAttempt::Result::impossible:
            return Sperrlage::unmoeglich;
        case platform::LockAttempt::Result::held:
            inhaber = zerlegen(lesen(datei).value_or(""));
            return Sperrlage::fremd;
        case platform::LockAttempt::Result::locked:
            break;
    }
    datei_ = std::move(a.file);
    name_ = datei;
    zeile_ = zeile;
    gehalten_ = a.created;
    if (gehalten_) return Sperrlage::genommen;
    const std::optional<std::string> text = datei_->read(hoechstlaenge);
    inhaber = zerlegen(text.value_or(""));
    if (!text || !herrenlos(inhaber, ich)) return Sperrlage::fraglich;
    return uebernehmen();
}

Sperrlage Sperre::uebernehmen() {
    if (!gehalten_ && datei_ && datei_->replace(zeile_)) gehalten_ = true;
    if (gehalten_) return Sperrlage::genommen;
    datei_.reset();
    return Sperrlage::unmoeglich;
}

void Sperre::freigeben() {
    if (gehalten_ && datei_->read(hoechstlaenge) == zeile_) datei_->remove();
    datei_.reset();
    name_.clear();
    zeile_.clear();
    gehalten_ = false;
}

std::string sperrtext(const Sperrinhaber& inhaber) {
    auto oder = [](const std::string& s) { return s.empty() ? std::string("?") : s; };
    return "Der Plan wird seit " + oder(inhaber.zeit) + " von " + oder(inhaber.benutzer) + " auf " +
           oder(inhaber.rechner) + " bearbeitet.";
}

std::string sperrfrage(const Sperrinhaber& inhaber) {
    return sperrtext(inhaber) + " Nur zum Lesen \366ffnen?";
}

std::string sperrwarnung(const Sperrinhaber& inhaber) {
    return sperrtext(inhaber) +
           "\nL\xE4uft das Programm dort nicht mehr, etwa nach einem Absturz oder einem Neustart "
           "des Rechners, k\xF6nnen Sie den Plan trotzdem bearbeiten. Arbeitet dort aber noch "
           "jemand an ihm, \xFC"
           "berschreibt das sp\xE4tere Speichern die \xC4nderungen des anderen.";
}

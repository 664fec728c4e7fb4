/*
 * Takes a file from the user's choice to its finished contents, and reads small files back.
 * speicherziel repeats the save dialog until a name is settled or the user cancels; schreiben then
 * creates the file, lets the caller fill it and turns the result into an Ergebnis for the caller
 * to show. Paths stay in UTF-8 for the file system, while names put into messages are converted to
 * code page 1252. Nothing is kept between calls.
 */
#include "platform/dateiwahl.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/basic/codepage.h"
#include "platform/cursors.h"
#include "platform/messages.h"

namespace {

// A name without an extension gets that of the type chosen.
void mitendung(platform::ChosenFile& wahl, std::span<const platform::FileFilter> filter) {
    // Anything after a later dot counts as an extension: "plan.v2" stays as it is, "plan" goes on.
    if (std::filesystem::path(wahl.title).has_extension()) return;
    // An index outside the filters falls back to the first, so filter must hold at least one
    // entry.
    const std::size_t typ = wahl.filter < filter.size() ? wahl.filter : 0;
    const std::string endung = std::filesystem::path(filter[typ].pattern).extension().string();
    wahl.path += endung;
    wahl.title += endung;
}

// Whether the file may be written: a new one always, one that exists when
// the user agrees to replace it, asked under the caption titel.
bool ersetzen(platform::WindowId window, const platform::ChosenFile& wahl, std::string_view titel) {
    std::error_code fehler;
    if (!std::filesystem::exists(wahl.path, fehler)) return true;
    return platform::messageBox(window,
                                codepage::fromUtf8(wahl.title) +
                                    " ist bereits vorhanden.\nSoll die Datei ersetzt werden?",
                                titel, platform::Buttons::yesNo) == platform::Answer::yes;
}

}  // namespace

std::string startordner(const std::string& pfad) {
    std::error_code fehler;
    if (pfad.empty()) return std::filesystem::current_path(fehler).string();
    // Made absolute first, because a bare name has no parent: "a.pla" in the working folder /work
    // gives "/work".
    return std::filesystem::absolute(pfad, fehler).parent_path().string();
}

std::string ganzerpfad(const std::string& pfad) {
    if (pfad.empty()) return pfad;
    std::error_code fehler;
    const std::filesystem::path ganz = std::filesystem::absolute(pfad, fehler);
    // Normalised as text only, without following links: "/work/x/../a.pla" becomes "/work/a.pla".
    return fehler ? pfad : ganz.lexically_normal().string();
}

std::optional<platform::ChosenFile> speicherziel(platform::WindowId window,
                                                 std::span<const platform::FileFilter> filter,
                                                 const std::string& pfad, std::string_view titel) {
    std::string ordner = startordner(pfad);
    for (;;) {
        std::optional<platform::ChosenFile> wahl =
            platform::files().saveDialog(window, filter, ordner);
        if (!wahl) return std::nullopt;
        // Must come before the question, so that the name tested and shown is the one that will be
        // written.
        mitendung(*wahl, filter);
        if (ersetzen(window, *wahl, titel)) return wahl;
        // After a No the dialog opens where the user last was, not in the folder of pfad.
        ordner = startordner(wahl->path);
    }
}

std::optional<std::string> textlesen(platform::Files& files, const std::string& pfad,
                                     std::size_t hoechstens) {
    const std::unique_ptr<platform::InputFile> datei = files.open(pfad);
    if (!datei) return std::nullopt;
    // One byte more than allowed tells a full file from one too long: with hoechstens 100, reading
    // 101 bytes means refusal, while 100 are still accepted.
    std::string text(hoechstens + 1, '\0');
    text.resize(datei->read({reinterpret_cast<std::uint8_t*>(text.data()), text.size()}));
    if (text.size() > hoechstens) return std::nullopt;
    return text;
}

Meldung oeffnenfehler(const std::string& pfad) {
    return {codepage::fromUtf8(pfad), "open fehler"};
}

Ergebnis schreiben(const std::string& pfad,
                   const std::function<bool(platform::OutputFile&)>& inhalt) {
    const std::string name = codepage::fromUtf8(pfad);
    std::unique_ptr<platform::OutputFile> datei = platform::files().create(pfad);
    platform::FileResult r = platform::FileResult::notCreated;
    if (datei) {
        platform::WaitCursor warten;
        // commit runs only after inhalt has succeeded; otherwise datei is dropped uncommitted. The
        // wait cursor ends with this block, before the outcome is returned.
        r = inhalt(*datei) ? datei->commit() : platform::FileResult::notWritten;
    }
    // "\366" is the code page's o umlaut.
    switch (r) {
        case platform::FileResult::notCreated:
            return Ergebnis::abgelehnt("Die Datei " + name + " kann nicht ge\366ffnet werden!",
                                       "DATEI OPENFEHLER");
        case platform::FileResult::notWritten:
            return Ergebnis::abgelehnt(
                "Die Datei " + name + " kann nicht vollst\xE4ndig geschrieben werden!",
                "DATEI SCHREIBFEHLER");
        case platform::FileResult::ok:
            break;
    }
    return {};
}

std::filesystem::path programmordner(const char* variable, std::string_view vorgabe) {
    const char* basis = std::getenv(variable);
    if (basis && *basis == '/') return std::filesystem::path(basis) / "kw36";
    const char* home = std::getenv("HOME");
    // vorgabe must be relative, as an absolute path would replace the home folder. Without HOME
    // the result is relative too: ".cache" gives ".cache/kw36".
    return std::filesystem::path(home ? home : "") / vorgabe / "kw36";
}

#pragma once
// Recovery copies: while the plan has unsaved changes, a copy of it is
// written a few seconds after each burst of changes into
// $XDG_STATE_HOME/kw36/ (by default ~/.local/state/kw36/), named by a hash of
// the plan's path and the program's process id, with a small text file beside
// it that names the plan's path, the process id, the time and what the plan
// file was like as the program last read or wrote it. The interface thread
// only copies the plan into memory; the file is written by a worker thread. A
// copy whose program is gone is offered at the next start.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/karte.h"
#include "plan/dateistand.h"
#include "platform/ergebnis.h"
#include "platform/files.h"
#include "platform/timer.h"
#include "platform/window.h"

class Planer;

namespace rettung {

// $XDG_STATE_HOME/kw36, or ~/.local/state/kw36.
std::filesystem::path ordner();

// The whole plan in memory: the sections before and behind the board in
// their file form, the board's cards as they are.
class Schnappschuss {
public:
    explicit Schnappschuss(Planer& plan);
    // Writes it as a plan file through a new file beside pfad; true when the
    // file took its place.
    bool schreiben(platform::Files& files, const std::string& pfad) const;

private:
    std::vector<std::uint8_t> vorn_, hinten_;
    int nx_, ny_, nz_;
    std::unique_ptr<karte[]> karten_;
};

// A recovery copy found in the folder.
struct Kopie {
    std::filesystem::path plan;  // the copy in plan format
    std::filesystem::path info;  // the text file beside it
    std::string original;        // the plan's path, "" for a plan never saved
    long pid = 0;
    std::string zeit;  // "24.12.2026 03:30"
    // The plan file as the program knew it when it made the copy; nothing
    // when it knew none, or the text file does not say.
    std::optional<Dateistand> stand;
};

// The copies in folder whose program is no longer running. The text files
// come from outside: a file that is too long, lacks a field or holds one that
// is not well formed is left out.
std::vector<Kopie> verwaiste(const std::filesystem::path& folder);
void entfernen(const Kopie& k);

// Asks for each copy of a program that is gone, naming the plan's path and
// the copy's time, whether it is to be restored: "Wiederherstellen" loads it
// as the plan with unsaved changes under its original name, and the copy
// becomes this program's; "Später" (and closing the box) keeps it for the
// next start; "Verwerfen" deletes it once the user has said Yes to a second
// question. The first one restored ends the questions. A restored plan saved
// under its name asks first when its file differs from what it was like when
// the copy was made. The messages of the copies that could not be loaded.
Ergebnis anbieten(Planer& plan, Rueckfrage& frage, const std::filesystem::path& folder);

// Keeps the recovery copy of plan: on every tick of timer it removes the copy
// once the plan is saved, closed or another one, and writes a new one when
// the plan has had no change for a few ticks since a change not yet copied,
// or has changed without such a pause for a minute. The first copy that
// cannot be written (the folder cannot be made, the disk is full) is told to
// melden, once.
class Rettung {
public:
    static constexpr std::chrono::seconds takt{1};
    static constexpr int ruhetakte = 3;    // the pause after a burst of changes
    static constexpr int laengstens = 60;  // a burst without a pause
    using Melden = std::function<void(const Ergebnis&)>;

    Rettung(platform::Timer& timer, Planer& plan, std::filesystem::path folder, Melden melden);
    // The program ends by the user's choice: the copy goes, unless sichern
    // kept it.
    ~Rettung();
    Rettung(const Rettung&) = delete;
    Rettung& operator=(const Rettung&) = delete;

    void ticken();
    // The program ends from outside: a copy of the plan's unsaved changes is
    // written now, and waited for, and it stays when the program ends. True
    // when the copy holds them, or there are none.
    bool sichern();
    // Waits for the copy being written.
    void abwarten();
    // The copy of the plan as it is named now.
    std::filesystem::path datei() const;

private:
    std::string name() const;
    void loeschen(const std::string& name);
    // The copy follows the plan's name, and goes while the plan has no
    // unsaved changes; true when it has.
    bool ungespeichert();
    void schreiben();

    Planer& plan_;
    std::filesystem::path folder_;
    Melden melden_;
    std::string name_;       // of the copy this program keeps
    int ruhe_ = 0;           // ticks since the last change
    int offen_ = 0;          // ticks since the first change not yet copied
    std::uint32_t gesehen_;  // the plan's changes counted at the last tick
    bool ungesichert_;       // the plan has changes that the copy lacks
    bool behalten_ = false;
    std::future<bool> schreiben_;  // true when the copy was written
    bool gescheitert_ = false;     // a copy could not be written
    bool gemeldet_ = false;
};

}  // namespace rettung

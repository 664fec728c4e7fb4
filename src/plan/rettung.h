#pragma once
// Recovery copies: while the plan has unsaved changes, a copy of it is
// written every two minutes, and after 20 changes, into
// $XDG_STATE_HOME/kw36/ (by default ~/.local/state/kw36/), named by a hash of
// the plan's path and the program's process id, with a small text file beside
// it that names the plan's path, the process id and the time. The interface thread only copies the
// plan into memory; the file is written by a worker thread. A copy whose program is gone is offered
// at the next start.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "board/karte.h"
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
};

// The copies in folder whose program is no longer running. The text files
// come from outside: a file that is too long, lacks a field or holds one that
// is not well formed is left out.
std::vector<Kopie> verwaiste(const std::filesystem::path& folder);
void entfernen(const Kopie& k);

// Asks for each copy of a program that is gone whether it is to be restored
// ("Ja" loads it as the plan with unsaved changes under its original name,
// and the copy becomes this program's; "Nein" deletes it); the first one
// restored ends the questions. The messages of the copies that could not be
// loaded.
Ergebnis anbieten(Planer& plan, Rueckfrage& frage, const std::filesystem::path& folder);

// Keeps the recovery copy of plan: on every tick of timer it removes the copy
// once the plan is saved, closed or another one, and writes a new one when
// the plan has had unsaved changes for two minutes of ticks or 20 changes
// were made since the last copy.
class Rettung {
public:
    static constexpr std::chrono::seconds takt{1};
    static constexpr int taktejekopie = 120;  // two minutes
    static constexpr std::uint32_t aenderungenjekopie = 20;

    Rettung(platform::Timer& timer, Planer& plan, std::filesystem::path folder);
    // The program ends by the user's choice: the copy goes.
    ~Rettung();
    Rettung(const Rettung&) = delete;
    Rettung& operator=(const Rettung&) = delete;

    void ticken();
    // Waits for the copy being written.
    void abwarten();
    // The copy of the plan as it is named now.
    std::filesystem::path datei() const;

private:
    std::string name() const;
    void loeschen(const std::string& name);

    Planer& plan_;
    std::filesystem::path folder_;
    std::string name_;  // of the copy this program keeps
    int takte_ = 0;
    std::uint32_t stand_ = 0;  // the plan's changes counted at the last copy
    std::future<void> schreiben_;
};

}  // namespace rettung

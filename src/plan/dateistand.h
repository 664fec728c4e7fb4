#pragma once
// What a plan file was like when the program last read or wrote it, to
// notice before a save that another program has changed it since.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "format/pruefsumme.h"
#include "platform/files.h"

struct Dateistand {
    platform::FileStamp marke;
    std::uint64_t pruefsumme = 0;  // of all its bytes (Pruefsumme)
};

// A file whose state is not known: every file that exists differs from it.
constexpr Dateistand unbekannterstand{{~std::uint64_t{0}, 0}, 0};

// A file being read whose bytes are summed on the way, each block as it
// arrives.
class Pruefleser : public platform::InputFile {
public:
    explicit Pruefleser(std::unique_ptr<platform::InputFile> datei) : datei_(std::move(datei)) {}
    std::uint64_t size() const override { return datei_->size(); }
    std::size_t read(std::span<std::uint8_t> puffer) override;
    // Reads what is left, then the sum of every byte.
    std::uint64_t summe();

private:
    std::unique_ptr<platform::InputFile> datei_;
    Pruefsumme summe_;
};

// The state of the file now; nothing when it cannot be read.
std::optional<Dateistand> dateistand(const std::string& pfad);

// Whether the file differs from the state: its size or time of change, or,
// when those agree and something was done to the file since, its bytes. A
// file that is gone is not changed: a save replaces nothing.
bool geaendert(const Dateistand& stand, const std::string& pfad);

#include "format/datei.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <semaphore>
#include <string>
#include <thread>

#include "platform/dateiwahl.h"

namespace {

// The longest text a 16-bit length can hold with its NUL.
constexpr std::size_t laengstertext = 32766;
// What a reader reads at once, and what a writer holds before it passes it
// on to its file: a block, or, once a thread writes them, a large block.
constexpr std::size_t block = 1 << 16;
constexpr std::size_t grossblock = 1 << 20;

}  // namespace

// ---- Schreiber

// The thread that sums and writes the blocks passed to it, one at a time,
// while the writer fills the next.
class Schreiber::Nachlauf {
public:
    // summe, when given, takes each block's bytes before they are written.
    Nachlauf(platform::OutputFile& datei, Pruefsumme* summe)
        : datei_(datei), summe_(summe), faden_([this] { laufen(); }) {
        unterwegs_.reserve(grossblock);
    }
    ~Nachlauf() {
        frei_.acquire();
        ende_ = true;
        voll_.release();
    }
    Nachlauf(const Nachlauf&) = delete;
    Nachlauf& operator=(const Nachlauf&) = delete;

    // Takes the bytes to be written and leaves an empty block in their place,
    // once the block before is written.
    void abgeben(std::vector<std::uint8_t>& bytes) {
        frei_.acquire();
        std::swap(bytes, unterwegs_);
        bytes.clear();
        voll_.release();
    }
    // Whether every block so far was summed and written, once the last one is.
    bool geschrieben() {
        frei_.acquire();
        const bool ok = geschrieben_;
        frei_.release();
        return ok;
    }

private:
    void laufen() {
        for (;;) {
            voll_.acquire();
            if (ende_) return;
            if (summe_) summe_->dazu(unterwegs_);
            geschrieben_ = datei_.write(unterwegs_) && geschrieben_;
            frei_.release();
        }
    }

    platform::OutputFile& datei_;
    Pruefsumme* summe_;
    std::vector<std::uint8_t> unterwegs_;  // the block being written
    bool geschrieben_ = true, ende_ = false;
    std::binary_semaphore frei_{1}, voll_{0};
    std::jthread faden_;  // the last member: joined before the rest goes
};

Schreiber::Schreiber() = default;
Schreiber::Schreiber(platform::OutputFile& datei) : datei_(&datei) {}
Schreiber::~Schreiber() = default;

void Schreiber::tag(std::string_view t) {
    // Copies exactly 10 bytes, so t must hold at least that many.
    std::memcpy(platz(abschnitt::taglaenge), t.data(), abschnitt::taglaenge);
}

// Low byte first: 300 (0x012C) becomes 2C 01, and -2 becomes FE FF.
void Schreiber::b16(int v) {
    const auto u = static_cast<std::uint16_t>(v);
    std::uint8_t* p = platz(2);
    p[0] = static_cast<std::uint8_t>(u);
    p[1] = static_cast<std::uint8_t>(u >> 8);
}

void Schreiber::b32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    std::uint8_t* p = platz(4);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(u >> (8 * i));
}

std::uint8_t* Schreiber::platz(std::size_t n) {
    if (datei_ && bytes_.size() + n > (nachlauf_ ? grossblock : block)) weiter();
    const std::size_t alt = bytes_.size();
    bytes_.resize(alt + n);
    return bytes_.data() + alt;
}

void Schreiber::weiter() {
    if (bytes_.empty()) return;
    if (nachlauf_) {
        nachlauf_->abgeben(bytes_);
        return;
    }
    if (summieren_) weitergegeben_.dazu(bytes_);
    geschrieben_ = datei_->write(bytes_) && geschrieben_;
    bytes_.clear();
    // The first block is written here; a file of more has a thread for them.
    nachlauf_ = std::make_unique<Nachlauf>(*datei_, summieren_ ? &weitergegeben_ : nullptr);
    bytes_.reserve(grossblock);
}

std::uint64_t Schreiber::pruefsumme() const {
    if (nachlauf_) nachlauf_->geschrieben();  // every block passed on is summed
    Pruefsumme s = weitergegeben_;
    s.dazu(bytes_);
    return s.wert();
}

bool Schreiber::ende() {
    if (datei_) weiter();
    if (nachlauf_ && !nachlauf_->geschrieben()) geschrieben_ = false;
    return geschrieben_;
}

void Schreiber::titel(const Titelfeld& feld) {
    std::memcpy(platz(sizeof feld), feld, sizeof feld);
}

void Schreiber::text(const Textblock& t) {
    // Cut to 32766 characters, the stored length is at most 32767, which Leser::text still reads
    // as positive.
    const std::size_t n = t ? std::min(strnlen(t.get(), t.size()), laengstertext) : 0;
    if (n == 0) {
        b16(0);
        return;
    }
    // The length counts the NUL: "abc" is stored as 4, then four bytes.
    b16(static_cast<int>(n + 1));
    std::uint8_t* p = platz(n + 1);
    std::memcpy(p, t.get(), n);
    p[n] = 0;
}

// ---- Leser

bool Leser::tag(std::string_view& t) {
    // Asks da instead of bytes, because too few bytes here may simply be the end and must not be
    // reported.
    if (!da(abschnitt::taglaenge)) return false;
    std::memcpy(abschnitt_.data(), bytes_.data() + pos_, abschnitt_.size());
    pos_ += abschnitt_.size();
    // The view points into abschnitt_, so the next call changes what it shows.
    t = {abschnitt_.data(), abschnitt_.size()};
    return true;
}

bool Leser::bytes(std::size_t n, const std::uint8_t*& p) {
    if (!da(n)) return fehler();
    p = bytes_.data() + pos_;
    pos_ += n;
    return true;
}

bool Leser::da(std::size_t n) {
    // rest is asked first, so nachladen runs only for bytes the file should still have. In memory
    // both sizes agree and it is never reached.
    return n <= rest() && (n <= bytes_.size() - pos_ || nachladen(n));
}

bool Leser::nachladen(std::size_t n) {
    // What is left of the block moves to its front; the block is filled up
    // to its size, or to n bytes when a single read wants more.
    const std::size_t uebrig = bytes_.size() - pos_;
    // With 100 bytes left over, n = 200 and plenty of file remaining, this gives 65536, of which
    // 65436 are read. It always exceeds uebrig, because da calls only when n does.
    const std::size_t groesse =
        static_cast<std::size_t>(std::min<std::uint64_t>(std::max(n, block), rest()));
    if (block_.size() < groesse) {
        std::vector<std::uint8_t> neu(groesse);
        // bytes_ may view the old block_, so the copy has to precede the move that releases it.
        std::copy(bytes_.begin() + pos_, bytes_.end(), neu.begin());
        block_ = std::move(neu);
    } else {
        std::memmove(block_.data(), bytes_.data() + pos_, uebrig);
    }
    // Moving pos_ into vorher_ leaves their sum, and with it rest, unchanged.
    vorher_ += pos_;
    pos_ = 0;
    const std::size_t gelesen =
        datei_ ? datei_->read({block_.data() + uebrig, groesse - uebrig}) : 0;
    bytes_ = {block_.data(), uebrig + gelesen};
    // A file that became shorter while it was read ends here.
    if (bytes_.size() < groesse) groesse_ = vorher_ + bytes_.size();
    return n <= bytes_.size();
}

bool Leser::b8(std::uint8_t& v) {
    const std::uint8_t* p = nullptr;
    if (!bytes(1, p)) return false;
    v = p[0];
    return true;
}

bool Leser::b16(int& v) {
    const std::uint8_t* p = nullptr;
    if (!bytes(2, p)) return false;
    // The cast to 16 bits restores the sign: FE FF reads as -2.
    v = static_cast<std::int16_t>(p[0] | p[1] << 8);
    return true;
}

bool Leser::b32(std::int32_t& v) {
    const std::uint8_t* p = nullptr;
    if (!bytes(4, p)) return false;
    // Widened to unsigned first, since a high byte shifted by 24 could overflow an int.
    v = static_cast<std::int32_t>(std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 |
                                  std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24);
    return true;
}

bool Leser::titel(Titelfeld& feld) {
    const std::uint8_t* p = nullptr;
    if (!bytes(sizeof feld, p)) return false;
    const char* s = reinterpret_cast<const char*>(p);
    titelsetzen(feld, {s, strnlen(s, titellaenge)});
    return true;
}

bool Leser::text(Textblock& t) {
    int laenge = 0;
    const std::uint8_t* p = nullptr;
    if (!b16(laenge)) return false;
    // Must precede the cast below, which would turn a negative length into a huge one.
    if (laenge < 0) return fehler();
    if (!bytes(static_cast<std::size_t>(laenge), p)) return false;
    const char* s = reinterpret_cast<const char*>(p);
    const std::size_t n = strnlen(s, static_cast<std::size_t>(laenge));
    // Drops the old text before the outcome is known, so t is none for an empty text and after a
    // memory failure.
    t.reset();
    if (n == 0) return true;
    t = NNZelle::textkopie({s, n});
    return t ? true : speicherfehler();
}

bool Leser::anzahl(int& n, std::size_t je) {
    if (!b16(n)) return false;
    // The product is formed in 64 bits and cannot wrap; 1000 records of 9 bytes need 9000
    // remaining.
    if (n < 0 || static_cast<std::uint64_t>(n) * je > rest()) return fehler();
    return true;
}

bool Leser::fehler() {
    return fehler({abschnitt_.data(), abschnitt_.size()});
}

bool Leser::fehler(std::string_view tag) {
    if (gemeldet_) return false;
    gemeldet_ = true;
    const std::string name(tag);
    char text[80];
    std::snprintf(text, sizeof text, "Dateiabschnitt %s ist fehlerhaft!", name.c_str());
    return melden(text, "Datei typenfehler");
}

bool Leser::speicherfehler() {
    return melden(NNZelle::speicherzuklein.text, NNZelle::speicherzuklein.titel);
}

bool Leser::melden(std::string text, std::string titel) {
    meldungen_.push_back({std::move(text), std::move(titel)});
    return false;
}

Ergebnis dateispeichern(const std::string& pfad, const std::function<void(Schreiber&)>& inhalt) {
    return schreiben(pfad, [&inhalt](platform::OutputFile& datei) {
        Schreiber d(datei);
        inhalt(d);
        return d.ende();
    });
}

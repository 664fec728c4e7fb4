#pragma once
// The lock beside a plan file: while a program has the plan open, the file
// ".NAME.kw36-lock" in the plan's folder names its user, machine, process
// and the time it opened it, so that a second program opens the plan only
// for reading.
#include <string>

// Who holds a lock, as its file says; a field that does not parse is "".
// Texts in the code page.
struct Sperrinhaber {
    std::string benutzer, rechner, zeit;
    long prozess = 0;
};

enum class Sperrlage {
    genommen,    // the lock is ours
    fremd,       // another program holds it
    unmoeglich,  // the folder takes no lock file (a read-only medium)
};

// The lock file of the plan file pfad.
std::string sperrdatei(const std::string& pfad);

class Sperre {
public:
    Sperre() = default;
    Sperre(Sperre&& andere) noexcept;
    Sperre& operator=(Sperre&& andere) noexcept;
    Sperre(const Sperre&) = delete;
    Sperre& operator=(const Sperre&) = delete;
    ~Sperre() { freigeben(); }

    // Takes the lock of the plan file pfad. A lock of this very program, or
    // of a process of this machine that is gone, is taken over; one of
    // another program fills inhaber. A lock held before stays held.
    Sperrlage nehmen(const std::string& pfad, Sperrinhaber& inhaber);
    // Removes the lock file while it is still the one this object wrote.
    void freigeben();
    bool gehalten() const { return !datei_.empty(); }
    const std::string& datei() const { return datei_; }

private:
    std::string datei_;  // "" while none is held
    std::string zeile_;  // what was written into it
};

// "Der Plan wird seit ... von ... auf ... bearbeitet."; an unknown field is "?".
std::string sperrtext(const Sperrinhaber& inhaber);
// The question before a plan whose lock another program holds is opened.
std::string sperrfrage(const Sperrinhaber& inhaber);

#pragma once
// The lock beside a plan file: while a program has the plan open, the file
// ".NAME.kw36-lock" beside the plan's real file (a link to the plan is
// followed) names its user, machine, process and the time it opened it, so
// that a second program opens the plan only for reading. The program holds
// the system's lock on that file as well, which goes when the program ends,
// however it ends: of two programs that take the lock at once only one has
// it, and a lock file of a program that crashed is known as such.
#include <memory>
#include <string>

#include "platform/files.h"

// Who holds a lock, as its file says; a field that does not parse is "".
// Texts in the code page.
struct Sperrinhaber {
    std::string benutzer, rechner, zeit;
    long prozess = 0;
};

enum class Sperrlage {
    genommen,  // the lock is ours
    fremd,     // another program holds it
    // The lock file names another program that holds no lock of the system:
    // one on another machine, or of an older version, or a process whose id
    // another one has taken since (after a restart). uebernehmen takes it.
    fraglich,
    unmoeglich,  // the folder takes no lock file (a read-only medium)
};

// The lock file of the plan file pfad, beside the file a link names.
std::string sperrdatei(const std::string& pfad);

class Sperre {
public:
    Sperre() = default;
    Sperre(Sperre&& andere) noexcept;
    Sperre& operator=(Sperre&& andere) noexcept;
    Sperre(const Sperre&) = delete;
    Sperre& operator=(const Sperre&) = delete;
    ~Sperre() { freigeben(); }

    // Takes the lock of the plan file pfad, for a Sperre that holds none. A
    // lock file of this very program, or of a process of this machine that
    // is gone, is taken over; the holder that another one names fills
    // inhaber. After fraglich the system's lock stays with this object until
    // uebernehmen or freigeben, so that no other program takes the lock
    // meanwhile.
    Sperrlage nehmen(const std::string& pfad, Sperrinhaber& inhaber);
    // Takes over the lock found fraglich: genommen, or unmoeglich when the
    // lock file cannot be replaced.
    Sperrlage uebernehmen();
    // Removes the lock file while it is still the one this object wrote, and
    // lets go of a lock found fraglich.
    void freigeben();
    bool gehalten() const { return gehalten_; }
    // The lock file held, "" while none is.
    std::string datei() const { return gehalten_ ? name_ : std::string(); }

private:
    std::unique_ptr<platform::LockFile> datei_;  // held, or found fraglich
    std::string name_;                           // its path
    std::string zeile_;                          // what this object writes into it
    bool gehalten_ = false;
};

// "Der Plan wird seit ... von ... auf ... bearbeitet."; an unknown field is "?".
std::string sperrtext(const Sperrinhaber& inhaber);
// The question before a plan whose lock another program holds is opened.
std::string sperrfrage(const Sperrinhaber& inhaber);
// The question before a plan whose lock is fraglich is opened, with its
// warning: "Trotzdem bearbeiten", "Nur lesen" or "Abbrechen".
std::string sperrwarnung(const Sperrinhaber& inhaber);

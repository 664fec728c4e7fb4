#pragma once
// A plan document shared with other planners through a PostgreSQL database
// (shared/schema.h). The document holds the plan as its base and the changes
// after it made it; every step its history keeps is written to the database
// as the next change before it counts, and the changes of the others are
// applied as they come, as redo applies a step. The database orders all
// changes: a change is written only when the changes known here are all
// there are, so none is lost and none undoes another without a word.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "plan/mitplaner.h"
#include "platform/ergebnis.h"
#include "shared/adresse.h"
#include "shared/verbindung.h"

class Planer;

namespace gemeinsam {

// The form of the changes and of the bases that this program writes; it
// reads no newer one.
constexpr int logform = 1;
constexpr int basisform = 1;
// The first byte of a change, unpacked (shared/packen.h): a step of the
// history (plan/schrittform.h follows), or another plan put in the place of
// the plan (its base holds it, nothing follows).
constexpr std::uint8_t artschritt = 1;
constexpr std::uint8_t artersetzt = 2;

// A change as the list of changes shows it.
struct Eintrag {
    long long nr = 0;
    std::string zeit;    // "24.12.2026 03:30", local time
    std::string planer;  // code page 1252, as the texts below
    std::string schritt;
    std::string wo;  // what it changed (Fremdschritt::beschreibung), or "Plan ersetzt"
};

class GemeinsamerPlan : public Mitplaner {
public:
    // The plan of the address, read into the document plan in place of the
    // one it holds: its base and the changes after it. The plan is shared
    // from then on, until this object goes. Refused with the message when
    // the database cannot be reached, has no tables of shared plans, or no
    // plan of the name (the message lists those there are); the document
    // then keeps its plan. A change that cannot be read, or one of a newer
    // form, leaves the plan open only for reading, with its message in e.
    static std::unique_ptr<GemeinsamerPlan> oeffnen(Planer& plan, const Adresse& a, Ergebnis& e);
    ~GemeinsamerPlan() override;
    GemeinsamerPlan(const GemeinsamerPlan&) = delete;
    GemeinsamerPlan& operator=(const GemeinsamerPlan&) = delete;

    bool mitteilen(Planer& p, Verlaufsschritt& s, Art art) override;
    void ohneschritt(Planer& p) override;

    // Takes in what the server sent and applies the changes of the others
    // (not while a change is under way here: then after it); while the
    // connection is lost, connects anew after pauses that grow from
    // ersterversuch to letzterversuch, and reads what it missed. For when
    // socket() has something to read, and every second.
    void horchen();
    // The socket to watch, -1 while there is none; it changes when the
    // program connects anew.
    int socket() const;

    enum class Zustand {
        verbunden,     // the plan may be changed
        nurlesen,      // the planner's role may only read
        unterbrochen,  // the connection is lost: read only until it is back
        fehlerhaft,    // a change could not be read: read only
    };
    Zustand zustand() const;
    // The programs that have the plan open, this one included, as last
    // counted.
    int planer() const { return planer_; }
    const Adresse& adresse() const { return a_; }
    // The number of the last change the plan holds.
    long long stand() const { return bekannt_; }

    // The newest changes first, at most anzahl.
    Ergebnis aenderungen(int anzahl, std::vector<Eintrag>& aus);
    // The plan as it is now in the place of the shared plan, as the change
    // after the last one applied: its size or the sizes of its catalogues
    // changed, which no step records. Every program that has it open reads
    // it anew. Refused when another change came first, or no change may be
    // written: the plan is then read anew from the database.
    Ergebnis neufassung();
    // A new base, holding every change up to the last one applied, and the
    // changes before it that are older than the plan keeps them gone.
    Ergebnis sichern();

    // Every this many changes, the program whose change it is writes a new
    // base.
    long long sicherungsabstand = 2000;
    std::chrono::milliseconds ersterversuch{1000};
    std::chrono::milliseconds letzterversuch{30000};
    // How often the planners are counted anew.
    std::chrono::milliseconds zaehltakt{5000};

private:
    GemeinsamerPlan(Planer& plan, Adresse a, std::unique_ptr<Verbindung> v);

    // ---- Reading (gemeinsamerplan_lesen.cpp)
    // The base and the changes after it, in place of the plan held.
    Ergebnis laden();
    enum class Folge { angewandt, ersetzt, fehler };
    // Change `zeile` of the answer of sql::nach applied: the next one after
    // those applied; ersetzt when it is another plan in the plan's place
    // (not applied), fehler when it cannot be read or does not fit (the plan
    // is read only then, and its message waits in the document).
    Folge anwenden(const Antwort& a, int zeile);
    // The changes after those applied; false when they cannot be read.
    bool nachholen();
    void fehlerhaft(std::string text);

    // ---- The connection (gemeinsamerplan.cpp)
    // What this program needs of a new connection: the notifications, its
    // lock among those who have the plan open, and whether it may write.
    void anmelden();
    void verlieren();
    void wiederverbinden();
    void zaehlen();
    // Why no change may be written now; nullopt when it may.
    std::optional<Meldung> gesperrt() const;
    // The step back as it was before it was exchanged (vorwaerts: as redo
    // exchanges); false when memory is short.
    bool zuruecknehmen(Verlaufsschritt& s, bool vorwaerts);
    // The refusal of the step s: taken back, and the message kept.
    bool ablehnen(Verlaufsschritt& s, bool vorwaerts, Meldung m);

    Planer& p_;
    Adresse a_;
    std::unique_ptr<Verbindung> v_;
    std::unique_ptr<Verbindung> aufbau_;  // a new connection under way
    long long bekannt_ = 0;               // the last change the plan holds
    bool darfschreiben_ = false;
    bool fehlerhaft_ = false;
    // A change was made without a step, or another plan took this one's
    // place: the plan is read anew at the next horchen.
    bool neuladen_ = false;
    int planer_ = 1;
    std::chrono::milliseconds pause_{0};
    std::chrono::steady_clock::time_point naechsterversuch_{}, naechsteszaehlen_{},
        naechstesholen_{};
};

}  // namespace gemeinsam

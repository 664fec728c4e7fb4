#pragma once
// The tables of shared plans in a database, all named kw36_...: kw36_plaene
// holds per plan its base (the plan in the form of a plan file, packed as
// shared/packen.h packs) and the number of the last change the base holds;
// kw36_log the changes after it, numbered one after the other, each with its
// form, its planner (the database's session_user), its time, its step and its
// bytes, packed as well.
#include <memory>
#include <string>

#include "platform/ergebnis.h"
#include "shared/verbindung.h"

namespace gemeinsam {

// The caption of the messages of shared plans.
inline constexpr const char* titel = "Gemeinsamer Plan";

// Connects to the database of the URI; refused with libpq's text when it
// cannot, or when the database has no tables of shared plans (unless
// ohnetabellen).
std::unique_ptr<Verbindung> verbinden(const std::string& uri, Ergebnis& e,
                                      bool ohnetabellen = false);
// Makes the tables where they are not yet.
Ergebnis anlegen(Verbindung& v);
// What a role needs to plan, and to read only: for kw36-tool shared init.
std::string rechte();

// The refusal of a statement that failed, with the server's text; one that
// was lost on the way says that the connection is lost.
Ergebnis abgelehnt(const Antwort& a);

}  // namespace gemeinsam

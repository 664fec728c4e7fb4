#pragma once
#include <string>
#include <vector>

// The plans last opened or saved, newest first, at most four: plan files,
// and shared plans by their address without a password
// ("postgresql://host/db#name"). They are kept
// in the section [RECENT] of kw36.ini (keys File1 to File4, the paths as the
// file system spells them) and shown in the menu "Datei" above "Beenden" as
// "&1 name" to "&4 name", with the command IDs idm::zuletzt1 on.
namespace zuletzt {

constexpr int hoechstens = 4;

// The list as kw36.ini holds it.
std::vector<std::string> liste();
// The plan file at the top of the list (once); the list is written and shown.
// A path with a line break is not kept: it would break the profile's lines.
void merken(const std::string& pfad);
// The plan file out of the list; the list is written and shown.
void vergessen(const std::string& pfad);
// The list in the menu "Datei" of the main window, in place of the one shown.
void zeigen();

}  // namespace zuletzt

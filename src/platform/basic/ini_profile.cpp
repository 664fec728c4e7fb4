/*
 * Reads and writes single keys of profile files, which are kept as plain lines. Both ways load the
 * whole file and walk through its lines, noting at each section header whether the wanted section
 * has begun. A read stops at the first matching key; a write changes or adds one line and then
 * writes the whole file anew, so the other lines, comments among them, keep their text and order.
 */
#include <strings.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <vector>

#include "platform/basic/basic.h"

namespace platform {
namespace {

bool sameName(std::string_view a, std::string_view b) {
    // The views need not end in a zero byte, so the sizes are compared first and bound the
    // comparison.
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// The file is read in binary mode, so a line ending in CR LF still carries its CR here.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// A file that cannot be opened gives no lines: a read then yields the fallback, and a write starts
// with an empty list.
std::vector<std::string> readLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// "[name]" gives the section name, anything else nothing.
std::string_view sectionOf(std::string_view line) {
    line = trim(line);
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']')
        return trim(line.substr(1, line.size() - 2));
    return {};
}

bool keyOf(std::string_view line, std::string_view key, std::string_view* value) {
    // The first "=" divides the line, so a value may contain more of them: "File1 = a=b" gives
    // "a=b". The value is a view into the line and lives no longer than it.
    auto eq = line.find('=');
    if (eq == std::string_view::npos || !sameName(trim(line.substr(0, eq)), key)) return false;
    if (value) *value = trim(line.substr(eq + 1));
    return true;
}

}  // namespace

std::filesystem::path IniProfile::folder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // A variable that is set but empty counts as not set.
    if (config && *config) return std::filesystem::path(config) / "kw36";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".config" / "kw36";
}

std::string IniProfile::read(std::string_view file, std::string_view section, std::string_view key,
                             std::string_view fallback, std::size_t maxLength) {
    std::string result(fallback);
    bool inSection = false;
    for (const std::string& line : readLines(folder() / file)) {
        std::string_view name = sectionOf(line);
        std::string_view value;
        if (!name.empty()) {
            inSection = sameName(name, section);
        } else if (inSection && keyOf(line, key, &value)) {
            result = value;
            break;
        }
    }
    // The limit counts bytes and also cuts the fallback.
    if (result.size() > maxLength) result.resize(maxLength);
    return result;
}

bool IniProfile::write(std::string_view file, std::string_view section, std::string_view key,
                       std::string_view value) {
    std::filesystem::path path = folder() / file;
    std::vector<std::string> lines = readLines(path);
    std::string entry = std::string(key) + "=" + std::string(value);

    // Replace the key inside its section, or add it at the section's end, or
    // add the section at the end of the file.
    bool inSection = false, done = false;
    // Stays at the end of the file when no other header follows the section.
    std::size_t sectionEnd = lines.size();
    for (std::size_t i = 0; i < lines.size() && !done; ++i) {
        std::string_view name = sectionOf(lines[i]);
        if (!name.empty()) {
            if (inSection) {
                sectionEnd = i;
                break;
            }
            inSection = sameName(name, section);
        } else if (inSection && keyOf(lines[i], key, nullptr)) {
            lines[i] = entry;
            done = true;
        }
    }
    // Blank lines before the next header stay below the new entry: with "[A]", "x=1", "", "[B]"
    // the end moves from 3 to 2 and the entry goes in after "x=1". The section's own header stops
    // the loop at the latest.
    if (!done && inSection) {
        while (sectionEnd > 0 && trim(lines[sectionEnd - 1]).empty()) --sectionEnd;
        lines.insert(lines.begin() + sectionEnd, entry);
    } else if (!done) {
        lines.push_back("[" + std::string(section) + "]");
        lines.push_back(entry);
    }

    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    SystemFiles files;
    return writeWhole(files, path.string(), text);
}

}  // namespace platform

/*
 * Keeps a plan's base on the local disk and hands it back only when its checksum equals the one
 * the caller asks for. Storing and fetching derive the same file name from the address, so each
 * plan has one slot that a newer base overwrites. Failures end quietly, as an empty result or an
 * unwritten copy, without a reason for the caller.
 */
#include "shared/kopie.h"

#include <cstdio>
#include <string>

#include "format/pruefsumme.h"
#include "platform/dateiwahl.h"
#include "platform/files.h"

namespace gemeinsam {
namespace {

std::string datei(const Adresse& a) {
    const std::string text = a.text();
    // 16 hex digits, ".basis" and the closing null take 23 of the 32 bytes.
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.basis",
                  static_cast<unsigned long long>(Pruefsumme::von(
                      {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()})));
    return (kopienordner() / name).string();
}

}  // namespace

std::int64_t basissumme(std::span<const std::uint8_t> basis) {
    return static_cast<std::int64_t>(Pruefsumme::von(basis));
}

std::filesystem::path kopienordner() {
    return programmordner("XDG_CACHE_HOME", ".cache");
}

std::optional<std::vector<std::uint8_t>> kopieholen(const Adresse& a, std::int64_t summe) {
    const std::unique_ptr<platform::InputFile> f = platform::files().open(datei(a));
    // A copy far larger than any base could be is not read.
    if (!f || f->size() > (std::uint64_t{1} << 32)) return std::nullopt;
    std::vector<std::uint8_t> bytes(f->size());
    // A copy cut short or holding another state of the plan counts as no copy.
    if (f->read(bytes) != bytes.size() || basissumme(bytes) != summe) return std::nullopt;
    return bytes;
}

void kopieablegen(const Adresse& a, std::span<const std::uint8_t> basis) {
    // Copies of plans are the planner's alone, as the database keeps them.
    std::error_code fehler;
    std::filesystem::create_directories(kopienordner(), fehler);
    std::filesystem::permissions(kopienordner(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace, fehler);
    const std::unique_ptr<platform::OutputFile> f = platform::files().create(datei(a));
    if (f && f->write(basis)) f->commit();
}

}  // namespace gemeinsam

#include "support/scripted_platform.h"

#include <gtest/gtest.h>

namespace scripted {

platform::Answer Messages::show(platform::WindowId owner, std::string_view text,
                                std::string_view caption, platform::Buttons buttons,
                                platform::Icon icon) {
    shown.push_back({owner, std::string(text), std::string(caption), buttons, icon});
    if (!script.empty()) {
        platform::Answer a = script.front();
        script.pop_front();
        return a;
    }
    if (buttons == platform::Buttons::ok) return platform::Answer::ok;
    ADD_FAILURE() << "unscripted question: " << caption << ": " << text;
    return platform::Answer::cancel;
}

bool Memory::obtain(std::size_t bytes) {
    if (++requests == failAt_) return false;
    ++liveBlocks;
    liveBytes += bytes;
    return true;
}

void Memory::release(std::size_t bytes) {
    --liveBlocks;
    liveBytes -= bytes;
}

std::string Profile::read(std::string_view file, std::string_view section, std::string_view key,
                          std::string_view fallback, std::size_t maxLength) {
    std::string value(fallback);
    auto f = files.find(std::string(file));
    if (f != files.end()) {
        auto v = f->second.find(std::string(section) + "/" + std::string(key));
        if (v != f->second.end()) value = v->second;
    }
    if (value.size() > maxLength) value.resize(maxLength);
    return value;
}

bool Profile::write(std::string_view file, std::string_view section, std::string_view key,
                    std::string_view value) {
    files[std::string(file)][std::string(section) + "/" + std::string(key)] = value;
    return true;
}

bool Windows::invalidated(platform::WindowId w) const {
    for (const Invalidation& i : invalidations)
        if (i.window == w && i.whole) return true;
    return false;
}

Platform::Platform()
    : scope_({.memory = &memory,
              .messageBoxes = &messages,
              .clock = &clock,
              .profile = &profile,
              .windows = &windows,
              .dialogs = &dialogs,
              .menus = &menus,
              .cursors = &cursors,
              .help = &help}) {}

}  // namespace scripted

#pragma once
// The fields of the small text files the program keeps beside plans: the
// lock and the text file of a recovery copy. Both come from outside, so
// every number is read with a range check.
#include <sys/types.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string_view>

// Decimal digits only, at least one.
inline bool ziffernfeld(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A number of digits only from von to bis; nothing for any other text.
inline std::optional<long> zahlfeld(std::string_view s, long von, long bis) {
    long n = 0;
    if (!ziffernfeld(s) || std::from_chars(s.data(), s.data() + s.size(), n).ec != std::errc() ||
        n < von || n > bis)
        return std::nullopt;
    return n;
}

// The largest process number.
inline constexpr long hoechsterprozess = std::numeric_limits<pid_t>::max();

// The form of a moment as platform::dateAndTime writes it: "DD.MM.YYYY HH:MM".
inline bool zeitform(std::string_view s) {
    constexpr std::string_view muster = "99.99.9999 99:99";
    if (s.size() != muster.size()) return false;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (muster[i] == '9' ? (s[i] < '0' || s[i] > '9') : s[i] != muster[i]) return false;
    return true;
}

// A moment of that form with day 1 to 31, month 1 to 12, hour 0 to 23 and
// minute 0 to 59.
inline bool zeitfeld(std::string_view s) {
    return zeitform(s) && zahlfeld(s.substr(0, 2), 1, 31) && zahlfeld(s.substr(3, 2), 1, 12) &&
           zahlfeld(s.substr(11, 2), 0, 23) && zahlfeld(s.substr(14, 2), 0, 59);
}

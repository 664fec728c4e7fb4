#pragma once
#include <string_view>

#include "board/nutzung.h"
#include "format/nnzelle.h"
#include "platform/memory.h"

// One entry of a colour catalogue: a titled mark value with its maxima and
// counters, its description and its sub-group. A new entry has an empty title,
// no text, no sub-group, no maxima and no uses.
struct farbe {
    // A group is exactly ten entries, obtained as one block; empty = none.
    using Gruppe = platform::Block<farbe>;
    static constexpr int gruppengroesse = 10;
    static constexpr int titelgroesse = 9;  // at most 8 characters and a NUL

    Nutzung nutzung;
    char titel[titelgroesse] = {};  // code page 1252
    Textblock text;                 // the description, or none
    Gruppe unter;                   // the sub-group, or none

    // The title up to its NUL, at most 8 characters.
    std::string_view gibtitel() const;
    // Keeps the first 8 characters of t.
    void setztitel(std::string_view t);
    // The description, or nullptr when the entry has none.
    const char* gibtext() const { return text ? text.get() : nullptr; }
};

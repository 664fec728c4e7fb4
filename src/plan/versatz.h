#pragma once
#include <algorithm>
#include <cstdlib>
#include <vector>

// The offsets of a range from von to bis, either way round: 0, s, 2s, ...
// while |o| <= |bis - von|, with s = -1 when bis < von, else +1. Offset o
// joins the source von + o with the target ziel + o.
//
// With verschiebung = ziel - von of a target range that overlaps the source
// range, the offsets come from the end nearest the target, so that every
// source is handled before a target overwrites it; with 0 they keep their
// order.
inline std::vector<int> versaetze(int von, int bis, int verschiebung = 0) {
    const int s = bis < von ? -1 : 1;
    std::vector<int> o;
    for (int i = 0; std::abs(i) <= std::abs(bis - von); i += s) o.push_back(i);
    if (verschiebung != 0 && (verschiebung > 0) == (s > 0)) std::reverse(o.begin(), o.end());
    return o;
}

// A target range shifted by verschiebung overlaps the range von..bis.
inline bool ueberlappt(int von, int bis, int verschiebung) {
    return std::abs(verschiebung) <= std::abs(bis - von);
}

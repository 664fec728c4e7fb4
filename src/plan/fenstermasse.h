#pragma once
// The fixed sizes of the main window's title band, in pixels: the board
// drawn anywhere else has the same corner.
constexpr int eckebreite = 100;  // corner, row strip and sheet label
constexpr int bandhoehe = 55;    // corner and column strip

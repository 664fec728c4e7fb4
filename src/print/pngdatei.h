#pragma once
// A PNG file written row by row as the rows of its picture come: 8-bit
// RGB, through libpng, into a file of the program (all or nothing).
#include <cstdint>
#include <span>

#include "platform/files.h"

class PngDatei {
public:
    // Writes the head of a picture of breite x hoehe pixels into the file;
    // nothing can be written when either is not from 1 to hoechstens.
    PngDatei(platform::OutputFile& datei, int breite, int hoehe);
    ~PngDatei();
    PngDatei(const PngDatei&) = delete;
    PngDatei& operator=(const PngDatei&) = delete;

    // The most pixels PNG holds on a side.
    static constexpr long long hoechstens = 0x7FFFFFFF;

    // The next row: the red, green and blue bytes of each pixel. False once
    // anything could not be written.
    bool zeile(std::span<const std::uint8_t> pixel);
    // Ends the picture after its last row; false when the file is not whole.
    bool ende();

private:
    struct Zustand;
    Zustand* z_;
};

#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// The cells of one sheet that pass a test which looks at nothing but the
// cell, one bit per cell. The cells are tested row by row, in the order the
// cards lie in memory, so that a walk down the columns of a large sheet
// does not wait for each card in turn: it reads the bits, which stay in the
// cache.
class Blatttreffer {
public:
    // Tests sheet z of a board of nx * ny cells with test(x, y), unless it
    // is the sheet at hand.
    template <class Test>
    void blatt(int z, int nx, int ny, Test test) {
        if (z == blatt_) return;
        blatt_ = z;
        nx_ = std::size_t(nx);
        bits_.assign((nx_ * std::size_t(ny) + 63) / 64, 0);
        std::size_t i = 0;
        for (int y = 0; y < ny; ++y)
            for (int x = 0; x < nx; ++x, ++i)
                bits_[i / 64] |= std::uint64_t{test(x, y)} << (i % 64);
    }
    // Forgets the sheet, for a new test.
    void vergessen() { blatt_ = -1; }

    // The first row from y on, below ny, whose cell in column x passed; ny
    // when there is none.
    int abwaerts(int x, int y, int ny) const {
        std::size_t i = std::size_t(y) * nx_ + std::size_t(x);
        for (; y < ny && !(bits_[i / 64] >> (i % 64) & 1); ++y) i += nx_;
        return y;
    }
    // Whether cell (x, y) of the sheet passed.
    bool operator()(int x, int y) const {
        const std::size_t i = std::size_t(y) * nx_ + std::size_t(x);
        return bits_[i / 64] >> (i % 64) & 1;
    }

private:
    int blatt_ = -1;
    std::size_t nx_ = 0;
    std::vector<std::uint64_t> bits_;
};

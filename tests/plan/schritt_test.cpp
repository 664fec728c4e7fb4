#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "brett.h"

namespace {

using brett::karteMit;

// Columns or rows von to bis marked with their cards, moved or swapped onto
// ziel, after cards with these top texts were laid into the first cells of
// a row (columns) or a column (rows): row or column 2 on the first sheet, 1
// on the second, 0 on the third, so that the cells changed move up from
// sheet to sheet.
struct Fall {
    const char* name;
    bool spalten;
    bool tauschen;
    int von, bis, ziel;
    std::vector<int> karten;  // 0: no card
};

// Undo and redo exchange the cells of the step with the board, and the
// counts of areas 1 and 2 with them; where the operation only moved the
// cards round within their sheet, there is nothing to count.
const Fall faelle[] = {
    {"ColumnsMovedOnByOne", true, false, 0, 2, 1, {1, 2, 1}},
    {"RowsMovedOnByOne", false, false, 1, 3, 2, {0, 1, 2, 3}},
    {"ColumnsMovedBackByTwo", true, false, 2, 4, 0, {0, 0, 1, 2, 1}},
    // Each block looks like the other moved on by one place, but holds other
    // cards.
    {"ColumnsSwapped", true, true, 0, 1, 2, {1, 2, 3, 1}},
    {"RowsSwapped", false, true, 0, 1, 2, {1, 2, 3, 1}},
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

class Schritt : public brett::Brett, public ::testing::WithParamInterface<Fall> {
protected:
    Ergebnis ausfuehren(const Fall& f) {
        markierung.mitkarten = 1;
        int& cursor = f.spalten ? markierung.cursorx : markierung.cursory;
        const Achse achse = f.spalten ? Achse::x : Achse::y;
        cursor = f.von;
        markierung.setzbeg(achse);
        cursor = f.bis;
        markierung.setzend(achse);
        cursor = f.ziel;
        return f.tauschen ? markierung.tauschen(achse) : markierung.verschieben(achse);
    }
};

TEST_P(Schritt, UndoAndRedoGiveBackTheCellsAndTheCounts) {
    const Fall& f = GetParam();
    for (int z = 0; z < 3; ++z)
        for (int i = 0; i < int(f.karten.size()); ++i)
            if (f.karten[i])
                legen(f.spalten ? i : 2 - z, f.spalten ? 2 - z : i, z, karteMit(f.karten[i], z));
    const brett::Schnappschuss vorher = brett::schnappschuss(plan);
    ASSERT_TRUE(ausfuehren(f));
    const brett::Schnappschuss nachher = brett::schnappschuss(plan);
    ASSERT_NE(schrittnehmen(true), nullptr);
    EXPECT_TRUE(brett::gleich(vorher, brett::schnappschuss(plan)));
    ASSERT_NE(schrittnehmen(false), nullptr);
    EXPECT_TRUE(brett::gleich(nachher, brett::schnappschuss(plan)));
}

INSTANTIATE_TEST_SUITE_P(Faelle, Schritt, ::testing::ValuesIn(faelle),
                         [](const ::testing::TestParamInfo<Fall>& i) { return i.param.name; });

}  // namespace

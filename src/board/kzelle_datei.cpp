/*
 * Writes and reads the board section: its tag, three 16-bit dimensions, then the cards row by row
 * and sheet by sheet. Reading checks the stored size against the limits and the rest of the file
 * before neu releases the old matrix, so a size refused there costs neither the board nor memory.
 */
#include "board/kzelle.h"
#include "format/datei.h"

namespace {

constexpr std::size_t kartenbytes = sizeof(karte::Stored);
// The most columns, rows or sheets a 16-bit field can count.
constexpr int hoechstens = 32767;

}  // namespace

void KZelle::tafsp(Schreiber& datei, int nx, int ny, int nz) const {
    kopfsp(datei, nx, ny, nz);
    for (int z = 0; z < nz; ++z)
        for (int y = 0; y < ny; ++y) zeilesp(datei, &gibkzelle(0, y, z), nx);  // a row is one block
}

void KZelle::kopfsp(Schreiber& datei, int nx, int ny, int nz) {
    datei.tag(abschnitt::tafel);
    datei.b16(nx);
    datei.b16(ny);
    datei.b16(nz);
}

void KZelle::zeilesp(Schreiber& datei, const karte* zeile, int nx) {
    std::uint8_t* p = datei.platz(static_cast<std::size_t>(nx) * kartenbytes);
    for (int x = 0; x < nx; ++x, p += kartenbytes) zeile[x].speichern(p);
}

int KZelle::tafla(Leser& datei, int dx, int dy, int dz) {
    int nx = 0, ny = 0, nz = 0;
    if (!datei.b16(nx) || !datei.b16(ny) || !datei.b16(nz)) return 0;
    // The enlarged size must still fit a 16-bit field: 32000 columns plus 767 pass, plus 768 do
    // not.
    auto passt = [](int n, int d) { return n >= 1 && d >= 0 && n + d <= hoechstens; };
    if (!passt(nx, dx) || !passt(ny, dy) || !passt(nz, dz)) return datei.fehler();
    const std::size_t zeile = static_cast<std::size_t>(nx) * kartenbytes;
    if (zeile * ny * nz > datei.rest()) return datei.fehler();

    if (!neu(nx + dx, ny + dy, nz + dz)) return datei.speicherfehler();
    if (dx || dy || dz) grund();  // the cells read are all written below
    for (int z = 0; z < nz; ++z)
        for (int y = 0; y < ny; ++y) {
            const std::uint8_t* p = nullptr;
            if (!datei.bytes(zeile, p)) {  // the file became shorter
                // The old board is already gone and neu leaves its cells undefined, so the rows
                // not read must be cleared; those already read go with them.
                grund();
                return 0;
            }
            karte* karten = &gibkzelle(0, y, z);  // a row is one block
            for (int x = 0; x < nx; ++x, p += kartenbytes) karten[x].laden(p);
        }
    return 1;
}

#pragma once
#include <cstdint>

#include "board/karte.h"
#include "format/aenderungsstand.h"
#include "format/nnzelle.h"

class Leser;
class Schreiber;

// The board matrix (KZelle: the cells of the cards, "Karten"): one card per cell of anzx columns,
// anzy rows and anzz sheets (0-based x, y, z). The storage has three levels so that no block grows
// with more than one dimension: the sheet table, a row table per sheet and a block of anzx cards
// per row. No operation checks its coordinates. Emptying a cell marks the plan whose board it is
// changed.
class KZelle : public NNZelle {
public:
    // States of the storage.
    static constexpr int komplett = 0;
    static constexpr int fehlerZeilentabelle = 1;  // failed at the row table of fehlblatt
    static constexpr int fehlerZeile = 2;          // failed at row fehlzeile of fehlblatt
    static constexpr int nichts = 99;

    explicit KZelle(Aenderungsstand& stand) : stand_(stand) {}
    virtual ~KZelle() = default;
    KZelle(const KZelle&) = delete;
    KZelle& operator=(const KZelle&) = delete;

    // Creates the storage for x * y * z cards, whose contents are undefined
    // until they are cleared (grund) or read (tafla); the bytes obtained, 0
    // when memory is short.
    long neu(int x, int y, int z);
    // Releases whatever storage exists; the dimensions stay.
    void null();
    void grund();
    void nullsetzen(int x, int y, int z);

    int gibanzx() const { return anzx_; }
    int gibanzy() const { return anzy_; }
    int gibanzz() const { return anzz_; }
    int gibspeicherstand() const { return speicherstand_; }
    int gibfehlblatt() const { return fehlblatt_; }
    int gibfehlzeile() const { return fehlzeile_; }

    karte& gibkzelle(int x, int y, int z) { return blaetter_[z][y][x]; }
    const karte& gibkzelle(int x, int y, int z) const { return blaetter_[z][y][x]; }
    int kzelleaktiv(int x, int y, int z) const { return gibkzelle(x, y, z).aktiv() ? 1 : 0; }

    void sichern(int x, int y, int z) { sicherung_ = gibkzelle(x, y, z); }
    void retursichern(int x, int y, int z) { gibkzelle(x, y, z) = sicherung_; }

    void setzen(int x, int y, int z) { gibkzelle(x, y, z).zustand = karte::gesetzt; }
    void setzenaus(int x, int y, int z) { gibkzelle(x, y, z).zustand = 0; }
    void setzenanfang(int x, int y, int z) { gibkzelle(x, y, z).zustand |= karte::anfang; }
    int setzenok(int x, int y, int z) const {
        return gibkzelle(x, y, z).zustand & karte::gesetzt ? 1 : 0;
    }
    int setzenokanfang(int x, int y, int z) const {
        return gibkzelle(x, y, z).zustand & karte::anfang ? 1 : 0;
    }

    // The board section of the plan file (kzelle_datei.cpp): the cards of
    // the first nx columns, ny rows and nz sheets.
    void tafsp(Schreiber& datei, int nx, int ny, int nz) const;
    // The parts of that section: its tag and size, and one row of nx cards,
    // for a copy of the board written elsewhere.
    static void kopfsp(Schreiber& datei, int nx, int ny, int nz);
    static void zeilesp(Schreiber& datei, const karte* zeile, int nx);
    // Reads the section behind its tag and makes it the matrix, enlarged by
    // dx columns, dy rows and dz sheets that stay empty. 0, after its
    // message, when the section is damaged or memory is short.
    int tafla(Leser& datei, int dx, int dy, int dz);

private:
    using Zeile = platform::Block<karte>;
    using Zeilentabelle = platform::Block<Zeile>;

    Aenderungsstand& stand_;
    int anzx_ = 0, anzy_ = 0, anzz_ = 0;
    int speicherstand_ = nichts;
    int fehlblatt_ = 0, fehlzeile_ = 0;
    platform::Block<Zeilentabelle> blaetter_;
    karte sicherung_{};
};

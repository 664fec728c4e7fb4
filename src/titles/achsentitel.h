#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "format/aenderungsstand.h"
#include "liste/satzliste.h"
#include "platform/canvas.h"
#include "titles/datumstitel.h"
#include "titles/woche.h"

class Leser;
class Schreiber;

// One column, row or sheet title: two title lines, a description, the size
// of the column or row on screen and the highlight mark.
struct Titelsatz {
    Titelfeld titel{};
    Titelfeld titel2{};
    Textblock text;
    std::int16_t groesse = 0;  // breite of a column, hoehe of a row; sheets have none (0)
    std::int16_t gesetzt = 0;  // 1 = drawn highlighted
};

// The title list of one axis. The three axes differ only in their frame
// title, record length and the size a new record gets; the column and row
// lists make the size visible, the sheet list keeps it at 0. Copying,
// emptying, moving and swapping records marks the plan whose titles they are
// changed.
class Achsentitel : public Satzliste<Titelsatz> {
public:
    const char* gibrahmentitel() const override { return rahmentitel_; }
    char* gibtitel2() override;
    const char* gibtitel2(int index) const override;

    void setzen(int index) override;
    void setzenaus(int index) override;
    int setzenok(int index) const override;
    // Copies title lines, description and size of von onto nach; gesetzt
    // stays. False when memory for the description is short: nach is then
    // left as it was. Copying a record onto itself changes nothing.
    bool cpzelle(int von, int nach) override;
    // Empties both title lines and the description; size and mark stay.
    void nuzelle(int index) override;
    // cpzelle, then von is emptied; moving a record onto itself changes nothing.
    bool mvzelle(int von, int nach) override;
    // Swaps title lines, descriptions and sizes; the marks stay in place.
    void tazelle(int a, int b) override;
    bool akzelle(int index) const override;

    // The date kinds (Datumsart) of title line 1 and 2; 0 = none.
    int gibtize1() const { return tize1_; }
    int gibtize2() const { return tize2_; }
    void setztize1(int art) { tize1_ = art; }
    void setztize2(int art) { tize2_ = art; }
    // The reserved word saved and read with the list; 0 in a new plan.
    int gibreserviert() const { return reserviert_; }
    void setzreserviert(int wert) { reserviert_ = wert; }

    // For the plan file reader: title line 2 of a record.
    void setztitel2(int index, std::string_view titel);

    // The title of a record as the screen shows it with the sheet of d: its
    // lines as titelzeile gives them, joined by a space where both show
    // something.
    std::string anzeige(int index, const Datumsbezug& d) const;

protected:
    // Drawing (titles/achsentitel_zeichnen.cpp): the title box of a record,
    // highlighted while the title is marked, and the text of a title line:
    // the line itself, or, when it is empty and the date kind art is not 0,
    // the date title of that kind for d and the index.
    void titelkasten(platform::Canvas& c, int index, const platform::Rect& r) const;
    static std::string titelzeile(const char* zeile, int art, const Datumsbezug& d, int index);
    // The number strip and the two title lines in their boxes.
    void titeltexte(platform::Canvas& c, int index, const platform::Rect& nummer,
                    const platform::Rect& zeile1, const platform::Rect& zeile2,
                    const Datumsbezug& d) const;

    Achsentitel(Aenderungsstand& stand, const char* rahmentitel, int satzlaenge, int neuegroesse)
        : Satzliste(satzlaenge),
          stand_(stand),
          rahmentitel_(rahmentitel),
          neuegroesse_(neuegroesse) {}

    // The date kind that title line 2 shows.
    virtual int art2() const { return gibtize2(); }

    int groesse(int index) const;
    void setzgroesse(int index, int wert);

    // The pieces of a title section of the plan file (achsentitel_datei.cpp):
    // the two date kinds and the reserved word; then the count and the
    // records, each with its size in the column and row lists. The readers
    // give 0, after their message, when the section is damaged or memory is
    // short.
    void kopfsp(Schreiber& datei) const;
    int kopfla(Leser& datei);
    void saetzesp(Schreiber& datei, int erster, int anzahl) const;
    // Creates the records read plus `extra` new ones.
    int saetzela(Leser& datei, int extra);

private:
    Titelsatz neuersatz(int index) const override;

    Aenderungsstand& stand_;
    const char* rahmentitel_;
    int neuegroesse_;
    int tize1_ = 0;
    int tize2_ = 0;
    int reserviert_ = 0;
};

// Column titles ("SPALTE"); a new column is 100 pixels wide.
class TZelleX : public Achsentitel {
public:
    explicit TZelleX(Aenderungsstand& stand) : Achsentitel(stand, "SPALTE", 26, 100) {}
    int angabebreite(int index) const { return groesse(index); }
    void setzbreite(int index, int breite) { setzgroesse(index, breite); }
    // Draws the title of the column with its left edge at x into a strip of
    // that height; the result is the column's width.
    int rahmen(platform::Canvas& c, int index, int x, int hoehe, const Datumsbezug& d) const;

    // The section of the plan file with records erster .. erster + anzahl - 1,
    // and reading it with `extra` new records behind those read.
    void tasp(Schreiber& datei, int erster, int anzahl) const;
    int tala(Leser& datei, int extra);
};

// Row titles ("REIHE"); a new row is 55 pixels high.
class TZelleY : public Achsentitel {
public:
    explicit TZelleY(Aenderungsstand& stand) : Achsentitel(stand, "REIHE", 26, 55) {}
    int angabehoehe(int index) const { return groesse(index); }
    void setzhoehe(int index, int hoehe) { setzgroesse(index, hoehe); }
    // Draws the title of the row with its top edge at y into a strip of that
    // width; the result is the row's height.
    int rahmen(platform::Canvas& c, int index, int y, int breite, const Datumsbezug& d) const;

    // The section of the plan file, as for the columns.
    void tasp(Schreiber& datei, int erster, int anzahl) const;
    int tala(Leser& datei, int extra);
};

// Sheet titles ("BLATT") with the year of the date titles and the week
// calculator of the plan, whose base week starts in that year.
class TZelleZ : public Achsentitel {
public:
    explicit TZelleZ(Aenderungsstand& stand);
    int gibvorgabejahr() const { return vorgabejahr_; }
    void setzvorgabejahr(int jahr) { vorgabejahr_ = jahr; }
    woche& gibwoche() { return wo_; }
    const woche& gibwoche() const { return wo_; }
    // What the date titles shown with sheet blatt are made from.
    Datumsbezug datumsbezug(int blatt) const { return {vorgabejahr_, blatt, wo_.woeckwe(blatt)}; }
    // Draws the title of the sheet into the top of the window area r.
    void rahmen(platform::Canvas& c, const platform::Rect& r, int blatt) const;
    // The first line of that title.
    std::string titelzeile1(int blatt) const;

    // The section of the plan file, with the year and the week settings of
    // the week calculator; reading it sets them. talaalt reads the older
    // section without week settings: the calculator keeps its own with the
    // year read.
    void tasp(Schreiber& datei, int erster, int anzahl) const;
    int tala(Leser& datei, int extra);
    int talaalt(Leser& datei, int extra);

private:
    // The second line shows no generated day names or day numbers.
    int art2() const override { return gibtize2() >= 3 ? gibtize2() : 0; }
    int lesen(Leser& datei, int extra, bool mitwochen);

    int vorgabejahr_ = 1971;
    woche wo_;
};

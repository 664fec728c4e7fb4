#pragma once
#include <string>

// The weeks of one sheet, as the week calculator computes them for the date
// titles: the number of its first week (and of its last one when a sheet
// holds several), the year that first week is counted in, and its days.
class Blattwochen {
public:
    // The week number ("%d", or "%d/%d" with the last week when a sheet holds
    // several weeks), the year of the first week, and for day i of the sheet
    // (day 0 is a Monday) its weekday and its date "dd.mm.yy"; days beyond
    // the sheet give "XX" and "##.##.##".
    std::string num() const;
    std::string jahr() const;
    std::string name(int i) const;
    std::string wdatum(int i) const;

private:
    friend class woche;
    int wnr_ = 0;    // the sheet's first week,
    int wjahr_ = 0;  // the year it is counted in,
    int wmo_ = 0;    // the day of January from which that year's weeks count,
    int wnr2_ = 0;   // and the number of the sheet's last week
    int turnus_ = 1;
};

// The week calculator of the date titles. Weeks begin on Monday; week 1 of
// a year is the week of its first Monday; a year has 52 weeks, or 53 when
// the Monday 52 weeks after its first one still lies in it. Week 0 of the
// base year is the part of a week before its first Monday; it is counted as
// the last week of the year before. Sheet s shows the weeks beginn + s *
// turnus to beginn + (s + 1) * turnus - 1, counted from the base year.
class woche {
public:
    // Sets the week settings and the base year (grwe: "Grundwerte" of the
    // weeks); the result is gueltig (the calendar places every year, so
    // always 1). A beginn of 0 becomes 1 when the year starts on a Monday (it
    // has no week 0).
    int grwe(int beginn, int turnus, int jahr);
    void gibgrwe(int& beginn, int& turnus) const {
        beginn = beginn_;
        turnus = turnus_;
    }
    // The first and the last week of sheet s (woeckwe: "Wochen" of the sheet).
    Blattwochen woeckwe(int s) const;

private:
    struct Woche {
        int nr, jahr, mo;
    };
    // Week n counted from the base year: its number, its year and the day of
    // January of that year from which its weeks are counted.
    Woche suche(int n) const;
    // The 0-based day of the year of December dezmo of the previous year.
    int dezembertag() const;

    int gueltig_ = 0;
    int jahr_ = 0;      // the base year
    int erstmo_ = 0;    // day of January of its first Monday
    int dezmo_ = 0;     // day of December before on which week 0 begins
    int vorwoche_ = 0;  // the number of week 0
    int beginn_ = 0;
    int turnus_ = 1;
};

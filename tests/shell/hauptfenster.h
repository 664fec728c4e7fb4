#pragma once
// The main window of a plan of 12 x 10 x 3 cells, its messages sent through
// the procedures that the platform calls, so that the windows follow each of
// them as they do in the program. Columns are 100 pixels wide, rows 55 high;
// the strips show three of each whole (and a fourth begun): the view can
// scroll to column 9 and row 7.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "screen/planfixture.h"
#include "shell/idm.h"

class Hauptfenster : public PlanFixture {
protected:
    void SetUp() override {
        p.windows.sizes[platform::mainWindow] = {420, 260};
        p.windows.sizes[platform::randx] = {300, 55};
        p.windows.sizes[platform::randy] = {100, 165};
        p.windows.sizes[platform::feld] = {300, 165};
        haupt(platform::mainWindow, platform::Message(platform::Message::create));
        anlegen(12, 10, 3);
        plan.Zaehlersetzen();
        malen();
        plan.stand.altdatei = 1;
        plan.verlauf.gespeichert();
    }

    // A card with top text t in the cell, counted.
    void karte(int x, int y, int z = 0, int t = 1) {
        plan.tafel.gibkzelle(x, y, z).obentext = static_cast<std::int16_t>(t);
        plan.gesamtsetzen();
        plan.blattsetzen(plan.blatt());
    }
    // What the platform does after a message: the main window, the strips
    // and the field painted.
    void malen() {
        platform::Message m(platform::Message::paint);
        m.canvas = &c;
        haupt(platform::mainWindow, m);
        randx(platform::randx, m);
        randy(platform::randy, m);
        feld(platform::feld, m);
        c.calls.clear();
    }
    // A key pressed and let go on the field, with the modifier keys given;
    // the windows painted after.
    void taste(platform::Key k, int tasten = 0) {
        for (auto art : {platform::Message::keyDown, platform::Message::keyUp}) {
            platform::Message m(art);
            m.key = k;
            m.keys = tasten;
            feld(platform::feld, m);
        }
        malen();
    }
    void befehl(int id) {
        platform::Message m(platform::Message::command);
        m.id = id;
        haupt(platform::mainWindow, m);
        malen();
    }
    // The left button on the cell (x, y) of the view, or on the title of
    // column x.
    void klick(int x, int y) {
        platform::Message m(platform::Message::leftDown);
        m.point = {100 * (x - sicht.xerst) + 50, 55 * (y - sicht.yerst) + 20};
        feld(platform::feld, m);
        m.kind = platform::Message::leftUp;
        feld(platform::feld, m);
        malen();
    }
    void spaltenklick(int x) {
        platform::Message m(platform::Message::leftDown);
        m.point = {100 * (x - sicht.xerst) + 50, 20};
        randx(platform::randx, m);
        malen();
    }
    // The view set and painted.
    void ansicht(int x, int y, int z = 0) {
        sicht.ansicht(x, y, z);
        malen();
    }
    std::array<int, 2> cursor() const { return {markierung.cursorx, markierung.cursory}; }
    std::array<int, 3> sichtbar() const { return {sicht.xerst, sicht.yerst, sicht.aktblatt}; }
    std::string status() { return p.windows.captions[platform::statuszeile]; }
    std::string titel() { return p.windows.captions[platform::mainWindow]; }

    platform::WindowProcedure haupt = tafel.prozedur(&Tafel::WINPROC);
    platform::WindowProcedure randx = tafel.prozedur(&Tafel::WINPROCRANDX);
    platform::WindowProcedure randy = tafel.prozedur(&Tafel::WINPROCRANDY);
    platform::WindowProcedure feld = tafel.prozedur(&Tafel::WINPROCFELD);
};

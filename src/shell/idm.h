#pragma once
#include "platform/window.h"

// The command IDs: the items of the main menu (resource "menu_1") in the
// order of its popups, the key F3, the buttons "W", "S" and "M", and the
// items of the menus of the title and description dialogs ("menu_2",
// "menu_3").
namespace idm {
// "Datei"
constexpr int neuerplaner = 1110;
constexpr int oeffnen = 1120;
// A plan shared on a database (src/shared): opened, and the plan put there.
constexpr int gemeinsamoeffnen = 1121;  // "Gemeinsamen Plan öffnen..."
constexpr int freigeben = 1122;         // "Plan freigeben..."
constexpr int groesseaendern = 1125;    // "Planer Größe ändern"
constexpr int vorgabenaendern = 1126;   // "Planer Vorgaben ändern"
constexpr int speichernunter = 1130;
constexpr int speichern = 1140;
constexpr int blattrand = 1155;
constexpr int tafeldrucken = 1161;  // "Tafel drucken..."
constexpr int blattbild = 1162;     // "Blatt als Bild speichern..."
// The cards as a card list for spreadsheets, and back (csv/befehle.h).
constexpr int kartenexport = 1172;  // "Karten exportieren..."
constexpr int kartenimport = 1173;  // "Karten importieren..."
// The plans last opened or saved, above "Beenden" (shell/zuletzt.h):
// zuletzt1 is the newest, the next IDs the older ones.
constexpr int zuletzt1 = 1181;
constexpr int zuletzt4 = 1184;
constexpr int beenden = 1190;

// "Bearbeiten", with undo and redo of the steps of plan/verlauf.h at its top
constexpr int rueckgaengig = 1201;  // "Rückgängig: <Schritt>"
constexpr int wiederholen = 1202;   // "Wiederholen: <Schritt>"
constexpr int verschieben = 1210;
constexpr int duplizieren = 1220;
constexpr int abbrechen = 1225;  // "Arbeitsgang abbrechen"
constexpr int tauschen = 1230;
constexpr int entfernen = 1240;
constexpr int inhaltduplizieren = 1245;  // in the popup "Karteninhalt"
constexpr int inhalttauschen = 1247;
constexpr int suchen = 1250;
constexpr int suchenweiter = 1255;  // also the key F3
constexpr int position = 1270;

// "Kennzeichen"
constexpr int alleloeschen = 1280;  // "Lösche alle Karten"
constexpr int kartenfarbe = 1310;
constexpr int viereckfarbe = 1320;
constexpr int dreieckfarbe = 1330;
constexpr int textoben = 1340;
constexpr int textunten = 1350;
constexpr int titeldatum = 1352;

// "Anzeigen"
constexpr int masken = 1360;
constexpr int maskeauswaehlen = 1370;
constexpr int ablage = 1380;
constexpr int planerdaten = 1390;
constexpr int aenderungen = 1395;  // "Änderungen...": who changed the shared plan

// "Optionen": the palettes of the popup "Kennfarben", the display of the
// squares and triangles, the tray's deletion lock.
constexpr int kennfarbekarte = 1410;
constexpr int kennfarbeviereck = 1420;
constexpr int kennfarbedreieck = 1430;
constexpr int vieroderzahl = 1450;
constexpr int dreioderzahl = 1460;
constexpr int loeschsperre = 1470;

// "Hilfe"; hilfefunktionen is also in the menu of the mask dialogs.
constexpr int hilfeindex = 1910;
constexpr int hilfeverwenden = 1920;
constexpr int hilfegrundlagen = 1930;
constexpr int hilfeplaner = 1940;
constexpr int hilfemenues = 1960;
constexpr int hilfefunktionen = 1970;
constexpr int hilfetastatur = 1980;
constexpr int info = 1990;

// The buttons of the main window give their own IDs as commands.
constexpr int merkundspring = platform::knopfW;
constexpr int spring = platform::knopfS;
constexpr int merk = platform::knopfM;

// The menus of the title and description dialogs.
constexpr int ausschneiden = 2610;
constexpr int kopieren = 2620;
constexpr int einfuegen = 2630;
constexpr int loeschen = 2640;
constexpr int drucken = 2700;
}  // namespace idm

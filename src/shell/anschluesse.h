#pragma once
// The points where the window procedures reach the handlers that come with
// the editing operations, the plan files, the menus and the commands. Every
// such message passes through exactly one of these functions; each names the
// handler it hands on to.
#include <string>

#include "platform/canvas.h"
#include "platform/window.h"

namespace anschluss {

using platform::Point;
using platform::WindowId;

void Menueposer(WindowId haupt);  // Planer::Menueposer (main window created)
void Menuegrund();                // Planer::Menuegrund (paint with a plan)
void Menuegrundaus();             // Planer::Menuegrundaus (paint without a plan)
// Planer::ladenob (the plan file on the command line)
void ladenob(WindowId haupt, const std::string& pfad, const std::string& name);
int nurspeichern(WindowId haupt);           // Planer::nurspeichern (save before the end): 1 saved
void helpend(WindowId haupt);               // Planer::helpend (shut-down)
void CommandMsg(WindowId haupt, int id);    // CommandMsg (every command but 1190)
void bearbeitenmenue(WindowId w, Point p);  // the "Bearbeiten" popup at the click point

void MoPoKeZ(WindowId ecke, int tasten, Point p);     // Planer::MoPoKeZ
void MoPoKeX(WindowId randx, int tasten, Point p);    // Planer::MoPoKeX
void MoPoKeY(WindowId randy, int tasten, Point p);    // Planer::MoPoKeY
void MoPoKeFeld(WindowId feld, int tasten, Point p);  // Planer::MoPoKeFeld
void MoPoBeX(WindowId randx, Point p);                // Planer::MoPoBeX
void MoPoBeY(WindowId randy, Point p);                // Planer::MoPoBeY
void MoPoBeFeld(WindowId feld, Point p);              // Planer::MoPoBeFeld
void ReadDiatitelz(WindowId ecke, int blatt);         // TZelleZ::ReadDiatitelz

}  // namespace anschluss

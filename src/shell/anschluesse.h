#pragma once
// The points where the window procedures reach the handlers that come with
// the plan files, the menus and the commands. Every such message passes
// through exactly one of these functions; each names the handler it hands on to.
#include <string>

#include "platform/canvas.h"
#include "platform/window.h"

namespace anschluss {

using platform::Point;
using platform::WindowId;

void Menueposer(WindowId haupt);  // Planer::Menueposer, once the main window has its menu
// Planer::ladenob (the plan file on the command line)
void ladenob(WindowId haupt, const std::string& pfad, const std::string& name);
int nurspeichern(WindowId haupt);           // Planer::nurspeichern (save before the end): 1 saved
void helpend(WindowId haupt);               // Planer::helpend (shut-down)
void CommandMsg(WindowId haupt, int id);    // CommandMsg (every command but 1190)
void bearbeitenmenue(WindowId w, Point p);  // the "Bearbeiten" popup at the click point
}  // namespace anschluss

#pragma once
// The window procedures of the main window and its children. Each is a thin
// router into the plan `Plan`.
#include <string>

#include "platform/message.h"
#include "platform/messages.h"

// The command line: the path of a plan file to open at start, or empty.
extern std::string lpcmd;

int WINPROC(platform::WindowId haupt, const platform::Message& m);
int WINPROCECKE(platform::WindowId ecke, const platform::Message& m);
int WINPROCECKE2(platform::WindowId ecke2, const platform::Message& m);
int WINPROCRANDX(platform::WindowId randx, const platform::Message& m);
int WINPROCRANDY(platform::WindowId randy, const platform::Message& m);
int WINPROCFELD(platform::WindowId feld, const platform::Message& m);

// "soll der Plan gesichert werden", asked while an unsaved plan exists;
// without one the answer is No.
platform::Answer sicherungsfrage(platform::WindowId haupt);

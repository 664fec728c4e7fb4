#pragma once
#include "platform/window.h"

// Repaint requests for the windows of the plan. The windows are known by their
// IDs, so the window argument only says who asks: a child of the main window,
// or the main window itself for irfdi and irxyfedi. Except irfdi, each erases
// the background first.
void irx(platform::WindowId kind);                              // column strip
void iry(platform::WindowId kind);                              // row strip
void irf(platform::WindowId kind);                              // the whole field
void irf(platform::WindowId kind, const platform::Rect& r);     // a rectangle of the field
void irfdi(platform::WindowId haupt, const platform::Rect& r);  // the same, not erased
void irxf(platform::WindowId kind);                             // column strip and field
void iryf(platform::WindowId kind);                             // row strip and field
void irxyf(platform::WindowId kind);                            // both strips and field
void irxyfe(platform::WindowId kind);                           // both strips, field and corner
void irxyfedi(platform::WindowId haupt);                        // the same

/*
 * Marks child windows for repainting through platform::windows().invalidate: the single functions
 * each name one fixed window, and the combined ones are chains of them, irxyfedi over irxyfe over
 * irxyf, so a change to irx reaches each chain that contains it.
 */
#include "plan/invalidieren.h"

namespace {

void neu(platform::WindowId w) {
    platform::windows().invalidate(w, true);
}

}  // namespace

void irx(platform::WindowId) {
    neu(platform::randx);
}

void iry(platform::WindowId) {
    neu(platform::randy);
}

void irf(platform::WindowId) {
    neu(platform::feld);
}

void irf(platform::WindowId, const platform::Rect& r) {
    platform::windows().invalidate(platform::feld, r, true);
}

void irfdi(platform::WindowId, const platform::Rect& r) {
    platform::windows().invalidate(platform::feld, r, false);
}

void irxf(platform::WindowId kind) {
    irx(kind);
    irf(kind);
}

void iryf(platform::WindowId kind) {
    iry(kind);
    irf(kind);
}

void irxyf(platform::WindowId kind) {
    irx(kind);
    iry(kind);
    irf(kind);
}

void irxyfe(platform::WindowId kind) {
    irxyf(kind);
    neu(platform::ecke);
}

void irxyfedi(platform::WindowId haupt) {
    irxyfe(haupt);
}

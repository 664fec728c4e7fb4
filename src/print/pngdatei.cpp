#include "print/pngdatei.h"

#include <png.h>

#include <csetjmp>

// libpng reports its errors by longjmp to the setjmp of the call that met
// them; the calls hold nothing that a jump would have to release.
struct PngDatei::Zustand {
    platform::OutputFile* datei;
    png_structp png = nullptr;
    png_infop info = nullptr;
    bool gut = true;
};

namespace {

void schreiben(png_structp png, png_bytep bytes, png_size_t n) {
    auto* z = static_cast<platform::OutputFile*>(png_get_io_ptr(png));
    if (!z->write({bytes, n})) png_error(png, "write");
}

void leeren(png_structp) {}

// The caller reports a failure; libpng writes nothing to standard error.
[[noreturn]] void fehler(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void warnung(png_structp, png_const_charp) {}

}  // namespace

PngDatei::PngDatei(platform::OutputFile& datei, int breite, int hoehe) : z_(new Zustand{&datei}) {
    z_->png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, fehler, warnung);
    if (z_->png) z_->info = png_create_info_struct(z_->png);
    if (!z_->info || breite <= 0 || hoehe <= 0) {
        z_->gut = false;
        return;
    }
    if (setjmp(png_jmpbuf(z_->png))) {
        z_->gut = false;
        return;
    }
    png_set_write_fn(z_->png, &datei, schreiben, leeren);
    png_set_IHDR(z_->png, z_->info, static_cast<png_uint_32>(breite),
                 static_cast<png_uint_32>(hoehe), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(z_->png, z_->info);
}

PngDatei::~PngDatei() {
    png_destroy_write_struct(&z_->png, &z_->info);
    delete z_;
}

bool PngDatei::zeile(std::span<const std::uint8_t> pixel) {
    if (!z_->gut) return false;
    if (setjmp(png_jmpbuf(z_->png))) return z_->gut = false;
    png_write_row(z_->png, pixel.data());
    return true;
}

bool PngDatei::ende() {
    if (!z_->gut) return false;
    if (setjmp(png_jmpbuf(z_->png))) return z_->gut = false;
    png_write_end(z_->png, nullptr);
    return true;
}

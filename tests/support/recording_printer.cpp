/*
 * Plays printer and user from preset fields and keeps what was sent in printed, drawings and the
 * picture members. choose or preview stores the owner that openAbort compares with, so one of them
 * has to come first. start must have succeeded exactly once, or text and draw fail the test. Each
 * text or drawing takes ejects + 1 as its page when it is made, so ejectPage alone moves the
 * output on.
 */
#include "support/recording_printer.h"

#include <gtest/gtest.h>

namespace scripted {

std::optional<platform::PrintChoice> Printer::choose(platform::WindowId o) {
    ++dialogs;
    owner = o;
    return choice;
}

bool Printer::openAbort(platform::WindowId o, platform::DialogProcedure& procedure) {
    EXPECT_FALSE(abortOpen) << "a second abort dialog";
    if (!abortOpens) return false;
    EXPECT_EQ(o, owner) << "the abort dialog belongs to another window";
    const platform::DialogResource* r = platform::resources().dialog("dialog_24");
    EXPECT_NE(r, nullptr) << "no resource dialog_24";
    abortDialog = std::make_unique<OpenDialog>("dialog_24", r, 100000, procedure, clipboard);
    abortCaption = abortDialog->caption;
    abortOpen = true;
    return true;
}

// The dialog object stays in abortDialog until the next openAbort replaces it, so a test can still
// inspect it after the close.
void Printer::closeAbort() {
    EXPECT_TRUE(abortOpen) << "no abort dialog to close";
    abortOpen = false;
}

bool Printer::start(std::string_view name) {
    // The name is kept even when the start is refused; started then stays 0, and any text that
    // follows fails the test.
    document = std::string(name);
    if (!starts) return false;
    ++started;
    return true;
}

void Printer::text(platform::Point at, std::string_view t) {
    EXPECT_EQ(started, 1) << "printed outside the document";
    printed.push_back({Printed::at, ejects + 1, at, {}, platform::LineAlign::left, std::string(t)});
}

void Printer::text(const platform::Rect& box, std::string_view t, platform::LineAlign a) {
    EXPECT_EQ(started, 1) << "printed outside the document";
    printed.push_back({Printed::box, ejects + 1, {}, box, a, std::string(t)});
}

// A failing eject is counted too. With failingEject = 2 the first call returns true and the second
// false, and later text lands on page 3. The count starts at 1, so the default 0 never matches
// either field.
bool Printer::ejectPage() {
    const int n = ++ejects;
    if (n == abortAtEject && abortOpen) abortDialog->press(3);
    return n != failingEject;
}

void Printer::draw(const platform::Rect& box, float scale,
                   const std::function<void(platform::Canvas&)>& paint) {
    EXPECT_EQ(started, 1) << "drawn outside the document";
    drawings.push_back({ejects + 1, box, scale, {}});
    paint(drawings.back().canvas);
}

bool Printer::preview(platform::WindowId o, std::string_view,
                      const std::function<void(const platform::PrintChoice&)>& job) {
    ++previews;
    owner = o;
    if (!choice) return false;
    job(*choice);
    return true;
}

bool Printer::picture(platform::Size s,
                      const std::function<void(platform::Canvas&, const platform::Rect&)>& paint,
                      const std::function<bool(std::span<const std::uint8_t>)>& rows) {
    pictureSize = s;
    pictureBands.clear();
    pictureCanvas.calls.clear();
    // With a height of 100 and bandRows = 40 the bands are 0-40, 40-80 and 80-100. The minimum of
    // 1 keeps the step positive; a picture of height 0 gets no band and succeeds.
    const int hoch = bandRows > 0 ? bandRows : std::max(s.height, 1);
    const std::vector<std::uint8_t> weiss(std::size_t(s.width) * 3, 0xFF);
    for (int oben = 0; oben < s.height; oben += hoch) {
        const platform::Rect band{0, oben, s.width, std::min(oben + hoch, s.height)};
        pictureBands.push_back(band);
        paint(pictureCanvas, band);
        for (int y = band.top; y < band.bottom; ++y)
            if (!rows(weiss)) return false;
    }
    return true;
}

std::vector<Printed> Printer::page(int n) const {
    std::vector<Printed> p;
    for (const Printed& d : printed)
        if (d.page == n) p.push_back(d);
    return p;
}

std::vector<std::string> Printer::texts(int n) const {
    std::vector<std::string> t;
    for (const Printed& d : page(n)) t.push_back(d.text);
    return t;
}

}  // namespace scripted

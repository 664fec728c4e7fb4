#pragma once
// A printer that records what is printed, page by page, with a fixed page
// size, line height and width per character. It plays the user in the print
// dialog (a choice, or cancel) and can press "Abbruch" in the abort dialog
// while a page is ejected.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/print.h"
#include "support/recording_canvas.h"
#include "support/scripted_dialogs.h"

namespace scripted {

struct Printed {
    enum What { at, box } what;  // a text at a point, a line in a box
    int page;                    // counted from 1 by the ejects before it
    platform::Point point;       // at
    platform::Rect rect;         // box
    platform::LineAlign align = platform::LineAlign::left;
    std::string text;
};

// What was drawn through a canvas on a page.
struct PageDrawing {
    int page;  // counted from 1 by the ejects before it
    platform::Rect box;
    float scale;
    RecordingCanvas canvas;
};

class Printer : public platform::Printer {
public:
    std::optional<platform::PrintChoice> choose(platform::WindowId owner) override;
    bool openAbort(platform::WindowId owner, platform::DialogProcedure& procedure) override;
    void closeAbort() override;
    platform::Size pageSize() override { return size; }
    int lineHeight() override { return height; }
    int textWidth(std::string_view text) override {
        return static_cast<int>(text.size()) * characterWidth;
    }
    bool start(std::string_view name) override;
    void text(platform::Point at, std::string_view text) override;
    void text(const platform::Rect& box, std::string_view text, platform::LineAlign a) override;
    bool ejectPage() override;
    void end() override { ++ended; }
    void draw(const platform::Rect& box, float scale,
              const std::function<void(platform::Canvas&)>& paint) override;
    // The user prints from the preview with the choice, or closes it when
    // there is none; only what is printed is recorded.
    bool preview(platform::WindowId owner, std::string_view name,
                 const std::function<void(const platform::PrintChoice&)>& job) override;
    // The picture is recorded, painted in bands of bandRows rows (all of it
    // in one when 0), each band's calls after the last's; its rows are white.
    bool picture(platform::Size size,
                 const std::function<void(platform::Canvas&, const platform::Rect&)>& paint,
                 const std::function<bool(std::span<const std::uint8_t>)>& rows) override;

    // The printed calls of a page, and their texts.
    std::vector<Printed> page(int n) const;
    std::vector<std::string> texts(int n) const;

    // The user's answer to the print dialog; nothing: cancel.
    std::optional<platform::PrintChoice> choice = platform::PrintChoice{};
    platform::Size size{2400, 3300};
    int height = 50;
    int characterWidth = 20;
    bool abortOpens = true;
    bool starts = true;
    int failingEject = 0;  // this eject, counted from 1, fails
    int abortAtEject = 0;  // the user presses "Abbruch" during this eject

    // What happened.
    int dialogs = 0;   // print dialogs shown
    int previews = 0;  // print previews shown
    platform::WindowId owner = platform::noWindow;
    std::string document;
    int started = 0, ended = 0, ejects = 0;
    std::vector<Printed> printed;
    std::deque<PageDrawing> drawings;
    int bandRows = 0;
    platform::Size pictureSize;
    std::vector<platform::Rect> pictureBands;
    RecordingCanvas pictureCanvas;
    bool abortOpen = false;    // the abort dialog is open, its owner disabled
    std::string abortCaption;  // as the resource gives it
    std::string clipboard;     // the abort dialog's, which it never uses
    std::unique_ptr<OpenDialog> abortDialog;
};

}  // namespace scripted

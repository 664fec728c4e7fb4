#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/services.h"
#include "platform/window.h"

namespace platform {

class DialogProcedure;

// The printer's lengths: 118 units per cm.
constexpr float unitsPerCm = 118;

// Where a line stands in its box.
enum class LineAlign { left, right, centre };

// Pages from .. to, counted from 1.
struct PageRange {
    int from = 0, to = 0;
};

// What the user chose in the print dialog.
struct PrintChoice {
    std::vector<PageRange> pages;  // the pages to print; none for every page
    int copies = 1;
    bool prints(int page) const {
        return pages.empty() || std::any_of(pages.begin(), pages.end(), [page](const PageRange& r) {
                   return page >= r.from && page <= r.to;
               });
    }
};

// The printer. Lengths are in units of unitsPerCm, whatever the printer's
// resolution; texts are code page 1252. A job goes: choose, openAbort, the
// page size and the font, start, the pages with their ejects, end, and
// closeAbort unless the abort dialog closed itself.
class Printer {
public:
    virtual ~Printer() = default;
    // The print dialog: printer, pages 1 to 9999, copies. Nothing when the
    // user cancelled or there is no printer.
    virtual std::optional<PrintChoice> choose(WindowId owner) = 0;
    // The abort dialog "dialog_24", modeless, with its procedure; the owner
    // window is disabled while it is open. False when it cannot be opened.
    virtual bool openAbort(WindowId owner, DialogProcedure& procedure) = 0;
    // Closes the abort dialog and enables the owner again; the dialog's
    // procedure may call it.
    virtual void closeAbort() = 0;
    // The printable size of the chosen paper; 0 when the printer reports none.
    virtual Size pageSize() = 0;
    // The height of a line of the printer's font with its leading, and the
    // width of a text in that font.
    virtual int lineHeight() = 0;
    virtual int textWidth(std::string_view text) = 0;
    // Starts the document under the name; false when it cannot be started.
    virtual bool start(std::string_view name) = 0;
    // A text with its top left corner at the point; a line in a box.
    virtual void text(Point at, std::string_view text) = 0;
    virtual void text(const Rect& box, std::string_view text, LineAlign align) = 0;
    // Ejects the page. Meanwhile the program's pending events have their
    // turn, the abort dialog's among them. False when the page could not be
    // ejected.
    virtual bool ejectPage() = 0;
    // Ends the document.
    virtual void end() = 0;

    // Drawing on the page in progress through a canvas whose point (0, 0)
    // lies at the top left of box and one of whose units is scale printer
    // units; nothing is drawn outside box.
    virtual void draw(const Rect& box, float scale, const std::function<void(Canvas&)>& paint) = 0;
    // The print preview of the document `name` that job prints (start, the
    // pages, end): the job runs for the preview with every page, and again
    // for the printer with the pages chosen once the user prints from the
    // preview. True when it was printed.
    virtual bool preview(WindowId owner, std::string_view name,
                         const std::function<void(const PrintChoice&)>& job) = 0;
    // A picture of the size in pixels, made in bands of rows one after the
    // other, so that its memory does not grow with it: paint(c, band) paints
    // the band on white, in the picture's coordinates (nothing is drawn
    // outside the band), and rows(pixels) then takes each of its rows in
    // turn, top to bottom, as the red, green and blue bytes of each pixel.
    // False when a band could not be made or rows gave false.
    virtual bool picture(Size size, const std::function<void(Canvas&, const Rect&)>& paint,
                         const std::function<bool(std::span<const std::uint8_t>)>& rows) = 0;
};

inline Printer& printer() {
    return *services().printer;
}

}  // namespace platform

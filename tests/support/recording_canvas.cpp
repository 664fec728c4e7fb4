/*
 * Filters the recorded drawing calls for checking; the results are copies, so they stay as they
 * are when more is drawn.
 */
#include "support/recording_canvas.h"

namespace scripted {

std::vector<Drawn> RecordingCanvas::only(Drawn::What what) const {
    std::vector<Drawn> r;
    for (const Drawn& d : calls)
        if (d.what == what) r.push_back(d);
    return r;
}

std::vector<std::string> RecordingCanvas::texts() const {
    std::vector<std::string> r;
    for (const Drawn& d : only(Drawn::text)) r.push_back(d.string);
    return r;
}

}  // namespace scripted

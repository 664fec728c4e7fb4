#pragma once
// A canvas that records every drawing call with the pen, brush and text
// state it was made with, so that tests can check the geometry of painting.
#include <string>
#include <vector>

#include "platform/canvas.h"

namespace scripted {

struct Drawn {
    enum What { rectangle, ellipse, polygon, line, text, picture } what;
    platform::Rect rect;                  // rectangle, ellipse, text box
    std::vector<platform::Point> points;  // polygon corners, line from and to, picture corner
    std::string string;                   // text, picture resource
    platform::Align align = platform::Align::centre;
    platform::Pen pen;
    platform::Brush brush;
    platform::Colour textColour = platform::black;
    bool transparent = false;
};

class RecordingCanvas : public platform::Canvas {
public:
    void setPen(const platform::Pen& p) override { pen_ = p; }
    void setBrush(const platform::Brush& b) override { brush_ = b; }
    void setTextColour(platform::Colour c) override { textColour_ = c; }
    void setTransparent(bool t) override { transparent_ = t; }
    void rectangle(const platform::Rect& r) override { add(Drawn::rectangle).rect = r; }
    void ellipse(const platform::Rect& r) override { add(Drawn::ellipse).rect = r; }
    void polygon(std::span<const platform::Point> corners) override {
        add(Drawn::polygon).points.assign(corners.begin(), corners.end());
    }
    void line(platform::Point from, platform::Point to) override {
        add(Drawn::line).points = {from, to};
    }
    void text(const platform::Rect& box, std::string_view t, platform::Align a) override {
        Drawn& d = add(Drawn::text);
        d.rect = box;
        d.string = std::string(t);
        d.align = a;
    }
    void picture(std::string_view resource, platform::Point at) override {
        Drawn& d = add(Drawn::picture);
        d.string = std::string(resource);
        d.points = {at};
    }

    // The calls of one kind, in order.
    std::vector<Drawn> only(Drawn::What what) const;
    // The texts drawn, in order.
    std::vector<std::string> texts() const;

    std::vector<Drawn> calls;

private:
    Drawn& add(Drawn::What what) {
        calls.push_back(
            {what, {}, {}, {}, platform::Align::centre, pen_, brush_, textColour_, transparent_});
        return calls.back();
    }
    platform::Pen pen_;
    platform::Brush brush_;
    platform::Colour textColour_ = platform::black;
    bool transparent_ = false;
};

}  // namespace scripted

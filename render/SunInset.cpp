#include "SunInset.h"

#include "TCanvas.h"

#include <algorithm>
#include <cmath>

namespace dimmerlin {

namespace {

constexpr TColor Ground = 0x383838; // the lamp inset's
constexpr TColor SunColor = 0x40D6FF;
constexpr TColor SunRimColor = 0x008CE6;

int Round(double value) {
    return static_cast<int>(std::lround(std::clamp(value, -1e9, 1e9)));
}

void Disc(Canvas& canvas, double x, double y, double radius, TColor fill, TColor rim) {
    canvas.Pen.Color = rim;
    canvas.Brush.Color = fill;
    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.Ellipse(Round(x - radius), Round(y - radius), Round(x + radius) + 1,
                   Round(y + radius) + 1);
}

} // namespace

void PaintSunInset(Canvas& canvas, const SunSight& sight, double offset) {
    const int Width = canvas.Width(), Height = canvas.Height();
    canvas.Pen.Color = Ground;
    canvas.Brush.Color = Ground;
    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.Rectangle(0, 0, Width, Height);
    const double side = std::min(Width, Height);
    const double larger = std::max(sight.SunRadius, sight.MoonRadius);
    if (side <= 0 || !(larger > 0)) {
        return;
    }
    const double scale = 0.35 * side / larger;
    const double x = Width / 2.0, y = Height / 2.0;
    const double sun = sight.SunRadius * scale, apart = sight.Separation * scale;
    double moon = sight.MoonRadius * scale;
    // Whole pixels must not turn a thin ring into totality, nor totality into a ring.
    if (sight.Seen == SunSight::Eclipse::Annular) {
        moon = std::min(moon, sun - apart - 2);
    } else if (sight.Seen == SunSight::Eclipse::Total) {
        moon = std::max(moon, sun + apart + 1);
    }
    Disc(canvas, x, y, sun, SunColor, SunRimColor);
    Disc(canvas, x, y + (offset < 0 ? 1 : -1) * apart, moon, clBlue, clBlue);
}

TBitmap DrawSunInset(const SunSight& sight, double offset) {
    TBitmap bitmap = TBitmap::Uninitialized(SunInsetSide, SunInsetSide);
    TCanvas canvas(bitmap);
    PaintSunInset(canvas, sight, offset);
    return bitmap;
}

} // namespace dimmerlin

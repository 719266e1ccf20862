/*
 * Paints the eclipse inset: a ground square, the Sun's disc at its centre, and the Moon's disc
 * moved up or down from there by the scaled separation. The Sun, whose diameter is at most 70 % of
 * the side, is drawn as an ellipse. The Moon is a many-cornered polygon cut to the square before
 * it is filled. PaintSunInset does the scaling and the annular and total adjustments before either
 * disc is drawn; DrawSunInset only supplies a fresh bitmap.
 */
#include "SunInset.h"

#include "TCanvas.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace dimmerlin {

namespace {

constexpr TColor Ground = SunInsetGround;
constexpr TColor SunColor = 0x40D6FF;
constexpr TColor SunRimColor = 0x008CE6;

int Round(double value) {
    return static_cast<int>(std::lround(std::clamp(value, -1e9, 1e9)));
}

void Disc(Canvas& canvas, double x, double y, double radius, TColor fill, TColor rim) {
    canvas.Pen.Color = rim;
    canvas.Brush.Color = fill;
    canvas.Brush.Style = TBrushStyle::bsSolid;
    // The box's right and bottom edges lie one past its last pixels, as TCanvas's Ellipse reads
    // them, hence the + 1.
    canvas.Ellipse(Round(x - radius), Round(y - radius), Round(x + radius) + 1,
                   Round(y + radius) + 1);
}

// The disc as a polygon of many corners cut to the square x0..x1 by y0..y1, so that a Moon far
// off the Sun's centre stays inside the inset (Sutherland and Hodgman: one side at a time).
std::vector<Point> DiscInSquare(double x, double y, double radius, double x0, double y0, double x1,
                                double y1) {
    struct Spot {
        double X, Y;
    };
    constexpr int Corners = 96;
    std::vector<Spot> shape;
    for (int k = 0; k < Corners; ++k) {
        const double angle = 2 * std::numbers::pi * k / Corners;
        shape.push_back({x + radius * std::cos(angle), y + radius * std::sin(angle)});
    }
    // Each side keeps what lies at or inside it: inside(spot) >= 0.
    const std::function<double(Spot)> sides[] = {
        [&](Spot p) { return p.X - x0; }, [&](Spot p) { return x1 - p.X; },
        [&](Spot p) { return p.Y - y0; }, [&](Spot p) { return y1 - p.Y; }};
    for (const auto& inside : sides) {
        std::vector<Spot> kept;
        for (std::size_t k = 0; k < shape.size(); ++k) {
            const Spot from = shape[k], to = shape[(k + 1) % shape.size()];
            const double a = inside(from), b = inside(to);
            if (a >= 0) {
                kept.push_back(from);
            }
            if ((a >= 0) != (b >= 0)) {
                // Each side function is linear along an edge, so the crossing sits at the fraction
                // a / (a - b): a = 2 and b = -2 give the midpoint.
                const double t = a / (a - b);
                kept.push_back({from.X + t * (to.X - from.X), from.Y + t * (to.Y - from.Y)});
            }
        }
        // A disc wholly outside a side leaves no points, and the later sides then have nothing to
        // loop over.
        shape = std::move(kept);
    }
    std::vector<Point> points;
    for (const Spot spot : shape) {
        points.push_back({Round(spot.X), Round(spot.Y)});
    }
    return points;
}

} // namespace

void PaintSunInset(Canvas& canvas, int left, int top, int side, const SunSight& sight,
                   double offset) {
    canvas.Pen.Color = Ground;
    canvas.Brush.Color = Ground;
    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.Rectangle(left, top, left + side, top + side);
    const double larger = std::max(sight.SunRadius, sight.MoonRadius);
    // The negated test also turns away NaN radii; the ground square is painted even then.
    if (side <= 0 || !(larger > 0)) {
        return;
    }
    // The larger radius becomes 0.35 of the side: 33.6 pixels on a 96-pixel side, a disc 70 % as
    // wide.
    const double scale = 0.35 * side / larger;
    const double x = left + side / 2.0, y = top + side / 2.0;
    const double sun = sight.SunRadius * scale, apart = sight.Separation * scale;
    double moon = sight.MoonRadius * scale;
    // Whole pixels must not turn a thin ring into totality, nor totality into a ring.
    if (sight.Seen == SunSight::Eclipse::Annular) {
        // With a Sun of 30 and a separation of 10, the Moon is at most 18, so the ring keeps 2
        // pixels on its thinnest side.
        moon = std::min(moon, sun - apart - 2);
    } else if (sight.Seen == SunSight::Eclipse::Total) {
        moon = std::max(moon, sun + apart + 1);
    }
    Disc(canvas, x, y, sun, SunColor, SunRimColor);
    const std::vector<Point> moonDisc = DiscInSquare(x, y + (offset < 0 ? 1 : -1) * apart, moon,
                                                     left, top, left + side - 1, top + side - 1);
    // Fewer than three points means that nothing of the Moon falls in the square.
    if (moonDisc.size() >= 3) {
        canvas.Pen.Color = clBlue;
        canvas.Brush.Color = clBlue;
        canvas.Polygon(moonDisc);
    }
}

TBitmap DrawSunInset(const SunSight& sight, double offset) {
    // Uninitialized is enough here because PaintSunInset's first rectangle, with pen and brush in
    // one colour across the whole square, writes every pixel.
    TBitmap bitmap = TBitmap::Uninitialized(SunInsetSide, SunInsetSide);
    TCanvas canvas(bitmap);
    PaintSunInset(canvas, 0, 0, SunInsetSide, sight, offset);
    return bitmap;
}

} // namespace dimmerlin

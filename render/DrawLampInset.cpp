#include "DrawLampInset.h"

#include "LabelText.h"
#include "TCanvas.h"

#include <algorithm>
#include <cmath>

namespace dimmerlin {

namespace {

constexpr TColor Ground = 0x383838;
constexpr TColor LampLight = clWhite;  // as the diagram draws the lamp
constexpr TColor PlateName = 0xFFC8A0; // a light blue that reads on the dark ground
constexpr int LampThickness = 10;
constexpr int PlateMargin = 9; // how far the silhouette reaches above and below the lamp
constexpr int PointLampRadius = 5;
constexpr int NotionalHalfWidth = 10;
constexpr TColor RulerColour = 0xC8C8C8;
constexpr int RulerY = LampInsetHeight - 8;

// The names over the lamp's left end at `lampLeft` and over the silhouette from `plateFrom` to
// `plateTo`, inside the picture and apart.
void DrawInsetNames(TBitmap& bitmap, const InsetNames& names, int lampLeft, bool plateInSight,
                    int plateFrom, int plateTo) {
    const int nameTop = 1;
    int lampNameRight = -1;
    if (!names.Lamp.empty()) {
        const int width = LabelTextWidth(names.Lamp);
        // A name wider than the picture starts at its left and is cut at the right.
        const int x = std::clamp(lampLeft, 3, std::max(3, LampInsetWidth - width - 3));
        DrawLabelText(bitmap, x, nameTop, names.Lamp, LampLight);
        lampNameRight = x + width;
    }
    plateFrom = std::max(plateFrom, 0);
    plateTo = std::min(plateTo, LampInsetWidth);
    // The plate is named where its silhouette shows in the picture.
    if (!names.Plate.empty() && plateInSight && plateFrom < plateTo) {
        const int width = LabelTextWidth(names.Plate);
        int x = std::clamp((plateFrom + plateTo) / 2 - width / 2, 3,
                           std::max(3, LampInsetWidth - width - 3));
        if (x < lampNameRight + 6) {
            x = LampInsetWidth - width - 3;
        }
        if (x >= lampNameRight + 6) {
            DrawLabelText(bitmap, x, nameTop, names.Plate, PlateName);
        }
    }
}

// The frame's outline, drawn last so that it stays whole where a silhouette reaches beyond it.
void DrawFrame(TCanvas& canvas) {
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.Pen.Color = clBlack;
    canvas.Rectangle(0, 0, LampInsetWidth, LampInsetHeight);
}

// The point lamps and the round lamp, on the scale of the lamp's line: `toX` turns a position
// on it, in the view's spans' units, into a column of the picture.
template <typename ToX>
void DrawOtherLamps(TCanvas& canvas, const LightView& view, ToX toX, double pixelsPerUnit) {
    const LampView& line = view.Line;
    const int centreX = LampInsetWidth / 2;
    const int centreY = LampInsetHeight / 2;
    const int top = centreY - LampThickness / 2;
    if (view.Light.Kind.Shape() == LampShape::Disc) {
        const int radius = std::max(
            1, static_cast<int>(std::lround(pixelsPerUnit * view.Light.Lamps[0].HalfWidth)));
        canvas.Pen.Color = clBlack;
        canvas.Brush = {LampLight, TBrushStyle::bsSolid};
        canvas.Ellipse(centreX - radius, centreY - radius, centreX + radius + 1,
                       centreY + radius + 1);
        if (line.PlateInSight) {
            // The plate hides the strip of the lamp's plane between its two edges' lines; its
            // silhouette reaches a little above and below the disc, as it does around the strip.
            canvas.Brush.Color = clBlue;
            canvas.Rectangle(toX(line.Plate.From), centreY - radius - PlateMargin / 2,
                             toX(line.Plate.To) + 1, centreY + radius + PlateMargin / 2 + 1);
        }
        return;
    }
    if (line.PlateInSight) {
        canvas.Pen.Color = clBlack;
        canvas.Brush = {clBlue, TBrushStyle::bsSolid};
        canvas.Rectangle(toX(line.Plate.From), top - PlateMargin, toX(line.Plate.To) + 1,
                         top + LampThickness + PlateMargin);
    }
    for (int k = 0; k < view.Light.Count; ++k) {
        const LampSource& lamp = view.Light.Lamps[static_cast<std::size_t>(k)];
        const int x = toX(lamp.PositionNumerator * line.Denominator / lamp.PositionDenominator);
        const bool seen = view.Seen[static_cast<std::size_t>(k)];
        // A hidden lamp's ring is light grey whatever its colour: a blue one would vanish on the
        // silhouette.
        canvas.Pen.Color = seen ? clBlack : RulerColour;
        canvas.Brush = {lamp.Light, seen ? TBrushStyle::bsSolid : TBrushStyle::bsClear};
        canvas.Ellipse(x - PointLampRadius, centreY - PointLampRadius, x + PointLampRadius + 1,
                       centreY + PointLampRadius + 1);
    }
    canvas.Brush.Style = TBrushStyle::bsSolid;
}

} // namespace

TBitmap DrawLampInset(const LightView& view, const InsetNames& names) {
    if (view.Light.Kind.Shape() == LampShape::Strip || view.Line.Lamp.To == 0) {
        return DrawLampInset(view.Line, names);
    }
    TBitmap bitmap(LampInsetWidth, LampInsetHeight);
    TCanvas canvas(bitmap);
    const LampView& line = view.Line;
    const int centreX = LampInsetWidth / 2;
    const double lampHalf = line.Lamp.To / static_cast<double>(line.Denominator);
    const bool disc = view.Light.Kind.Shape() == LampShape::Disc;
    // A disc as wide as the lamp's line would be taller than the picture: it takes the height
    // between the names and the ruler.
    const double pixelsPerUnit =
        disc ? (LampInsetHeight / 2.0 - 15) / lampHalf : 0.35 * LampInsetWidth / lampHalf;
    const auto toX = [&](std::int64_t numerator) {
        const double x = centreX + pixelsPerUnit * static_cast<double>(numerator) /
                                       static_cast<double>(line.Denominator);
        return static_cast<int>(std::lround(std::clamp(x, -2.0, LampInsetWidth + 2.0)));
    };
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = Ground;
    canvas.Rectangle(0, 0, LampInsetWidth, LampInsetHeight);
    DrawOtherLamps(canvas, view, toX, pixelsPerUnit);

    const int left = toX(line.Lamp.From);
    const int right = toX(line.Lamp.To);
    canvas.Pen.Color = RulerColour;
    canvas.MoveTo(left, RulerY);
    canvas.LineTo(right + 1, RulerY);
    for (const int x : {left, right}) {
        canvas.MoveTo(x, RulerY - 3);
        canvas.LineTo(x, RulerY + 4);
    }
    DrawInsetNames(bitmap, names, disc ? left - 10 : left - PointLampRadius, line.PlateInSight,
                   toX(line.Plate.From), toX(line.Plate.To));
    DrawFrame(canvas);
    return bitmap;
}

TBitmap DrawLampInset(const LampView& view, const InsetNames& names) {
    TBitmap bitmap(LampInsetWidth, LampInsetHeight);
    TCanvas canvas(bitmap);
    const int centreX = LampInsetWidth / 2;
    const int centreY = LampInsetHeight / 2;
    const double lampHalf = view.Lamp.To / static_cast<double>(view.Denominator);
    const double pixelsPerUnit =
        0.35 * LampInsetWidth / (lampHalf > 0 ? lampHalf : NotionalHalfWidth);
    // Far-off silhouette edges are clamped just outside the picture, which keeps them in range.
    const auto toX = [&](std::int64_t numerator) {
        const double x = centreX + pixelsPerUnit * static_cast<double>(numerator) /
                                       static_cast<double>(view.Denominator);
        return static_cast<int>(std::lround(std::clamp(x, -2.0, LampInsetWidth + 2.0)));
    };

    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = Ground;
    canvas.Rectangle(0, 0, LampInsetWidth, LampInsetHeight);

    const int top = centreY - LampThickness / 2;
    const bool pointLamp = view.Lamp.To == 0;
    canvas.Brush.Color = LampLight;
    const auto drawPointLamp = [&] {
        canvas.Ellipse(centreX - PointLampRadius, centreY - PointLampRadius,
                       centreX + PointLampRadius + 1, centreY + PointLampRadius + 1);
        canvas.MoveTo(centreX - 3, centreY - 3);
        canvas.LineTo(centreX + 4, centreY + 4);
        canvas.MoveTo(centreX - 3, centreY + 3);
        canvas.LineTo(centreX + 4, centreY - 4);
    };
    if (pointLamp) {
        drawPointLamp();
    } else {
        canvas.Rectangle(toX(view.Lamp.From), top, toX(view.Lamp.To) + 1, top + LampThickness);
    }

    if (view.PlateInSight) {
        canvas.Brush.Color = clBlue;
        canvas.Rectangle(toX(view.Plate.From), top - PlateMargin, toX(view.Plate.To) + 1,
                         top + LampThickness + PlateMargin);
    }
    // A ray that grazes the plate's edge passes: a point lamp exactly at the silhouette's edge
    // is seen, so it is drawn again over the edge.
    if (pointLamp && view.Seen.Numerator > 0 && view.PlateInSight) {
        canvas.Brush.Color = LampLight;
        drawPointLamp();
    }
    // The lamp's whole length, hidden part included, as a ruler under the silhouette.
    if (!pointLamp) {
        const int left = toX(view.Lamp.From);
        const int right = toX(view.Lamp.To);
        canvas.Pen.Color = RulerColour;
        canvas.MoveTo(left, RulerY);
        canvas.LineTo(right + 1, RulerY);
        for (const int x : {left, right}) {
            canvas.MoveTo(x, RulerY - 3);
            canvas.LineTo(x, RulerY + 4);
        }
    }
    // The names, over the lamp's left end and over the silhouette's middle, inside the picture
    // and apart.
    const int lampLeft = pointLamp && !names.Lamp.empty() ? centreX - LabelTextWidth(names.Lamp) / 2
                                                          : toX(view.Lamp.From);
    DrawInsetNames(bitmap, names, lampLeft, view.PlateInSight, toX(view.Plate.From),
                   toX(view.Plate.To));
    DrawFrame(canvas);
    return bitmap;
}

} // namespace dimmerlin

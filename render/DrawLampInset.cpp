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

} // namespace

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
    const int nameTop = 1;
    int lampNameRight = -1;
    if (!names.Lamp.empty()) {
        const int width = LabelTextWidth(names.Lamp);
        const int left = pointLamp ? centreX - width / 2 : toX(view.Lamp.From);
        // A name wider than the picture starts at its left and is cut at the right.
        const int x = std::clamp(left, 3, std::max(3, LampInsetWidth - width - 3));
        DrawLabelText(bitmap, x, nameTop, names.Lamp, LampLight);
        lampNameRight = x + width;
    }
    const int plateFrom = std::max(toX(view.Plate.From), 0);
    const int plateTo = std::min(toX(view.Plate.To), LampInsetWidth);
    // The plate is named where its silhouette shows in the picture.
    if (!names.Plate.empty() && view.PlateInSight && plateFrom < plateTo) {
        const int width = LabelTextWidth(names.Plate);
        const int from = plateFrom;
        const int to = plateTo;
        int x = std::clamp((from + to) / 2 - width / 2, 3, std::max(3, LampInsetWidth - width - 3));
        if (x < lampNameRight + 6) {
            x = LampInsetWidth - width - 3;
        }
        if (x >= lampNameRight + 6) {
            DrawLabelText(bitmap, x, nameTop, names.Plate, PlateName);
        }
    }
    // Likewise the outline keeps the frame whole where the silhouette reaches beyond it.
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.Pen.Color = clBlack;
    canvas.Rectangle(0, 0, LampInsetWidth, LampInsetHeight);
    return bitmap;
}

} // namespace dimmerlin

#include "DrawLampInset.h"

#include "LabelText.h"
#include "TCanvas.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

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

// The lamp's whole length, hidden part included, as a ruler under the silhouette, with a tick at
// each end.
void PaintRuler(Canvas& canvas, int left, int right) {
    canvas.Pen.Color = RulerColour;
    canvas.MoveTo(left, RulerY);
    canvas.LineTo(right + 1, RulerY);
    for (const int x : {left, right}) {
        canvas.MoveTo(x, RulerY - 3);
        canvas.LineTo(x, RulerY + 4);
    }
}

// A stretch of the picture's columns, First to Last, where a part of the picture shows.
struct Columns {
    int First;
    int Last;
};

constexpr int NameMargin = 3; // from the picture's sides
constexpr int NameGap = 6;    // between the two names

// Whether a name of `width` pixels starting at column `x` stands over `part`: its middle does,
// a little in from the part's ends where the part is wide enough; or, for a part too near a side
// of the picture for that, the name starts at that side and reaches over it.
bool NameFits(int x, int width, const Columns& part) {
    const int middle = x + (width - 1) / 2;
    const int margin = part.Last - part.First >= 6 ? 2 : 0;
    if (middle >= part.First + margin && middle <= part.Last - margin) {
        return true;
    }
    const bool atLeft = x == NameMargin && part.First < middle && part.Last >= x;
    const bool atRight =
        x + width == LampInsetWidth - NameMargin && part.Last > middle && part.First < x + width;
    return atLeft || atRight;
}

// The names over the parts they name: the lamp's over light of it that is seen (one of
// `lampParts`), the plate's over its silhouette `plate`, each as near the middle of its part as
// the other leaves room for. A name that cannot stand over its part is left out, so that a name
// never stands over the other part; a lamp's name wider than the picture starts at its left and
// is cut at the right.
void DrawInsetNames(TBitmap& bitmap, const InsetNames& names, std::vector<Columns> lampParts,
                    std::optional<Columns> plate) {
    const auto inPicture = [](Columns part) {
        return Columns{std::max(part.First, 1), std::min(part.Last, LampInsetWidth - 2)};
    };
    std::erase_if(lampParts, [&](Columns& part) {
        part = inPicture(part);
        return part.First > part.Last;
    });
    if (plate) {
        plate = inPicture(*plate);
        if (plate->First > plate->Last) {
            plate.reset();
        }
    }
    const int lampWidth = names.Lamp.empty() ? 0 : LabelTextWidth(names.Lamp);
    const int plateWidth = names.Plate.empty() ? 0 : LabelTextWidth(names.Plate);
    const int nameTop = 1;
    if (lampWidth > LampInsetWidth - 2 * NameMargin) {
        if (!lampParts.empty()) {
            DrawLabelText(bitmap, NameMargin, nameTop, names.Lamp, LampLight);
        }
        return;
    }
    // Each name's places, by how far its middle is from that of its part (the widest, for the
    // lamp's parts).
    const auto places = [](int width, const std::vector<Columns>& parts) {
        std::vector<std::pair<int, int>> found; // distance, left column
        if (width == 0 || parts.empty()) {
            return found;
        }
        const Columns widest =
            *std::max_element(parts.begin(), parts.end(), [](Columns a, Columns b) {
                return a.Last - a.First < b.Last - b.First;
            });
        const int wanted = (widest.First + widest.Last) / 2 - (width - 1) / 2;
        for (int x = NameMargin; x + width <= LampInsetWidth - NameMargin; ++x) {
            if (std::any_of(parts.begin(), parts.end(),
                            [&](Columns part) { return NameFits(x, width, part); })) {
                found.emplace_back(std::abs(x - wanted), x);
            }
        }
        std::sort(found.begin(), found.end());
        return found;
    };
    const auto lampPlaces = places(lampWidth, lampParts);
    const auto platePlaces =
        places(plateWidth, plate ? std::vector<Columns>{*plate} : std::vector<Columns>{});
    int best = -1;
    int lampX = -1;
    int plateX = -1;
    for (const auto& [lampDistance, lampLeft] : lampPlaces) {
        for (const auto& [plateDistance, plateLeft] : platePlaces) {
            if (best >= 0 && lampDistance + plateDistance >= best) {
                break;
            }
            if (lampLeft + lampWidth + NameGap <= plateLeft ||
                plateLeft + plateWidth + NameGap <= lampLeft) {
                best = lampDistance + plateDistance;
                lampX = lampLeft;
                plateX = plateLeft;
                break;
            }
        }
    }
    if (best < 0) {
        // There is room for one name only: the lamp's, which the inset is about.
        if (!lampPlaces.empty()) {
            lampX = lampPlaces.front().second;
        } else if (!platePlaces.empty()) {
            plateX = platePlaces.front().second;
        }
    }
    if (lampX >= 0) {
        DrawLabelText(bitmap, lampX, nameTop, names.Lamp, LampLight);
    }
    if (plateX >= 0) {
        DrawLabelText(bitmap, plateX, nameTop, names.Plate, PlateName);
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

    PaintRuler(canvas, toX(line.Lamp.From), toX(line.Lamp.To));
    std::optional<Columns> plate;
    if (line.PlateInSight) {
        plate = Columns{toX(line.Plate.From), toX(line.Plate.To)};
    }
    std::vector<Columns> lampParts;
    if (disc) {
        const int radius = std::max(
            1, static_cast<int>(std::lround(pixelsPerUnit * view.Light.Lamps[0].HalfWidth)));
        const Columns whole{centreX - radius + 1, centreX + radius - 1};
        if (!plate) {
            lampParts.push_back(whole);
        } else {
            lampParts.push_back({whole.First, std::min(whole.Last, plate->First - 1)});
            lampParts.push_back({std::max(whole.First, plate->Last + 1), whole.Last});
        }
    } else {
        for (int k = 0; k < view.Light.Count; ++k) {
            if (view.Seen[static_cast<std::size_t>(k)]) {
                const LampSource& lamp = view.Light.Lamps[static_cast<std::size_t>(k)];
                const int x =
                    toX(lamp.PositionNumerator * line.Denominator / lamp.PositionDenominator);
                lampParts.push_back({x - PointLampRadius + 1, x + PointLampRadius - 1});
            }
        }
    }
    DrawInsetNames(bitmap, names, std::move(lampParts), plate);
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
    if (!pointLamp) {
        PaintRuler(canvas, toX(view.Lamp.From), toX(view.Lamp.To));
    }
    std::vector<Columns> lampParts;
    if (pointLamp) {
        if (view.Seen.Numerator > 0) {
            lampParts.push_back({centreX - PointLampRadius + 1, centreX + PointLampRadius - 1});
        }
    } else {
        for (int k = 0; k < view.VisibleCount; ++k) {
            // Inside the lamp's outline and the silhouette's.
            lampParts.push_back({toX(view.Visible[k].From) + 1, toX(view.Visible[k].To) - 1});
        }
    }
    std::optional<Columns> plate;
    if (view.PlateInSight) {
        plate = Columns{toX(view.Plate.From) + 1, toX(view.Plate.To) - 1};
    }
    DrawInsetNames(bitmap, names, std::move(lampParts), plate);
    DrawFrame(canvas);
    return bitmap;
}

} // namespace dimmerlin

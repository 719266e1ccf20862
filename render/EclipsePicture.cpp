#include "EclipsePicture.h"

#include "EclipseGeometry.h"
#include "LabelText.h"
#include "SunInset.h"
#include "SunSeen.h"
#include "TCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace dimmerlin {

namespace {

// The figure is designed on 725 by 480 pixels and scaled to fit above the sentences.
constexpr double DesignWidth = 725, DesignHeight = 480;
constexpr double DesignAxisY = 245;
constexpr double DesignSunX = 60, DesignSunRadius = 115;
constexpr double DesignMoonX = 355, DesignMoonRadius = 34;
constexpr double DesignEarthRadius = 430;
// How much the picture widens the umbra's or antumbra's radius at the Earth: the square root
// of the true ratio to the Moon's radius, times this.
constexpr double ShadowWidening = 1.6;

constexpr int Margin = 8;
constexpr int SentenceCount = 4;
constexpr int LeaderGap = 2;

constexpr TColor EarthColor = 0xF0CDAA;    // pale blue
constexpr TColor EarthRimColor = 0x825A3C; // dark slate blue
constexpr TColor SunColor = 0x40D6FF;      // warm yellow
constexpr TColor SunRimColor = 0x008CE6;   // orange
constexpr TColor PenumbraFill = 0xD7D7D7;  // light grey
constexpr TColor UmbraFill = 0x3C3C3C;     // near black
constexpr TColor AntumbraFill = 0x8C8C8C;  // mid grey
constexpr TColor ApexColor = clWhite;

int SentenceStep() {
    return LabelLineHeight() + 2;
}

int Round(double value) {
    return static_cast<int>(std::lround(std::clamp(value, -1e9, 1e9)));
}

// The schematic bodies in the picture's pixels, and the lines that bound the cones.
struct Figure {
    EclipseLayout Layout;
    EclipseBodies Bodies;
    bool Total;

    double EarthCentreX() const { return Layout.EarthX + Layout.EarthRadius; }
    double MoonToEarth() const { return Layout.EarthX - Layout.MoonX; }
    // The surface's column at `dy` rows from the axis, where |dy| < the Earth's radius.
    double SurfaceX(double dy) const {
        const double r = Layout.EarthRadius;
        return EarthCentreX() - std::sqrt(std::max(0.0, r * r - dy * dy));
    }
};

Figure FigureOf(int Width, int Height, const EclipseInputs& inputs) {
    const EclipseGeometry truth = ComputeEclipse(inputs);
    const int textTop = Height - Margin - SentenceCount * SentenceStep();
    const double scale =
        std::max(0.05, std::min(Width / DesignWidth, std::max(1, textTop) / DesignHeight));
    const double left = (Width - DesignWidth * scale) / 2;
    EclipseLayout layout{};
    layout.AxisY = DesignAxisY * scale;
    layout.SunX = left + DesignSunX * scale;
    layout.SunRadius = DesignSunRadius * scale;
    layout.MoonX = left + DesignMoonX * scale;
    layout.MoonRadius = DesignMoonRadius * scale;
    layout.EarthRadius = DesignEarthRadius * scale;
    layout.TextTop = textTop;
    const double sunMoon = layout.MoonX - layout.SunX;
    const double umbraLength = layout.MoonRadius * sunMoon / (layout.SunRadius - layout.MoonRadius);
    layout.ApexX = layout.MoonX + umbraLength;
    // r_u / R_moon = 1 - s / L, in the picture as in the sky.
    const double ratio = truth.UmbraRadiusKm / MoonRadiusKm;
    const double shown = std::copysign(ShadowWidening * std::sqrt(std::abs(ratio)), ratio);
    layout.EarthX = layout.MoonX + umbraLength * (1 - shown);
    const bool total = truth.Kind == EclipseKind::Total;
    // The Earth's surface stays on the side of the apex that the true one is on.
    if (total != (layout.EarthX <= layout.ApexX)) {
        layout.EarthX = layout.ApexX;
    }
    return {layout, {layout.SunRadius, layout.MoonRadius, sunMoon}, total};
}

// A straight line y = AxisY + Start + Slope (x - MoonX) through the Moon's plane.
struct Edge {
    double Start;
    double Slope;
};

// The four limiting lines: from each of the Sun's edges past the Moon's edge on the same side
// (the umbra's cone) and on the other side (the penumbra's).
Edge UmbraEdge(const Figure& f, int side) {
    const EclipseLayout& l = f.Layout;
    return {side * l.MoonRadius, -side * (l.SunRadius - l.MoonRadius) / f.Bodies.SunMoon};
}

Edge PenumbraEdge(const Figure& f, int side) {
    const EclipseLayout& l = f.Layout;
    return {side * l.MoonRadius, side * (l.SunRadius + l.MoonRadius) / f.Bodies.SunMoon};
}

struct Spot {
    double X, Y;
};

Point ToPoint(Spot spot) {
    return {Round(spot.X), Round(spot.Y)};
}

double EdgeY(const Figure& f, const Edge& edge, double x) {
    return f.Layout.AxisY + edge.Start + edge.Slope * (x - f.Layout.MoonX);
}

// The point where the line meets the Earth's surface on the side facing the Moon: the smaller
// root of (x - cx)^2 + (Start + Slope (x - MoonX))^2 = R^2, with x measured from the Moon.
Spot SurfacePoint(const Figure& f, const Edge& edge) {
    const double c = f.EarthCentreX() - f.Layout.MoonX, r = f.Layout.EarthRadius;
    // (u - c)^2 + (Start + Slope u)^2 = r^2 for u = x - MoonX.
    const double a = 1 + edge.Slope * edge.Slope;
    const double b = 2 * (edge.Start * edge.Slope - c);
    const double constant = c * c + edge.Start * edge.Start - r * r;
    const double discriminant = std::max(0.0, b * b - 4 * a * constant);
    const double u = (-b - std::sqrt(discriminant)) / (2 * a);
    const double x = f.Layout.MoonX + u;
    return {x, EdgeY(f, edge, x)};
}

// The surface from one point of it to another, in steps of about two pixels, both included.
void AppendSurface(const Figure& f, double fromDy, double toDy, std::vector<Point>& points) {
    const int steps = std::max(1, static_cast<int>(std::abs(toDy - fromDy) / 2));
    for (int k = 0; k <= steps; ++k) {
        const double dy = fromDy + (toDy - fromDy) * k / steps;
        points.push_back(ToPoint({f.SurfaceX(dy), f.Layout.AxisY + dy}));
    }
}

void FillPolygon(Canvas& canvas, const std::vector<Point>& points, TColor color) {
    canvas.Pen.Color = color;
    canvas.Brush.Color = color;
    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.Polygon(points);
}

void FillDisc(Canvas& canvas, Spot centre, double radius, TColor fill, TColor rim) {
    canvas.Pen.Color = rim;
    canvas.Brush.Color = fill;
    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.Ellipse(Round(centre.X - radius), Round(centre.Y - radius), Round(centre.X + radius) + 1,
                   Round(centre.Y + radius) + 1);
}

void PaintCones(Canvas& canvas, const Figure& f) {
    const EclipseLayout& l = f.Layout;
    const Spot moonTop{l.MoonX, l.AxisY - l.MoonRadius},
        moonBottom{l.MoonX, l.AxisY + l.MoonRadius};
    const Spot penumbraTop = SurfacePoint(f, PenumbraEdge(f, -1));
    const Spot penumbraBottom = SurfacePoint(f, PenumbraEdge(f, 1));
    std::vector<Point> penumbra{ToPoint(moonTop)};
    AppendSurface(f, penumbraTop.Y - l.AxisY, penumbraBottom.Y - l.AxisY, penumbra);
    penumbra.push_back(ToPoint(moonBottom));
    FillPolygon(canvas, penumbra, PenumbraFill);
    const Spot umbraTop = SurfacePoint(f, UmbraEdge(f, -1));
    const Spot umbraBottom = SurfacePoint(f, UmbraEdge(f, 1));
    const Spot apex{l.ApexX, l.AxisY};
    std::vector<Point> umbra{ToPoint(moonTop)};
    if (f.Total) {
        AppendSurface(f, umbraTop.Y - l.AxisY, umbraBottom.Y - l.AxisY, umbra);
    } else {
        umbra.push_back(ToPoint(apex));
    }
    umbra.push_back(ToPoint(moonBottom));
    FillPolygon(canvas, umbra, UmbraFill);
    if (!f.Total) {
        // Past the apex the two lines have crossed: the upper one now runs below the axis.
        std::vector<Point> antumbra{ToPoint(apex)};
        AppendSurface(f, umbraBottom.Y - l.AxisY, umbraTop.Y - l.AxisY, antumbra);
        FillPolygon(canvas, antumbra, AntumbraFill);
    }
}

// Along the Earth's surface, row by row, the grey of what the surface's point there sees.
void PaintSurfaceBand(Canvas& canvas, const Figure& f) {
    const EclipseLayout& l = f.Layout;
    const int thickness = std::max(4, Round(l.EarthRadius / 30));
    const int top = std::max(0, Round(l.AxisY - l.EarthRadius) + 1);
    const int bottom = std::min(l.TextTop, Round(l.AxisY + l.EarthRadius));
    for (int y = top; y < bottom; ++y) {
        const double dy = y - l.AxisY;
        const double x = f.SurfaceX(dy);
        const SunSight sight = SunSeenFrom(f.Bodies, x - l.MoonX, dy);
        if (sight.Seen == SunSight::Eclipse::None) {
            continue; // the Earth's own colour is there already
        }
        const TColor shade = EclipseShade(sight.CoveredPart);
        canvas.Pen.Color = shade;
        canvas.Brush.Color = shade;
        canvas.Brush.Style = TBrushStyle::bsSolid;
        // Inside the rim, which is one pixel wide where the shadow falls, near the axis.
        const int column = Round(x) + 1;
        canvas.Rectangle(column, y, column + thickness, y + 1);
    }
}

void PaintRays(Canvas& canvas, const Figure& f) {
    const EclipseLayout& l = f.Layout;
    canvas.Pen.Color = clRed;
    for (const int side : {-1, 1}) {
        for (const Edge& edge : {UmbraEdge(f, side), PenumbraEdge(f, side)}) {
            const Spot from{l.SunX, EdgeY(f, edge, l.SunX)};
            const Spot to = SurfacePoint(f, edge);
            canvas.MoveTo(Round(from.X), Round(from.Y));
            canvas.LineTo(Round(to.X), Round(to.Y));
        }
    }
}

// Inside the Earth the umbra's edges run on to the apex, drawn in dashes.
void PaintHiddenApex(Canvas& canvas, const Figure& f) {
    const EclipseLayout& l = f.Layout;
    canvas.Pen.Color = clRed;
    const double dash = std::max(2.0, l.MoonRadius / 8);
    for (const int side : {-1, 1}) {
        const Spot from = SurfacePoint(f, UmbraEdge(f, side));
        const double length = std::hypot(l.ApexX - from.X, l.AxisY - from.Y);
        for (double at = 0; at < length; at += 2 * dash) {
            const double to = std::min(length, at + dash);
            const auto along = [&](double distance) {
                return Spot{from.X + (l.ApexX - from.X) * distance / length,
                            from.Y + (l.AxisY - from.Y) * distance / length};
            };
            canvas.MoveTo(Round(along(at).X), Round(along(at).Y));
            canvas.LineTo(Round(along(to).X), Round(along(to).Y));
        }
    }
}

std::string Replaced(std::string text, std::string_view marker, const std::string& value) {
    if (const std::size_t at = text.find(marker); at != std::string::npos) {
        text.replace(at, marker.size(), value);
    }
    return text;
}

// `value` rounded to `decimals` places, its whole part grouped by threes.
std::string Number(double value, int decimals, const EclipseTexts& texts) {
    std::int64_t scale = 1;
    for (int k = 0; k < decimals; ++k) {
        scale *= 10;
    }
    const std::int64_t scaled = std::llround(std::abs(value) * static_cast<double>(scale));
    const std::string whole = std::to_string(scaled / scale);
    std::string text = value < 0 && scaled != 0 ? "-" : "";
    for (std::size_t k = 0; k < whole.size(); ++k) {
        if (k > 0 && (whole.size() - k) % 3 == 0) {
            text += texts.DigitGroup;
        }
        text += whole[k];
    }
    if (decimals > 0) {
        std::string fraction = std::to_string(scaled % scale);
        fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
        text += texts.DecimalSign + fraction;
    }
    return text;
}

struct Leader {
    Spot From; // on the part named
    Point To;  // on the label's box
};

struct Placement {
    std::vector<PlacedLabel> Labels;
    // For each label, whether it stands on the white ground, where it needs no rim: the note
    // that the figure is not to scale and the insets' captions.
    std::vector<bool> OnWhite;
    std::vector<EclipseInset> Insets;
    std::vector<Leader> Leaders;
};

Placement Place(int Width, int Height, const Figure& f, const EclipseTexts& texts) {
    const EclipseLayout& l = f.Layout;
    Placement placement;
    const int lineHeight = LabelLineHeight() + 2;
    // Adds the label with its box's top-left corner at (x, y), when the box lies inside the
    // figure's part of the picture and meets no other.
    const auto add = [&](const std::string& text, double x, double y) -> const PlacedLabel* {
        if (text.empty()) {
            return nullptr;
        }
        const PlacedLabel label{text, Round(x), Round(y), Round(x) + LabelTextWidth(text) + 2,
                                Round(y) + lineHeight};
        if (label.X1 < 0 || label.Y1 < 0 || label.X2 > Width ||
            label.Y2 > std::min(Height, l.TextTop)) {
            return nullptr;
        }
        for (const PlacedLabel& other : placement.Labels) {
            if (label.X1 < other.X2 && other.X1 < label.X2 && label.Y1 < other.Y2 &&
                other.Y1 < label.Y2) {
                return nullptr;
            }
        }
        placement.Labels.push_back(label);
        placement.OnWhite.push_back(false);
        return &placement.Labels.back();
    };
    const auto width = [](const std::string& text) { return LabelTextWidth(text) + 2; };
    if (add(texts.NotToScale, Margin, Margin / 2)) {
        placement.OnWhite.back() = true;
    }
    // The Sun's name in the middle of its part in the picture, the Moon's over it.
    const double sunLeft = std::max(0.0, l.SunX - l.SunRadius);
    add(texts.Sun, (sunLeft + l.SunX + l.SunRadius) / 2 - width(texts.Sun) / 2.0,
        l.AxisY - lineHeight / 2.0);
    add(texts.Moon, l.MoonX - width(texts.Moon) / 2.0, l.AxisY - l.MoonRadius - 3 - lineHeight);
    // The Earth's name inside it, above the penumbra.
    const Spot penumbraTop = SurfacePoint(f, PenumbraEdge(f, -1));
    const double earthNameY = penumbraTop.Y - 2.5 * lineHeight;
    add(texts.Earth, f.SurfaceX(earthNameY - l.AxisY) + l.EarthRadius / 12, earthNameY);
    // The cones' names away from them, each with a leader to a point well inside its part.
    const auto named = [&](const std::string& text, double x, double y, Spot part) {
        if (const PlacedLabel* label = add(text, x, y)) {
            const int middle = (label->X1 + label->X2) / 2;
            const bool above = label->Y2 <= part.Y;
            placement.Leaders.push_back(
                {part, {middle, above ? label->Y2 + LeaderGap : label->Y1 - LeaderGap}});
        }
    };
    const double penumbraX = l.MoonX + 0.75 * f.MoonToEarth();
    const double umbraEdge = EdgeY(f, UmbraEdge(f, -1), penumbraX);
    const double penumbraEdge = EdgeY(f, PenumbraEdge(f, -1), penumbraX);
    const double outer = l.AxisY - (penumbraTop.Y - l.AxisY);
    named(texts.Penumbra, penumbraX - width(texts.Penumbra) / 2.0 - 30 * l.MoonRadius / 36,
          penumbraTop.Y - 2.5 * lineHeight,
          {penumbraX, (std::min(umbraEdge, l.AxisY) + penumbraEdge) / 2});
    const double umbraX = l.MoonX + 0.35 * (std::min(l.ApexX, l.EarthX) - l.MoonX);
    named(texts.Umbra, umbraX - width(texts.Umbra) / 2.0 - l.MoonRadius, outer + lineHeight,
          {umbraX, l.AxisY + 2});
    if (!f.Total) {
        const double antumbraX = (l.ApexX + l.EarthX) / 2;
        named(texts.Antumbra, antumbraX - width(texts.Antumbra) / 2.0, outer + 2.6 * lineHeight,
              {antumbraX, l.AxisY});
    }
    // The Sun as seen from two points, in the free corner under the Sun, each under its caption.
    const int side = std::max(40, Round(SunInsetSide * l.MoonRadius / DesignMoonRadius));
    const int insetTop = l.TextTop - 6 - side;
    int x = Margin;
    for (const auto& [caption, share] :
         {std::pair{&texts.FromMiddle, 0.0}, std::pair{&texts.FromPenumbra, 0.5}}) {
        const int column = std::max(side, width(*caption));
        // The nearest point of the square to the Sun's centre lies outside the Sun.
        const double nearX = std::clamp(l.SunX, static_cast<double>(x), x + side - 1.0);
        const double nearY =
            std::clamp(l.AxisY, static_cast<double>(insetTop), insetTop + side - 1.0);
        const bool clear = std::hypot(nearX - l.SunX, nearY - l.AxisY) > l.SunRadius + 2 &&
                           insetTop - lineHeight >= 0 && x + side <= Width &&
                           std::none_of(placement.Labels.begin(), placement.Labels.end(),
                                        [&](const PlacedLabel& other) {
                                            return x < other.X2 && other.X1 < x + side &&
                                                   insetTop - lineHeight < other.Y2 &&
                                                   other.Y1 < insetTop + side;
                                        });
        if (clear && add(*caption, x, insetTop - lineHeight - 1)) {
            placement.OnWhite.back() = true;
            placement.Insets.push_back({x, insetTop, side, share});
        }
        x += column + 16;
    }
    return placement;
}

} // namespace

EclipseLayout LayoutEclipse(int Width, int Height, const EclipseInputs& inputs) {
    return FigureOf(Width, Height, inputs).Layout;
}

TColor EclipseShade(double coveredPart) {
    if (coveredPart <= 0) {
        return EarthColor;
    }
    if (coveredPart >= 1) {
        return clBlack;
    }
    // Each channel's light, decoded from sRGB, dimmed by the part left and encoded again; a part
    // is never shown as none or all.
    const double left = 1 - coveredPart;
    TColor shade = 0;
    for (int channel = 0; channel < 3; ++channel) {
        const double value = ((EarthColor >> (8 * channel)) & 0xFF) / 255.0;
        const double light =
            (value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4)) * left;
        const double encoded =
            light <= 0.0031308 ? 12.92 * light : 1.055 * std::pow(light, 1 / 2.4) - 0.055;
        // Within one level of the curve, and never the lit nor the black channel.
        const int lit = static_cast<int>((EarthColor >> (8 * channel)) & 0xFF);
        const int level = std::clamp(static_cast<int>(std::lround(255 * encoded)), 1, lit - 1);
        shade |= static_cast<TColor>(level) << (8 * channel);
    }
    return shade;
}

std::vector<std::string> EclipseSentences(const EclipseInputs& inputs, const EclipseTexts& texts) {
    const EclipseGeometry g = ComputeEclipse(inputs);
    const bool total = g.Kind == EclipseKind::Total;
    return {
        Replaced(total ? texts.Total : texts.Annular, "%1",
                 Number(total ? g.UmbraDiameterKm() : g.AntumbraDiameterKm(), 2, texts)),
        Replaced(Replaced(texts.Lengths, "%1", Number(g.UmbraLengthKm, 0, texts)), "%2",
                 Number(g.PenumbraDiameterKm(), 0, texts)),
        Replaced(Replaced(texts.Angles, "%1", Number(g.SunAngularDiameterArcmin, 2, texts)), "%2",
                 Number(g.MoonAngularDiameterArcmin, 2, texts)),
        Replaced(Replaced(texts.Distances, "%1", Number(inputs.MoonKm(), 0, texts)), "%2",
                 Number(inputs.SunKm(), 0, texts)),
    };
}

std::vector<EclipseInset> PlaceEclipseInsets(int Width, int Height, const EclipseInputs& inputs,
                                             const EclipseTexts& texts) {
    return Place(Width, Height, FigureOf(Width, Height, inputs), texts).Insets;
}

std::vector<PlacedLabel> PlaceEclipseLabels(int Width, int Height, const EclipseInputs& inputs,
                                            const EclipseTexts& texts) {
    return Place(Width, Height, FigureOf(Width, Height, inputs), texts).Labels;
}

void PaintEclipse(Canvas& canvas, const EclipseInputs& inputs, const EclipseTexts& texts) {
    const int Width = canvas.Width(), Height = canvas.Height();
    canvas.Pen.Color = clWhite;
    canvas.Brush.Color = clWhite;
    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.Rectangle(0, 0, Width, Height);
    if (Width <= 0 || Height <= 0) {
        return;
    }
    const Figure f = FigureOf(Width, Height, inputs);
    const EclipseLayout& l = f.Layout;
    FillDisc(canvas, {f.EarthCentreX(), l.AxisY}, l.EarthRadius, EarthColor, EarthRimColor);
    PaintCones(canvas, f);
    const auto paintApex = [&] {
        FillDisc(canvas, {l.ApexX, l.AxisY}, std::max(2.0, l.MoonRadius / 12), ApexColor, clBlack);
    };
    // Inside the Earth the apex lies under the surface's band, which covers it where they meet.
    if (f.Total) {
        PaintHiddenApex(canvas, f);
        paintApex();
    }
    PaintSurfaceBand(canvas, f);
    PaintRays(canvas, f);
    if (!f.Total) {
        paintApex();
    }
    FillDisc(canvas, {l.SunX, l.AxisY}, l.SunRadius, SunColor, SunRimColor);
    FillDisc(canvas, {l.MoonX, l.AxisY}, l.MoonRadius, clBlue, clBlack);
    const Placement placement = Place(Width, Height, f, texts);
    canvas.Pen.Color = clBlack;
    for (const Leader& leader : placement.Leaders) {
        canvas.MoveTo(Round(leader.From.X), Round(leader.From.Y));
        canvas.LineTo(leader.To.X, leader.To.Y);
    }
    const EclipseGeometry truth = ComputeEclipse(inputs);
    for (const EclipseInset& inset : placement.Insets) {
        // Above the axis: the picture's rows run downward.
        const double offset = -inset.PenumbraShare * truth.PenumbraRadiusKm;
        PaintSunInset(canvas, inset.X, inset.Y, inset.Side, SunSeenFrom(truth, offset), offset);
    }
    std::vector<PlacedLabel> rimmed;
    canvas.Font.Color = clBlack;
    for (std::size_t k = 0; k < placement.Labels.size(); ++k) {
        const PlacedLabel& label = placement.Labels[k];
        if (placement.OnWhite[k]) {
            canvas.TextOut(label.X1 + 1, label.Y1 + 1, label.Text);
        } else {
            rimmed.push_back(label);
        }
    }
    PaintLabels(canvas, rimmed);
    // The sentences under the figure, on the white ground below it.
    canvas.Pen.Color = clWhite;
    canvas.Brush.Color = clWhite;
    canvas.Rectangle(0, l.TextTop - 2, Width, Height);
    canvas.Font.Color = clBlack;
    int y = l.TextTop;
    for (const std::string& sentence : EclipseSentences(inputs, texts)) {
        canvas.TextOut(Margin, y, sentence);
        y += SentenceStep();
    }
}

std::optional<SunSight> EclipseSeenAt(int Width, int Height, const EclipseInputs& inputs, int x,
                                      int y) {
    if (Width <= 0 || Height <= 0) {
        return std::nullopt;
    }
    const Figure f = FigureOf(Width, Height, inputs);
    const EclipseLayout& l = f.Layout;
    const int top = std::max(0, Round(l.AxisY - l.EarthRadius) + 1);
    const int bottom = std::min(l.TextTop, Round(l.AxisY + l.EarthRadius));
    if (y < top || y >= bottom) {
        return std::nullopt;
    }
    // The band's thickness and a little slack either side, for the rim and an unsteady hand.
    constexpr int Slack = 3;
    const double dy = y - l.AxisY;
    const double surfaceX = f.SurfaceX(dy);
    const int column = Round(surfaceX) + 1;
    if (x < column - Slack || x > column + std::max(4, Round(l.EarthRadius / 30)) + Slack) {
        return std::nullopt;
    }
    const SunSight drawn = SunSeenFrom(f.Bodies, surfaceX - l.MoonX, dy);
    // Where the drawn cones' edges meet the surface, and the true ones the Earth.
    const double drawnUmbra = std::abs(SurfacePoint(f, UmbraEdge(f, 1)).Y - l.AxisY);
    const double drawnPenumbra = std::abs(SurfacePoint(f, PenumbraEdge(f, 1)).Y - l.AxisY);
    const EclipseGeometry truth = ComputeEclipse(inputs);
    const double trueUmbra = std::abs(truth.UmbraRadiusKm);
    const double truePenumbra = truth.PenumbraRadiusKm;
    const double away = std::abs(dy);
    double trueOffset = 0;
    if (away <= drawnUmbra) {
        trueOffset = drawnUmbra > 0 ? away / drawnUmbra * trueUmbra : 0;
    } else if (drawnPenumbra > drawnUmbra) {
        trueOffset = trueUmbra + (away - drawnUmbra) / (drawnPenumbra - drawnUmbra) *
                                     (truePenumbra - trueUmbra);
    } else {
        trueOffset = truePenumbra;
    }
    SunSight seen = SunSeenFrom(truth, trueOffset);
    // At a drawn edge the rounding may put the true point just across it; the band decides.
    seen.Seen = drawn.Seen;
    switch (drawn.Seen) {
    case SunSight::Eclipse::None:
        seen.CoveredPart = 0;
        break;
    case SunSight::Eclipse::Total:
        seen.CoveredPart = 1;
        break;
    default:
        seen.CoveredPart = std::clamp(seen.CoveredPart, 0.0, 1.0);
        break;
    }
    return seen;
}

TBitmap DrawEclipse(int Width, int Height, const EclipseInputs& inputs, const EclipseTexts& texts) {
    TBitmap bitmap = TBitmap::Uninitialized(Width, Height);
    TCanvas canvas(bitmap);
    PaintEclipse(canvas, inputs, texts);
    return bitmap;
}

} // namespace dimmerlin

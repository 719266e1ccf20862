#pragma once

#include "Canvas.h"
#include "DiagramLabels.h"
#include "EclipseInputs.h"
#include "SunSeen.h"
#include "TBitmap.h"

#include <optional>
#include <string>
#include <vector>

namespace dimmerlin {

// The words of the eclipse's picture, in the program's language, UTF-8. In the sentences %1 and
// %2 are the numbers, written with the language's digit grouping and decimal sign.
struct EclipseTexts {
    std::string Sun = "Sun";
    std::string Moon = "Moon";
    std::string Earth = "Earth";
    std::string Umbra = "umbra";
    std::string Antumbra = "antumbra";
    std::string Penumbra = "penumbra";
    std::string NotToScale = "Not to scale; the numbers are true";
    std::string Total = "Total eclipse: umbra %1 km wide on the Earth";
    std::string Annular = "Annular eclipse: antumbra %1 km wide on the Earth";
    std::string Lengths = "Umbra %1 km long; penumbra %2 km wide on the Earth";
    std::string Angles = "Seen from the Earth: the Sun %1', the Moon %2' wide";
    std::string Distances = "From the Earth's centre: the Moon %1 km, the Sun %2 km";
    std::string FromMiddle = "From the shadow's middle";
    std::string FromPenumbra = "Halfway out in the penumbra";
    std::string DigitGroup = ",";
    std::string DecimalSign = ".";
};

// Where the picture's schematic bodies lie, in its pixels: the Sun, the Moon and the Earth on
// the axis from left to right, the Sun a disc, the Moon a disc, the Earth a large circle whose
// surface meets the axis at EarthX.
//
// The Sun's and the Moon's sizes and distance are fixed, so the umbra's cone keeps its shape; the
// Earth is placed so that the umbra's or antumbra's radius at its surface, over the Moon's, is
// 1.4 times the square root of the true ratio |r_u| / R_moon, of the same sign: the umbra reaches
// the Earth in the picture exactly when the eclipse is total, and a narrow antumbra of tens of
// kilometres is seen at all. Everything else follows from these bodies by similar triangles.
struct EclipseLayout {
    double AxisY;
    double SunX, SunRadius;
    double MoonX, MoonRadius;
    double ApexX;
    double EarthX, EarthRadius;
    // The rows of the numbers under the figure.
    int TextTop;
};

// Requires Width, Height >= 1.
EclipseLayout LayoutEclipse(int Width, int Height, const EclipseInputs& inputs);

// The sentences under the figure, with the numbers filled in.
std::vector<std::string> EclipseSentences(const EclipseInputs& inputs, const EclipseTexts& texts);

// The names the picture places: each inside the picture, none meeting another.
std::vector<PlacedLabel> PlaceEclipseLabels(int Width, int Height, const EclipseInputs& inputs,
                                            const EclipseTexts& texts);

// Where the picture shows the Sun as a point of the Earth sees it (PaintSunInset, from the true
// bodies): a square Side pixels wide with its top-left corner at (X, Y), for the point
// PenumbraShare of the true penumbra's radius above the line of centres, 0 for the shadow's
// middle.
struct EclipseInset {
    int X, Y, Side;
    double PenumbraShare;
};

// The two insets, from the shadow's middle and from halfway out in the penumbra, in the free
// corner under the Sun with their captions over them (among PlaceEclipseLabels' names); an inset
// that does not fit beside the figure and the names is left out.
std::vector<EclipseInset> PlaceEclipseInsets(int Width, int Height, const EclipseInputs& inputs,
                                             const EclipseTexts& texts);

// The colour of the Earth's surface where a point sees `coveredPart` of the Sun covered: the
// Earth's pale blue with its light dimmed to the part left, as a screen shows light (sRGB), so
// that under the thin ring of an annular eclipse the surface is dark and not black. The Earth's
// own colour for none covered, black for all, and for a part neither.
TColor EclipseShade(double coveredPart);

// What the point of the Earth's surface drawn at pixel (x, y) of the picture sees, for a pixel of
// the surface's band or within a few pixels of it; nothing elsewhere. The kind is the band's
// there; the part covered is the true one, at the true point that lies between the true cones'
// edges as the pixel lies between the drawn ones, so the numbers stay true on the schematic.
std::optional<SunSight> EclipseSeenAt(int Width, int Height, const EclipseInputs& inputs, int x,
                                      int y);

// The picture over the whole canvas, schematic and labelled: a white ground; the Earth; the
// penumbra's cone light grey, the umbra's dark and beyond its apex the antumbra's mid grey, each
// up to the Earth's surface; along the surface a band in the colour of the part of the Sun each
// of its points sees (EclipseShade); the four red limiting rays from the Sun's edges past the
// Moon's to the Earth, and for a total eclipse the umbra's edges on to the apex in dashes;
// the Sun yellow and the Moon as the plate's blue disc; the apex marked; the names; and under
// the figure the note that it is not to scale and the true numbers; under the Sun, the Sun as two
// points of the Earth see it.
void PaintEclipse(Canvas& canvas, const EclipseInputs& inputs, const EclipseTexts& texts = {});

// The same into a new bitmap. Throws BitmapAllocationError when it cannot be allocated.
TBitmap DrawEclipse(int Width, int Height, const EclipseInputs& inputs,
                    const EclipseTexts& texts = {});

} // namespace dimmerlin

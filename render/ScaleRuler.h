#pragma once

#include "Canvas.h"
#include "DiagramLabels.h"
#include "FitView.h"
#include "PlateScale.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace dimmerlin {

// The ruler's words in the program's language, UTF-8.
struct RulerTexts {
    std::string Unit = "cm";
    std::string DecimalSign = ".";
};

// How far under the screen's base line the ruler runs, in the area's pixels, so that it never
// lies on the band, which stands on the line.
inline constexpr int RulerDrop = 14;
// The least distance between two numbered marks, in the area's pixels, so that their numbers
// never touch.
inline constexpr int RulerLeastSpacing = 56;

// One mark of the ruler: the area's column of a lateral position on the screen, the ruler's row
// under it, and the position in hundredths of a centimetre from the axis (negative to its left).
struct RulerMark {
    int Column;
    int Row;
    std::int64_t Hundredths;
    bool Numbered; // a whole step, with its number; else a half step between two
};

// The distance between numbered marks, in hundredths of a centimetre: the least of 1, 2 and 5
// times a power of ten that keeps them RulerLeastSpacing apart at the frame's zoom.
std::int64_t RulerStep(const FitFrame& frame, const PlateScale& units);

// The marks within the area's columns, left to right, with 0 at the axis. The half steps are
// left out where they would stand closer than 8 pixels. Requires units.InCentimetres().
std::vector<RulerMark> RulerMarks(const FitFrame& frame, const PlateScale& units);

// "-1.5": a mark's number with the decimals its step needs and the language's decimal sign.
std::string RulerNumber(std::int64_t hundredths, std::int64_t step, const RulerTexts& texts);

// A number of the ruler and the box its text covers, Left..Right-1 by Top..Bottom-1.
struct RulerNumberBox {
    std::string Text;
    int Left, Top, Right, Bottom;
};

// The numbers of the whole steps under their marks, each wholly inside the frame's area and
// clear of every label in `clear` by a pixel (a number cut by an edge, or written into a name,
// would read as another); the unit after the last number that has room for it, and no number
// after that one.
std::vector<RulerNumberBox> PlaceRulerNumbers(const FitFrame& frame, const PlateScale& units,
                                              const RulerTexts& texts,
                                              std::span<const PlacedLabel> clear = {});

// The ruler along the screen's base line of the fit view: a line RulerDrop pixels under it,
// its marks, and their numbers (PlaceRulerNumbers). Nothing unless units.InCentimetres().
void PaintScaleRuler(Canvas& canvas, const FitFrame& frame, const PlateScale& units,
                     const RulerTexts& texts, std::span<const PlacedLabel> clear = {});

} // namespace dimmerlin

#pragma once

#include "Canvas.h"
#include "LampView.h"
#include "PlateScale.h"
#include "SceneInputs.h"

#include <string>

namespace dimmerlin {

// The words of the profile graph, in the program's language, UTF-8.
struct ProfileGraphTexts {
    std::string Title = "Part of the lamp seen; widths in pixels";
    std::string Penumbra = "penumbra";
    std::string Umbra = "umbra";
    std::string Overlap = "antumbra";
    // The title with the widths in centimetres, at a plate's scale, and the decimal sign of
    // their two decimals.
    std::string TitleInCentimetres = "Part of the lamp seen; widths in cm";
    std::string DecimalSign = ".";
};

// Where the graph lies in a picture: a strip along its bottom edge, across its whole width, so
// that each column of the graph is the column of the band above it.
struct ProfileGraphLayout {
    int Top;     // the strip's first row
    int FullRow; // the row of the whole lamp seen
    int NoneRow; // the row of none of it: FullRow + 100 when the picture is 272 rows or higher
    bool Words;  // whether the strip has room for its title and the widths
    // With words, the first rows of their lines, each wholly inside the strip and clear of the
    // grid lines: the title's and the widths' line, and the marks 100 %, 50 % and 0 %, each just
    // under its grid line.
    int WordsRow;
    int MarkRows[3];
};

// Requires Height >= 1.
ProfileGraphLayout LayoutProfileGraph(int Height);

// The curve's row for a part seen: from NoneRow up by the part of NoneRow - FullRow, rounded to
// nearest with halves up.
int ProfileGraphRow(const ProfileGraphLayout& layout, const Fraction& seen);

// The curve's colour, which no other figure of the picture uses.
inline constexpr TColor ProfileCurveColor = 0x0078E6; // orange

// Paints the graph over the lower strip of a canvas with the diagram of the same scene: a white
// panel; grid lines at 0, 50 and 100 %; the part of the lamp seen from the screen's point at
// every column (LookBackAtLamp); the shadow's four edges as dashed red lines; and the title and
// each region's name and width in pixels (or in centimetres at a plate's scale), where they fit
// without touching each other.
void PaintProfileGraph(Canvas& canvas, const SceneInputs& inputs, const ProfileGraphTexts& texts,
                       const PlateScale& units = {});

} // namespace dimmerlin

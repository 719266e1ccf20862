#pragma once

#include "Canvas.h"
#include "PlateScale.h"
#include "Prediction.h"
#include "SceneInputs.h"
#include "ShadowScene.h"

#include <optional>
#include <string>
#include <vector>

namespace dimmerlin {

// The marks' colour, and the selected mark's, which no other figure of the picture uses, and the
// darker shades their numbers are written in, which read on white (contrast above 4.5).
inline constexpr TColor MarkColor = 0x00A000;         // green
inline constexpr TColor SelectedMarkColor = 0xC000C0; // purple
inline constexpr TColor MarkTextColor = 0x006C00;
inline constexpr TColor SelectedMarkTextColor = 0x8C008C;

// How far above the band and below the base line a mark reaches.
inline constexpr int MarkReach = 8;

// Where a mark's number is written (with a result, followed by how many pixels the mark was
// off, "2: -10"): a white box, Left..Right-1 by Top..Bottom-1, framed by a rim in the mark's
// colour, under the mark's pointer and inside the picture's Width, so that a ray crossing there
// does not cross the text. Boxes
// of marks close together would lie over each other: from left to right, each takes the first
// line under the pointers, and there the place nearest the middle under its mark that still has
// the mark over it, where it keeps clear of every box already placed and of the other
// marks' pointers, so no two boxes ever overlap, nor hide a pointer, however close the marks.
struct MarkLabelBox {
    int Mark;
    std::string Text;
    int Left, Top, Right, Bottom;
};
// At a plate's scale the offsets are in centimetres with two decimals in the language's decimal
// sign ("2: -8.00"), as predict mode's line says them.
std::vector<MarkLabelBox> PlaceMarkLabels(int Width, const ShadowScene& scene,
                                          const Prediction& prediction,
                                          const std::optional<PredictionResult>& result,
                                          const PlateScale& units = {},
                                          const std::string& decimalSign = ".");

// Paints the student's marks over the picture: each a line across the band's height at the
// column of its position in `scene`, a pointer under the screen's base line and its number (1 to
// 4, left to right in the order of the edges) in its box under the pointer (PlaceMarkLabels); the
// selected one in its own colour.
void PaintPredictionMarks(Canvas& canvas, const ShadowScene& scene, const Prediction& prediction,
                          const std::optional<PredictionResult>& result,
                          const PlateScale& units = {}, const std::string& decimalSign = ".");

// The picture of predict mode over the whole canvas: the designed view with the shadow hidden
// until `checked`, and the marks over it, each with its error once checked. A check needs all
// four marks; before that `checked` is taken as not yet.
void PaintPredictionPicture(Canvas& canvas, const SceneInputs& inputs, const Prediction& prediction,
                            bool checked, const PlateScale& units = {},
                            const std::string& decimalSign = ".");

} // namespace dimmerlin

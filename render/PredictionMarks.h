#pragma once

#include "Canvas.h"
#include "Prediction.h"
#include "SceneInputs.h"
#include "ShadowScene.h"

#include <optional>

namespace dimmerlin {

// The marks' colour, and the selected mark's, which no other figure of the picture uses.
inline constexpr TColor MarkColor = 0x00A000;         // green
inline constexpr TColor SelectedMarkColor = 0xC000C0; // purple

// How far above the band and below the base line a mark reaches.
inline constexpr int MarkReach = 8;

// Paints the student's marks over the picture: each a line across the band's height at the
// column of its position in `scene`, a pointer under the screen's base line and its number (1 to 4,
// left to right in the order of the edges) under the pointer; the selected one in its own colour.
// With a result, each number is followed by how many pixels the mark was off ("2: -10"). Numbers
// that would run into each other, of marks close together, go a line lower, so that each can be
// read.
void PaintPredictionMarks(Canvas& canvas, const ShadowScene& scene, const Prediction& prediction,
                          const std::optional<PredictionResult>& result);

// The picture of predict mode over the whole canvas: the designed view with the shadow hidden
// until `checked`, and the marks over it, each with its error once checked. A check needs all
// four marks; before that `checked` is taken as not yet.
void PaintPredictionPicture(Canvas& canvas, const SceneInputs& inputs, const Prediction& prediction,
                            bool checked);

} // namespace dimmerlin

#pragma once

#include "Canvas.h"
#include "SceneInputs.h"

#include <string>
#include <vector>

namespace dimmerlin {

// The names the labels give, in the program's language.
struct LabelTexts {
    std::string Lamp = "Lamp";
    std::string Plate = "Plate";
    std::string Screen = "Screen";
    std::string Umbra = "Umbra";
    std::string Penumbra = "Penumbra";
};

// Which picture the labels name the parts of.
enum class DiagramView { Designed, Fit };

// A placed label: its text and the box it covers, x1..x2-1 by y1..y2-1.
struct PlacedLabel {
    std::string Text;
    int X1, Y1, X2, Y2;
};

// Where the labels of a picture go. Each names a part that is in the picture: the lamp (below or
// above it), the plate (beside it), the screen (on its wall, along the base line), and, where
// they have a width, the umbra and the two penumbras (above the band, or under the base line
// when the band reaches the top). No box touches the shadow band or another box, and every box
// lies inside the picture; a label that finds no such place is left out.
std::vector<PlacedLabel> PlaceLabels(DiagramView view, int Width, int Height,
                                     const SceneInputs& scene, const LabelTexts& texts);

// Draws the labels over the picture painted for the same view and values: black text with a
// white rim, so that it reads over rays and greys alike.
void PaintLabels(Canvas& canvas, const std::vector<PlacedLabel>& labels);

} // namespace dimmerlin

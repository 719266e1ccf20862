#pragma once

#include "Canvas.h"
#include "SceneFigures.h"
#include "SceneInputs.h"

#include <array>

namespace dimmerlin {

// The figures of the scene's lamp, drawn by any view from the picture points of the lamp's two
// ends, where the projection is affine along the lamp: the straight lamp as a white strip around
// its ends; each point lamp as a small disc, white with a black rim or filled with its colour;
// the round lamp as its circle seen in the oblique view, white with a black rim. A lamp of no
// width is the point-lamp marker at `centre` for every kind: an unfilled circle with a cross.
void PaintLamps(Canvas& canvas, const LampEnds& lamp, Point centre, const SceneInputs& scene);

// The top-left and bottom-right corners of the rectangle around everything PaintLamps paints.
std::array<Point, 2> LampFiguresBounds(const LampEnds& lamp, Point centre,
                                       const SceneInputs& scene);

// The rays of the inner point lamps past the plate's two lower corners to the screen, so that
// each lamp's hard shadow can be followed where there are few of them (three white lamps, and the
// red, green and blue ones); the outer lamps' rays are the limiting rays. Nothing for other kinds.
void PaintInnerLampRays(Canvas& canvas, const LampEnds& lamp, const Quad& plate,
                        const SceneInputs& scene);

// The colour a lamp's rays and curves are drawn in: its light, but for green a darker green,
// since green at full strength is too light to follow as a line on white.
TColor LampRayColour(TColor light);

// The colour of the two limiting rays from the lamp's right end: red, but blue from the blue lamp
// of the red, green and blue ones, whose left end is the red lamp.
TColor RightEndRayColour(const SceneInputs& scene);

} // namespace dimmerlin

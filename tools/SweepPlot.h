#pragma once

#include "Canvas.h"
#include "ShadowReport.h"
#include "SweepPlotTexts.h"
#include "SweepRange.h"

#include <vector>

namespace dimmerlin {

// A line chart of the umbra, penumbra and shadow widths against the swept input, over the whole
// canvas in the labels' font: axes, ticks, their numbers, a title naming the fixed inputs, a
// legend and the input in words under the axis, all in the texts' words. Requires at least one
// scene, and a canvas of at least MinPlotWidth by MinPlotHeight.
void PaintSweepPlot(Canvas& canvas, const std::vector<MeasuredScene>& scenes, SceneInput input,
                    const SweepPlotTexts& texts = {});

} // namespace dimmerlin

#pragma once

#include "ShadowReport.h"
#include "SweepRange.h"

#include <QImage>

#include <vector>

namespace dimmerlin {

// A line chart of the umbra, penumbra and shadow widths against the swept input, with axes,
// ticks, labels, a title naming the fixed inputs and a legend. Needs a QGuiApplication for its
// fonts; any platform will do, offscreen included. Requires at least one scene, and a size of
// at least MinPlotWidth by MinPlotHeight. A null image when memory runs out.
QImage PlotSweep(const std::vector<MeasuredScene>& scenes, SceneInput input, int width, int height);

} // namespace dimmerlin

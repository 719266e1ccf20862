#pragma once

#include "ExactWidths.h"
#include "RenderOptions.h"
#include "ShadowMeasures.h"

#include <string>
#include <string_view>
#include <vector>

namespace dimmerlin {

// The three inputs of a scene and the shadow's measures for them, as drawn and by the formula.
struct MeasuredScene {
    int Ds;
    int Dl;
    int W2l;
    ShadowMeasures Measures;
    ExactShadowWidths Exact;
};

// The case in words, as the report and the table write it: "hard shadow", "umbra and
// penumbras", "penumbras meet" or "penumbras overlap".
std::string_view ShadowCaseName(ShadowCase shape);

MeasuredScene MeasureScene(int Ds, int Dl, int W2l);

// One scene for each value of the options' sweep, in the sweep's order.
std::vector<MeasuredScene> MeasureSweep(const RenderOptions& options);

// A JSON object with the inputs, the case, the measures in whole pixels as drawn and the widths
// by the formula with two decimals.
std::string ReportJson(const MeasuredScene& scene);

// A header row and one row per scene, comma-separated, each line ended by a line feed.
std::string SweepCsv(const std::vector<MeasuredScene>& scenes);

} // namespace dimmerlin

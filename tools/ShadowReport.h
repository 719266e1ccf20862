#pragma once

#include "ExactWidths.h"
#include "RenderOptions.h"
#include "ShadowMeasures.h"

#include <string>
#include <string_view>
#include <vector>

namespace dimmerlin {

// A scene and the shadow's measures for it, as drawn and by the formula.
struct MeasuredScene {
    SceneInputs Scene;
    ShadowMeasures Measures;
    ExactShadowWidths Exact;
};

// The case in words, as the report and the table write it: "hard shadow", "penumbras under a
// pixel", "umbra and penumbras", "penumbras meet" or "penumbras overlap".
std::string_view ShadowCaseName(ShadowCase shape);

MeasuredScene MeasureScene(const SceneInputs& scene);

// One scene for each value of the options' sweep, in the sweep's order.
std::vector<MeasuredScene> MeasureSweep(const RenderOptions& options);

// A JSON object with the inputs (and the kind of lamp, unless it is the straight one), the case,
// the measures in whole pixels as drawn and the widths by the formula with two decimals; at a
// plate's scale then the plate's width, the inputs and every width again in centimetres, two
// decimals.
std::string ReportJson(const MeasuredScene& scene, const PlateScale& units = {});

// A header row and one row per scene, comma-separated, each line ended by a line feed; at a
// plate's scale the inputs and every width again in centimetres in further columns.
std::string SweepCsv(const std::vector<MeasuredScene>& scenes, const PlateScale& units = {});

} // namespace dimmerlin

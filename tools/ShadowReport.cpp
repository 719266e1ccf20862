/*
 * Turns a scene's inputs into its shadow measures and writes them out, either as one JSON object
 * for a report or as a CSV table for a sweep. MeasureScene pairs the measures of the shadow as
 * drawn at a fixed width with the widths by the formula. MeasureSweep repeats that for each value
 * of the options' sweep. ReportJson and SweepCsv only format MeasuredScene values, in pixels, and
 * again in centimetres when the PlateScale has a plate width. Both writers name the case through
 * ShadowCaseName, so the report and the table use the same words.
 */
#include "ShadowReport.h"

#include "ShadowScene.h"

namespace dimmerlin {

namespace {

// The measures do not depend on the drawing's width, which only moves the axis.
constexpr int DesignedWidth = 725;

} // namespace

std::string_view ShadowCaseName(ShadowCase shape) {
    switch (shape) {
    case ShadowCase::HardShadow:
        return "hard shadow";
    case ShadowCase::PenumbrasUnderAPixel:
        return "penumbras under a pixel";
    case ShadowCase::UmbraAndPenumbras:
        return "umbra and penumbras";
    case ShadowCase::PenumbrasMeet:
        return "penumbras meet";
    case ShadowCase::PenumbrasOverlap:
        return "penumbras overlap";
    }
    // Reached only for a value outside the five named cases, which then gets an empty name; it
    // also makes the function return on every path.
    return {};
}

MeasuredScene MeasureScene(const SceneInputs& scene) {
    // Always laid out at DesignedWidth, never at the picture's --size, so two runs with the same
    // inputs give the same numbers whatever size was asked for. The exact widths are taken from
    // the inputs alone.
    return {scene, MeasureShadow(ComputeShadowScene(DesignedWidth, scene)), ExactWidthsOf(scene)};
}

std::vector<MeasuredScene> MeasureSweep(const RenderOptions& options) {
    std::vector<MeasuredScene> scenes;
    // Without a sweep the result is empty, not a single scene built from the options' own inputs.
    if (!options.Sweep) {
        return scenes;
    }
    // Each scene is options.Scene with only the swept input replaced by the index-th value, so the
    // vector follows the order in which Value gives them.
    for (int index = 0; index < options.Sweep->Count(); ++index) {
        scenes.push_back(
            MeasureScene(options.Scene.With(options.Sweep->Input, options.Sweep->Value(index))));
    }
    return scenes;
}

std::string ReportJson(const MeasuredScene& scene, const PlateScale& units) {
    const ShadowMeasures& m = scene.Measures;
    // Appended piece by piece: GCC 12 warns falsely about a literal + std::string.
    std::string json = "{\n";
    // Each field goes on its own indented line. The flag decides between a trailing comma and
    // none, and exactly one call per object passes true, so the object is valid JSON before the
    // closing brace.
    const auto field = [&json](std::string_view name, std::string_view value, bool last) {
        json.append("  \"").append(name).append("\": ").append(value).append(last ? "\n" : ",\n");
    };
    for (const SceneInputInfo& input : SceneInputTable) {
        field(input.Name, std::to_string(scene.Scene[input.Input]), false);
    }
    // The straight lamp's report stays as it always was; another kind is named.
    if (scene.Scene.Lamp() != LampKind::Strip()) {
        // Wrapped in double quotes so the kind is a JSON string, unlike the numeric fields around
        // it.
        field("lamp", std::string(1, '"').append(scene.Scene.Lamp().Name()).append(1, '"'), false);
    }
    field("case", std::string(1, '"').append(ShadowCaseName(m.Case)).append(1, '"'), false);
    field("umbra_width", std::to_string(m.UmbraWidth), false);
    field("penumbra_width", std::to_string(m.PenumbraWidth), false);
    field("shadow_width", std::to_string(m.ShadowWidth), false);
    field("overlap_width", std::to_string(m.OverlapWidth), false);
    field("shadow_height", std::to_string(m.ShadowHeight), false);
    const ExactShadowWidths& exact = scene.Exact;
    // Widths by the formula, written from their hundredths with two decimals. They may differ from
    // the drawn widths above by a pixel or two, because the drawn edges are cut back to whole
    // pixels.
    field("umbra_width_exact", TwoDecimals(exact.Umbra.Hundredths()), false);
    field("penumbra_width_exact", TwoDecimals(exact.Penumbra.Hundredths()), false);
    field("shadow_width_exact", TwoDecimals(exact.Shadow.Hundredths()), false);
    // Without a plate scale this is the last field, so it takes no comma. With one, the centimetre
    // fields follow, and overlap_width_exact_cm closes the object instead.
    field("overlap_width_exact", TwoDecimals(exact.Overlap.Hundredths()), !units.InCentimetres());
    if (units.InCentimetres()) {
        // Comes first among the centimetre fields, so a reader sees the scale that the conversions
        // below use.
        field("plate_cm", TwoDecimals(units.PlateHundredths), false);
        // The inputs are lengths too: the bars' distances and the lamp's half-width.
        for (const SceneInputInfo& input : SceneInputTable) {
            field(std::string(input.Name).append("_cm"),
                  TwoDecimals(units.Hundredths(scene.Scene[input.Input])), false);
        }
        // The drawn pixel counts converted one by one. With --plate-cm 25 a pixel is 0.5 cm, so an
        // umbra of 30 pixels is written 15.00.
        field("umbra_width_cm", TwoDecimals(units.Hundredths(m.UmbraWidth)), false);
        field("penumbra_width_cm", TwoDecimals(units.Hundredths(m.PenumbraWidth)), false);
        field("shadow_width_cm", TwoDecimals(units.Hundredths(m.ShadowWidth)), false);
        field("overlap_width_cm", TwoDecimals(units.Hundredths(m.OverlapWidth)), false);
        field("shadow_height_cm", TwoDecimals(units.Hundredths(m.ShadowHeight)), false);
        field("umbra_width_exact_cm", TwoDecimals(units.Hundredths(exact.Umbra)), false);
        field("penumbra_width_exact_cm", TwoDecimals(units.Hundredths(exact.Penumbra)), false);
        field("shadow_width_exact_cm", TwoDecimals(units.Hundredths(exact.Shadow)), false);
        field("overlap_width_exact_cm", TwoDecimals(units.Hundredths(exact.Overlap)), true);
    }
    return json.append("}\n");
}

std::string SweepCsv(const std::vector<MeasuredScene>& scenes, const PlateScale& units) {
    std::string table;
    for (const SceneInputInfo& input : SceneInputTable) {
        // Each input's name is followed by a comma, so the case column comes next without needing
        // its own separator.
        table.append(input.Name).append(1, ',');
    }
    // The header's column order must match each row's: the inputs, the case, five drawn measures,
    // then four exact widths.
    table += "case,umbra width,penumbra width,shadow width,overlap width,shadow height,"
             "umbra width exact,penumbra width exact,shadow width exact,overlap width exact";
    // The centimetre header is written under the same condition as the centimetre cells, so a
    // table without --plate-cm has neither.
    if (units.InCentimetres()) {
        for (const SceneInputInfo& input : SceneInputTable) {
            table.append(1, ',').append(input.Name).append(" cm");
        }
        table += ",umbra width cm,penumbra width cm,shadow width cm,overlap width cm,"
                 "shadow height cm,umbra width exact cm,penumbra width exact cm,"
                 "shadow width exact cm,overlap width exact cm";
    }
    table += "\n";
    for (const MeasuredScene& scene : scenes) {
        const ShadowMeasures& m = scene.Measures;
        for (const SceneInputInfo& input : SceneInputTable) {
            table += std::to_string(scene.Scene[input.Input]) + ",";
        }
        table += std::string(ShadowCaseName(m.Case));
        // The same order as the header: umbra, penumbra, shadow, overlap, then height.
        for (const int value :
             {m.UmbraWidth, m.PenumbraWidth, m.ShadowWidth, m.OverlapWidth, m.ShadowHeight}) {
            table.append(1, ',').append(std::to_string(value));
        }
        for (const ExactWidth& width :
             {scene.Exact.Umbra, scene.Exact.Penumbra, scene.Exact.Shadow, scene.Exact.Overlap}) {
            table.append(1, ',').append(TwoDecimals(width.Hundredths()));
        }
        // The same condition as the header's, so every row has as many cells as the header has
        // names.
        if (units.InCentimetres()) {
            for (const SceneInputInfo& input : SceneInputTable) {
                table.append(1, ',').append(
                    TwoDecimals(units.Hundredths(scene.Scene[input.Input])));
            }
            for (const int value :
                 {m.UmbraWidth, m.PenumbraWidth, m.ShadowWidth, m.OverlapWidth, m.ShadowHeight}) {
                table.append(1, ',').append(TwoDecimals(units.Hundredths(value)));
            }
            for (const ExactWidth& width : {scene.Exact.Umbra, scene.Exact.Penumbra,
                                            scene.Exact.Shadow, scene.Exact.Overlap}) {
                table.append(1, ',').append(TwoDecimals(units.Hundredths(width)));
            }
        }
        // Every row, the last included, ends with a line feed, as the header does.
        table += "\n";
    }
    return table;
}

} // namespace dimmerlin

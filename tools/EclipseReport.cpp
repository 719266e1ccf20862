/*
 * Builds the JSON report of an eclipse from its inputs. The geometry is computed once, then one
 * field is written per input distance, in EclipseInputTable's order, followed by the kind and the
 * lengths and angles rounded to hundredths. The fields keep a fixed order, and the last one has no
 * trailing comma.
 */
#include "EclipseReport.h"

#include "EclipseGeometry.h"
#include "ExactWidths.h"

#include <cmath>
#include <string_view>

namespace dimmerlin {

namespace {

// Two decimals without the locale's say: the hundredths rounded, halves away from zero.
std::string Hundredths(double value) {
    // Rounds in hundredths, halves away from zero: 12.345 gives 1234.5, which becomes 1235, and
    // -0.125 gives -12.5, which becomes -13.
    return TwoDecimals(std::llround(value * 100));
}

} // namespace

std::string EclipseReportJson(const EclipseInputs& inputs) {
    const EclipseGeometry g = ComputeEclipse(inputs);
    // Appended piece by piece: GCC 12 warns falsely about a literal + std::string.
    std::string json = "{\n";
    // The flag last leaves out the comma after the final field so the object stays valid JSON;
    // only the Moon's angular diameter passes true.
    const auto field = [&json](std::string_view name, std::string_view value, bool last) {
        json.append("  \"").append(name).append("\": ").append(value).append(last ? "\n" : ",\n");
    };
    for (const EclipseInputInfo& input : EclipseInputTable) {
        // Each key is the input's table name with "_km" appended.
        field(std::string(input.Name).append("_km"), std::to_string(inputs[input.Input]), false);
    }
    // Any kind other than Total is written as annular.
    field("eclipse", g.Kind == EclipseKind::Total ? "\"total\"" : "\"annular\"", false);
    field("umbra_length_km", Hundredths(g.UmbraLengthKm), false);
    field("umbra_diameter_km", Hundredths(g.UmbraDiameterKm()), false);
    field("antumbra_diameter_km", Hundredths(g.AntumbraDiameterKm()), false);
    field("penumbra_diameter_km", Hundredths(g.PenumbraDiameterKm()), false);
    field("sun_angular_diameter_arcmin", Hundredths(g.SunAngularDiameterArcmin), false);
    field("moon_angular_diameter_arcmin", Hundredths(g.MoonAngularDiameterArcmin), true);
    return json.append("}\n");
}

} // namespace dimmerlin

#pragma once

#include "EclipseInputs.h"

#include <string>

namespace dimmerlin {

// A JSON object with the two distances and the eclipse's numbers: its kind ("total" or
// "annular"), the umbra's length from the Moon's centre, the umbra's, antumbra's and penumbra's
// diameters on the Earth (the umbra's 0 when annular, the antumbra's 0 when total) in kilometres
// and the Sun's and the Moon's angular diameters in arcminutes, each with two decimals.
std::string EclipseReportJson(const EclipseInputs& inputs);

} // namespace dimmerlin

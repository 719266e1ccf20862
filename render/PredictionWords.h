#pragma once

#include "Explanation.h"
#include "Prediction.h"
#include "ShownPicture.h"

#include <vector>

namespace dimmerlin {

// What predict mode's line says. Once checked, in pixels or at the shown picture's plate in
// centimetres: the result's frame with how many marks were right on, the tolerance
// (PredictionTolerance), and how close each mark was to its edge, left to right ("right on",
// "12 px too far left", "0.30 cm too far right"). Before the check, in centimetres only: where
// the selected mark lies from the axis ("Mark 2 is 1.20 cm left of the axis"), or nothing while
// it is not placed; in pixels the line says its column in its own words. Nothing outside
// predict mode. The front ends put the phrases into the frame.
std::vector<Sentence> PredictionSaid(const ShownPicture& shown, const Prediction& prediction);

} // namespace dimmerlin

#pragma once

#include "Explanation.h"
#include "Prediction.h"
#include "ShownPicture.h"

#include <vector>

namespace dimmerlin {

// What predict mode's line says in centimetres, at the shown picture's plate: once checked, the
// result's frame and then how far each mark lay from its edge, left to right ("0.30 cm to the
// left", "on its edge"); before, where the selected mark lies from the axis ("Mark 2 is 1.20 cm
// left of the axis"), or nothing while it is not placed. Nothing outside predict mode or in
// pixels, where the line keeps its own words. The front ends put the phrases into the frame.
std::vector<Sentence> PredictionSaid(const ShownPicture& shown, const Prediction& prediction);

} // namespace dimmerlin

#pragma once

#include "Prediction.h"

namespace dimmerlin {

// The student's marks of the page's predict mode, which DrawPrediction paints.
const Prediction& PagePrediction();

// No marks: a new try.
void ClearPagePrediction();

} // namespace dimmerlin

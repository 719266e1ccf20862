#pragma once

#include "PlateScale.h"
#include "SceneInputs.h"

#include <QString>

namespace dimmerlin {

// What a bar sets and its value with the unit, as it stands beside the bar for all to read
// ("Plate to screen: 150 px", or "Plate to screen: 15.00 cm" at a plate of 5 cm); the page
// shows the same words in its bars.
QString BarCaption(SceneInput input, int value, const PlateScale& units = {});

} // namespace dimmerlin

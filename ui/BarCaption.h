#pragma once

#include "SceneInputs.h"

#include <QString>

namespace dimmerlin {

// What a bar sets and its value with the unit, as it stands beside the bar for all to read
// ("Plate to screen: 150 px"); the page shows the same words in its bars.
QString BarCaption(SceneInput input, int value);

} // namespace dimmerlin

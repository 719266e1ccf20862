#pragma once

#include "SceneInputs.h"
#include "TScrollBar.h"

namespace dimmerlin {

// The window's bar for one scene input: its name and description for screen readers, and its
// range, start position, direction and steps from the inputs' table.
ScrollBarSettings SceneBarSettings(SceneInput input);

} // namespace dimmerlin

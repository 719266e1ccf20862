#pragma once

#include "ProfileGraph.h"

namespace dimmerlin {

// The profile graph's words in the page's language, as SetProfileTexts set them last.
const ProfileGraphTexts& PageProfileTexts();

} // namespace dimmerlin

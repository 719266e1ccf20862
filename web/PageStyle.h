#pragma once

#include "DiagramPicture.h"
#include "PageScene.h"

namespace dimmerlin {

// The picture's style for the scene's flags (1 on, anything else off), in the words the page last
// set: every picture of the module, pixels or SVG, is painted in it.
PictureStyle PageStyle(const PageScene& scene);

// The labels' and the profile graph's words, in the page's language; English until the page
// sets them.
void SetPageLabelTexts(LabelTexts texts);
void SetPageProfileTexts(ProfileGraphTexts texts);

} // namespace dimmerlin

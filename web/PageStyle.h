#pragma once

#include "DiagramPicture.h"

namespace dimmerlin {

// The picture's style for the flags the page passes (1 on, anything else off), in the words the
// page last set: every picture of the module, pixels or SVG, is painted in it.
PictureStyle PageStyle(int Fit, int Labels, int Profile);

// The labels' and the profile graph's words, in the page's language; English until the page
// sets them.
void SetPageLabelTexts(LabelTexts texts);
void SetPageProfileTexts(ProfileGraphTexts texts);

} // namespace dimmerlin

#pragma once

#include "DiagramPicture.h"
#include "EclipsePicture.h"
#include "PageScene.h"

#include <string>

namespace dimmerlin {

// The picture's style for the scene's flags (1 on, anything else off), in the words the page last
// set: every picture of the module, pixels or SVG, is painted in it.
PictureStyle PageStyle(const PageScene& scene);

// The labels' and the profile graph's words, in the page's language; English until the page
// sets them.
void SetPageLabelTexts(LabelTexts texts);
void SetPageProfileTexts(ProfileGraphTexts texts);
// The words of measures in centimetres: the graph's title, the ruler's unit and the decimal
// sign of both.
void SetPageUnitTexts(std::string TitleInCentimetres, std::string Unit, std::string DecimalSign);

// The eclipse picture's words, English until the page sets them.
const EclipseTexts& PageEclipseTexts();
void SetPageEclipseTexts(EclipseTexts texts);

} // namespace dimmerlin

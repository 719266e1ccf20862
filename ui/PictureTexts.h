#pragma once

#include "DiagramLabels.h"
#include "EclipsePicture.h"
#include "ProfileGraph.h"
#include "ScaleRuler.h"

namespace dimmerlin {

// The words on the picture in the program's language: the parts' labels and the graph's. They
// are the window's texts, in its catalogue context, which the page shares.
LabelTexts PictureLabelTexts();
ProfileGraphTexts PictureProfileTexts();
// The ruler's unit and the locale's decimal sign.
RulerTexts PictureRulerTexts();
// The eclipse's names and sentences, with the digit grouping and decimal sign of the locale's
// numbers.
EclipseTexts PictureEclipseTexts();

} // namespace dimmerlin

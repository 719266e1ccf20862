#include "PageStyle.h"

#include <utility>

namespace dimmerlin {

namespace {

LabelTexts labelTexts;

} // namespace

PictureStyle PageStyle(int Fit, int Labels) {
    return PictureStyle(Fit == 1 ? DiagramView::Fit : DiagramView::Designed, Labels == 1,
                        labelTexts);
}

void SetPageLabelTexts(LabelTexts texts) {
    labelTexts = std::move(texts);
}

} // namespace dimmerlin

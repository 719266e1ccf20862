#include "PageStyle.h"

#include <utility>

namespace dimmerlin {

namespace {

LabelTexts labelTexts;
ProfileGraphTexts profileTexts;

} // namespace

PictureStyle PageStyle(int Fit, int Labels, int Profile) {
    PictureStyle style(Fit == 1 ? DiagramView::Fit : DiagramView::Designed, Labels == 1,
                       labelTexts);
    style.Profile = Profile == 1;
    style.ProfileTexts = profileTexts;
    return style;
}

void SetPageLabelTexts(LabelTexts texts) {
    labelTexts = std::move(texts);
}

void SetPageProfileTexts(ProfileGraphTexts texts) {
    profileTexts = std::move(texts);
}

} // namespace dimmerlin

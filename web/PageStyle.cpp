#include "PageStyle.h"

#include <utility>

namespace dimmerlin {

namespace {

LabelTexts labelTexts;
ProfileGraphTexts profileTexts;

} // namespace

PictureStyle PageStyle(const PageScene& scene) {
    PictureStyle style(scene.Fit == 1 ? DiagramView::Fit : DiagramView::Designed, scene.Labels == 1,
                       labelTexts);
    style.Profile = scene.Profile == 1;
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

/*
 * Keeps the page's words in file-scope variables that the Set functions replace, and builds each
 * picture's style from a scene's flags plus those words, so a style shows the words of the last
 * Set calls made before it.
 */
#include "PageStyle.h"

#include <utility>

namespace dimmerlin {

namespace {

LabelTexts labelTexts;
ProfileGraphTexts profileTexts;
RulerTexts rulerTexts;
EclipseTexts eclipseTexts;

} // namespace

// Only a flag of exactly 1 counts as on: a Fit of 2 gives the designed view.
PictureStyle PageStyle(const PageScene& scene) {
    PictureStyle style(scene.Fit == 1 ? DiagramView::Fit : DiagramView::Designed, scene.Labels == 1,
                       labelTexts);
    style.Profile = scene.Profile == 1;
    style.ProfileTexts = profileTexts;
    style.Units = UnitsOf(scene);
    style.Ruler = rulerTexts;
    return style;
}

void SetPageLabelTexts(LabelTexts texts) {
    labelTexts = std::move(texts);
}

void SetPageProfileTexts(ProfileGraphTexts texts) {
    // The centimetres' words are set on their own, and stay.
    texts.TitleInCentimetres = std::move(profileTexts.TitleInCentimetres);
    texts.DecimalSign = std::move(profileTexts.DecimalSign);
    profileTexts = std::move(texts);
}

void SetPageUnitTexts(std::string TitleInCentimetres, std::string Unit, std::string DecimalSign) {
    profileTexts.TitleInCentimetres = std::move(TitleInCentimetres);
    // Copied rather than moved, because the ruler's texts below take the same sign.
    profileTexts.DecimalSign = DecimalSign;
    rulerTexts = RulerTexts{std::move(Unit), std::move(DecimalSign)};
}

// Eclipse words stay outside PageStyle and are read only here.
const EclipseTexts& PageEclipseTexts() {
    return eclipseTexts;
}

void SetPageEclipseTexts(EclipseTexts texts) {
    eclipseTexts = std::move(texts);
}

} // namespace dimmerlin

#pragma once

#include "ExactWidths.h"
#include "LampView.h"
#include "ShadowMeasures.h"
#include "ShadowScene.h"
#include "ShownPicture.h"

#include <QCoreApplication>
#include <QPoint>
#include <QString>

namespace dimmerlin {

// The sentences that explain the shadow to the window's user, each through tr().
class ShadowExplanation {
    Q_DECLARE_TR_FUNCTIONS(ShadowExplanation)
public:
    // The scene's measures as drawn, in whole pixels: "The penumbras just meet: no umbra. Widths
    // in pixels: penumbras 100 each; whole shadow 200".
    static QString Measures(const ShadowMeasures& measures);

    // The widths by the formula, with two decimals in the language's own notation:
    // "By the formula, in pixels: umbra 0.00; penumbras 100.00 each; whole shadow 200.00".
    static QString Formula(const ExactShadowWidths& exact);

    // One sentence on why the drawn widths and the formula's may differ.
    static QString WhyTheyDiffer();

    // The measures as drawn, by the formula, and why the two may differ, one per line: the
    // tooltip away from the band, and the drawing area's description for screen readers.
    static QString SceneMeasures(const ShadowScene& scene);

    // What a point of the screen sees: "Penumbra: this point sees 37 % of the lamp".
    static QString Column(const LampView& view);

    // The line under the look back at the lamp: "37 % of the lamp seen".
    static QString InsetCaption(const LampView& view);

    // The tooltip at a point of the drawing area: what the point of the screen sees, over a
    // column of the shadow band or over the base line, and the scene's measures elsewhere.
    static QString ToolTip(QPoint position, const ShownPicture& shown);
};

} // namespace dimmerlin

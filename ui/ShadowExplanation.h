#pragma once

#include "EclipseExplanation.h"
#include "Explanation.h"
#include "LampView.h"
#include "ShadowMeasures.h"
#include "ShownPicture.h"

#include <QCoreApplication>
#include <QPoint>
#include <QString>

#include <vector>

namespace dimmerlin {

// The sentences that explain the shadow, in the window's language, each through tr(). Which
// sentence explains what, and with which numbers, is chosen in render/Explanation.h for the
// window and the page alike; here each is only translated.
class ShadowExplanation {
    Q_DECLARE_TR_FUNCTIONS(ShadowExplanation)
public:
    // One sentence with its numbers: "Penumbra: this point sees 37 % of the lamp"; the
    // formula's widths with two decimals in the language's own notation.
    static QString Say(const Sentence& sentence);
    // What a point of the Earth sees of the Sun: "Partial eclipse here: the Moon covers 37.5 % of
    // the Sun", the part with one decimal in the language's notation.
    static QString Say(const EclipseSentence& sentence);
    // The line under the look back at the Sun: "97.7 % of the Sun covered".
    static QString SunCaption(const EclipseSentence& sentence);
    // Sentences, one a line.
    static QString Lines(const std::vector<Sentence>& sentences);

    // The scene's measures as drawn, in whole pixels: "The penumbras just meet: no umbra. Widths
    // in pixels: penumbras 100 each; whole shadow 200".
    static QString Measures(const ShadowMeasures& measures) {
        return Say(MeasuresSentence(measures));
    }
    // What a point of the screen sees.
    static QString Column(const LampView& view) { return Say(ColumnSentence(view)); }
    // The line under the look back at the lamp: "37 % of the lamp seen".
    static QString InsetCaption(const LampView& view) { return Say(dimmerlin::InsetCaption(view)); }
    // The same for other lamps: "Penumbra: this point sees 2 of 3 lamps", "2 of 3 lamps seen".
    static QString Light(const LightView& view) { return Say(LightSentence(view)); }
    static QString LightCaption(const LightView& view) { return Say(LightInsetCaption(view)); }
    // The tooltip at a point of the drawing area: what the point of the screen sees, over a
    // column of the shadow band or over the base line, and the scene's measures elsewhere.
    static QString ToolTip(QPoint position, const ShownPicture& shown);
};

} // namespace dimmerlin

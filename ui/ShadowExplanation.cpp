#include "ShadowExplanation.h"

#include "ShadowScene.h"
#include "ShownPoints.h"

#include <QLocale>

namespace dimmerlin {

namespace {

// Two decimals with the language's decimal sign; no grouping, as the whole pixels have none.
QString TwoDecimals(const ExactWidth& width) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(static_cast<double>(width.Hundredths()) / 100, 'f', 2);
}

} // namespace

// A count that stands alone takes its language's plural form; where several counts stand, the
// wording puts the unit once, so that no word has to agree with a number.
QString ShadowExplanation::Measures(const ShadowMeasures& measures) {
    switch (measures.Case) {
    case ShadowCase::HardShadow:
        return tr("Hard shadow: no penumbra; umbra %n pixel(s)", nullptr, measures.UmbraWidth);
    case ShadowCase::PenumbrasUnderAPixel:
        return tr("The penumbras are narrower than a pixel; umbra %n pixel(s)", nullptr,
                  measures.UmbraWidth);
    case ShadowCase::UmbraAndPenumbras:
        return tr("Widths in pixels: umbra %1; penumbras %2 each; whole shadow %3")
            .arg(measures.UmbraWidth)
            .arg(measures.PenumbraWidth)
            .arg(measures.ShadowWidth);
    case ShadowCase::PenumbrasMeet:
        return tr("The penumbras just meet: no umbra. Widths in pixels: penumbras %1 each; whole "
                  "shadow %2")
            .arg(measures.PenumbraWidth)
            .arg(measures.ShadowWidth);
    case ShadowCase::PenumbrasOverlap:
        return tr("The penumbras overlap: no umbra. Widths in pixels: overlap %1; penumbras %2 "
                  "each; whole shadow %3")
            .arg(measures.OverlapWidth)
            .arg(measures.PenumbraWidth)
            .arg(measures.ShadowWidth);
    }
    return {};
}

QString ShadowExplanation::Formula(const ExactShadowWidths& exact) {
    if (exact.Overlap.Numerator > 0) {
        return tr("By the formula, in pixels: overlap %1; penumbras %2 each; whole shadow %3")
            .arg(TwoDecimals(exact.Overlap), TwoDecimals(exact.Penumbra),
                 TwoDecimals(exact.Shadow));
    }
    return tr("By the formula, in pixels: umbra %1; penumbras %2 each; whole shadow %3")
        .arg(TwoDecimals(exact.Umbra), TwoDecimals(exact.Penumbra), TwoDecimals(exact.Shadow));
}

QString ShadowExplanation::WhyTheyDiffer() {
    return tr("Drawn edges are cut back to whole pixels, so drawn widths may differ from the "
              "formula by a pixel or two.");
}

QString ShadowExplanation::SceneMeasures(const ShadowScene& scene) {
    return Measures(MeasureShadow(scene)) + QLatin1Char('\n') +
           Formula(ExactWidthsOf(scene.Inputs)) + QLatin1Char('\n') + WhyTheyDiffer();
}

QString ShadowExplanation::Column(const LampView& view) {
    const int percent = SeenPercent(view.Seen);
    switch (view.Zone) {
    case ColumnZone::Lit:
        return tr("Fully lit: the whole lamp is seen");
    case ColumnZone::Umbra:
        return tr("Umbra: the plate hides the whole lamp");
    case ColumnZone::LeftPenumbra:
    case ColumnZone::RightPenumbra:
        return tr("Penumbra: this point sees %1 % of the lamp").arg(percent);
    case ColumnZone::BothPenumbras:
        return tr("Overlapping penumbras: this point sees both ends of the lamp, %1 % in all")
            .arg(percent);
    }
    return {};
}

QString ShadowExplanation::InsetCaption(const LampView& view) {
    if (view.Lamp.To == 0) {
        return view.Seen.Numerator > 0 ? tr("The point lamp is seen")
                                       : tr("The point lamp is hidden");
    }
    return tr("%1 % of the lamp seen").arg(SeenPercent(view.Seen));
}

QString ShadowExplanation::ToolTip(QPoint position, const ShownPicture& shown) {
    if (const std::optional<int> column = PointedColumnAt(shown, position.x(), position.y())) {
        return Column(LookBackAtColumn(*column, shown));
    }
    return SceneMeasures(ComputeShadowScene(shown.Width(), shown.Scene()));
}

} // namespace dimmerlin

#include "ShadowExplanation.h"

#include "FitView.h"
#include "ShadowScene.h"

#include <QLocale>

#include <cstdlib>

namespace dimmerlin {

namespace {

// How many rows above and below the one-pixel base line still count as on it, so that the
// pointer need not hit it exactly.
constexpr int BaseLineReach = 2;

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

LampView LookBackAtColumn(int column, const ShownView& shown) {
    if (shown.Fit) {
        const FitFrame frame = ComputeFitFrame(shown.Width, shown.Height);
        return LookBackFromScreen(FitColumnOffset(frame, column), shown.Scene);
    }
    return LookBackAtLamp(column, ComputeShadowScene(shown.Width, shown.Scene));
}

int BaseRowAt(int column, const ShownView& shown) {
    if (shown.Fit) {
        return FitBaseRow(ComputeFitFrame(shown.Width, shown.Height), column);
    }
    return BaseY(column);
}

QString ShadowExplanation::ToolTip(QPoint position, const ShownView& shown) {
    const ShadowScene scene = ComputeShadowScene(shown.Width, shown.Scene);
    const int column = position.x();
    bool inBand = false;
    int baseY = 0;
    if (shown.Fit) {
        const FitFrame frame = ComputeFitFrame(shown.Width, shown.Height);
        const RowSpan rows = FitBandRows(frame, column, shown.Scene);
        baseY = rows.Bottom;
        inBand = position.y() >= rows.Top && position.y() <= rows.Bottom &&
                 LookBackAtColumn(column, shown).Zone != ColumnZone::Lit;
    } else {
        baseY = BaseY(column);
        inBand = column >= scene.OuterLeftX && column <= scene.OuterRightX &&
                 position.y() >= baseY - scene.ShadowHeight && position.y() <= baseY;
    }
    const bool onBaseLine = std::abs(position.y() - baseY) <= BaseLineReach;
    if (inBand || onBaseLine) {
        return Column(LookBackAtColumn(column, shown));
    }
    return SceneMeasures(scene);
}

} // namespace dimmerlin

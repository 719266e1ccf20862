#include "ShadowExplanation.h"

#include "ShadowScene.h"

#include <cstdlib>

namespace dimmerlin {

namespace {

// How many rows above and below the one-pixel base line still count as on it, so that the
// pointer need not hit it exactly.
constexpr int BaseLineReach = 2;

} // namespace

QString ShadowExplanation::Measures(const ShadowMeasures& measures) {
    switch (measures.Case) {
    case ShadowCase::HardShadow:
        return tr("Hard shadow: no penumbra; umbra %1 pixels").arg(measures.UmbraWidth);
    case ShadowCase::UmbraAndPenumbras:
        return tr("Umbra %1 pixels; penumbras %2 pixels each; shadow %3 pixels")
            .arg(measures.UmbraWidth)
            .arg(measures.PenumbraWidth)
            .arg(measures.ShadowWidth);
    case ShadowCase::PenumbrasMeet:
        return tr("The penumbras just meet: no umbra; penumbras %1 pixels each; shadow %2 pixels")
            .arg(measures.PenumbraWidth)
            .arg(measures.ShadowWidth);
    case ShadowCase::PenumbrasOverlap:
        return tr("The penumbras overlap by %1 pixels: no umbra; penumbras %2 pixels each; "
                  "shadow %3 pixels")
            .arg(measures.OverlapWidth)
            .arg(measures.PenumbraWidth)
            .arg(measures.ShadowWidth);
    }
    return {};
}

QString ShadowExplanation::Column(const LampView& view) {
    const int percent = SeenPercent(view.Seen);
    switch (view.Zone) {
    case ColumnZone::Lit:
        return tr("Lit: the whole lamp is seen");
    case ColumnZone::Umbra:
        return tr("Umbra: the plate hides the whole lamp");
    case ColumnZone::LeftPenumbra:
    case ColumnZone::RightPenumbra:
        return tr("Penumbra: this point sees %1 % of the lamp").arg(percent);
    case ColumnZone::BothPenumbras:
        return tr("Both penumbras: this point sees %1 % of the lamp, at both ends").arg(percent);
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

QString ShadowExplanation::ToolTip(QPoint position, const ShadowScene& scene) {
    const int column = position.x();
    const int baseY = BaseY(column);
    const bool inBand = column >= scene.OuterLeftX && column <= scene.OuterRightX &&
                        position.y() >= baseY - scene.ShadowHeight && position.y() <= baseY;
    const bool onBaseLine = std::abs(position.y() - baseY) <= BaseLineReach;
    if (inBand || onBaseLine) {
        return Column(LookBackAtLamp(column, scene));
    }
    return Measures(MeasureShadow(scene));
}

} // namespace dimmerlin

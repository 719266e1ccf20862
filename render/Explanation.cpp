#include "Explanation.h"

#include "ShownPoints.h"

namespace dimmerlin {

Sentence MeasuresSentence(const ShadowMeasures& measures) {
    switch (measures.Case) {
    case ShadowCase::HardShadow:
        return {SentenceId::MeasuresHardShadow, {measures.UmbraWidth}};
    case ShadowCase::PenumbrasUnderAPixel:
        return {SentenceId::MeasuresPenumbrasUnderAPixel, {measures.UmbraWidth}};
    case ShadowCase::UmbraAndPenumbras:
        return {SentenceId::MeasuresUmbraAndPenumbras,
                {measures.UmbraWidth, measures.PenumbraWidth, measures.ShadowWidth}};
    case ShadowCase::PenumbrasMeet:
        return {SentenceId::MeasuresPenumbrasMeet, {measures.PenumbraWidth, measures.ShadowWidth}};
    case ShadowCase::PenumbrasOverlap:
        break;
    }
    return {SentenceId::MeasuresPenumbrasOverlap,
            {measures.OverlapWidth, measures.PenumbraWidth, measures.ShadowWidth}};
}

Sentence FormulaSentence(const ExactShadowWidths& exact) {
    if (exact.Overlap.Numerator > 0) {
        return {
            SentenceId::FormulaOverlap,
            {exact.Overlap.Hundredths(), exact.Penumbra.Hundredths(), exact.Shadow.Hundredths()}};
    }
    return {SentenceId::FormulaUmbra,
            {exact.Umbra.Hundredths(), exact.Penumbra.Hundredths(), exact.Shadow.Hundredths()}};
}

Sentence ColumnSentence(const LampView& view) {
    const int percent = SeenPercent(view.Seen);
    switch (view.Zone) {
    case ColumnZone::Lit:
        return {SentenceId::ColumnLit};
    case ColumnZone::Umbra:
        return {SentenceId::ColumnUmbra};
    case ColumnZone::LeftPenumbra:
    case ColumnZone::RightPenumbra:
        return {SentenceId::ColumnPenumbra, {percent}};
    case ColumnZone::BothPenumbras:
        break;
    }
    return {SentenceId::ColumnBothPenumbras, {percent}};
}

Sentence InsetCaption(const LampView& view) {
    if (view.Lamp.To == 0) {
        return {view.Seen.Numerator > 0 ? SentenceId::InsetPointLampSeen
                                        : SentenceId::InsetPointLampHidden};
    }
    return {SentenceId::InsetSeen, {SeenPercent(view.Seen)}};
}

std::vector<Sentence> SceneMeasures(const SceneInputs& scene, int Width) {
    return {MeasuresSentence(MeasureShadow(ComputeShadowScene(Width, scene))),
            FormulaSentence(ExactWidthsOf(scene)), Sentence{SentenceId::WhyTheyDiffer}};
}

std::vector<Sentence> Description(const ShownPicture& shown) {
    if (shown.ShadowHidden()) {
        return {Sentence{SentenceId::ShadowHidden}};
    }
    return SceneMeasures(shown.Scene(), shown.Width());
}

std::vector<Sentence> Readout(const ShownPicture& shown) {
    if (shown.Predicting()) {
        return {};
    }
    return SceneMeasures(shown.Scene(), shown.Width());
}

std::vector<Sentence> ToolTip(const ShownPicture& shown, int x, int y) {
    if (shown.ShadowHidden()) {
        return {};
    }
    if (const std::optional<int> column = PointedColumnAt(shown, x, y)) {
        return {ColumnSentence(LookBackAtColumn(*column, shown))};
    }
    return SceneMeasures(shown.Scene(), shown.Width());
}

std::vector<Sentence> LookBackSaid(const ShownPicture& shown) {
    const std::optional<LookBack> lookBack = shown.LookingBack();
    if (!lookBack) {
        return {};
    }
    const LampView view = LookBackAtColumn(lookBack->Column, shown);
    return {ColumnSentence(view), InsetCaption(view)};
}

} // namespace dimmerlin

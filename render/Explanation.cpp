/*
 * Picks the Sentence (an id and up to three numbers) that explains the shadow or a point's view.
 * The pixel sentences come from ShadowMeasures and the exact widths. The centimetre ones are built
 * from them: the id is swapped for its Cm twin and each number is converted with
 * PlateScale::Hundredths. The public entry points read the ShownPicture's state (shadow hidden,
 * predicting, looking back, the pointed column). From that and the lamp kind they choose which
 * builders to call.
 */
#include "Explanation.h"

#include "ShownPoints.h"

#include <algorithm>
#include <cmath>

namespace dimmerlin {

namespace {

// The part of the round lamp seen in whole percent; a sliver is not 0 %, nor is the lamp with
// a sliver hidden 100 %.
int DiscPercent(const DiscSight& sight) {
    // The fraction is rounded to whole percent. Only for a partly seen lamp is it held to 1..99,
    // so Part 0.004 says 1, not 0, and 0.996 says 99, not 100. Whole and None keep the rounded
    // value.
    const int percent = static_cast<int>(std::lround(100 * sight.Part));
    return sight.Seen == DiscSight::Amount::Part ? std::clamp(percent, 1, 99) : percent;
}

// Only lamps below Light.Count are read. Each seen lamp sets one bit, and any light that is
// neither clRed nor clGreen sets BlueSeen, so two seen blue lamps still give just BlueSeen.
int ColoursSeen(const LightView& view) {
    int colours = 0;
    for (int k = 0; k < view.Light.Count; ++k) {
        if (view.Seen[static_cast<std::size_t>(k)]) {
            const TColor light = view.Light.Lamps[static_cast<std::size_t>(k)].Light;
            colours |= light == clRed ? RedSeen : light == clGreen ? GreenSeen : BlueSeen;
        }
    }
    return colours;
}

} // namespace

Sentence MeasuresSentence(const ShadowMeasures& measures, const PlateScale& scale) {
    if (scale.InCentimetres()) {
        // The pixel sentence is built first, so the choice of case and the order of numbers are
        // decided in one place. The switch then only renames the id, and the default keeps
        // MeasuresPenumbrasOverlapCm, the twin of MeasuresPenumbrasOverlap.
        const Sentence pixels = MeasuresSentence(measures);
        Sentence centimetres{SentenceId::MeasuresPenumbrasOverlapCm};
        switch (pixels.Id) {
        case SentenceId::MeasuresHardShadow:
            centimetres.Id = SentenceId::MeasuresHardShadowCm;
            break;
        case SentenceId::MeasuresPenumbrasUnderAPixel:
            centimetres.Id = SentenceId::MeasuresPenumbrasUnderAPixelCm;
            break;
        case SentenceId::MeasuresUmbraAndPenumbras:
            centimetres.Id = SentenceId::MeasuresUmbraAndPenumbrasCm;
            break;
        case SentenceId::MeasuresPenumbrasMeet:
            centimetres.Id = SentenceId::MeasuresPenumbrasMeetCm;
            break;
        default:
            break;
        }
        // All three slots are converted, unused ones included, in the pixel sentence's order.
        for (std::size_t k = 0; k < pixels.Numbers.size(); ++k) {
            centimetres.Numbers[k] = scale.Hundredths(pixels.Numbers[k]);
        }
        return centimetres;
    }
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
    // This case breaks out of the switch and ends at the return below, as does any value outside
    // the listed cases.
    case ShadowCase::PenumbrasOverlap:
        break;
    }
    return {SentenceId::MeasuresPenumbrasOverlap,
            {measures.OverlapWidth, measures.PenumbraWidth, measures.ShadowWidth}};
}

Sentence FormulaSentence(const ExactShadowWidths& exact, const PlateScale& scale) {
    if (scale.InCentimetres()) {
        // A positive overlap numerator picks the overlap sentence. Otherwise the umbra takes the
        // first slot, in the same layout as the pixel branch below.
        const bool overlap = exact.Overlap.Numerator > 0;
        return {overlap ? SentenceId::FormulaOverlapCm : SentenceId::FormulaUmbraCm,
                {scale.Hundredths(overlap ? exact.Overlap : exact.Umbra),
                 scale.Hundredths(exact.Penumbra), scale.Hundredths(exact.Shadow)}};
    }
    if (exact.Overlap.Numerator > 0) {
        return {
            SentenceId::FormulaOverlap,
            {exact.Overlap.Hundredths(), exact.Penumbra.Hundredths(), exact.Shadow.Hundredths()}};
    }
    return {SentenceId::FormulaUmbra,
            {exact.Umbra.Hundredths(), exact.Penumbra.Hundredths(), exact.Shadow.Hundredths()}};
}

Sentence ColumnSentence(const LampView& view) {
    // The percent is worked out for every zone, but only the penumbra zones put it into their
    // sentence.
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
    // When Lamp.To is 0 the caption says only seen or hidden, chosen by whether the seen
    // fraction's numerator is positive, and gives no percent.
    if (view.Lamp.To == 0) {
        return {view.Seen.Numerator > 0 ? SentenceId::InsetPointLampSeen
                                        : SentenceId::InsetPointLampHidden};
    }
    return {SentenceId::InsetSeen, {SeenPercent(view.Seen)}};
}

Sentence LightSentence(const LightView& view) {
    switch (view.Light.Kind.Shape()) {
    case LampShape::Disc:
        switch (view.Disc.Seen) {
        case DiscSight::Amount::Whole:
            return {SentenceId::ColumnRoundLampLit};
        case DiscSight::Amount::None:
            return {SentenceId::ColumnRoundLampHidden};
        case DiscSight::Amount::Part:
            break;
        }
        return {SentenceId::ColumnRoundLampPart, {DiscPercent(view.Disc)}};
    case LampShape::Rgb:
        return {SentenceId::ColumnColoursSeen, {ColoursSeen(view)}};
    case LampShape::Points:
    case LampShape::Strip:
        break;
    }
    // All is tested before none, so a light with Count 0 and nothing seen says ColumnAllLampsSeen
    // with 0.
    const int count = view.Light.Count;
    if (view.SeenCount == count) {
        return {SentenceId::ColumnAllLampsSeen, {count}};
    }
    if (view.SeenCount == 0) {
        return {SentenceId::ColumnNoLampSeen, {count}};
    }
    return {SentenceId::ColumnSomeLampsSeen, {count, view.SeenCount}};
}

Sentence LightInsetCaption(const LightView& view) {
    switch (view.Light.Kind.Shape()) {
    case LampShape::Disc:
        return {SentenceId::InsetRoundLampSeen, {DiscPercent(view.Disc)}};
    case LampShape::Rgb:
        return {SentenceId::InsetColoursSeen, {ColoursSeen(view)}};
    case LampShape::Points:
    case LampShape::Strip:
        break;
    }
    return {SentenceId::InsetLampsSeen, {view.Light.Count, view.SeenCount}};
}

// The measures are recomputed from the scene at this width on each call. In centimetres the
// plate's scale comes first, so the lines are: scale, drawn, formula, why.
std::vector<Sentence> SceneMeasures(const SceneInputs& scene, int Width, const PlateScale& scale) {
    std::vector<Sentence> sentences;
    if (scale.InCentimetres()) {
        sentences.push_back({SentenceId::PlateScaleCm, {scale.PlateHundredths}});
    }
    sentences.push_back(MeasuresSentence(MeasureShadow(ComputeShadowScene(Width, scene)), scale));
    sentences.push_back(FormulaSentence(ExactWidthsOf(scene), scale));
    sentences.push_back(Sentence{SentenceId::WhyTheyDiffer});
    return sentences;
}

// A hidden shadow gives a single ShadowHidden sentence, not an empty list, so a screen reader
// still hears what is shown.
std::vector<Sentence> Description(const ShownPicture& shown) {
    if (shown.ShadowHidden()) {
        return {Sentence{SentenceId::ShadowHidden}};
    }
    return SceneMeasures(shown.Scene(), shown.Width(), shown.Units());
}

std::vector<Sentence> Readout(const ShownPicture& shown) {
    if (shown.Predicting()) {
        return {};
    }
    return SceneMeasures(shown.Scene(), shown.Width(), shown.Units());
}

std::vector<Sentence> ToolTip(const ShownPicture& shown, int x, int y) {
    if (shown.ShadowHidden()) {
        return {};
    }
    // Over a column, a non-strip lamp gets LightSentence and the strip gets ColumnSentence.
    // Anywhere else the tooltip falls back to the scene's measures.
    if (const std::optional<int> column = PointedColumnAt(shown, x, y)) {
        if (shown.Scene().Lamp() != LampKind::Strip()) {
            return {LightSentence(LookBackAtLightFromColumn(*column, shown))};
        }
        return {ColumnSentence(LookBackAtColumn(*column, shown))};
    }
    return SceneMeasures(shown.Scene(), shown.Width(), shown.Units());
}

std::vector<Sentence> LookBackSaid(const ShownPicture& shown) {
    const std::optional<LookBack> lookBack = shown.LookingBack();
    if (!lookBack) {
        return {};
    }
    // Each branch returns the column's sentence followed by its inset caption, built from the same
    // view so the two agree.
    if (shown.Scene().Lamp() != LampKind::Strip()) {
        const LightView light = LookBackAtLightFromColumn(lookBack->Column, shown);
        return {LightSentence(light), LightInsetCaption(light)};
    }
    const LampView view = LookBackAtColumn(lookBack->Column, shown);
    return {ColumnSentence(view), InsetCaption(view)};
}

} // namespace dimmerlin

#pragma once

#include "ExactWidths.h"
#include "LampView.h"
#include "LightView.h"
#include "PlateScale.h"
#include "ShadowMeasures.h"
#include "ShownPicture.h"

#include <array>
#include <cstdint>
#include <vector>

namespace dimmerlin {

// The sentences that explain the shadow. Each front end has one translation of each, with its
// numbers in this order; which sentence is said, and with which numbers, is chosen here alone.
enum class SentenceId {
    // The measures as drawn, in whole pixels. Hard shadow and penumbras under a pixel: umbra (a
    // count that stands alone, in the language's plural form). Umbra and penumbras: umbra,
    // penumbra, shadow. Penumbras meet: penumbra, shadow. Penumbras overlap: overlap, penumbra,
    // shadow.
    MeasuresHardShadow,
    MeasuresPenumbrasUnderAPixel,
    MeasuresUmbraAndPenumbras,
    MeasuresPenumbrasMeet,
    MeasuresPenumbrasOverlap,
    // The widths by the formula in hundredths of a pixel, said with two decimals: overlap (or
    // umbra), penumbra, shadow.
    FormulaOverlap,
    FormulaUmbra,
    // Why the drawn widths and the formula's may differ.
    WhyTheyDiffer,
    // What a point of the screen sees; the penumbras' with the part seen in percent.
    ColumnLit,
    ColumnUmbra,
    ColumnPenumbra,
    ColumnBothPenumbras,
    // The line under the look back at the lamp; the last with the part seen in percent.
    InsetPointLampSeen,
    InsetPointLampHidden,
    InsetSeen,
    // While a prediction hides the shadow: what the picture shows, and what to do.
    ShadowHidden,
    // What a point sees of point lamps: all of them (count), some (count, seen), none (count).
    // The count comes first, as in every sentence with a count: it picks the plural form.
    ColumnAllLampsSeen,
    ColumnSomeLampsSeen,
    ColumnNoLampSeen,
    // Which of the red, green and blue lamps a point sees (RedSeen | GreenSeen | BlueSeen), and
    // so its colour, which each front end says in words.
    ColumnColoursSeen,
    // What a point sees of the round lamp; the part with the part seen in percent.
    ColumnRoundLampLit,
    ColumnRoundLampPart,
    ColumnRoundLampHidden,
    // The line under the look back at such lamps: the point lamps seen (count, seen), the
    // colours seen (as ColumnColoursSeen), the part of the round lamp seen in percent.
    InsetLampsSeen,
    InsetColoursSeen,
    InsetRoundLampSeen,
    // The same measures in centimetres at the plate's scale, each number in hundredths of a
    // centimetre, said with two decimals: as drawn (in the order of the pixels' sentences above)
    // and by the formula.
    MeasuresHardShadowCm,
    MeasuresPenumbrasUnderAPixelCm,
    MeasuresUmbraAndPenumbrasCm,
    MeasuresPenumbrasMeetCm,
    MeasuresPenumbrasOverlapCm,
    FormulaOverlapCm,
    FormulaUmbraCm,
    // The scale itself: the plate's width in hundredths of a centimetre.
    PlateScaleCm,
    // Predict mode's result (PredictionWords.h), in pixels or in centimetres: its frame, where
    // the umbra's or the overlap's edges are the middle marks, with the number of marks right
    // on; then the tolerance (pixels, or hundredths of a centimetre); then for each mark, left
    // to right, that it was right on, or how far too far to which side (pixels, or hundredths of
    // a centimetre). Each front end puts the phrases into the frame after its number.
    PredictionResult,
    PredictionResultOverlap,
    ToleranceInPixels,
    ToleranceCm,
    MarkRightOn,
    MarkTooFarLeft,
    MarkTooFarRight,
    MarkTooFarLeftCm,
    MarkTooFarRightCm,
    // Predict mode in centimetres, before the check: where the selected mark lies, the mark's
    // number (1 to 4) and its distance from the axis to either side, or on the axis.
    MarkLeftOfAxisCm,
    MarkRightOfAxisCm,
    MarkOnTheAxis,
};

// The red, green and blue lamps seen, as the bits of ColumnColoursSeen's and
// InsetColoursSeen's number.
inline constexpr int RedSeen = 1, GreenSeen = 2, BlueSeen = 4;

// One sentence to say: which, and its numbers (unused ones 0).
struct Sentence {
    SentenceId Id;
    std::array<std::int64_t, 3> Numbers{};

    friend constexpr bool operator==(const Sentence&, const Sentence&) = default;
};

// In pixels, or in centimetres at a scale that has them.
Sentence MeasuresSentence(const ShadowMeasures& measures, const PlateScale& scale = {});
Sentence FormulaSentence(const ExactShadowWidths& exact, const PlateScale& scale = {});
Sentence ColumnSentence(const LampView& view);
Sentence InsetCaption(const LampView& view);
// The same for point lamps, the red, green and blue lamps and the round lamp. Requires a view of
// one of them, not of the straight lamp.
Sentence LightSentence(const LightView& view);
Sentence LightInsetCaption(const LightView& view);

// The measures as drawn, by the formula, and why the two may differ, one sentence a line: the
// tooltip away from the band, and the drawing area's description. In centimetres the scale is
// said first.
std::vector<Sentence> SceneMeasures(const SceneInputs& scene, int Width,
                                    const PlateScale& scale = {});

// The drawing area's description for screen readers: the scene's measures, or while the shadow
// is hidden only what the picture shows.
std::vector<Sentence> Description(const ShownPicture& shown);

// The page's readout: the measures as drawn, by the formula, and why the two may differ;
// nothing in predict mode.
std::vector<Sentence> Readout(const ShownPicture& shown);

// The tooltip at (x, y) of the area: what the point of the screen sees, over a column of the
// band or over the base line, and the scene's measures elsewhere; nothing while the shadow is
// hidden.
std::vector<Sentence> ToolTip(const ShownPicture& shown, int x, int y);

// What the look back sees, as a screen reader hears it: the column's sentence and the inset's
// line; nothing while there is no look back.
std::vector<Sentence> LookBackSaid(const ShownPicture& shown);

} // namespace dimmerlin

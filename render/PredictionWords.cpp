/*
 * Turns predict mode's state into the sentences its line says. Outside predict mode the result is
 * empty. Once checked with all four marks, it rebuilds the shadow scene at the shown width, checks
 * the marks against its edges, and says how many were right on, the tolerance, and one sentence
 * per offset. Otherwise, at a plate's scale only, it says where the selected mark lies. Sided
 * makes the left, right or on choice for the centimetre sentences of both paths.
 */
#include "PredictionWords.h"

#include <algorithm>

namespace dimmerlin {

namespace {

// A length to the left or right as a pair of sentences that say its side in words, with the
// length in hundredths of a centimetre; a mark that lies exactly on its place says so.
Sentence Sided(std::int64_t pixels, const PlateScale& scale, SentenceId left, SentenceId right,
               SentenceId on, std::int64_t mark = 0) {
    // A zero length takes the "on" sentence, with the mark's number when one is given, and says no
    // length.
    if (pixels == 0) {
        return mark == 0 ? Sentence{on} : Sentence{on, {mark}};
    }
    // Only the magnitude is converted, so the side lives only in the choice of sentence: -40
    // pixels gives the left sentence with Hundredths(40).
    const std::int64_t hundredths = scale.Hundredths(pixels < 0 ? -pixels : pixels);
    if (mark == 0) {
        return {pixels < 0 ? left : right, {hundredths}};
    }
    return {pixels < 0 ? left : right, {mark, hundredths}};
}

} // namespace

std::vector<Sentence> PredictionSaid(const ShownPicture& shown, const Prediction& prediction) {
    const PlateScale& scale = shown.Units();
    if (!shown.Predicting()) {
        return {};
    }
    const ShadowScene scene = ComputeShadowScene(shown.Width(), shown.Scene());
    // A check with fewer than four marks falls through to the words of before the check.
    if (shown.Predict() == PredictMode::Checked && prediction.Complete()) {
        const PredictionTargets targets = TargetsOf(scene);
        const PredictionResult result = CheckPrediction(prediction, targets);
        // One tolerance decides both the count in the first sentence and each mark's "right on"
        // below.
        const int tolerance = PredictionTolerance(targets);
        const bool centimetres = scale.InCentimetres();
        std::vector<Sentence> said{
            {result.Overlap ? SentenceId::PredictionResultOverlap : SentenceId::PredictionResult,
             {std::count_if(result.Offsets.begin(), result.Offsets.end(),
                            [tolerance](int offset) { return RightOn(offset, tolerance); })}},
            centimetres ? Sentence{SentenceId::ToleranceCm, {scale.Hundredths(tolerance)}}
                        : Sentence{SentenceId::ToleranceInPixels, {tolerance}}};
        for (const int offset : result.Offsets) {
            if (RightOn(offset, tolerance)) {
                said.push_back({SentenceId::MarkRightOn});
            } else if (centimetres) {
                said.push_back(Sided(offset, scale, SentenceId::MarkTooFarLeftCm,
                                     SentenceId::MarkTooFarRightCm, SentenceId::MarkRightOn));
            } else {
                // The magnitude is widened to 64 bits before it is negated: an offset of -12 says
                // 12 too far left.
                said.push_back(
                    {offset < 0 ? SentenceId::MarkTooFarLeft : SentenceId::MarkTooFarRight,
                     {offset < 0 ? -static_cast<std::int64_t>(offset) : offset}});
            }
        }
        return said;
    }
    // In pixels the line says the column in its own words, so nothing is added here.
    if (!scale.InCentimetres()) {
        return {};
    }
    const std::optional<int> position = prediction.Mark(prediction.Selected());
    if (!position) {
        return {};
    }
    // The sentence numbers marks from 1, hence Selected() + 1, and the sign of the position picks
    // left or right of the axis.
    return {Sided(*position, scale, SentenceId::MarkLeftOfAxisCm, SentenceId::MarkRightOfAxisCm,
                  SentenceId::MarkOnTheAxis, prediction.Selected() + 1)};
}

} // namespace dimmerlin

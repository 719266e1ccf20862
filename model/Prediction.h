#pragma once

#include "ShadowScene.h"

#include <array>
#include <optional>

namespace dimmerlin {

// The four edges of the shadow that a student predicts, left to right: the outer edge of the
// left penumbra, the umbra's left and right edges, the outer edge of the right penumbra. Where
// the penumbras overlap there is no umbra, and the middle two are the overlap's edges.
inline constexpr int PredictedEdgeCount = 4;

// The true columns of the four edges, as the picture draws them, left to right.
struct PredictionTargets {
    std::array<int, PredictedEdgeCount> Columns;
    bool Overlap; // the middle two are the edges of the penumbras' overlap, not of an umbra

    friend constexpr bool operator==(const PredictionTargets&, const PredictionTargets&) = default;
};

PredictionTargets TargetsOf(const ShadowScene& scene);

// A student's marks on the screen line: up to four columns, one for each edge in order, and
// the mark that keys move.
class Prediction {
public:
    // Places the first mark not yet placed at `column` and selects it. Returns its index, or
    // nothing when all four are placed already.
    std::optional<int> PlaceNext(int column);

    // Moves a placed mark and selects it. Precondition: 0 <= mark < 4, and the mark is placed.
    void Move(int mark, int column);

    // Selects a placed mark; an unplaced one is ignored.
    void Select(int mark);

    int Selected() const { return selected; }
    std::optional<int> Mark(int mark) const { return marks[static_cast<std::size_t>(mark)]; }
    int PlacedCount() const;
    bool Complete() const { return PlacedCount() == PredictedEdgeCount; }

    // The placed mark nearest to `column`, if one lies within `reach` columns: the one that a
    // press there picks up to drag. Of two at the same distance, the later one, drawn on top.
    std::optional<int> MarkNear(int column, int reach) const;

    // No marks: a new try.
    void Clear();

private:
    std::array<std::optional<int>, PredictedEdgeCount> marks{};
    int selected = 0;
};

// How far each mark lay from its edge, in pixels: the mark's column minus the edge's, so a
// negative offset is a mark left of its edge.
struct PredictionResult {
    std::array<int, PredictedEdgeCount> Offsets;
    bool Overlap; // as in PredictionTargets

    friend constexpr bool operator==(const PredictionResult&, const PredictionResult&) = default;
};

// Precondition: prediction.Complete().
PredictionResult CheckPrediction(const Prediction& prediction, const PredictionTargets& targets);

} // namespace dimmerlin

#pragma once

#include "ShadowScene.h"

#include <array>
#include <optional>

namespace dimmerlin {

// The four edges of the shadow that a student predicts, left to right: the outer edge of the
// left penumbra, the inner edges of the two penumbras (the umbra's edges), the outer edge of the
// right penumbra. Where the penumbras overlap there is no umbra, and the middle two are the
// overlap's edges.
inline constexpr int PredictedEdgeCount = 4;

// Marks and edges are kept as lateral positions on the screen line, in pixels from the common
// axis of lamp and plate (negative to its left): the scene's own coordinate. A wider drawing
// area moves the axis and the whole scene with it, so a mark kept as a column of the picture
// would land on another part of the screen at another width; one kept from the axis stays on
// the same point of the screen, and is checked against the same edge, at every size. The two
// conversions saturate at the ends of int, where a position given from outside would overflow.
int PositionOfColumn(const ShadowScene& scene, int column);
int ColumnOfPosition(const ShadowScene& scene, int position);

// The true positions of the four edges, as the picture draws them, left to right.
struct PredictionTargets {
    std::array<int, PredictedEdgeCount> Positions;
    bool Overlap; // the middle two are the edges of the penumbras' overlap, not of an umbra

    friend constexpr bool operator==(const PredictionTargets&, const PredictionTargets&) = default;
};

// The same at every drawing width: the edges lie at fixed distances from the axis.
PredictionTargets TargetsOf(const ShadowScene& scene);

// How close to a mark a press picks it up to drag, in the diagram's pixels.
inline constexpr int DragReach = 6;
// Where Space places a mark: this far right of the selected one, the first this far left of the
// axis.
inline constexpr int KeyPlacementStep = 20;
inline constexpr int FirstKeyPlacement = 100;

// A student's marks on the screen line: up to four positions, one for each edge in order, and
// the mark that keys move.
class Prediction {
public:
    // Places the first mark not yet placed at `position` and selects it. Returns its index, or
    // nothing when all four are placed already.
    std::optional<int> PlaceNext(int position);

    // Moves a placed mark and selects it. Precondition: 0 <= mark < 4, and the mark is placed.
    void Move(int mark, int position);

    // Selects a placed mark; an unplaced one is ignored.
    void Select(int mark);

    // Where Space places the next mark: KeyPlacementStep right of the selected mark, or, while
    // none is placed, FirstKeyPlacement left of the axis; a front end keeps it in its picture.
    int KeyPlacement() const;

    int Selected() const { return selected; }
    std::optional<int> Mark(int mark) const { return marks[static_cast<std::size_t>(mark)]; }
    int PlacedCount() const;
    bool Complete() const { return PlacedCount() == PredictedEdgeCount; }

    // The placed mark nearest to `position`, if one lies within `reach` pixels: the one that a
    // press there picks up to drag. Of two at the same distance, the later one, drawn on top.
    std::optional<int> MarkNear(int position, int reach) const;

    // No marks: a new try.
    void Clear();

private:
    std::array<std::optional<int>, PredictedEdgeCount> marks{};
    int selected = 0;
};

// How far each mark lay from its edge, in pixels: the mark's position minus the edge's, so a
// negative offset is a mark left of its edge.
struct PredictionResult {
    std::array<int, PredictedEdgeCount> Offsets;
    bool Overlap; // as in PredictionTargets

    friend constexpr bool operator==(const PredictionResult&, const PredictionResult&) = default;
};

// Precondition: prediction.Complete().
PredictionResult CheckPrediction(const Prediction& prediction, const PredictionTargets& targets);

// How far a mark may lie from its edge and still be right on, in whole pixels: 3, or 2 % of the
// shadow's width (from outer edge to outer edge) where that is more, so that a wide shadow's
// edges, which the eye places less sharply, are judged by the same share of it.
int PredictionTolerance(const PredictionTargets& targets);
inline bool RightOn(int offset, int tolerance) {
    return offset >= -tolerance && offset <= tolerance;
}

} // namespace dimmerlin

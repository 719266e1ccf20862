#pragma once

#include "Explanation.h"
#include "ModuleBlock.h"
#include "Prediction.h"
#include "ShownPicture.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace dimmerlin {

// The module's answers, each a block of whole numbers that JavaScript reads by name
// (SceneModel.mjs) straight after the call that wrote it.

// The shadow's measures as the designed view draws them, in pixels, and by the formula, in
// hundredths of a pixel.
struct PageMeasures {
    std::int32_t Case; // ShadowCase
    std::int32_t Umbra;
    std::int32_t Overlap;
    std::int32_t Penumbra;
    std::int32_t Shadow;
    std::int32_t ExactUmbra;
    std::int32_t ExactPenumbra;
    std::int32_t ExactShadow;
    std::int32_t ExactOverlap;
};

inline constexpr BlockField PageMeasuresFields[] = {
    {"shadowCase", offsetof(PageMeasures, Case), 1, FieldKind::Enumeration, "ShadowCase"},
    {"umbra", offsetof(PageMeasures, Umbra)},
    {"overlap", offsetof(PageMeasures, Overlap)},
    {"penumbra", offsetof(PageMeasures, Penumbra)},
    {"shadow", offsetof(PageMeasures, Shadow)},
    {"exactUmbra", offsetof(PageMeasures, ExactUmbra)},
    {"exactPenumbra", offsetof(PageMeasures, ExactPenumbra)},
    {"exactShadow", offsetof(PageMeasures, ExactShadow)},
    {"exactOverlap", offsetof(PageMeasures, ExactOverlap)},
};
static_assert(CoversBlock<PageMeasures>(PageMeasuresFields));

// The view back at the lamp from one point of the screen, and the base line's row there.
struct PageLookBack {
    std::int32_t Zone;    // ColumnZone
    std::int32_t Percent; // the part seen, as the window says it
    std::int32_t PointLamp;
    std::int32_t Seen; // any of the lamp
    std::int32_t BaseRow;
};

inline constexpr BlockField PageLookBackFields[] = {
    {"zone", offsetof(PageLookBack, Zone), 1, FieldKind::Enumeration, "ColumnZone"},
    {"percent", offsetof(PageLookBack, Percent)},
    {"pointLamp", offsetof(PageLookBack, PointLamp), 1, FieldKind::Flag},
    {"seen", offsetof(PageLookBack, Seen), 1, FieldKind::Flag},
    {"baseRow", offsetof(PageLookBack, BaseRow)},
};
static_assert(CoversBlock<PageLookBack>(PageLookBackFields));

// Predict mode's marks, each a column or none, and the mark the keys move.
struct PageMarks {
    std::array<std::int32_t, PredictedEdgeCount> Marks;
    std::int32_t Selected;
};

inline constexpr BlockField PageMarksFields[] = {
    {"marks", offsetof(PageMarks, Marks), PredictedEdgeCount, FieldKind::Column},
    {"selected", offsetof(PageMarks, Selected)},
};
static_assert(CoversBlock<PageMarks>(PageMarksFields));

// How many pixels each mark lies right of its edge, and whether the middle two are the
// overlap's edges.
struct PageCheck {
    std::array<std::int32_t, PredictedEdgeCount> Offsets;
    std::int32_t Overlap;
};

inline constexpr BlockField PageCheckFields[] = {
    {"offsets", offsetof(PageCheck, Offsets), PredictedEdgeCount},
    {"overlap", offsetof(PageCheck, Overlap), 1, FieldKind::Flag},
};
static_assert(CoversBlock<PageCheck>(PageCheckFields));

// A drawing area's size.
struct PageArea {
    std::int32_t Width;
    std::int32_t Height;
};

inline constexpr BlockField PageAreaFields[] = {
    {"width", offsetof(PageArea, Width)},
    {"height", offsetof(PageArea, Height)},
};
static_assert(CoversBlock<PageArea>(PageAreaFields));

// Where a picture that keeps a least size is shown in the drawing area (PicturePlacement).
struct PagePlacement {
    std::int32_t PictureWidth;
    std::int32_t PictureHeight;
    std::int32_t Left;
    std::int32_t Top;
    std::int32_t ShownWidth;
    std::int32_t ShownHeight;
    std::int32_t Shrunk;
};

inline constexpr BlockField PagePlacementFields[] = {
    {"pictureWidth", offsetof(PagePlacement, PictureWidth)},
    {"pictureHeight", offsetof(PagePlacement, PictureHeight)},
    {"left", offsetof(PagePlacement, Left)},
    {"top", offsetof(PagePlacement, Top)},
    {"shownWidth", offsetof(PagePlacement, ShownWidth)},
    {"shownHeight", offsetof(PagePlacement, ShownHeight)},
    {"shrunk", offsetof(PagePlacement, Shrunk), 1, FieldKind::Flag},
};
static_assert(CoversBlock<PagePlacement>(PagePlacementFields));

// Where a box that explains the last picture lies over it, in its pixels, and whether it covers
// nothing drawn there (ClearPlace).
struct PageBoxPlace {
    std::int32_t Left;
    std::int32_t Top;
    std::int32_t Clear;
};

inline constexpr BlockField PageBoxPlaceFields[] = {
    {"left", offsetof(PageBoxPlace, Left)},
    {"top", offsetof(PageBoxPlace, Top)},
    {"clear", offsetof(PageBoxPlace, Clear), 1, FieldKind::Flag},
};
static_assert(CoversBlock<PageBoxPlace>(PageBoxPlaceFields));

// What the page's drawing area shows, by ShownPicture's rules: the view, the labels, the graph,
// predict mode, and the look back at the lamp.
struct PageShown {
    std::int32_t Fit;       // the fit view shown
    std::int32_t FitChosen; // the fit view to come back to once the graph and predict mode end
    std::int32_t Labels;
    std::int32_t LabelsChosen; // rather than following the view
    std::int32_t Profile;
    std::int32_t Predict;    // PredictMode
    std::int32_t LookBack;   // the column looked back from, or none
    std::int32_t LookBackBy; // LookBackBy
    std::int32_t HeldBack;   // the fit view, the graph and Reset wait for the check
};

inline constexpr BlockField PageShownFields[] = {
    {"fit", offsetof(PageShown, Fit), 1, FieldKind::Flag},
    {"fitChosen", offsetof(PageShown, FitChosen), 1, FieldKind::Flag},
    {"labels", offsetof(PageShown, Labels), 1, FieldKind::Flag},
    {"labelsChosen", offsetof(PageShown, LabelsChosen), 1, FieldKind::Flag},
    {"profile", offsetof(PageShown, Profile), 1, FieldKind::Flag},
    {"predict", offsetof(PageShown, Predict), 1, FieldKind::Enumeration, "PredictMode"},
    {"lookBack", offsetof(PageShown, LookBack), 1, FieldKind::Column},
    {"lookBackBy", offsetof(PageShown, LookBackBy), 1, FieldKind::Enumeration, "LookBackBy"},
    {"heldBack", offsetof(PageShown, HeldBack), 1, FieldKind::Flag},
};
static_assert(CoversBlock<PageShown>(PageShownFields));

// Sentences to say, which the page translates: the first Count of Ids (SentenceId), each with
// its three numbers in Numbers.
inline constexpr int MostSentences = 6;

struct PageSentences {
    std::int32_t Count;
    std::array<std::int32_t, MostSentences> Ids;
    std::array<std::int32_t, 3 * MostSentences> Numbers;
};

inline constexpr BlockField PageSentencesFields[] = {
    {"count", offsetof(PageSentences, Count)},
    {"ids", offsetof(PageSentences, Ids), MostSentences, FieldKind::Enumeration, "SentenceId"},
    {"numbers", offsetof(PageSentences, Numbers), 3 * MostSentences},
};
static_assert(CoversBlock<PageSentences>(PageSentencesFields));

// What the point of the Earth under the pointer sees in the eclipse view: whether anything is said
// there, the sentence (EclipseSentenceId) and the part of the Sun covered in tenths of a percent.
struct PageEclipseSentence {
    std::int32_t Said;
    std::int32_t Id;
    std::int32_t CoveredTenths;
};

inline constexpr BlockField PageEclipseSentenceFields[] = {
    {"said", offsetof(PageEclipseSentence, Said), 1, FieldKind::Flag},
    {"id", offsetof(PageEclipseSentence, Id), 1, FieldKind::Enumeration, "EclipseSentenceId"},
    {"coveredTenths", offsetof(PageEclipseSentence, CoveredTenths)},
};
static_assert(CoversBlock<PageEclipseSentence>(PageEclipseSentenceFields));

} // namespace dimmerlin

#pragma once

#include "DiagramPicture.h"
#include "EclipseInputs.h"
#include "ModuleBlock.h"
#include "PlateScale.h"
#include "SceneInputs.h"
#include "ShownPicture.h"

#include <cstddef>
#include <cstdint>

namespace dimmerlin {

// The scene the page shows, in one block of the module's memory that JavaScript fills by name
// (SceneModel.mjs) before it asks for a picture or an explanation, so that no call takes the
// scene's values one by one. A new input is a field here and a row in its table.
struct PageScene {
    std::int32_t Width; // the drawing area, in pixels
    std::int32_t Height;
    std::int32_t Ds; // the three inputs
    std::int32_t Dl;
    std::int32_t W2l;
    std::int32_t Fit;     // the fit view rather than the designed one
    std::int32_t Labels;  // the parts named
    std::int32_t Profile; // the brightness graph under the designed view
    std::int32_t Predict; // PredictMode: predict mode shows the designed view, with the marks
    std::int32_t Lamp;    // the kind of lamp, by its place in EveryLampKind
    // The plate's real width in hundredths of a centimetre, for measures in centimetres; 0 for
    // pixels.
    std::int32_t Plate;
    // The eclipse view in place of the classroom's scene, with the distances from the Earth's
    // centre to the Moon's and to the Sun's in kilometres; the distances count only while it is
    // on, so a scene without them draws the classroom.
    std::int32_t Eclipse;
    std::int32_t MoonKm;
    std::int32_t SunKm;
};

inline constexpr BlockField PageSceneFields[] = {
    {"width", offsetof(PageScene, Width)},
    {"height", offsetof(PageScene, Height)},
    {"ds", offsetof(PageScene, Ds)},
    {"dl", offsetof(PageScene, Dl)},
    {"w2l", offsetof(PageScene, W2l)},
    {"fit", offsetof(PageScene, Fit), 1, FieldKind::Flag},
    {"labels", offsetof(PageScene, Labels), 1, FieldKind::Flag},
    {"profile", offsetof(PageScene, Profile), 1, FieldKind::Flag},
    {"predict", offsetof(PageScene, Predict), 1, FieldKind::Enumeration, "PredictMode"},
    {"lamp", offsetof(PageScene, Lamp), 1, FieldKind::Enumeration, "LampKind"},
    {"plate", offsetof(PageScene, Plate)},
    {"eclipse", offsetof(PageScene, Eclipse), 1, FieldKind::Flag},
    {"moon", offsetof(PageScene, MoonKm)},
    {"sun", offsetof(PageScene, SunKm)},
};
static_assert(CoversBlock<PageScene>(PageSceneFields));

// The block JavaScript last filled.
const PageScene& ThePageScene();

// Whether the scene's area has no negative size and its inputs lie in their ranges; in the
// eclipse view, the distances on their steps in EclipseInputTable.
bool InRange(const PageScene& scene);
// Whether its inputs and its kind of lamp lie in their ranges, whatever its area.
bool InputsInRange(const PageScene& scene);

// Whether the scene shows the eclipse view.
bool ShowsEclipse(const PageScene& scene);

// The eclipse's distances; only for a scene InRange that ShowsEclipse.
EclipseInputs EclipseInputsOf(const PageScene& scene);

// The scene's inputs; only for a scene InRange.
SceneInputs InputsOf(const PageScene& scene);

PredictMode PredictOf(const PageScene& scene);

// The scale of the measures: pixels unless the plate's width is one a user may give.
PlateScale UnitsOf(const PageScene& scene);

// What the scene shows, for the explanations, which follow its view; only for a scene InRange.
ShownPicture ShownOf(const PageScene& scene);

} // namespace dimmerlin

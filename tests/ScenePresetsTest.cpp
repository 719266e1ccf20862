/*
 * Checks the named presets against the table below. Each scene preset's inputs and lamp are
 * checked, along with the shadow case that MeasureShadow finds for it at DesignedWidth. The two
 * eclipse presets are checked with the kind that ComputeEclipse gives them. The last test checks
 * the list's order, that its names are unique, that lookup needs the exact name, and the
 * comma-joined lists of names for each view.
 */
#include "ScenePresets.h"

#include "DesignedArea.h"
#include "EclipseGeometry.h"
#include "ShadowMeasures.h"
#include "ShadowScene.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace dimmerlin {
namespace {

// The teachers' table of set-ups, written out here once more so that a changed value in the
// program's table is caught, with the shadow each name promises.
struct ExpectedPreset {
    std::string_view Name;
    int Ds, Dl, W2l;
    std::string_view Lamp;
    ShadowCase Case;
};

// Each lamp name goes to LampKind::Named, whose result is dereferenced, so it must be a name that
// LampKind knows.
constexpr ExpectedPreset ExpectedScenes[] = {
    {"just-meet", 150, 150, 50, "strip", ShadowCase::PenumbrasMeet},
    {"point-lamp", 150, 150, 0, "strip", ShadowCase::HardShadow},
    {"umbra", 100, 200, 30, "strip", ShadowCase::UmbraAndPenumbras},
    {"antumbra", 250, 100, 60, "strip", ShadowCase::PenumbrasOverlap},
    {"two-lamps", 150, 100, 60, "2", ShadowCase::PenumbrasOverlap},
    {"coloured-shadows", 150, 150, 50, "rgb", ShadowCase::PenumbrasMeet},
    {"round-lamp", 150, 150, 50, "disc", ShadowCase::PenumbrasMeet},
};

TEST(ScenePresets, SetTheTeachersValuesAndTheShadowTheirNamesPromise) {
    for (const ExpectedPreset& expected : ExpectedScenes) {
        SCOPED_TRACE(std::string(expected.Name));
        const std::optional<ScenePreset> preset = ScenePresetNamed(expected.Name);
        ASSERT_TRUE(preset);
        EXPECT_EQ(preset->View, PresetView::Scene);
        // The preset's scene must equal the inputs with the named lamp put in by WithLamp.
        EXPECT_EQ(preset->Scene, SceneInputs(expected.Ds, expected.Dl, expected.W2l)
                                     .WithLamp(*LampKind::Named(expected.Lamp)));
        // The case comes from the whole path: the scene computed at DesignedWidth, then measured.
        EXPECT_EQ(MeasureShadow(ComputeShadowScene(DesignedWidth, preset->Scene)).Case,
                  expected.Case);
    }
}

TEST(ScenePresets, TheEclipsesAreTotalAndAnnular) {
    // Distances are whole kilometres; the sun's 150,000,000 still fits in an int.
    const struct {
        std::string_view Name;
        int MoonKm, SunKm;
        EclipseKind Kind;
    } eclipses[] = {
        {"total-eclipse", 360'000, 150'000'000, EclipseKind::Total},
        {"annular-eclipse", 400'000, 150'000'000, EclipseKind::Annular},
    };
    for (const auto& expected : eclipses) {
        SCOPED_TRACE(std::string(expected.Name));
        const std::optional<ScenePreset> preset = ScenePresetNamed(expected.Name);
        ASSERT_TRUE(preset);
        EXPECT_EQ(preset->View, PresetView::Eclipse);
        // EclipseInputs takes the moon's distance first, then the sun's.
        EXPECT_EQ(preset->Eclipse, EclipseInputs(expected.MoonKm, expected.SunKm));
        // With the sun at the same distance, the nearer moon, 360,000 km, gives a total eclipse
        // and the farther, 400,000 km, an annular one.
        EXPECT_EQ(ComputeEclipse(preset->Eclipse).Kind, expected.Kind);
    }
}

// The first is the start, every name is listed once, and each is found by its name alone.
TEST(ScenePresets, StartWithTheStartAndNameEachOnce) {
    ASSERT_FALSE(ScenePresets().empty());
    // The front preset carries the default SceneInputs, the program's start.
    EXPECT_EQ(ScenePresets().front().Scene, SceneInputs());
    std::set<std::string_view> names;
    for (const ScenePreset& preset : ScenePresets()) {
        // insert's second is false when the name is already there, which flags a repeat.
        EXPECT_TRUE(names.insert(preset.Name).second) << preset.Name;
    }
    // The seven scene presets plus the two eclipses make nine names, so no preset goes unchecked.
    EXPECT_EQ(names.size(), std::size(ExpectedScenes) + 2);
    // Lookup is exact: a change of case, a trailing space, a prefix or a bare word from a name
    // finds nothing.
    for (const std::string_view unknown : {"", "Just-Meet", "just-meet ", "umbr", "eclipse"}) {
        EXPECT_FALSE(ScenePresetNamed(unknown)) << unknown;
    }
    // The names of one view are joined with ", " in the table's order, which must match the order
    // of ExpectedScenes.
    EXPECT_EQ(ScenePresetNames(PresetView::Scene),
              "just-meet, point-lamp, umbra, antumbra, two-lamps, coloured-shadows, round-lamp");
    EXPECT_EQ(ScenePresetNames(PresetView::Eclipse), "total-eclipse, annular-eclipse");
}

} // namespace
} // namespace dimmerlin

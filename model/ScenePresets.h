#pragma once

#include "EclipseInputs.h"
#include "SceneInputs.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace dimmerlin {

// What a preset shows: the classroom's scene in the view the user has, or the eclipse.
enum class PresetView { Scene, Eclipse };

// One of the set-ups a lesson starts from: its name in the menus, the page's address and the
// tool's --preset, and the values it sets. A user moves on from there with the bars and keys.
struct ScenePreset {
    std::string_view Name;
    PresetView View;
    SceneInputs Scene;     // the bars and the lamp, for PresetView::Scene
    EclipseInputs Eclipse; // the two distances, for PresetView::Eclipse
};

// The one table of the presets, in the order the menus list them; the first is the start.
std::span<const ScenePreset> ScenePresets();

// The preset called `name`, if there is one.
std::optional<ScenePreset> ScenePresetNamed(std::string_view name);

// The names of the presets of `view`, as "just-meet, point-lamp, ...", for help texts and
// refusals.
std::string ScenePresetNames(std::optional<PresetView> view = std::nullopt);

} // namespace dimmerlin

#pragma once

namespace dimmerlin {

// What the page asks of its shown picture, each ShownPicture's operation of the same name: the
// user's switches, predict mode's check and new try, and the look back at the lamp by a held
// pointer or the keyboard, and Reset to the start. None only reads it, in the scene block's area.
enum class ShownAction {
    None,
    SetFit,
    SetLabels,
    SetProfile,
    SetPredicting,
    Check,
    Again,
    PointAt,
    ReleasePointer,
    ToggleLookBack,
    MoveLookBack,
    LookBackToEdge,
    EndLookBack,
    Reset
};

} // namespace dimmerlin

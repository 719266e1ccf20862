#pragma once

#include "LampKind.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dimmerlin {

// The three inputs of a scene, each set by one of the window's scroll bars.
enum class SceneInput { Ds, Dl, W2l };

enum class BarDirection { Vertical, Horizontal };

// One input as every front end shows it: its name in the tool's options and the page's address,
// its range, its value at start, and its scroll bar's direction and steps (the window's and the
// page's bars alike).
struct SceneInputInfo {
    SceneInput Input;
    std::string_view Name;
    int Min;
    int Max;
    int Start;
    BarDirection Direction;
    int PageSize;    // the thumb's size, in proportion to the range
    int SmallChange; // an arrow button or arrow key
    int LargeChange; // a click in the track, Page Up or Page Down
};

// The one table of the inputs, in the order of SceneInput. Within these ranges the model is
// exact: every intermediate value fits a signed 32-bit integer and no division is by zero.
inline constexpr std::array<SceneInputInfo, 3> SceneInputTable{{
    {SceneInput::Ds, "ds", 0, 300, 150, BarDirection::Vertical, 30, 1, 10},    // plate to screen
    {SceneInput::Dl, "dl", 5, 300, 150, BarDirection::Vertical, 30, 1, 10},    // lamp to plate
    {SceneInput::W2l, "w2l", 0, 100, 50, BarDirection::Horizontal, 10, 1, 10}, // lamp half-width
}};

constexpr const SceneInputInfo& InfoOf(SceneInput input) {
    return SceneInputTable[static_cast<std::size_t>(input)];
}

// The input called `name` ("ds", "dl" or "w2l"), if there is one.
constexpr std::optional<SceneInput> SceneInputNamed(std::string_view name) {
    for (const SceneInputInfo& info : SceneInputTable) {
        if (info.Name == name) {
            return info.Input;
        }
    }
    return std::nullopt;
}

inline constexpr int MinDs = InfoOf(SceneInput::Ds).Min, MaxDs = InfoOf(SceneInput::Ds).Max;
inline constexpr int MinDl = InfoOf(SceneInput::Dl).Min, MaxDl = InfoOf(SceneInput::Dl).Max;
inline constexpr int MinW2l = InfoOf(SceneInput::W2l).Min, MaxW2l = InfoOf(SceneInput::W2l).Max;

// Ds, Dl and W2l of one scene, and the kind of lamp that lights it (the straight lamp unless
// chosen). Guarantee: every value lies within its range in SceneInputTable, checked whenever a
// value is set, so code that takes a SceneInputs never checks again. A default SceneInputs holds
// the start values.
class SceneInputs {
public:
    constexpr SceneInputs() = default;

    // Throws std::out_of_range, naming the input and its range, for a value outside it.
    constexpr SceneInputs(int Ds, int Dl, int W2l) {
        Set(SceneInput::Ds, Ds);
        Set(SceneInput::Dl, Dl);
        Set(SceneInput::W2l, W2l);
    }

    // Whether SceneInputs(Ds, Dl, W2l) would hold these values rather than throw.
    static constexpr bool InRange(int Ds, int Dl, int W2l) {
        return Fits(SceneInput::Ds, Ds) && Fits(SceneInput::Dl, Dl) && Fits(SceneInput::W2l, W2l);
    }

    constexpr int Ds() const { return values[0]; }
    constexpr int Dl() const { return values[1]; }
    constexpr int W2l() const { return values[2]; }
    constexpr LampKind Lamp() const { return lamp; }
    constexpr int operator[](SceneInput input) const {
        return values[static_cast<std::size_t>(input)];
    }

    // The same scene with one input set: how a sweep or an animation steps. Throws
    // std::out_of_range like the constructor.
    constexpr SceneInputs With(SceneInput input, int value) const {
        SceneInputs changed = *this;
        changed.Set(input, value);
        return changed;
    }

    // The same scene lit by another kind of lamp.
    constexpr SceneInputs WithLamp(LampKind kind) const {
        SceneInputs changed = *this;
        changed.lamp = kind;
        return changed;
    }

    friend constexpr bool operator==(const SceneInputs&, const SceneInputs&) = default;

private:
    static constexpr bool Fits(SceneInput input, int value) {
        return value >= InfoOf(input).Min && value <= InfoOf(input).Max;
    }

    constexpr void Set(SceneInput input, int value) {
        if (!Fits(input, value)) {
            const SceneInputInfo& info = InfoOf(input);
            throw std::out_of_range(std::string(info.Name) + " runs from " +
                                    std::to_string(info.Min) + " to " + std::to_string(info.Max) +
                                    ", not " + std::to_string(value));
        }
        values[static_cast<std::size_t>(input)] = value;
    }

    std::array<int, 3> values{InfoOf(SceneInput::Ds).Start, InfoOf(SceneInput::Dl).Start,
                              InfoOf(SceneInput::W2l).Start};
    LampKind lamp;
};

} // namespace dimmerlin

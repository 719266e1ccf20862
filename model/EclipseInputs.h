#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dimmerlin {

// The two inputs of an eclipse: the distances from the Earth's centre to the Moon's and to the
// Sun's, in kilometres.
enum class EclipseInput { Moon, Sun };

// One input as every front end shows it: its name in the tool's options and the page's address,
// its range and step, and its value at start.
struct EclipseInputInfo {
    EclipseInput Input;
    std::string_view Name;
    int Min;
    int Max;
    int Step;
    int Start;
};

// The one table of the inputs, in the order of EclipseInput: the Moon from its closest perigee
// to its farthest apogee, the Sun from perihelion to aphelion; at start the mean distance of the
// Moon and one astronomical unit. Min and Start are whole steps, and so is Max - Min.
inline constexpr std::array<EclipseInputInfo, 2> EclipseInputTable{{
    {EclipseInput::Moon, "moon", 356'400, 406'700, 100, 384'400},
    {EclipseInput::Sun, "sun", 147'000'000, 152'200'000, 100'000, 149'600'000},
}};

constexpr const EclipseInputInfo& InfoOf(EclipseInput input) {
    return EclipseInputTable[static_cast<std::size_t>(input)];
}

// The input called `name` ("moon" or "sun"), if there is one.
constexpr std::optional<EclipseInput> EclipseInputNamed(std::string_view name) {
    for (const EclipseInputInfo& info : EclipseInputTable) {
        if (info.Name == name) {
            return info.Input;
        }
    }
    return std::nullopt;
}

// The two distances of one eclipse. Guarantee: each lies within its range in EclipseInputTable
// on a whole step from its minimum, checked whenever it is set. A default EclipseInputs holds the
// start values.
class EclipseInputs {
public:
    constexpr EclipseInputs() = default;

    // Throws std::out_of_range, naming the input, its range and its step, for a value off them.
    constexpr EclipseInputs(int moonKm, int sunKm) {
        Set(EclipseInput::Moon, moonKm);
        Set(EclipseInput::Sun, sunKm);
    }

    // Whether `value` is one of the input's values.
    static constexpr bool Fits(EclipseInput input, int value) {
        const EclipseInputInfo& info = InfoOf(input);
        return value >= info.Min && value <= info.Max && (value - info.Min) % info.Step == 0;
    }

    constexpr int MoonKm() const { return values[0]; }
    constexpr int SunKm() const { return values[1]; }
    constexpr int operator[](EclipseInput input) const {
        return values[static_cast<std::size_t>(input)];
    }

    // The same eclipse with one distance set. Throws std::out_of_range like the constructor.
    constexpr EclipseInputs With(EclipseInput input, int value) const {
        EclipseInputs changed = *this;
        changed.Set(input, value);
        return changed;
    }

    friend constexpr bool operator==(const EclipseInputs&, const EclipseInputs&) = default;

private:
    constexpr void Set(EclipseInput input, int value) {
        if (!Fits(input, value)) {
            const EclipseInputInfo& info = InfoOf(input);
            throw std::out_of_range(std::string(info.Name) + " runs from " +
                                    std::to_string(info.Min) + " to " + std::to_string(info.Max) +
                                    " km in steps of " + std::to_string(info.Step) + ", not " +
                                    std::to_string(value));
        }
        values[static_cast<std::size_t>(input)] = value;
    }

    std::array<int, 2> values{InfoOf(EclipseInput::Moon).Start, InfoOf(EclipseInput::Sun).Start};
};

} // namespace dimmerlin

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace dimmerlin {

enum class LampShape {
    Strip,  // the straight lamp of half-width W2l, shaded as the designed diagram has it
    Points, // two to nine point lamps of equal brightness, from -W2l to +W2l
    Rgb,    // a red lamp at -W2l, a green one at 0 and a blue one at +W2l
    Disc,   // a round lamp of radius W2l, centred on the axis, facing the plate
};

// Which lamp lights the scene. Guarantee: a lamp of points has 2 to 9 of them; every other shape
// has a count of 0. A default LampKind is the strip.
class LampKind {
public:
    constexpr LampKind() = default;

    static constexpr LampKind Strip() { return LampKind(LampShape::Strip, 0); }
    static constexpr LampKind Rgb() { return LampKind(LampShape::Rgb, 0); }
    static constexpr LampKind Disc() { return LampKind(LampShape::Disc, 0); }
    // Throws std::out_of_range for a count outside 2..9.
    static LampKind Points(int count);

    // The kind called `name` in the tool's options and the page's address: "strip", "2" to "9",
    // "rgb" or "disc".
    static std::optional<LampKind> Named(std::string_view name);
    std::string Name() const;

    // The kind after this one in the order strip, 2, ..., 9, rgb, disc, and after disc the strip
    // again, as a key that steps through them.
    LampKind Next() const;

    constexpr LampShape Shape() const { return shape; }
    constexpr int PointCount() const { return count; }

    friend constexpr bool operator==(const LampKind&, const LampKind&) = default;

private:
    constexpr LampKind(LampShape shape, int count) : shape(shape), count(count) {}

    LampShape shape = LampShape::Strip;
    int count = 0;
};

inline constexpr int MinPointLamps = 2, MaxPointLamps = 9;

// Every name Named accepts, in the order of Next, for help texts and choosers.
inline constexpr std::string_view LampKindNames = "strip, 2 to 9, rgb, disc";

// How many kinds there are: the strip, 2 to 9 points, rgb and disc.
inline constexpr int LampKindCount = 3 + MaxPointLamps - MinPointLamps + 1;

// Every kind, in the order of Next from the strip: what a chooser lists, and where the page
// numbers a kind by its place.
std::array<LampKind, LampKindCount> EveryLampKind();

} // namespace dimmerlin

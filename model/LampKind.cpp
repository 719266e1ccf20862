/*
 * Builds, parses and names the lamp kinds, and steps through them in a fixed cycle: strip, 2 to 9
 * points, rgb, disc, then the strip again. EveryLampKind fills its array by calling Next from the
 * strip, so its order is Next's.
 */
#include "LampKind.h"

#include <stdexcept>

namespace dimmerlin {

LampKind LampKind::Points(int count) {
    if (count < MinPointLamps || count > MaxPointLamps) {
        throw std::out_of_range("a lamp of points has 2 to 9 of them, not " +
                                std::to_string(count));
    }
    return LampKind(LampShape::Points, count);
}

std::optional<LampKind> LampKind::Named(std::string_view name) {
    if (name == "strip") {
        return Strip();
    }
    if (name == "rgb") {
        return Rgb();
    }
    if (name == "disc") {
        return Disc();
    }
    // Only a single digit names a point lamp, so "10" gives nullopt; the digit range check keeps
    // Points from throwing.
    if (name.size() == 1 && name[0] >= '0' + MinPointLamps && name[0] <= '0' + MaxPointLamps) {
        return Points(name[0] - '0');
    }
    return std::nullopt;
}

std::string LampKind::Name() const {
    switch (shape) {
    case LampShape::Strip:
        return "strip";
    case LampShape::Points:
        return std::to_string(count);
    case LampShape::Rgb:
        return "rgb";
    case LampShape::Disc:
        return "disc";
    }
    return "strip";
}

LampKind LampKind::Next() const {
    switch (shape) {
    case LampShape::Strip:
        return Points(MinPointLamps);
    case LampShape::Points:
        // Past nine points the cycle moves on: Points(9).Next() is Rgb.
        return count < MaxPointLamps ? Points(count + 1) : Rgb();
    case LampShape::Rgb:
        return Disc();
    case LampShape::Disc:
        return Strip();
    }
    return Strip();
}

std::array<LampKind, LampKindCount> EveryLampKind() {
    std::array<LampKind, LampKindCount> kinds;
    LampKind kind = LampKind::Strip();
    // LampKindCount is 3 + 9 - 2 + 1 = 11, so the last place holds the disc.
    for (LampKind& place : kinds) {
        place = kind;
        kind = kind.Next();
    }
    return kinds;
}

} // namespace dimmerlin

#pragma once

#include "ExactWidths.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dimmerlin {

// The plate's real width, which gives every measure in centimetres: the plate is
// 2 PlateHalfWidth (50) pixels wide in the model, so a pixel is a fiftieth of it. A scale of no
// width keeps the measures in pixels, as they are by default.
struct PlateScale {
    // The plate's width in hundredths of a centimetre; 0 for pixels.
    std::int64_t PlateHundredths = 0;

    bool InCentimetres() const { return PlateHundredths > 0; }
    // A length of `pixels` in hundredths of a centimetre, rounded to nearest with halves away
    // from zero, so that a length to the left is the opposite of the same length to the right.
    std::int64_t Hundredths(std::int64_t pixels) const;
    // The same for a width by the formula.
    std::int64_t Hundredths(const ExactWidth& width) const;

    friend constexpr bool operator==(const PlateScale&, const PlateScale&) = default;
};

// The plate's widths a user may give, in hundredths of a centimetre: 0.1 cm to 10 m.
inline constexpr std::int64_t LeastPlateHundredths = 10;
inline constexpr std::int64_t GreatestPlateHundredths = 100000;

// The plate's width in centimetres as written in an address or on a command line: digits with
// at most two decimals after a full stop ("5", "2.5", "0.25"), within the widths above; nothing
// for anything else.
std::optional<PlateScale> ReadPlateCentimetres(std::string_view text);

// "2.5": the plate's width with the decimals it needs and a full stop, as an address keeps it.
std::string PlateCentimetresText(const PlateScale& scale);

} // namespace dimmerlin

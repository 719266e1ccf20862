/*
 * Reads option values as whole numbers within bounds, and words the message shown when a value is
 * refused.
 */
#include "WholeNumber.h"

#include <charconv>

namespace dimmerlin {

std::optional<int> ParseWholeNumber(std::string_view text, int low, int high) {
    // Only digits pass, so from_chars never sees a minus sign, which it would otherwise accept.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Too many digits for an int, as in "99999999999", make from_chars report an error, so that
    // text is refused like a value outside low..high.
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

std::string RangeError(std::string_view option, int low, int high, std::string_view given) {
    return std::string(option) + " takes a whole number from " + std::to_string(low) + " to " +
           std::to_string(high) + ", not '" + std::string(given) + "'";
}

} // namespace dimmerlin

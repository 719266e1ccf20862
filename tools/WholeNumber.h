#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dimmerlin {

// A whole number written with decimal digits only, within low..high; nothing for any other text,
// a sign or spaces included.
std::optional<int> ParseWholeNumber(std::string_view text, int low, int high);

// "OPTION takes a whole number from LOW to HIGH, not 'GIVEN'".
std::string RangeError(std::string_view option, int low, int high, std::string_view given);

} // namespace dimmerlin

#pragma once

#include "TColor.h"

#include <string_view>

namespace dimmerlin {

// The English name of a colour that full-strength red, green and blue lamps make together:
// "black", "red", "green", "blue", "yellow", "cyan", "magenta" or "white". Tables write it, and
// the front ends look up their own translation by it, so that a colour is always said in words.
// Empty for any colour with a channel between 0 and 255.
std::string_view ColourName(TColor colour);

} // namespace dimmerlin

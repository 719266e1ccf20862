#pragma once

#include "PlateScale.h"
#include "ShadowProfile.h"

#include <string>
#include <string_view>
#include <vector>

namespace dimmerlin {

// "lit", "penumbra", "umbra" or "overlap", as the profile's table writes it.
std::string_view ProfileZoneName(ProfileZone zone);

// The header "column,x,zone,seen_percent" and one row per column, comma-separated, each line
// ended by a line feed; the part seen in percent with two decimals. For the red, green and blue
// lamps a further column, "colour", names the colour they give the point in words. At a plate's
// scale a last column, "x_cm", gives x in centimetres with two decimals.
std::string ProfileCsv(const std::vector<ProfileColumn>& profile, LampKind lamp = {},
                       const PlateScale& units = {});

} // namespace dimmerlin

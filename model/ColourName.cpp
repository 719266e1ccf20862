#include "ColourName.h"

namespace dimmerlin {

std::string_view ColourName(TColor colour) {
    // Indexed by the red, green and blue channels' being full, as bits 0, 1 and 2.
    constexpr std::string_view Names[] = {"black", "red",     "green", "yellow",
                                          "blue",  "magenta", "cyan",  "white"};
    int index = 0;
    for (int channel = 0; channel < 3; ++channel) {
        const TColor value = (colour >> (8 * channel)) & 0xFF;
        if (value == 0xFF) {
            index |= 1 << channel;
        } else if (value != 0) {
            return {};
        }
    }
    return Names[index];
}

} // namespace dimmerlin

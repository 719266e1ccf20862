/*
 * Picks the scenes a test sweep visits: every scene when DIMMERLIN_SWEEP is "whole", otherwise a
 * sample. The constructor reads the variable once. Visits numbers a scene in W2l, Ds, Dl order and
 * keeps every 97th, plus scenes with two or more inputs near a range end.
 */
#include "DomainSweep.h"
#include "SceneInputs.h"

#include <cstdlib>
#include <cstring>

namespace dimmerlin {

namespace {

constexpr std::int64_t Stride = 97;

bool AtAnEnd(int value, int min, int max) {
    // True for the two values at each end, such as min and min + 1.
    return value - min < 2 || max - value < 2;
}

} // namespace

DomainSweep::DomainSweep() {
    const char* asked = std::getenv("DIMMERLIN_SWEEP");
    whole = asked != nullptr && std::strcmp(asked, "whole") == 0;
}

bool DomainSweep::Visits(int Ds, int Dl, int W2l) const {
    if (whole) {
        return true;
    }
    // Dl varies fastest. The 64-bit product keeps the index from overflowing.
    const std::int64_t index =
        (std::int64_t{W2l - MinW2l} * (MaxDs - MinDs + 1) + (Ds - MinDs)) * (MaxDl - MinDl + 1) +
        (Dl - MinDl);
    const int ends =
        AtAnEnd(Ds, MinDs, MaxDs) + AtAnEnd(Dl, MinDl, MaxDl) + AtAnEnd(W2l, MinW2l, MaxW2l);
    return index % Stride == 0 || ends >= 2;
}

bool DomainSweep::VisitsValue(std::int64_t value, std::int64_t first, std::int64_t last) const {
    // With first 0, this keeps 0, 1, 97, 194 and so on, and the last two values.
    return whole || value - first < 2 || last - value < 2 || (value - first) % Stride == 0;
}

} // namespace dimmerlin

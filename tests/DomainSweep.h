#pragma once

#include <cstdint>

namespace dimmerlin {

// Which scenes a sweep over the inputs' whole ranges visits. Visiting all nine million takes
// seconds per test, so the quick run (`make check`) visits a fixed sample and the ctest label
// sweep, which sets DIMMERLIN_SWEEP=whole, visits every scene. The sample holds every 97th scene
// in the order W2l, Ds, Dl (97 shares no factor with the ranges' lengths, so every value of each
// input meets many values of the others), and every scene with two or three inputs at an end of
// their range or next to it, where the special cases are (a point lamp, the plate on the screen,
// the nearest and farthest lamp).
class DomainSweep {
public:
    DomainSweep();

    bool IsWhole() const { return whole; }

    // Whether the sweep visits the scene of these inputs.
    bool Visits(int Ds, int Dl, int W2l) const;

    // Whether a sweep over the whole numbers first to last visits `value`: all of them in a whole
    // sweep, otherwise the two at each end and every 97th.
    bool VisitsValue(std::int64_t value, std::int64_t first, std::int64_t last) const;

private:
    bool whole;
};

} // namespace dimmerlin

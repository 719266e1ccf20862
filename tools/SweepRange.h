#pragma once

#include "SceneInputs.h"

#include <optional>
#include <string>
#include <string_view>

namespace dimmerlin {

// The values From, From + Step, ... up to and including To where a step lands on it. Every
// value lies within the swept bar's range, Step is never 0 and goes from From toward To, and
// Count() is at least 1 and at most the limit the range was parsed with.
struct SweepRange {
    SceneInput Input; // the input stepped through

    int From;
    int To;
    int Step;

    int Count() const { return (To - From) / Step + 1; }
    int Value(int index) const { return From + index * Step; }
};

// Either the range or a one-line message that names the problem.
struct ParsedSweepRange {
    std::optional<SweepRange> Range;
    std::string Error;
};

// Parses NAME=FROM:TO:STEP, with NAME one of ds, dl and w2l and three whole numbers (STEP may
// be negative to run downward). `option` names the option in messages; a range of more than
// `maxValues` values is refused.
ParsedSweepRange ParseSweepRange(std::string_view option, std::string_view text, int maxValues);

} // namespace dimmerlin

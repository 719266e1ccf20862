/*
 * Checks that ParseSweepRange turns NAME=FROM:TO:STEP text into a SweepRange whose Count and Value
 * walk from FROM toward TO by STEP, and that bad text is refused with a one-line error. The error
 * names the option passed in, quotes the text and states the problem. Accepted cases compare the
 * whole list of values built by Values. Refused cases only search the error for a fragment, so
 * each expected message needs to be just a substring of the real one.
 */
#include "SweepRange.h"

#include <gtest/gtest.h>

#include <vector>

namespace dimmerlin {
namespace {

// Reads Count values through Value by index, so a range can be compared with an expected list in
// one step; a range of count zero gives an empty vector.
std::vector<int> Values(const SweepRange& range) {
    std::vector<int> values;
    for (int index = 0; index < range.Count(); ++index) {
        values.push_back(range.Value(index));
    }
    return values;
}

struct GoodSweep {
    const char* Text;
    SceneInput Input;
    std::vector<int> Values;
};

// A step need not divide the span: for dl=5:20:7 the values are 5, 12 and 19, because the next,
// 26, passes 20. A step longer than the span, as in 300:5:-1000, still yields FROM alone, and FROM
// equal to TO yields one value with a step of either sign.
TEST(SweepRangeTest, StepsFromFromTowardTo) {
    const GoodSweep cases[] = {
        {"ds=0:300:100", SceneInput::Ds, {0, 100, 200, 300}},
        {"dl=5:20:7", SceneInput::Dl, {5, 12, 19}}, // a step need not land on TO
        {"w2l=100:0:-50", SceneInput::W2l, {100, 50, 0}},
        {"w2l=7:7:3", SceneInput::W2l, {7}},
        {"w2l=7:7:-3", SceneInput::W2l, {7}},
        {"dl=300:5:-1000", SceneInput::Dl, {300}},
    };
    for (const GoodSweep& c : cases) {
        SCOPED_TRACE(c.Text);
        // The cap of 1000 values is far above every case here, so no case is refused for its
        // count.
        const ParsedSweepRange parsed = ParseSweepRange("--sweep", c.Text, 1000);
        ASSERT_TRUE(parsed.Range) << parsed.Error;
        EXPECT_EQ(parsed.Range->Input, c.Input);
        EXPECT_EQ(Values(*parsed.Range), c.Values);
    }
    EXPECT_EQ(InfoOf(SceneInput::W2l).Name, "w2l");
}

struct BadSweep {
    const char* Text;
    int MaxValues;
    const char* Message;
};

TEST(SweepRangeTest, RefusesWithAMessageThatNamesTheProblem) {
    const BadSweep cases[] = {
        {"x=0:10:1", 1000,
         "--animate takes NAME=FROM:TO:STEP with NAME one of ds, dl and w2l, "
         "not 'x=0:10:1'"},
        {"DS=0:10:1", 1000, "NAME one of ds, dl and w2l"},
        {"ds", 1000, "NAME one of ds, dl and w2l"},
        {"ds=0:10", 1000, "with three whole numbers, not 'ds=0:10'"},
        {"ds=0:10:1:2", 1000, "with three whole numbers"},
        {"ds=0:10:", 1000, "with three whole numbers"},
        {"ds=0:ten:1", 1000, "with three whole numbers"},
        {"ds=+0:10:1", 1000, "with three whole numbers"},
        // Numbers too large for the computer's whole numbers were once "not whole numbers".
        {"ds=0:300:99999999999999999999", 1000,
         "--animate 'ds=0:300:99999999999999999999': the step 99999999999999999999 is too large"},
        {"ds=0:10:-99999999999", 1000, "the step -99999999999 is too large"},
        {"ds=0:99999999999:1", 1000, "ds runs from 0 to 300, so 99999999999 in"},
        {"w2l=-99999999999:0:1", 1000, "w2l runs from 0 to 100, so -99999999999 in"},
        {"ds=0:10:1x", 1000, "with three whole numbers"},
        {"ds=:10:1", 1000, "with three whole numbers"},
        {"ds=0:301:1", 1000, "ds runs from 0 to 300, so 301 in 'ds=0:301:1' is out of range"},
        {"dl=4:10:1", 1000, "dl runs from 5 to 300, so 4"},
        {"w2l=-1:10:1", 1000, "w2l runs from 0 to 100, so -1"},
        {"ds=0:10:0", 1000, "--animate needs a step that goes from 0 to 10, not 0"},
        {"ds=0:10:-1", 1000, "needs a step that goes from 0 to 10, not -1"},
        {"ds=10:0:1", 1000, "needs a step that goes from 10 to 0, not 1"},
        {"ds=5:5:0", 1000, "needs a step that goes from 5 to 5, not 0"},
        {"ds=0:300:1", 300, "--animate 'ds=0:300:1' gives 301 values; at most 300 are allowed"},
    };
    for (const BadSweep& c : cases) {
        SCOPED_TRACE(c.Text);
        // The option name given here, --animate, must be the one quoted in the error, whatever
        // option the tests above used.
        const ParsedSweepRange parsed = ParseSweepRange("--animate", c.Text, c.MaxValues);
        EXPECT_FALSE(parsed.Range);
        EXPECT_NE(parsed.Error.find(c.Message), std::string::npos) << parsed.Error;
        // An error must fit on one line, so it can be printed as a single message.
        EXPECT_EQ(parsed.Error.find('\n'), std::string::npos);
    }
    // The cap is inclusive: 0:299:1 gives exactly 300 values and passes, while 0:300:1 gives 301
    // and is refused above.
    EXPECT_TRUE(ParseSweepRange("--animate", "ds=0:299:1", 300).Range);
}

} // namespace
} // namespace dimmerlin

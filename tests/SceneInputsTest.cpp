/*
 * Tests the three scene inputs against their table of facts: the start values, the range checks
 * that the constructor and With make, the exact text of the out_of_range message, InRange, and
 * that the table, its names and the lookup by name agree row by row. With returns a changed copy
 * and leaves the scene it was called on as it was.
 */
#include "SceneInputs.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace dimmerlin {
namespace {

TEST(SceneInputs, StartAtTheWindowsStartValues) {
    const SceneInputs start;
    // The constructor takes Ds, Dl and W2l in that order, so the start is Ds 150, Dl 150, W2l 50.
    EXPECT_EQ(start, SceneInputs(150, 150, 50));
    for (const SceneInputInfo& info : SceneInputTable) {
        EXPECT_EQ(start[info.Input], info.Start) << info.Name;
    }
}

// Each input at both ends of its range is taken, one beyond either end is refused with a
// message that names the input, whichever way the value is set.
TEST(SceneInputs, RefuseEveryValueOutsideItsRange) {
    for (const SceneInputInfo& info : SceneInputTable) {
        SCOPED_TRACE(std::string(info.Name));
        for (const int value : {info.Min, info.Max}) {
            // Both ends of a range are inclusive: Min and Max are taken as they are.
            EXPECT_EQ(SceneInputs().With(info.Input, value)[info.Input], value);
        }
        for (const int value : {info.Min - 1, info.Max + 1}) {
            try {
                (void)SceneInputs().With(info.Input, value);
                ADD_FAILURE() << value << " was taken";
            } catch (const std::out_of_range& error) {
                // The whole message is compared, so its wording is part of the contract; for ds at
                // 301 it reads "ds runs from 0 to 300, not 301".
                EXPECT_EQ(std::string(error.what()),
                          std::string(info.Name) + " runs from " + std::to_string(info.Min) +
                              " to " + std::to_string(info.Max) + ", not " + std::to_string(value));
            }
        }
    }
    // The constructor checks each argument: Dl 4 is below its least, 5; Ds 301 is above 300; W2l
    // -1 is below 0.
    EXPECT_THROW(SceneInputs(0, 4, 0), std::out_of_range);
    EXPECT_THROW(SceneInputs(301, 5, 0), std::out_of_range);
    EXPECT_THROW(SceneInputs(0, 5, -1), std::out_of_range);
    // InRange answers the same question without throwing, here at the corners of the domain and
    // one step past them.
    EXPECT_TRUE(SceneInputs::InRange(0, 5, 0));
    EXPECT_TRUE(SceneInputs::InRange(300, 300, 100));
    EXPECT_FALSE(SceneInputs::InRange(0, 5, 101));
    EXPECT_FALSE(SceneInputs::InRange(-1, 5, 0));
}

TEST(SceneInputs, WithSetsOnlyTheNamedInput) {
    const SceneInputs scene(10, 20, 30);
    EXPECT_EQ(scene.With(SceneInput::Ds, 40), SceneInputs(40, 20, 30));
    EXPECT_EQ(scene.With(SceneInput::Dl, 40), SceneInputs(10, 40, 30));
    EXPECT_EQ(scene.With(SceneInput::W2l, 40), SceneInputs(10, 20, 40));
    // The scene that With was called on is unchanged.
    EXPECT_EQ(scene, SceneInputs(10, 20, 30));
}

TEST(SceneInputs, TableIsInTheOrderOfItsNames) {
    const char* const names[] = {"ds", "dl", "w2l"};
    for (std::size_t row = 0; row < SceneInputTable.size(); ++row) {
        const SceneInputInfo& info = SceneInputTable[row];
        // InfoOf must return the table's own row, not a copy, for the addresses to compare equal.
        EXPECT_EQ(&InfoOf(info.Input), &info);
        EXPECT_EQ(info.Name, names[row]);
        EXPECT_EQ(SceneInputNamed(names[row]), info.Input);
        EXPECT_LE(info.Min, info.Start);
        EXPECT_LE(info.Start, info.Max);
    }
    // Names match exactly, case included, and the empty name matches nothing.
    EXPECT_EQ(SceneInputNamed("DS"), std::nullopt);
    EXPECT_EQ(SceneInputNamed(""), std::nullopt);
    EXPECT_EQ(InfoOf(SceneInput::W2l).Direction, BarDirection::Horizontal);
}

} // namespace
} // namespace dimmerlin

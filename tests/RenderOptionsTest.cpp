#include "RenderOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace dimmerlin {
namespace {

struct Refused {
    std::vector<std::string_view> Arguments;
    std::string Message;
};

// The messages quote what the user gave; they are built after the parser has let go of its own
// copies of the arguments, so each quoted name must still be the user's, byte for byte.
TEST(RenderOptionsTest, MessagesQuoteTheArgumentsAsGiven) {
    const Refused cases[] = {
        {{"--sweep", "ds=0:10:1", "-o", "table-with-a-long-enough-name-to-leave-the-buffer.txt"},
         "--sweep writes a table to FILE.csv or a plot to FILE.png, not to "
         "'table-with-a-long-enough-name-to-leave-the-buffer.txt'"},
        {{"--sweep", "ds=0:10:1", "-o", "t.txt"},
         "--sweep writes a table to FILE.csv or a plot to FILE.png, not to 't.txt'"},
        {{"--size", "725", "-o", "x.png"},
         "--size takes WIDTHxHEIGHT, each a whole number from 1 to 16384, not '725'"},
    };
    for (const Refused& c : cases) {
        const ParsedRenderOptions parsed = ParseRenderOptions(c.Arguments);
        EXPECT_FALSE(parsed.Options);
        EXPECT_EQ(parsed.Error, c.Message);
    }
}

} // namespace
} // namespace dimmerlin

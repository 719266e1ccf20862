// The inputs' ranges in the tool's help and the manual pages come from the model's tables.

#include "InputRangeText.h"
#include "EclipseInputs.h"
#include "RenderOptions.h"
#include "RenderUsage.h"
#include "SceneInputs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

namespace dimmerlin {
namespace {

// The text with every run of spaces and line breaks as one space.
std::string InOneLine(const std::string& text) {
    // Reading with >> skips every space and line break, so "  a\n  b " becomes "a b" and text with
    // no words gives an empty string.
    std::istringstream words(text);
    std::string line, word;
    while (words >> word) {
        line += (line.empty() ? "" : " ") + word;
    }
    return line;
}

std::string N(int value) {
    return std::to_string(value);
}

TEST(InputRangeTextTest, FillsEveryInputsNumbersFromTheTables) {
    for (const SceneInputInfo& info : SceneInputTable) {
        SCOPED_TRACE(info.Name);
        const std::string name(info.Name);
        EXPECT_EQ(FillInputRanges("@" + name + ".min@..@" + name + ".max@ (default @" + name +
                                  ".start@)"),
                  N(info.Min) + ".." + N(info.Max) + " (default " + N(info.Start) + ")");
    }
    for (const EclipseInputInfo& info : EclipseInputTable) {
        SCOPED_TRACE(info.Name);
        const std::string name(info.Name);
        EXPECT_EQ(FillInputRanges("@" + name + ".min@ @" + name + ".max@ @" + name + ".step@ @" +
                                  name + ".start@"),
                  N(info.Min) + " " + N(info.Max) + " " + N(info.Step) + " " + N(info.Start));
    }
    // Text without any "@" comes back unchanged.
    EXPECT_EQ(FillInputRanges("no numbers"), "no numbers");
}

TEST(InputRangeTextTest, RefusesWhatNamesNoNumber) {
    // These texts are a field that is not filled, a name with no field, an unclosed "@", a lone
    // "@" and an empty "@@"; each must throw rather than stay in the output.
    for (const char* text : {"@width.min@", "@ds.step@", "@ds@", "@ds.min", "a @ b", "@@"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(FillInputRanges(text), std::invalid_argument);
    }
}

// The help's text of one option: its line and the indented lines that follow, in one line.
std::string OptionText(const std::string& help, const std::string& option) {
    std::istringstream lines(help);
    std::string text;
    bool inside = false;
    for (std::string line; std::getline(lines, line);) {
        // A line starting "  -" begins an option, and so ends the text of the option before it.
        if (line.starts_with("  -")) {
            // The trailing space means the caller passes the argument word too, as "--x N", so
            // only that exact option's line matches.
            inside = line.starts_with("  " + option + " ");
        } else if (!line.starts_with("      ")) {
            inside = false;
        }
        if (inside) {
            text += line + "\n";
        }
    }
    // An empty text means the option is not in the help; the check does not stop the test, which
    // then searches an empty string.
    EXPECT_FALSE(text.empty()) << option;
    return InOneLine(text);
}

// Walks the tables and finds each input's range and start in the help, in the input's option.
TEST(InputRangeTextTest, TheHelpGivesEachRangeFromTheTables) {
    const std::string help = RenderUsage();
    const auto optionText = [&](const std::string& option) { return OptionText(help, option); };
    for (const SceneInputInfo& info : SceneInputTable) {
        const std::string text = optionText("--" + std::string(info.Name) + " N");
        // Searching the joined text finds a range even where the help wraps it across lines.
        EXPECT_NE(text.find(N(info.Min) + ".." + N(info.Max)), std::string::npos) << text;
        EXPECT_NE(text.find("(default " + N(info.Start) + ")"), std::string::npos) << text;
    }
    for (const EclipseInputInfo& info : EclipseInputTable) {
        const std::string text = optionText("--" + std::string(info.Name) + " KM");
        EXPECT_NE(text.find(N(info.Min) + ".." + N(info.Max) + " in steps of " + N(info.Step) +
                            " (default " + N(info.Start) + ")"),
                  std::string::npos)
            << text;
    }
    // Any "@" left in the help would be an unfilled placeholder.
    EXPECT_EQ(help.find('@'), std::string::npos);
}

#ifdef DIMMERLIN_MAN_FOLDER
TEST(InputRangeTextTest, TheManualPagesGiveEachRangeFromTheTables) {
    for (const char* page : {"dimmerlin.1", "dimmerlin-render.1"}) {
        SCOPED_TRACE(page);
        std::ifstream file(std::string(DIMMERLIN_MAN_FOLDER "/") + page);
        // A missing page reads as empty text, which the next check catches.
        const std::string text = InOneLine(std::string(std::istreambuf_iterator<char>(file), {}));
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.find('@'), std::string::npos);
        for (const SceneInputInfo& info : SceneInputTable) {
            // The manual pages write a range as "min to max", where the help writes "min..max".
            EXPECT_NE(text.find(N(info.Min) + " to " + N(info.Max)), std::string::npos)
                << info.Name;
        }
    }
}
#endif

} // namespace
} // namespace dimmerlin

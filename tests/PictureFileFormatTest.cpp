/*
 * Checks that PictureFileFormatOf picks the format from the last path part's extension in any
 * letter case. A missing, unknown or bare extension (".png", "png", "shadow."), and the name "-",
 * give no format.
 */
#include "PictureFileFormat.h"

#include <gtest/gtest.h>

namespace dimmerlin {
namespace {

TEST(PictureFileFormat, FollowsTheExtensionInAnyCase) {
    const std::pair<const char*, std::optional<PictureFileFormat>> cases[] = {
        {"shadow.png", PictureFileFormat::Png},
        {"dir.svg/shadow.PNG", PictureFileFormat::Png},
        {"lamp.Gif", PictureFileFormat::Gif},
        {"a.b.svg", PictureFileFormat::Svg},
        {"shadow.jpg", std::nullopt},
        {"shadow", std::nullopt},
        {"png", std::nullopt},
        {".png", std::nullopt},
        {"pictures.png/shadow", std::nullopt},
        {"shadow.", std::nullopt},
        {"-", std::nullopt},
    };
    for (const auto& [name, format] : cases) {
        EXPECT_EQ(PictureFileFormatOf(name), format) << name;
    }
}

} // namespace
} // namespace dimmerlin

#pragma once

#include <optional>
#include <string_view>

namespace dimmerlin {

// The kinds of picture file the program writes, told apart by the file name's extension.
enum class PictureFileFormat { Png, Gif, Svg };

// The format that a file name's extension names (.png, .gif or .svg, in any case), if any.
std::optional<PictureFileFormat> PictureFileFormatOf(std::string_view fileName);

} // namespace dimmerlin

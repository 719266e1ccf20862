#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dimmerlin {

// The kinds of picture file the program writes, told apart by the file name's extension.
enum class PictureFileFormat { Png, Gif, Svg };

// The extension of the file name's last part, in lower case and without its dot; empty when it
// has none (a hidden file's name such as ".png" has none).
std::string FileExtensionOf(std::string_view fileName);

// The format that a file name's extension names (.png, .gif or .svg, in any case), if any.
std::optional<PictureFileFormat> PictureFileFormatOf(std::string_view fileName);

} // namespace dimmerlin

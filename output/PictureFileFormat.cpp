/*
 * Maps a file name to one of the picture formats by its extension. FileExtensionOf takes the text
 * after the last dot of the part after the last slash and lower-cases it. PictureFileFormatOf then
 * looks that text up among png, gif and svg.
 */
#include "PictureFileFormat.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace dimmerlin {

std::string FileExtensionOf(std::string_view fileName) {
    const std::size_t slash = fileName.find_last_of('/');
    const std::string_view base =
        slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
    const std::size_t dot = base.find_last_of('.');
    // A name without a dot, or whose last dot leads it, has no extension: "pics/Chart.PNG" gives
    // "png", and "pics/.png" gives nothing.
    if (dot == std::string_view::npos || dot == 0) {
        return {};
    }
    std::string extension(base.substr(dot + 1));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

std::optional<PictureFileFormat> PictureFileFormatOf(std::string_view fileName) {
    const std::string extension = FileExtensionOf(fileName);
    constexpr std::array<std::pair<std::string_view, PictureFileFormat>, 3> known{{
        {"png", PictureFileFormat::Png},
        {"gif", PictureFileFormat::Gif},
        {"svg", PictureFileFormat::Svg},
    }};
    for (const auto& [name, format] : known) {
        if (extension == name) {
            return format;
        }
    }
    return std::nullopt;
}

} // namespace dimmerlin

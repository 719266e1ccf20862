/*
 * Decides which kind of file an output name asks for. The name's extension is looked up in a fixed
 * table first; failing that, stream names and folders get the caller's default, and anything else
 * gets none.
 */
#include "FileKind.h"

#include "OutputFile.h"
#include "PictureFileFormat.h"

#include <sys/stat.h>

namespace dimmerlin {

namespace {

constexpr KnownExtension KnownExtensions[] = {
    {"png", FileKind::Png, "a PNG picture"},  {"gif", FileKind::Gif, "a GIF picture"},
    {"svg", FileKind::Svg, "an SVG picture"}, {"csv", FileKind::Csv, "a CSV table"},
    {"json", FileKind::Json, "JSON"},
};

} // namespace

const KnownExtension* ExtensionOf(std::string_view name) {
    const std::string extension = FileExtensionOf(name);
    for (const KnownExtension& known : KnownExtensions) {
        if (extension == known.Extension) {
            return &known;
        }
    }
    return nullptr;
}

std::optional<FileKind> KindAsked(const std::string& name, FileKind streamDefault) {
    if (const KnownExtension* extension = ExtensionOf(name)) {
        return extension->Kind;
    }
    // stat runs only when the extension is unknown and the name is not a stream name; a missing
    // path, or a regular file with another extension, gives nullopt.
    struct stat target {};
    if (IsStreamName(name) || (stat(name.c_str(), &target) == 0 && S_ISDIR(target.st_mode))) {
        return streamDefault;
    }
    return std::nullopt;
}

} // namespace dimmerlin

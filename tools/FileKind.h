#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dimmerlin {

// The kinds of file the tool writes, told by the name's extension.
enum class FileKind { Png, Gif, Svg, Csv, Json };

struct KnownExtension {
    std::string_view Extension;
    FileKind Kind;
    const char* Noun; // what a file of the kind holds, for messages
};

// The known extension that the file name ends in, in any mix of capitals, or null.
const KnownExtension* ExtensionOf(std::string_view name);

// The kind of file that the output's name asks for, the same rule for every product: the kind
// its extension names; otherwise, for a stream (standard output, a descriptor's name such as
// /dev/stdout, a device, a FIFO) the product's own default, as for -o -; none otherwise. A
// folder gets the default too, so that the writing names the system's reason.
std::optional<FileKind> KindAsked(const std::string& name, FileKind streamDefault);

} // namespace dimmerlin

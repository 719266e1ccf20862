#pragma once

#include "TBitmap.h"

#include <string>
#include <vector>

namespace dimmerlin {

// A PNG decoded by libpng into the bitmap's pixel layout; an empty bitmap when the bytes are no
// valid PNG.
TBitmap DecodePng(const std::string& bytes);

// A fresh folder under the system's temporary folder, removed with everything in it.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return path; }
    std::string operator/(const std::string& name) const { return path + "/" + name; }

private:
    std::string path;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);

// Stand-ins for /dev/full and /dev/stdout inside the folder. A tool that wrongly replaces its
// target would, run as root, otherwise delete the system's own device node or link.
std::string FullDevice(const ScratchFolder& folder);
std::string StandardOutputLink(const ScratchFolder& folder);

// The names in a folder, in byte order, without "." and "..".
std::vector<std::string> Names(const std::string& folder);

} // namespace dimmerlin

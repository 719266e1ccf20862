#pragma once

#include "TBitmap.h"

#include <filesystem>
#include <string>
#include <vector>

namespace dimmerlin {

// A picture file as an independent decoder (Pillow, through tests/decode-frames) shows it.
struct DecodedPicture {
    std::string Format; // "PNG", "GIF"
    int Width = 0;
    int Height = 0;
    std::vector<double> DurationsMs;
    int Loop = -1; // -1 when the file says nothing about looping
    std::vector<TBitmap> Frames;
};

// Throws std::runtime_error when the decoder fails.
DecodedPicture DecodePicture(const std::filesystem::path& file);

// A file in a fresh folder that is removed with the object.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& name);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::filesystem::path& Path() const { return path; }
    const std::filesystem::path& Folder() const { return folder; }

    void Write(const std::string& bytes) const;

private:
    std::filesystem::path folder;
    std::filesystem::path path;
};

} // namespace dimmerlin

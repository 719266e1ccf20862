/*
 * Runs an external decoder on a picture file and rebuilds what it saw as a DecodedPicture. The
 * decoder's output is read whole through a pipe. Its first line is a one-line JSON summary, picked
 * apart by JsonField and NumberList. The remainder is raw RGB, three bytes per pixel, row by row
 * and frame after frame, and is checked against the summary's sizes before each frame becomes an
 * opaque TBitmap. A decoder that cannot start, exits nonzero or writes the wrong byte count causes
 * std::runtime_error.
 */
#include "DecodedPicture.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace dimmerlin {

namespace {

// The value that follows "key": in a line of JSON, read as text up to the next , or }.
std::string JsonField(const std::string& json, const std::string& key) {
    // The key must be followed by exactly one space. The scan tracks bracket depth, so commas
    // inside an array such as durations do not end the value; quoted text gets no special
    // handling.
    const std::string marker = "\"" + key + "\": ";
    const std::size_t start = json.find(marker);
    if (start == std::string::npos) {
        throw std::runtime_error("the decoder's summary has no " + key + ": " + json);
    }
    const std::size_t from = start + marker.size();
    std::size_t to = from;
    int depth = 0;
    while (to < json.size() && (depth > 0 || (json[to] != ',' && json[to] != '}'))) {
        depth += json[to] == '[' ? 1 : json[to] == ']' ? -1 : 0;
        ++to;
    }
    return json.substr(from, to - from);
}

std::vector<double> NumberList(const std::string& text) {
    std::vector<double> numbers;
    // Each strtod call leaves end just past its number, and separating commas and spaces are
    // skipped. "[40, 60.5]" gives {40, 60.5}, and "[]" gives an empty list.
    std::size_t index = 1; // past '['
    while (index < text.size() && text[index] != ']') {
        char* end = nullptr;
        numbers.push_back(std::strtod(text.c_str() + index, &end));
        index = static_cast<std::size_t>(end - text.c_str());
        while (index < text.size() && (text[index] == ',' || text[index] == ' ')) {
            ++index;
        }
    }
    return numbers;
}

} // namespace

DecodedPicture DecodePicture(const std::string& file) {
    // Standard error is merged into the output so a failure message reaches the exception text.
    const std::string command = std::string(DIMMERLIN_DECODE_FRAMES) + " '" + file + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        throw std::runtime_error("cannot start the decoder");
    }
    std::string output;
    char buffer[1 << 16];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        output.append(buffer, got);
    }
    // A nonzero exit status throws with at most the first 2000 characters of output.
    if (pclose(pipe) != 0) {
        throw std::runtime_error("the decoder failed: " + output.substr(0, 2000));
    }
    const std::size_t newline = output.find('\n');
    const std::string summary = output.substr(0, newline);

    DecodedPicture picture;
    picture.Format = JsonField(summary, "format");
    // Strips the surrounding quotes, so "PNG" in quotes becomes PNG.
    picture.Format = picture.Format.substr(1, picture.Format.size() - 2);
    picture.Width = std::stoi(JsonField(summary, "width"));
    picture.Height = std::stoi(JsonField(summary, "height"));
    picture.DurationsMs = NumberList(JsonField(summary, "durations"));
    const std::string loop = JsonField(summary, "loop");
    // A JSON null is stored as -1.
    picture.Loop = loop == "null" ? -1 : std::stoi(loop);
    const int frames = std::stoi(JsonField(summary, "frames"));

    const std::size_t frameBytes = std::size_t{3} * picture.Width * picture.Height;
    // For example, a 2 by 3 picture with 4 frames needs exactly 72 bytes after the newline.
    if (output.size() - newline - 1 != frameBytes * frames) {
        throw std::runtime_error("the decoder wrote a wrong number of bytes");
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(output.data() + newline + 1);
    for (int frame = 0; frame < frames; ++frame) {
        TBitmap bitmap(picture.Width, picture.Height);
        for (int y = 0; y < picture.Height; ++y) {
            for (int x = 0; x < picture.Width; ++x) {
                const unsigned char* rgb = bytes + 3 * (std::size_t{1} * y * picture.Width + x);
                // Alpha is always set to 0xFF, with red in bits 16 to 23.
                bitmap.SetPixel(x, y,
                                0xFF000000u | (Pixel{rgb[0]} << 16) | (Pixel{rgb[1]} << 8) |
                                    Pixel{rgb[2]});
            }
        }
        picture.Frames.push_back(std::move(bitmap));
        bytes += frameBytes;
    }
    return picture;
}

} // namespace dimmerlin

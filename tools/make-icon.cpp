// Makes the program's icon from the diagram itself, at every size the program and the desktop
// use: the part of the initial picture that holds lamp, plate, rays and shadow, cut square and
// scaled down smoothly. Run by the build; its output is never committed.

#include "ByteSink.h"
#include "DrawShadowDiagram.h"
#include "OutputFile.h"
#include "PngWriter.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace dimmerlin;

// The square of the initial picture that holds the lamp, the plate, the rays and the shadow.
constexpr int SquareLeft = 272, SquareTop = 48, SquareSide = 300;

int Channel(Pixel pixel, int shift) {
    return static_cast<int>((pixel >> shift) & 0xFF);
}

constexpr std::array<int, 3> Shifts = {16, 8, 0};

// The square of `diagram` with its dark strokes thickened: in each channel the darkest value
// within `radius` pixels, so that the lines still show once the picture is scaled down many
// times.
TBitmap DarkenedSquare(const TBitmap& diagram, int radius) {
    TBitmap square(SquareSide, SquareSide);
    for (int y = 0; y < SquareSide; ++y) {
        for (int x = 0; x < SquareSide; ++x) {
            std::array<int, 3> darkest = {255, 255, 255};
            for (int dy = -radius; dy <= radius; ++dy) {
                for (int dx = -radius; dx <= radius; ++dx) {
                    const int sx = std::clamp(x + dx, 0, SquareSide - 1) + SquareLeft;
                    const int sy = std::clamp(y + dy, 0, SquareSide - 1) + SquareTop;
                    for (std::size_t c = 0; c < Shifts.size(); ++c) {
                        darkest[c] =
                            std::min(darkest[c], Channel(diagram.PixelAt(sx, sy), Shifts[c]));
                    }
                }
            }
            square.SetPixel(
                x, y,
                0xFF000000u | static_cast<Pixel>(darkest[0] << 16 | darkest[1] << 8 | darkest[2]));
        }
    }
    return square;
}

// How much of each source pixel, along one side, falls into each target pixel when `from`
// pixels are shrunk to `to`: the area average that smooth scaling down takes.
struct Share {
    int Source;
    double Weight;
};

std::vector<std::vector<Share>> Shares(int from, int to) {
    std::vector<std::vector<Share>> shares(static_cast<std::size_t>(to));
    const double ratio = static_cast<double>(from) / to;
    for (int target = 0; target < to; ++target) {
        const double begin = target * ratio, end = (target + 1) * ratio;
        for (int source = static_cast<int>(begin); source < from && source < end; ++source) {
            const double overlap = std::min(end, source + 1.0) - std::max(begin, double(source));
            if (overlap > 0) {
                shares[static_cast<std::size_t>(target)].push_back({source, overlap / ratio});
            }
        }
    }
    return shares;
}

TBitmap Shrunk(const TBitmap& square, int side) {
    const std::vector<std::vector<Share>> shares = Shares(square.Width(), side);
    TBitmap icon(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            std::array<double, 3> sum{};
            for (const Share& row : shares[static_cast<std::size_t>(y)]) {
                for (const Share& column : shares[static_cast<std::size_t>(x)]) {
                    const Pixel pixel = square.PixelAt(column.Source, row.Source);
                    for (std::size_t c = 0; c < Shifts.size(); ++c) {
                        sum[c] += Channel(pixel, Shifts[c]) * row.Weight * column.Weight;
                    }
                }
            }
            Pixel pixel = 0xFF000000u;
            for (std::size_t c = 0; c < Shifts.size(); ++c) {
                const int value = std::clamp(static_cast<int>(sum[c] + 0.5), 0, 255);
                pixel |= static_cast<Pixel>(value) << Shifts[c];
            }
            icon.SetPixel(x, y, pixel);
        }
    }
    return icon;
}

std::string PngOf(const TBitmap& bitmap) {
    StringSink sink;
    WritePng(bitmap, sink);
    return sink.Bytes;
}

void Put16(std::string& bytes, unsigned value) {
    bytes.push_back(static_cast<char>(value & 0xFF));
    bytes.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void Put32(std::string& bytes, std::uint32_t value) {
    Put16(bytes, value & 0xFFFF);
    Put16(bytes, value >> 16);
}

// A Windows icon file holding each picture as PNG, which Windows reads from Vista on.
std::string IcoOf(const std::vector<std::pair<int, std::string>>& pictures) {
    std::string ico;
    Put16(ico, 0); // reserved
    Put16(ico, 1); // an icon, not a cursor
    Put16(ico, static_cast<unsigned>(pictures.size()));
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * pictures.size());
    for (const auto& [side, png] : pictures) {
        // A side of 256 is written as 0.
        ico.push_back(static_cast<char>(side & 0xFF));
        ico.push_back(static_cast<char>(side & 0xFF));
        ico.push_back(0); // no palette
        ico.push_back(0);
        Put16(ico, 1);  // colour planes
        Put16(ico, 32); // bits per pixel
        Put32(ico, static_cast<std::uint32_t>(png.size()));
        Put32(ico, offset);
        offset += static_cast<std::uint32_t>(png.size());
    }
    for (const auto& picture : pictures) {
        ico += picture.second;
    }
    return ico;
}

void WriteWhole(const std::string& path, const std::string& bytes) {
    OutputFile file(path);
    file.Write(bytes.data(), bytes.size());
    file.Commit();
}

} // namespace

int main(int argc, char** argv) {
    std::vector<int> sizes;
    for (int index = 2; index < argc; ++index) {
        const std::string_view text(argv[index]);
        int size = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
        if (error != std::errc() || end != text.data() + text.size() || size < 1 || size > 256) {
            sizes.clear();
            break;
        }
        sizes.push_back(size);
    }
    if (sizes.empty()) {
        std::fprintf(stderr, "usage: make-icon OUTPUT-FOLDER SIZE... (each 1 to 256)\n");
        return 2;
    }
    const std::string folder = argv[1];
    if (mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) {
        std::fprintf(stderr, "make-icon: cannot create %s\n", folder.c_str());
        return 1;
    }
    try {
        // A lamp close to the plate keeps lamp, plate, rays and shadow within a small square.
        const TBitmap diagram = DrawShadowDiagram(725, 618, 70, 60, 40);
        std::vector<std::pair<int, std::string>> pictures;
        for (const int size : sizes) {
            const TBitmap icon = Shrunk(DarkenedSquare(diagram, SquareSide / size / 4), size);
            pictures.emplace_back(size, PngOf(icon));
            WriteWhole(folder + "/dimmerlin-" + std::to_string(size) + ".png",
                       pictures.back().second);
        }
        WriteWhole(folder + "/dimmerlin.ico", IcoOf(pictures));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make-icon: %s\n", error.what());
        return 1;
    }
    return 0;
}

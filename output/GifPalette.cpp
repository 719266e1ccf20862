#include "GifPalette.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>

namespace dimmerlin {

namespace {

constexpr std::size_t MaxGifColours = 256;
constexpr int Levels = 256;

// The grey level of a pixel, or nothing for a colour that is not grey.
std::optional<int> GreyLevelOf(Pixel pixel) {
    const int red = static_cast<int>((pixel >> 16) & 0xFF);
    const int green = static_cast<int>((pixel >> 8) & 0xFF);
    const int blue = static_cast<int>(pixel & 0xFF);
    if (red != green || green != blue) {
        return std::nullopt;
    }
    return red;
}

Pixel GreyPixel(int level) {
    return 0xFF000000u | static_cast<Pixel>(level) * 0x010101u;
}

// The palette's entry nearest to `colour`, by the squared distance of the three channels.
std::uint8_t NearestEntry(const std::vector<Pixel>& colours, Pixel colour) {
    const auto channel = [](Pixel pixel, int shift) {
        return static_cast<int>((pixel >> shift) & 0xFF);
    };
    std::size_t nearest = 0;
    long long best = -1;
    for (std::size_t index = 0; index < colours.size(); ++index) {
        long long distance = 0;
        for (const int shift : {16, 8, 0}) {
            const long long step = channel(colours[index], shift) - channel(colour, shift);
            distance += step * step;
        }
        if (best < 0 || distance < best) {
            best = distance;
            nearest = index;
        }
    }
    return static_cast<std::uint8_t>(nearest);
}

} // namespace

GifPalette ChooseGifPalette(std::span<const ColourCount> counts) {
    GifPalette palette;
    if (counts.size() <= MaxGifColours) {
        for (const ColourCount& entry : counts) {
            palette.IndexOf[entry.Colour] = static_cast<std::uint8_t>(palette.Colours.size());
            palette.Colours.push_back(entry.Colour);
        }
        return palette;
    }

    std::array<std::optional<std::uint64_t>, Levels> greyCount{};
    for (const ColourCount& entry : counts) {
        if (const auto level = GreyLevelOf(entry.Colour)) {
            greyCount[*level] = entry.Count;
        }
    }
    std::vector<int> candidates;
    for (int level = 1; level < Levels - 1; ++level) {
        if (greyCount[level]) {
            candidates.push_back(level);
        }
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](int a, int b) { return *greyCount[a] < *greyCount[b]; });

    // A grey that takes in a moved one must stay, and a moved grey goes to a neighbour that
    // stays; white is never a target, so no penumbra pixel turns white.
    const std::size_t excess = counts.size() - MaxGifColours;
    std::array<std::optional<int>, Levels> movedTo{};
    std::array<bool, Levels> isTarget{};
    std::size_t moved = 0;
    for (const int level : candidates) {
        if (moved == excess) {
            break;
        }
        if (isTarget[level]) {
            continue;
        }
        std::optional<int> target;
        for (const int neighbour : {level - 1, level + 1}) {
            if (neighbour < Levels - 1 && greyCount[neighbour] && !movedTo[neighbour] &&
                (!target || *greyCount[neighbour] > *greyCount[*target])) {
                target = neighbour;
            }
        }
        if (target) {
            movedTo[level] = *target;
            isTarget[*target] = true;
            ++moved;
        }
    }
    const auto greyMoved = [&](Pixel colour) {
        const auto level = GreyLevelOf(colour);
        return level && movedTo[*level];
    };
    // Where the greys cannot take in enough (a picture of many colours, such as coloured lamps
    // under blended labels), the rarest other colours go to the nearest colour that stays.
    std::vector<Pixel> rarest;
    if (moved < excess) {
        std::vector<ColourCount> others;
        for (const ColourCount& entry : counts) {
            if (!greyMoved(entry.Colour) && entry.Colour != GreyPixel(0) &&
                entry.Colour != GreyPixel(Levels - 1)) {
                others.push_back(entry);
            }
        }
        std::stable_sort(
            others.begin(), others.end(),
            [](const ColourCount& a, const ColourCount& b) { return a.Count < b.Count; });
        for (std::size_t index = 0; index < excess - moved; ++index) {
            rarest.push_back(others[index].Colour);
        }
    }
    const auto isRare = [&](Pixel colour) {
        return std::find(rarest.begin(), rarest.end(), colour) != rarest.end();
    };

    for (const ColourCount& entry : counts) {
        if (!greyMoved(entry.Colour) && !isRare(entry.Colour)) {
            palette.IndexOf[entry.Colour] = static_cast<std::uint8_t>(palette.Colours.size());
            palette.Colours.push_back(entry.Colour);
        }
    }
    for (const ColourCount& entry : counts) {
        if (const auto level = GreyLevelOf(entry.Colour); level && movedTo[*level]) {
            palette.IndexOf[entry.Colour] = palette.IndexOf.at(GreyPixel(*movedTo[*level]));
        }
    }
    for (const Pixel colour : rarest) {
        palette.IndexOf[colour] = NearestEntry(palette.Colours, colour);
    }
    return palette;
}

std::vector<ColourCount> CountColours(const TBitmap& bitmap) {
    std::vector<ColourCount> counts;
    std::unordered_map<Pixel, std::size_t> slot;
    for (int y = 0; y < bitmap.Height(); ++y) {
        const Pixel* row = bitmap.Row(y);
        int x = 0;
        while (x < bitmap.Width()) {
            // The diagram is made of long runs of one colour: count a run at once.
            int end = x + 1;
            while (end < bitmap.Width() && row[end] == row[x]) {
                ++end;
            }
            const auto [found, added] = slot.try_emplace(row[x], counts.size());
            if (added) {
                counts.push_back({row[x], 0});
            }
            counts[found->second].Count += static_cast<std::uint64_t>(end - x);
            x = end;
        }
    }
    return counts;
}

} // namespace dimmerlin

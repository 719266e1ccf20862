#include "ClearPlace.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace dimmerlin {

ClearPlace PlaceClear(const TBitmap& picture, const PixelBox& wanted, int margin,
                      std::span<const PixelBox> keepOut, const std::optional<PixelBox>& within) {
    const int width = picture.Width();
    const int height = picture.Height();
    const PixelBox bounds = within.value_or(PixelBox{0, 0, width, height});
    if (wanted.Width > bounds.Width || wanted.Height > bounds.Height || wanted.Width < 0 ||
        wanted.Height < 0) {
        return {bounds.Left, bounds.Top, false};
    }
    margin = std::max(margin, 0);
    // The drawn pixels above and left of each point, so that any rectangle's count takes four
    // look-ups.
    const int stride = width + 1;
    std::vector<std::int32_t> drawn(static_cast<std::size_t>(stride) * (height + 1), 0);
    const Pixel white = PixelFromColor(clWhite);
    for (int y = 0; y < height; ++y) {
        const Pixel* row = picture.Row(y);
        std::int32_t inRow = 0;
        std::int32_t* above = &drawn[static_cast<std::size_t>(y) * stride];
        std::int32_t* here = above + stride;
        for (int x = 0; x < width; ++x) {
            inRow += row[x] != white ? 1 : 0;
            here[x + 1] = above[x + 1] + inRow;
        }
    }
    const auto drawnIn = [&](int left, int top, int right, int bottom) {
        left = std::clamp(left, 0, width);
        right = std::clamp(right, 0, width);
        top = std::clamp(top, 0, height);
        bottom = std::clamp(bottom, 0, height);
        const auto at = [&](int x, int y) {
            return drawn[static_cast<std::size_t>(y) * stride + x];
        };
        return at(right, bottom) - at(left, bottom) - at(right, top) + at(left, top);
    };
    const int right = bounds.Left + bounds.Width - wanted.Width;
    const int bottom = bounds.Top + bounds.Height - wanted.Height;
    ClearPlace best{std::clamp(wanted.Left, bounds.Left, right),
                    std::clamp(wanted.Top, bounds.Top, bottom), false};
    std::int64_t bestCount = std::numeric_limits<std::int64_t>::max();
    std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
    for (int top = bounds.Top; top <= bottom; ++top) {
        const std::int64_t down = top - wanted.Top;
        for (int left = bounds.Left; left <= right; ++left) {
            const std::int64_t across = left - wanted.Left;
            const std::int64_t distance = across * across + down * down;
            if (bestCount == 0 && distance >= bestDistance) {
                continue;
            }
            const PixelBox box{left, top, wanted.Width, wanted.Height};
            if (std::any_of(keepOut.begin(), keepOut.end(),
                            [&](const PixelBox& kept) { return kept.Meets(box); })) {
                continue;
            }
            const std::int64_t count =
                drawnIn(left - margin, top - margin, left + wanted.Width + margin,
                        top + wanted.Height + margin);
            if (count < bestCount || (count == bestCount && distance < bestDistance)) {
                best = {left, top, count == 0};
                bestCount = count;
                bestDistance = distance;
            }
        }
    }
    return best;
}

} // namespace dimmerlin

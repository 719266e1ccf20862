/*
 * Finds where a box should go over a picture. A running-sum table of non-white pixels gives the
 * drawn count under any rectangle in four look-ups. Place scans candidate corners row by row,
 * outward from the wanted row, and prefers the fewest drawn pixels, then the smallest squared
 * distance. PlaceClear builds the table for a single call, while a kept DrawnPixels can answer
 * many Place calls over one picture.
 */
#include "ClearPlace.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace dimmerlin {

// One extra zero row and column let counts[y * stride + x] hold the drawn pixels of columns 0..x-1
// in rows 0..y-1, so In needs no edge cases.
DrawnPixels::DrawnPixels(const TBitmap& picture)
    : width(picture.Width()), height(picture.Height()),
      counts(static_cast<std::size_t>(width + 1) * (height + 1), 0) {
    const Pixel white = PixelFromColor(clWhite);
    const std::size_t stride = static_cast<std::size_t>(width) + 1;
    for (int y = 0; y < height; ++y) {
        const Pixel* row = picture.Row(y);
        std::int32_t inRow = 0;
        const std::int32_t* above = &counts[static_cast<std::size_t>(y) * stride];
        std::int32_t* here = &counts[static_cast<std::size_t>(y + 1) * stride];
        for (int x = 0; x < width; ++x) {
            inRow += row[x] != white ? 1 : 0;
            // In a 2x2 picture drawn only at (1,0), this gives 1 at both (2,1) and (2,2).
            here[x + 1] = above[x + 1] + inRow;
        }
    }
}

std::int64_t DrawnPixels::In(int left, int top, int right, int bottom) const {
    // Clamping counts the parts of a rectangle beyond the picture as white, so a rectangle wholly
    // outside counts zero.
    left = std::clamp(left, 0, width);
    right = std::clamp(right, 0, width);
    top = std::clamp(top, 0, height);
    bottom = std::clamp(bottom, 0, height);
    const std::size_t stride = static_cast<std::size_t>(width) + 1;
    const auto at = [&](int x, int y) {
        return static_cast<std::int64_t>(counts[static_cast<std::size_t>(y) * stride + x]);
    };
    // Inclusion-exclusion of the four corner sums.
    return at(right, bottom) - at(left, bottom) - at(right, top) + at(left, top);
}

ClearPlace DrawnPixels::Place(const PixelBox& wanted, int margin, std::span<const PixelBox> keepOut,
                              const std::optional<PixelBox>& within) const {
    const PixelBox bounds = within.value_or(PixelBox{0, 0, width, height});
    if (wanted.Width > bounds.Width || wanted.Height > bounds.Height || wanted.Width < 0 ||
        wanted.Height < 0) {
        return {bounds.Left, bounds.Top, false};
    }
    margin = std::max(margin, 0);
    const int right = bounds.Left + bounds.Width - wanted.Width;
    const int bottom = bounds.Top + bounds.Height - wanted.Height;
    const int startTop = std::clamp(wanted.Top, bounds.Top, bottom);
    // The wanted corner, clamped into bounds, is returned only if every candidate meets a keep-out
    // box.
    ClearPlace best{std::clamp(wanted.Left, bounds.Left, right), startTop, false};
    std::int64_t bestCount = std::numeric_limits<std::int64_t>::max();
    std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
    // Rows in the order of their distance from the wanted one, so that the search ends as soon
    // as no further row can hold a nearer clear place.
    const std::int64_t clampedBy = std::abs(startTop - wanted.Top);
    // A wanted top outside the rows adds its overshoot to every row's distance.
    for (int step = 0; startTop + step <= bottom || startTop - step >= bounds.Top; ++step) {
        const std::int64_t rowDistance = step + clampedBy;
        // Once a clear place is found, no column of a farther row can beat its squared distance.
        if (bestCount == 0 && rowDistance * rowDistance >= bestDistance) {
            break;
        }
        for (const int top : {startTop + step, startTop - step}) {
            // At step 0 both entries are startTop, so the second is skipped to avoid scanning it
            // twice.
            if (top < bounds.Top || top > bottom || (step == 0 && top != startTop + step)) {
                continue;
            }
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
                    In(left - margin, top - margin, left + wanted.Width + margin,
                       top + wanted.Height + margin);
                // On equal count and distance, the first one found is kept.
                if (count < bestCount || (count == bestCount && distance < bestDistance)) {
                    best = {left, top, count == 0};
                    bestCount = count;
                    bestDistance = distance;
                }
            }
        }
    }
    return best;
}

ClearPlace PlaceClear(const TBitmap& picture, const PixelBox& wanted, int margin,
                      std::span<const PixelBox> keepOut, const std::optional<PixelBox>& within) {
    // Builds the table anew, which costs a full pass over the picture's pixels.
    return DrawnPixels(picture).Place(wanted, margin, keepOut, within);
}

} // namespace dimmerlin

#include "TCanvas.h"

#include "LabelText.h"

#include "LightSeen.h"
#include "ShadowScene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace dimmerlin {

namespace {

// 32-bit coordinates make differences of up to 2^32 and products of two differences of up to
// 2^64, so exact raster arithmetic needs 128 bits at its widest.
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

bool FitsInt64(Int128 value) {
    return value >= INT64_MIN && value <= INT64_MAX;
}

template <typename Integer> Integer FloorDivOf(Integer numerator, Integer denominator) {
    Integer quotient = numerator / denominator;
    if (numerator % denominator != 0 && (numerator < 0) != (denominator < 0)) {
        --quotient;
    }
    return quotient;
}

// Coordinates of ordinary size keep to 64-bit division, which is many times faster than the
// 128-bit library routine.
Int128 FloorDiv(Int128 numerator, Int128 denominator) {
    if (FitsInt64(numerator) && FitsInt64(denominator)) {
        return FloorDivOf(static_cast<std::int64_t>(numerator),
                          static_cast<std::int64_t>(denominator));
    }
    return FloorDivOf(numerator, denominator);
}

Int128 CeilDiv(Int128 numerator, Int128 denominator) {
    return -FloorDiv(-numerator, denominator);
}

// Sets `count` pixels from `first` on.
void FillPixels(Pixel* first, std::size_t count, Pixel value) {
    // A bitmap without columns has no memory to point at, which memset may not be given.
    if (count == 0) {
        return;
    }
    // White, the commonest fill, has four equal bytes (its alpha is opaque too), which the C
    // library's memset writes several times faster than a loop over words.
    if ((value & 0xFFu) * 0x01010101u == value) {
        std::memset(first, static_cast<int>(value & 0xFFu), count * sizeof(Pixel));
    } else {
        std::fill(first, first + count, value);
    }
}

// Sets the pixels from..to (inclusive) of row y, clipped to the bitmap.
void FillSpan(TBitmap& bitmap, std::int64_t y, std::int64_t from, std::int64_t to, Pixel value) {
    if (y < 0 || y >= bitmap.Height()) {
        return;
    }
    from = std::max<std::int64_t>(from, 0);
    to = std::min<std::int64_t>(to, bitmap.Width() - 1);
    if (from > to) {
        return;
    }
    FillPixels(bitmap.Row(static_cast<int>(y)) + from, static_cast<std::size_t>(to - from + 1),
               value);
}

// Sets every pixel of the rows from..to (inclusive), which lie in the bitmap: in one run where
// the rows follow each other, else row by row, leaving what lies between them alone.
void FillRows(TBitmap& bitmap, std::int64_t from, std::int64_t to, Pixel value) {
    if (bitmap.Contiguous()) {
        FillPixels(bitmap.Row(static_cast<int>(from)),
                   static_cast<std::size_t>(to - from + 1) *
                       static_cast<std::size_t>(bitmap.Width()),
                   value);
        return;
    }
    for (std::int64_t y = from; y <= to; ++y) {
        FillPixels(bitmap.Row(static_cast<int>(y)), static_cast<std::size_t>(bitmap.Width()),
                   value);
    }
}

// The segment from (x0, y0) to (x1, y1) without its end pixel. Along the major axis every
// position gets one pixel, the minor coordinate rounded half up from the endpoint with the
// smaller major coordinate; that choice of endpoint makes the pixels independent of the
// direction of drawing. Only the visible part of the segment is stepped through.
void DrawSegment(TBitmap& bitmap, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                 std::int64_t y1, Pixel value) {
    if (x0 == x1 && y0 == y1) {
        return;
    }
    const bool xMajor = std::abs(x1 - x0) >= std::abs(y1 - y0);
    std::int64_t u0 = xMajor ? x0 : y0, v0 = xMajor ? y0 : x0;
    std::int64_t u1 = xMajor ? x1 : y1, v1 = xMajor ? y1 : x1;
    const std::int64_t excludedU = u1;
    if (u0 > u1) {
        std::swap(u0, u1);
        std::swap(v0, v1);
    }
    const std::int64_t du = u1 - u0;
    const std::int64_t dv = v1 - v0;
    const std::int64_t uLimit = xMajor ? bitmap.Width() : bitmap.Height();
    const std::int64_t vLimit = xMajor ? bitmap.Height() : bitmap.Width();

    std::int64_t first = std::max<std::int64_t>(u0, 0);
    std::int64_t last = std::min<std::int64_t>(u1, uLimit - 1);
    if (first > last) {
        return;
    }
    // The minor coordinate is monotone in t, so the rows (or columns) inside the bitmap bound a
    // single run of t, found in closed form from v(t) >= 0 and v(t) <= vLimit - 1.
    Int128 low = first, high = last;
    const Int128 twoDu = Int128{2} * du;
    if (dv > 0) {
        low = std::max(low, u0 + CeilDiv(-twoDu * v0 - du, Int128{2} * dv));
        high = std::min(high, u0 + FloorDiv(twoDu * (vLimit - v0) - du - 1, Int128{2} * dv));
    } else if (dv < 0) {
        const Int128 twoDescent = Int128{-2} * dv;
        low = std::max(low, u0 + CeilDiv(du + 1 - twoDu * (vLimit - v0), twoDescent));
        high = std::min(high, u0 + FloorDiv(twoDu * v0 + du, twoDescent));
    } else if (v0 < 0 || v0 >= vLimit) {
        return;
    }
    if (low > high) {
        return;
    }
    first = static_cast<std::int64_t>(low);
    last = static_cast<std::int64_t>(high);

    // v(t) = v0 + floor((2 (t - u0) dv + du) / (2 du)). Step with the remainder of that
    // division; |dv| <= du, so the minor coordinate moves by at most one per step. The left-out
    // end pixel, where visible, is one of the two ends of the run.
    const Int128 startNumerator = Int128{2} * (first - u0) * dv + du;
    const Int128 startQuotient = FloorDiv(startNumerator, twoDu);
    const std::int64_t startV = v0 + static_cast<std::int64_t>(startQuotient);
    std::int64_t remainder = static_cast<std::int64_t>(startNumerator - startQuotient * twoDu);
    const std::int64_t step = 2 * dv;
    const std::int64_t modulus = 2 * du;
    const std::ptrdiff_t stride = bitmap.Stride();
    const std::ptrdiff_t majorStride = xMajor ? 1 : stride;
    const std::ptrdiff_t minorStride = xMajor ? stride : 1;
    std::ptrdiff_t index = xMajor ? startV * stride + first : first * stride + startV;
    Pixel* pixels = bitmap.Row(0);
    const bool skipFirst = excludedU == first;
    if (excludedU == last) {
        --last;
    }
    for (std::int64_t t = first; t <= last; ++t) {
        if (!(skipFirst && t == first)) {
            pixels[index] = value;
        }
        index += majorStride;
        remainder += step;
        if (remainder >= modulus) {
            remainder -= modulus;
            index += minorStride;
        } else if (remainder < 0) {
            remainder += modulus;
            index -= minorStride;
        }
    }
}

// The pixels of one row of a digital ellipse, as an inclusive range; empty when From > To.
struct RowSpan {
    std::int64_t From;
    std::int64_t To;
};

// Empty, and stays empty when intersected with any span.
constexpr RowSpan EmptySpan{INT64_MAX, INT64_MIN};

// The ellipse inscribed in the box x1..x2-1 by y1..y2-1, whose outer edges lie half a pixel
// beyond those pixel centres. It is worked in doubled coordinates so that its centre and
// semi-axes are whole numbers: a pixel centre is inside when X^2 B^2 + Y^2 A^2 <= A^2 B^2, with X
// and Y its doubled offsets from the centre and A, B the box's width and height (the doubled
// semi-axes). The test is exact and symmetric in X and Y, so the ellipse is too.
class EllipseRows {
public:
    EllipseRows(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
        : top(y1), bottom(y2 - 1), centreX2(x1 + x2 - 1), centreY2(y1 + y2 - 1), a(x2 - x1),
          b(y2 - y1) {}

    RowSpan Row(std::int64_t y) const {
        if (y < top || y > bottom) {
            return EmptySpan;
        }
        const std::int64_t halfWidth = HalfWidth(std::abs(2 * y - centreY2));
        if (halfWidth < 0) {
            return EmptySpan;
        }
        return {(centreX2 - halfWidth) / 2, (centreX2 + halfWidth) / 2};
    }

private:
    // The largest doubled offset X inside on the row with doubled offset Y, or -1 when the row
    // is empty. Pixel centres have offsets X of the parity of A + 1.
    std::int64_t HalfWidth(std::int64_t Y) const {
        const UInt128 aa = UInt128(a) * UInt128(a);
        const UInt128 bb = UInt128(b) * UInt128(b);
        const UInt128 limit = aa * (bb - UInt128(Y) * UInt128(Y));
        auto inside = [&](std::int64_t X) { return UInt128(X) * UInt128(X) * bb <= limit; };
        auto estimate = static_cast<std::int64_t>(std::sqrt(static_cast<long double>(limit)) /
                                                  static_cast<long double>(b));
        estimate = std::clamp<std::int64_t>(estimate, 0, a);
        while (estimate > 0 && !inside(estimate)) {
            --estimate;
        }
        while (estimate < a && inside(estimate + 1)) {
            ++estimate;
        }
        if ((estimate - a) % 2 == 0) {
            --estimate;
        }
        return estimate;
    }

    std::int64_t top, bottom;
    std::int64_t centreX2, centreY2;
    std::int64_t a, b;
};

} // namespace

void TCanvas::LineTo(int x, int y) {
    DrawSegment(bitmap, penPos.X, penPos.Y, x, y, PixelFromColor(Pen.Color));
    penPos = {x, y};
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    const std::int64_t left = std::min(x1, x2), right = std::int64_t{std::max(x1, x2)} - 1;
    const std::int64_t top = std::min(y1, y2), bottom = std::int64_t{std::max(y1, y2)} - 1;
    if (left > right || top > bottom) {
        return;
    }
    const Pixel pen = PixelFromColor(Pen.Color);
    const std::int64_t firstRow = std::max<std::int64_t>(top, 0);
    const std::int64_t lastRow = std::min<std::int64_t>(bottom, bitmap.Height() - 1);
    // A solid box in one colour across whole rows, as a background is, lies in one stretch of
    // memory, which one fill writes markedly faster than row by row.
    if (left <= 0 && right >= bitmap.Width() - 1 && Brush.Style == TBrushStyle::bsSolid &&
        Brush.Color == Pen.Color && firstRow <= lastRow) {
        FillRows(bitmap, firstRow, lastRow, pen);
        return;
    }
    for (std::int64_t y = firstRow; y <= lastRow; ++y) {
        if (y == top || y == bottom) {
            FillSpan(bitmap, y, left, right, pen);
            continue;
        }
        FillSpan(bitmap, y, left, left, pen);
        FillSpan(bitmap, y, right, right, pen);
        if (Brush.Style == TBrushStyle::bsSolid) {
            FillSpan(bitmap, y, left + 1, right - 1, PixelFromColor(Brush.Color));
        }
    }
}

void TCanvas::Polygon(std::span<const Point> points) {
    if (points.empty()) {
        return;
    }
    const std::size_t count = points.size();
    if (Brush.Style == TBrushStyle::bsSolid && count >= 3) {
        const Pixel brush = PixelFromColor(Brush.Color);
        const auto [topmost, bottommost] = std::minmax_element(
            points.begin(), points.end(), [](Point a, Point b) { return a.Y < b.Y; });
        // A row's centre on a bottom edge is outside, so the lowest row filled is one above the
        // polygon's bottom.
        const std::int64_t firstRow = std::max<std::int64_t>(topmost->Y, 0);
        const std::int64_t lastRow =
            std::min<std::int64_t>(std::int64_t{bottommost->Y} - 1, bitmap.Height() - 1);
        // The edges that are not level, each from its top end to its bottom end, in the order
        // of their tops: a row meets only those that have begun and not yet ended, so a row
        // of a round lamp's many corners costs its two edges, not all of them.
        struct Edge {
            Point From;
            Point To;
        };
        std::vector<Edge> edges;
        edges.reserve(count);
        for (std::size_t index = 0; index < count; ++index) {
            Point from = points[index];
            Point to = points[(index + 1) % count];
            if (from.Y == to.Y) {
                continue;
            }
            if (from.Y > to.Y) {
                std::swap(from, to);
            }
            edges.push_back({from, to});
        }
        std::stable_sort(edges.begin(), edges.end(),
                         [](const Edge& a, const Edge& b) { return a.From.Y < b.From.Y; });
        std::vector<const Edge*> active;
        std::vector<std::int64_t> crossings;
        crossings.reserve(count);
        std::size_t next = 0;
        for (std::int64_t y = firstRow; y <= lastRow; ++y) {
            while (next < edges.size() && edges[next].From.Y <= y) {
                active.push_back(&edges[next++]);
            }
            // Half-open in y: an edge owns the row of its top end, not of its bottom end.
            std::erase_if(active, [y](const Edge* edge) { return y >= edge->To.Y; });
            crossings.clear();
            for (const Edge* edge : active) {
                const Point from = edge->From, to = edge->To;
                const Int128 rise = std::int64_t{to.Y} - from.Y;
                const Int128 numerator =
                    Int128{from.X} * rise + Int128(y - from.Y) * (std::int64_t{to.X} - from.X);
                // The first pixel centre at or right of the crossing.
                crossings.push_back(static_cast<std::int64_t>(CeilDiv(numerator, rise)));
            }
            std::sort(crossings.begin(), crossings.end());
            for (std::size_t index = 0; index + 1 < crossings.size(); index += 2) {
                FillSpan(bitmap, y, crossings[index], crossings[index + 1] - 1, brush);
            }
        }
    }
    const Pixel pen = PixelFromColor(Pen.Color);
    for (std::size_t index = 0; index < count; ++index) {
        const Point from = points[index];
        const Point to = points[(index + 1) % count];
        DrawSegment(bitmap, from.X, from.Y, to.X, to.Y, pen);
    }
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    const std::int64_t left = std::min(x1, x2), right = std::max(x1, x2);
    const std::int64_t top = std::min(y1, y2), bottom = std::max(y1, y2);
    if (left == right || top == bottom) {
        return;
    }
    const EllipseRows ellipse(left, top, right, bottom);
    const Pixel pen = PixelFromColor(Pen.Color);
    const Pixel brush = PixelFromColor(Brush.Color);
    const std::int64_t firstRow = std::max<std::int64_t>(top, 0);
    const std::int64_t lastRow = std::min<std::int64_t>(bottom - 1, bitmap.Height() - 1);
    for (std::int64_t y = firstRow; y <= lastRow; ++y) {
        const RowSpan row = ellipse.Row(y);
        if (row.From > row.To) {
            continue;
        }
        // A pixel belongs to the outline when one of its four neighbours lies outside.
        const RowSpan above = ellipse.Row(y - 1);
        const RowSpan below = ellipse.Row(y + 1);
        const std::int64_t innerFrom = std::max({row.From + 1, above.From, below.From});
        const std::int64_t innerTo = std::min({row.To - 1, above.To, below.To});
        if (innerFrom > innerTo) {
            FillSpan(bitmap, y, row.From, row.To, pen);
            continue;
        }
        FillSpan(bitmap, y, row.From, innerFrom - 1, pen);
        FillSpan(bitmap, y, innerTo + 1, row.To, pen);
        if (Brush.Style == TBrushStyle::bsSolid) {
            FillSpan(bitmap, y, innerFrom, innerTo, brush);
        }
    }
}

// Column i of the band is a vertical line in colour the light's colour of column i over the rows
// BaseY(i) - ShadowHeight to BaseY(i); since BaseY never decreases with i, the band's pixels in
// any row form one run of columns. Writing each row once as white, band run, white gives the
// same pixels as filling the background and then drawing every column, at the cost of the fill
// alone.
void TCanvas::PaintBackgroundAndBand(const ShadowScene& scene) {
    const Pixel white = PixelFromColor(clWhite);
    const int width = bitmap.Width();
    const std::int64_t firstColumn = std::max(scene.OuterLeftX, 0);
    const std::int64_t lastColumn = std::min(scene.OuterRightX, width - 1);

    std::vector<TColor> colours(static_cast<std::size_t>(std::max(width, 0)));
    std::vector<Pixel> shades(colours.size());
    if (firstColumn <= lastColumn) {
        LightColours(scene, LightOf(scene.Inputs.Lamp(), scene.Inputs.W2l()),
                     static_cast<int>(firstColumn), static_cast<int>(lastColumn),
                     colours.data() + firstColumn);
        std::transform(colours.begin() + firstColumn, colours.begin() + lastColumn + 1,
                       shades.begin() + firstColumn, PixelFromColor);
    }

    // Rows without band pixels come in runs above and below the band; each run is filled in
    // one call, which is markedly faster than row by row.
    int whiteFrom = 0;
    auto fillWhiteRowsUpTo = [&](int end) {
        if (whiteFrom < end) {
            FillRows(bitmap, whiteFrom, end - 1, white);
        }
    };
    for (int y = 0; y < bitmap.Height(); ++y) {
        // Visible columns are never negative, and for x >= 0 BaseY(x) >= k exactly when
        // x >= 4 * (k - 50), and BaseY(x) <= k exactly when x <= 4 * (k - 50) + 3.
        const std::int64_t from = std::max<std::int64_t>(firstColumn, 4 * (std::int64_t{y} - 50));
        const std::int64_t to =
            std::min<std::int64_t>(lastColumn, 4 * (std::int64_t{y} + scene.ShadowHeight - 50) + 3);
        if (from > to) {
            continue;
        }
        fillWhiteRowsUpTo(y);
        whiteFrom = y + 1;
        Pixel* row = bitmap.Row(y);
        std::fill(row, row + from, white);
        std::copy(shades.begin() + from, shades.begin() + to + 1, row + from);
        std::fill(row + to + 1, row + width, white);
    }
    fillWhiteRowsUpTo(bitmap.Height());
}

void TCanvas::PaintColumns(const ColumnBand& band) {
    if (band.Shades.size() != band.Bottoms.size() || band.Height < 0) {
        return;
    }
    const std::int64_t width = bitmap.Width();
    const std::int64_t height = bitmap.Height();
    const auto count = static_cast<std::int64_t>(band.Shades.size());
    // The band's columns that lie inside the bitmap, as indices into its spans.
    const std::int64_t begin = std::max<std::int64_t>(0, -std::int64_t{band.First});
    const std::int64_t end = std::min<std::int64_t>(count, width - band.First);
    if (begin >= end || height == 0) {
        return;
    }
    const auto visibleBottoms = band.Bottoms.subspan(static_cast<std::size_t>(begin),
                                                     static_cast<std::size_t>(end - begin));
    const auto visibleShades =
        band.Shades.subspan(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
    std::vector<Pixel> shades(visibleShades.size());
    std::transform(visibleShades.begin(), visibleShades.end(), shades.begin(), PixelFromColor);
    const std::int64_t left = band.First + begin;

    if (!std::is_sorted(visibleBottoms.begin(), visibleBottoms.end())) {
        for (std::size_t index = 0; index < shades.size(); ++index) {
            const std::int64_t bottom = visibleBottoms[index];
            const std::int64_t top = std::max<std::int64_t>(bottom - band.Height, 0);
            for (std::int64_t y = top; y <= std::min(bottom, height - 1); ++y) {
                bitmap.Row(static_cast<int>(y))[left + static_cast<std::int64_t>(index)] =
                    shades[index];
            }
        }
        return;
    }
    // With bottoms that never decrease and one height, the columns that cover a row, those with
    // bottom - height <= y <= bottom, form one run that only moves right from row to row.
    std::size_t from = 0;
    std::size_t to = 0;
    const std::int64_t topRow =
        std::max<std::int64_t>(std::int64_t{visibleBottoms.front()} - band.Height, 0);
    const std::int64_t bottomRow = std::min<std::int64_t>(visibleBottoms.back(), height - 1);
    for (std::int64_t y = topRow; y <= bottomRow; ++y) {
        while (from < shades.size() && visibleBottoms[from] < y) {
            ++from;
        }
        while (to < shades.size() && visibleBottoms[to] - std::int64_t{band.Height} <= y) {
            ++to;
        }
        if (from < to) {
            std::copy(shades.begin() + static_cast<std::ptrdiff_t>(from),
                      shades.begin() + static_cast<std::ptrdiff_t>(to),
                      bitmap.Row(static_cast<int>(y)) + left + static_cast<std::ptrdiff_t>(from));
        }
    }
}

void TCanvas::TextOut(int x, int y, std::string_view text) {
    DrawLabelText(bitmap, x, y, text, Font.Color);
}

int Canvas::TextWidth(std::string_view text) {
    return LabelTextWidth(text);
}

int Canvas::TextHeight() {
    return LabelLineHeight();
}

} // namespace dimmerlin

#include "DiagramPicture.h"
#include "DrawShadowDiagram.h"
#include "TBitmap.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace dimmerlin {
namespace {

// A raster larger than the bitmap borrowed from it, every pixel a colour no painter uses, so
// that a write outside the borrowed rows and columns shows.
constexpr Pixel Sentinel = 0x12345678u;

struct Host {
    int Width, Height;
    std::vector<Pixel> Pixels;

    Host(int width, int height)
        : Width(width), Height(height),
          Pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Sentinel) {}

    TBitmap Borrow(int left, int top, int width, int height) {
        return TBitmap::Borrowed(Pixels.data() + top * Width + left, width, height, Width);
    }

    // True when every pixel outside the rectangle still holds the sentinel.
    bool UntouchedAround(int left, int top, int width, int height) const {
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                const bool inside = x >= left && x < left + width && y >= top && y < top + height;
                if (!inside && Pixels[static_cast<std::size_t>(y * Width + x)] != Sentinel) {
                    return false;
                }
            }
        }
        return true;
    }
};

TEST(BorrowedBitmap, RowsLieStridePixelsApartInTheLenderMemory) {
    Host host(10, 6);
    host.Pixels[2 * 10 + 3] = 0xFF010203u;
    TBitmap view = host.Borrow(3, 2, 4, 3);
    EXPECT_EQ(view.Width(), 4);
    EXPECT_EQ(view.Height(), 3);
    EXPECT_EQ(view.Stride(), 10);
    EXPECT_EQ(view.BytesPerLine(), 40);
    EXPECT_FALSE(view.Contiguous());
    EXPECT_EQ(view.Bits(), host.Pixels.data() + 23);
    EXPECT_EQ(view.Row(2), host.Pixels.data() + 43);
    // Borrowing neither clears nor copies: the pixels are the lender's.
    EXPECT_EQ(view.PixelAt(0, 0), 0xFF010203u);
    view.SetPixel(3, 2, 0xFFFFFFFFu);
    EXPECT_EQ(host.Pixels[4 * 10 + 6], 0xFFFFFFFFu);
    EXPECT_TRUE(TBitmap::Borrowed(host.Pixels.data(), 10, 6, 10).Contiguous());
}

TEST(BorrowedBitmap, RefusesWhatCannotBeABitmap) {
    Pixel pixel = 0;
    struct Case {
        Pixel* First;
        int Width, Height;
        std::ptrdiff_t Stride;
    };
    const Case refused[] = {
        {&pixel, -1, 1, 1}, // negative width
        {&pixel, 1, -1, 1}, // negative height
        {&pixel, 4, 1, 3},  // rows would overlap
        {nullptr, 1, 1, 1}, // no memory
    };
    for (const Case& c : refused) {
        EXPECT_THROW(TBitmap::Borrowed(c.First, c.Width, c.Height, c.Stride), std::invalid_argument)
            << c.Width << " by " << c.Height << ", stride " << c.Stride;
    }
    // An empty bitmap needs no memory.
    EXPECT_NO_THROW(TBitmap::Borrowed(nullptr, 0, 5, 0));
    EXPECT_NO_THROW(TBitmap::Borrowed(nullptr, 5, 0, 5));
}

// Equality looks at the pixels, not at where or how far apart they are stored.
TEST(BorrowedBitmap, EqualsAnOwnedBitmapWithTheSamePixels) {
    Host host(9, 5);
    const TBitmap white(4, 3);
    TBitmap view = host.Borrow(2, 1, 4, 3);
    EXPECT_FALSE(view == white);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            view.SetPixel(x, y, white.PixelAt(x, y));
        }
    }
    EXPECT_TRUE(view == white);
    EXPECT_TRUE(host.UntouchedAround(2, 1, 4, 3));
}

TEST(BorrowedBitmap, AMovedFromBitmapIsEmpty) {
    Host host(4, 4);
    TBitmap view = host.Borrow(1, 1, 2, 2);
    TBitmap taken = std::move(view);
    EXPECT_EQ(taken.Row(0), host.Pixels.data() + 5);
    EXPECT_EQ(view.Width(), 0);
    EXPECT_EQ(view.Height(), 0);
    EXPECT_EQ(view.Bits(), nullptr);
    TBitmap owned(3, 3);
    owned = std::move(taken);
    EXPECT_EQ(owned.Stride(), 4);
    EXPECT_EQ(taken.Bits(), nullptr);
}

// The renderer paints a view of a window's backing store as it paints a bitmap of its own, and
// touches nothing beside it: the designed view (one pass of whole-row fills and the band), and
// the labels and the profile's graph over it, at the start and at the extreme values, in a view
// whose rows are far apart and whose edges cut the figures.
TEST(BorrowedBitmap, TheRendererPaintsAViewAsItPaintsItsOwnBitmap) {
    constexpr int Width = 725, Height = 618, Left = 37, Top = 11;
    const LabelTexts texts{"Lamp", "Plate", "Screen", "Umbra", "Penumbra"};
    PictureStyle withGraph;
    withGraph.Profile = true;
    struct Case {
        SceneInputs Scene;
        PictureStyle Style;
    };
    const Case cases[] = {
        {SceneInputs(150, 150, 50), PictureStyle()},
        {SceneInputs(300, 5, 100), PictureStyle()},
        {SceneInputs(0, 300, 0), PictureStyle()},
        {SceneInputs(150, 150, 50), PictureStyle(DiagramView::Designed, true, texts)},
        {SceneInputs(300, 5, 100), PictureStyle(DiagramView::Fit, true, texts)},
        {SceneInputs(150, 150, 50), withGraph},
    };
    for (const Case& c : cases) {
        Host host(Width + 2 * Left + 3, Height + 2 * Top);
        TBitmap view = host.Borrow(Left, Top, Width, Height);
        DrawDiagramPictureInto(view, c.Scene, c.Style);
        EXPECT_TRUE(view == DrawDiagramPicture(Width, Height, c.Scene, c.Style))
            << c.Scene.Ds() << ", " << c.Scene.Dl() << ", " << c.Scene.W2l();
        EXPECT_TRUE(host.UntouchedAround(Left, Top, Width, Height));
    }
}

} // namespace
} // namespace dimmerlin

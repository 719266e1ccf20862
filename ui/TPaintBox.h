#pragma once

#include "PredictionArea.h"
#include "TBitmap.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QPainter;

namespace dimmerlin {

// A drawing area with no background of its own. Whenever Qt asks it to paint, it calls OnPaint,
// during which Draw copies bitmaps onto it; Qt lets a widget paint only then.
//
// On a scaled screen every diagram pixel is shown as a block of Enlargement() by Enlargement()
// device pixels: the scale factor rounded down, so that no pixel is smoothed and every line
// keeps one width. The diagram then measures DiagramSize(): the area's device pixels divided by
// the enlargement. At a whole factor that is the area's own size; at 1.5 the diagram is drawn
// 1:1 in device pixels and simply shows more of the scene. Device pixels that the enlarged
// diagram leaves over at the right and bottom edges are white, like the window.
//
// A picture that must keep a least size (predict mode's whole task) is, where the area below its
// first rows is clearly smaller, painted at that size and shown shrunk to fit below those rows,
// by the rule the page follows (PlacePicture); DiagramSize() is then the picture's size, and
// DiagramPoint and LogicalPoint map through the shrinking.
class TPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TPaintBox(QWidget* parent);

    std::function<void(QObject* sender)> OnPaint;

    bool IsPainting() const { return painter != nullptr; }

    int Enlargement() const;
    QSize DiagramSize() const;

    // The picture keeps at least `least` diagram pixels, below the area's first `top` logical
    // pixels where it is shrunk; nothing returns to the area's own size.
    void KeepLeastSize(std::optional<PictureSize> least, int top);
    bool Shrunk() const { return Placement().Shrunk; }
    // Where the picture is shown, in the area's own (logical) coordinates.
    QRectF ShownRect() const;

    // The diagram pixel under a point of the area given in its own (logical) coordinates, as the
    // pointer's position is: at 1.5 logical pixel 100 lies over diagram pixel 150.
    QPoint DiagramPoint(QPointF position) const;
    // The centre of a diagram pixel, in the area's own (logical) coordinates.
    QPointF LogicalPoint(QPoint diagramPoint) const;

    // Copies the whole bitmap with its top-left corner at diagram pixel (x, y), each pixel
    // enlarged to a block of Enlargement() device pixels, without smoothing or converting it.
    // Only while painting. Throws BitmapAllocationError when the enlarged image cannot be made.
    void Draw(int x, int y, const TBitmap& bitmap);

    // Lets `paint` paint the whole diagram over a bitmap of DiagramSize() and shows it, as Draw
    // would. Where each diagram pixel is one device pixel and the window's backing store can be
    // addressed, the bitmap is that store's part under the area, so the picture is painted where
    // it is shown and never copied; elsewhere it is a bitmap kept from paint to paint. Enlarged
    // into the store, only the parts of rows that differ from what it holds are written. `paint`
    // may put a bitmap of its own in the one it is given, which is then drawn instead. Only while
    // painting; what `paint` throws is passed on, with nothing shown.
    void Paint(const std::function<void(TBitmap& bitmap)>& paint);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The part of the window's backing store that this paint may write, where Qt paints into
    // one that can be addressed so.
    struct StoreArea {
        uchar* Bits;
        qsizetype BytesPerLine;
        QPoint Origin;   // the area's top-left corner, in device pixels
        QRect Allowed;   // in device pixels
        QSize ImageSize; // the whole store's
    };
    std::optional<StoreArea> BackingStore() const;
    // The area's size in diagram pixels, and the picture's place in it.
    PictureSize AreaSize() const;
    PicturePlacement Placement() const;
    // Draws the picture smoothly shrunk into its place.
    void DrawShrunk(const TBitmap& bitmap, const PicturePlacement& placement);

    // Writes the enlarged `kept` over the whole area of the store, only where the store does
    // not hold it already; false where the paint may not write the whole area.
    bool EnlargeChangesIntoStore();
    // True when the store's area still holds `shown` enlarged, as the last paint wrote it.
    bool StoreHoldsShown(const StoreArea& store, QRect area, int enlargement);

    // Where a paint wrote the whole enlarged picture into the backing store.
    struct WrittenStore {
        const uchar* Bits;
        qsizetype BytesPerLine;
        QSize ImageSize;
        QPoint Origin;
        int Enlargement;

        friend bool operator==(const WrittenStore&, const WrittenStore&) = default;
    };

    // Writes the enlarged diagram straight into the window's backing store, where Qt paints
    // into one that can be addressed so: that saves copying every device pixel once more.
    // False, having written nothing, where it cannot.
    bool DrawIntoBackingStore(int x, int y, const TBitmap& bitmap);

    QPainter* painter = nullptr;
    bool drawn = false;
    // The enlargement of the last diagram, kept while its size stays the same; each Draw
    // overwrites all of it.
    QImage enlarged;
    // The diagram's bitmap where it cannot be painted in the backing store, kept while its size
    // stays the same.
    TBitmap kept;
    // One enlarged row of it, compared with the store's rows.
    std::vector<Pixel> enlargedRow;
    // The last picture written whole and enlarged into the store, and where. Each paint forgets
    // where until it has written the whole area again, since anything less leaves the store
    // holding something else.
    TBitmap shown;
    std::optional<WrittenStore> written;
    std::optional<WrittenStore> writtenBefore; // during a paint
    std::optional<PictureSize> leastSize;
    int leastTop = 0;
};

} // namespace dimmerlin

#include "TPaintBox.h"

#include "BitmapImage.h"
#include "Enlargement.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace dimmerlin {

namespace {

bool IsWhole(qreal ratio) {
    return ratio == std::floor(ratio);
}

// A row of the backing store, as our pixels.
template <class Store> Pixel* StoreRow(const Store& store, int y) {
    return reinterpret_cast<Pixel*>(store.Bits + y * store.BytesPerLine);
}

} // namespace

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
    // Every paint covers the whole area (with the diagram, or white when there is none), so Qt
    // need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int TPaintBox::Enlargement() const {
    return std::max(1, static_cast<int>(std::floor(devicePixelRatioF())));
}

PictureSize TPaintBox::AreaSize() const {
    const qreal ratio = devicePixelRatioF();
    const int enlargement = Enlargement();
    return {static_cast<int>(std::floor(width() * ratio)) / enlargement,
            static_cast<int>(std::floor(height() * ratio)) / enlargement};
}

PicturePlacement TPaintBox::Placement() const {
    const int top = static_cast<int>(std::ceil(leastTop * devicePixelRatioF() / Enlargement()));
    return PlacePicture(AreaSize(), leastSize, top, false);
}

QSize TPaintBox::DiagramSize() const {
    const PictureSize picture = Placement().Picture;
    return QSize(picture.Width, picture.Height);
}

void TPaintBox::KeepLeastSize(std::optional<PictureSize> least, int top) {
    if (least == leastSize && top == leastTop) {
        return;
    }
    leastSize = least;
    leastTop = top;
    update();
}

QRectF TPaintBox::ShownRect() const {
    const PicturePlacement placement = Placement();
    const qreal scale = Enlargement() / devicePixelRatioF();
    return QRectF(placement.Left * scale, placement.Top * scale, placement.Shown.Width * scale,
                  placement.Shown.Height * scale);
}

QPoint TPaintBox::DiagramPoint(QPointF position) const {
    const qreal scale = devicePixelRatioF() / Enlargement();
    const PicturePlacement placement = Placement();
    if (!placement.Shrunk) {
        return QPoint(static_cast<int>(std::floor(position.x() * scale)),
                      static_cast<int>(std::floor(position.y() * scale)));
    }
    // Through the shrinking: the shown rectangle's pixels cover the picture's evenly.
    const qreal across = static_cast<qreal>(placement.Picture.Width) / placement.Shown.Width;
    const qreal down = static_cast<qreal>(placement.Picture.Height) / placement.Shown.Height;
    return QPoint(static_cast<int>(std::floor((position.x() * scale - placement.Left) * across)),
                  static_cast<int>(std::floor((position.y() * scale - placement.Top) * down)));
}

QPointF TPaintBox::LogicalPoint(QPoint diagramPoint) const {
    const qreal scale = Enlargement() / devicePixelRatioF();
    const PicturePlacement placement = Placement();
    if (!placement.Shrunk) {
        return QPointF((diagramPoint.x() + 0.5) * scale, (diagramPoint.y() + 0.5) * scale);
    }
    const qreal across = static_cast<qreal>(placement.Shown.Width) / placement.Picture.Width;
    const qreal down = static_cast<qreal>(placement.Shown.Height) / placement.Picture.Height;
    return QPointF((placement.Left + (diagramPoint.x() + 0.5) * across) * scale,
                   (placement.Top + (diagramPoint.y() + 0.5) * down) * scale);
}

void TPaintBox::Draw(int x, int y, const TBitmap& bitmap) {
    Q_ASSERT(painter);
    if (bitmap.Width() == 0 || bitmap.Height() == 0) {
        return;
    }
    const qreal ratio = devicePixelRatioF();
    if (const PicturePlacement placement = Placement(); placement.Shrunk) {
        DrawShrunk(bitmap, placement);
    } else if (DrawIntoBackingStore(x, y, bitmap)) {
        // done
    } else if (ratio == 1) {
        painter->drawImage(x, y, ImageView(bitmap));
    } else {
        // Painting in device pixels makes the copy a plain blit: Qt would otherwise resample
        // the image to the screen's scale on every paint.
        const int enlargement = Enlargement();
        painter->save();
        painter->setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
        if (enlargement == 1) {
            painter->drawImage(x, y, ImageView(bitmap));
        } else {
            EnlargeInto(enlarged, bitmap, enlargement);
            painter->drawImage(x * enlargement, y * enlargement, enlarged);
        }
        painter->restore();
    }
    drawn = true;
}

void TPaintBox::DrawShrunk(const TBitmap& bitmap, const PicturePlacement& placement) {
    // Qt's smooth scaling averages the pixels that each shown one covers, so that a line one
    // pixel wide stays in sight, lighter, where a plain resampling could drop it.
    const qreal ratio = devicePixelRatioF();
    const int enlargement = Enlargement();
    const QSize device(placement.Shown.Width * enlargement, placement.Shown.Height * enlargement);
    const QImage shrunk =
        ImageView(bitmap).scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter->fillRect(rect(), Qt::white);
    painter->save();
    painter->setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    painter->drawImage(placement.Left * enlargement, placement.Top * enlargement, shrunk);
    painter->restore();
}

std::optional<TPaintBox::StoreArea> TPaintBox::BackingStore() const {
    QPaintEngine* engine = painter->paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || engine->type() != QPaintEngine::Raster ||
        device->devType() != QInternal::Image) {
        return std::nullopt;
    }
    auto* store = static_cast<QImage*>(device);
    if ((store->format() != QImage::Format_RGB32 &&
         store->format() != QImage::Format_ARGB32_Premultiplied) ||
        !store->isDetached()) {
        return std::nullopt;
    }
    // Our pixels are opaque 0xFFRRGGBB, valid in both formats. Only a plain placement at a whole
    // device pixel, with a rectangular clip, is written directly.
    const QTransform toDevice = painter->deviceTransform();
    const QPointF origin = toDevice.map(QPointF(0, 0));
    const QPoint deviceOrigin = origin.toPoint();
    if (toDevice.type() > QTransform::TxScale || origin != QPointF(deviceOrigin)) {
        return std::nullopt;
    }
    const QRegion clip = engine->systemClip();
    if (clip.rectCount() > 1) {
        return std::nullopt;
    }
    const PictureSize area = AreaSize();
    QRect allowed = store->rect().intersected(
        QRect(deviceOrigin, QSize(area.Width, area.Height) * Enlargement()));
    if (!clip.isEmpty()) {
        allowed &= clip.boundingRect();
    }
    // The store is not shared (isDetached), so writing through its constant bits changes only
    // it, and saves the detaching check of bits().
    return StoreArea{const_cast<uchar*>(store->constBits()), store->bytesPerLine(), deviceOrigin,
                     allowed, store->size()};
}

bool TPaintBox::DrawIntoBackingStore(int x, int y, const TBitmap& bitmap) {
    const std::optional<StoreArea> store = BackingStore();
    if (!store) {
        return false;
    }
    const int enlargement = Enlargement();
    EnlargeOnto(store->Bits, store->BytesPerLine, store->Allowed,
                store->Origin + QPoint(x, y) * enlargement, bitmap, enlargement);
    return true;
}

void TPaintBox::Paint(const std::function<void(TBitmap& bitmap)>& paint) {
    Q_ASSERT(painter);
    const QSize size = DiagramSize();
    if (size.isEmpty()) {
        return;
    }
    // A shrunk picture is larger than the area: it is painted aside and shrunk into its place.
    if (Enlargement() == 1 && !Shrunk()) {
        // The whole diagram must be ours to write: a clip that leaves part of it out keeps
        // what another widget has painted there.
        const std::optional<StoreArea> store = BackingStore();
        if (store && store->Allowed == QRect(store->Origin, size)) {
            Pixel* first =
                reinterpret_cast<Pixel*>(store->Bits + store->Origin.y() * store->BytesPerLine) +
                store->Origin.x();
            TBitmap bitmap = TBitmap::Borrowed(first, size.width(), size.height(),
                                               store->BytesPerLine / qsizetype(sizeof(Pixel)));
            paint(bitmap);
            if (bitmap.Bits() == first && bitmap.Width() == size.width() &&
                bitmap.Height() == size.height()) {
                drawn = true;
            } else {
                Draw(0, 0, bitmap);
            }
            return;
        }
    }
    if (kept.Width() != size.width() || kept.Height() != size.height()) {
        kept = TBitmap();
        kept = TBitmap::Uninitialized(size.width(), size.height());
    }
    paint(kept);
    if (!Shrunk() && kept.Width() == size.width() && kept.Height() == size.height() &&
        EnlargeChangesIntoStore()) {
        drawn = true;
        return;
    }
    Draw(0, 0, kept);
}

bool TPaintBox::StoreHoldsShown(const StoreArea& store, QRect area, int enlargement) {
    const WrittenStore now{store.Bits, store.BytesPerLine, store.ImageSize, store.Origin,
                           enlargement};
    if (writtenBefore != now || shown.Width() != kept.Width() || shown.Height() != kept.Height()) {
        return false;
    }
    // A store that Qt made anew at the same place would not hold it; some of its rows show that.
    const auto width = static_cast<std::size_t>(area.width());
    constexpr int SampleEvery = 64;
    for (int y = 0; y < shown.Height(); y += SampleEvery) {
        EnlargeRow({shown.Row(y), static_cast<std::size_t>(shown.Width())}, enlargement,
                   enlargedRow.data());
        for (int repeat = 0; repeat < enlargement; ++repeat) {
            const Pixel* row = StoreRow(store, area.top() + y * enlargement + repeat) + area.left();
            if (std::memcmp(row, enlargedRow.data(), width * sizeof(Pixel)) != 0) {
                return false;
            }
        }
    }
    return true;
}

bool TPaintBox::EnlargeChangesIntoStore() {
    const std::optional<StoreArea> store = BackingStore();
    const int enlargement = Enlargement();
    const QRect area(store ? store->Origin : QPoint(), DiagramSize() * enlargement);
    if (!store || store->Allowed != area) {
        return false;
    }
    // A step of a bar changes a few pixels of some rows, where the band and the rays move, so
    // only what differs is written, in blocks of columns.
    const auto width = static_cast<std::size_t>(area.width());
    enlargedRow.resize(width);
    constexpr std::size_t Block = 64;
    if (StoreHoldsShown(*store, area, enlargement)) {
        // The last picture is there: the new one is compared with it, not with the store, whose
        // memory (shared with the X server) is slower to read.
        const auto columns = static_cast<std::size_t>(kept.Width());
        for (int y = 0; y < kept.Height(); ++y) {
            const Pixel* now = kept.Row(y);
            const Pixel* before = shown.Row(y);
            if (std::memcmp(now, before, columns * sizeof(Pixel)) == 0) {
                continue;
            }
            const int top = area.top() + y * enlargement;
            for (std::size_t x = 0; x < columns; x += Block) {
                const std::size_t count = std::min(Block, columns - x);
                if (std::memcmp(now + x, before + x, count * sizeof(Pixel)) == 0) {
                    continue;
                }
                const std::size_t left = area.left() + x * enlargement;
                Pixel* first = StoreRow(*store, top) + left;
                EnlargeRow({now + x, count}, enlargement, first);
                for (int repeat = 1; repeat < enlargement; ++repeat) {
                    std::memcpy(StoreRow(*store, top + repeat) + left, first,
                                count * enlargement * sizeof(Pixel));
                }
            }
        }
    } else {
        // Anything else may be there: each enlarged row is compared with the store's.
        const Pixel* wanted = enlargedRow.data();
        for (int y = 0; y < kept.Height(); ++y) {
            EnlargeRow({kept.Row(y), static_cast<std::size_t>(kept.Width())}, enlargement,
                       enlargedRow.data());
            for (int repeat = 0; repeat < enlargement; ++repeat) {
                Pixel* target =
                    StoreRow(*store, area.top() + y * enlargement + repeat) + area.left();
                if (std::memcmp(target, wanted, width * sizeof(Pixel)) == 0) {
                    continue;
                }
                for (std::size_t x = 0; x < width; x += Block) {
                    const std::size_t bytes = std::min(Block, width - x) * sizeof(Pixel);
                    if (std::memcmp(target + x, wanted + x, bytes) != 0) {
                        std::memcpy(target + x, wanted + x, bytes);
                    }
                }
            }
        }
    }
    std::swap(kept, shown);
    written = WrittenStore{store->Bits, store->BytesPerLine, store->ImageSize, store->Origin,
                           enlargement};
    return true;
}

void TPaintBox::paintEvent(QPaintEvent*) {
    QPainter active(this);
    // At a fractional scale the enlarged diagram leaves a sliver of device pixels uncovered at the
    // right and bottom edges. Only that is filled: the diagram covers the rest.
    if (const qreal ratio = devicePixelRatioF(); !IsWhole(ratio)) {
        const PictureSize area = AreaSize();
        const int enlargement = Enlargement();
        const int coveredWidth = area.Width * enlargement;
        const int coveredHeight = area.Height * enlargement;
        // Beyond the area's last device pixel the painter's clip ends the fill.
        const int deviceWidth = static_cast<int>(std::ceil(width() * ratio)) + 1;
        const int deviceHeight = static_cast<int>(std::ceil(height() * ratio)) + 1;
        active.save();
        active.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
        active.fillRect(QRect(coveredWidth, 0, deviceWidth - coveredWidth, deviceHeight),
                        Qt::white);
        active.fillRect(QRect(0, coveredHeight, coveredWidth, deviceHeight - coveredHeight),
                        Qt::white);
        active.restore();
    }
    painter = &active;
    drawn = false;
    writtenBefore = std::exchange(written, std::nullopt);
    // The painter lives only for this event, whatever OnPaint does.
    struct Release {
        QPainter*& Painter;
        ~Release() { Painter = nullptr; }
    } release{painter};
    if (OnPaint) {
        OnPaint(this);
    }
    // Without a diagram (a failed redraw) the area shows white, as the window behind it would.
    if (!drawn) {
        active.fillRect(rect(), Qt::white);
    }
}

} // namespace dimmerlin

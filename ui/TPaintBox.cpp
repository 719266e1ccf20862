#include "TPaintBox.h"

#include "BitmapImage.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace dimmerlin {

namespace {

bool IsWhole(qreal ratio) {
    return ratio == std::floor(ratio);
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

QSize TPaintBox::DiagramSize() const {
    const qreal ratio = devicePixelRatioF();
    const int enlargement = Enlargement();
    return QSize(static_cast<int>(std::floor(width() * ratio)) / enlargement,
                 static_cast<int>(std::floor(height() * ratio)) / enlargement);
}

QPoint TPaintBox::DiagramPoint(QPointF position) const {
    const qreal scale = devicePixelRatioF() / Enlargement();
    return QPoint(static_cast<int>(std::floor(position.x() * scale)),
                  static_cast<int>(std::floor(position.y() * scale)));
}

QPointF TPaintBox::LogicalPoint(QPoint diagramPoint) const {
    const qreal scale = Enlargement() / devicePixelRatioF();
    return QPointF((diagramPoint.x() + 0.5) * scale, (diagramPoint.y() + 0.5) * scale);
}

void TPaintBox::Draw(int x, int y, const TBitmap& bitmap) {
    Q_ASSERT(painter);
    if (bitmap.Width() == 0 || bitmap.Height() == 0) {
        return;
    }
    const qreal ratio = devicePixelRatioF();
    if (DrawIntoBackingStore(x, y, bitmap)) {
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
    QRect allowed = store->rect().intersected(QRect(deviceOrigin, DiagramSize() * Enlargement()));
    if (!clip.isEmpty()) {
        allowed &= clip.boundingRect();
    }
    // The store is not shared (isDetached), so writing through its constant bits changes only
    // it, and saves the detaching check of bits().
    return StoreArea{const_cast<uchar*>(store->constBits()), store->bytesPerLine(), deviceOrigin,
                     allowed};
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
    if (Enlargement() == 1) {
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
    Draw(0, 0, kept);
}

void TPaintBox::paintEvent(QPaintEvent*) {
    QPainter active(this);
    // At a fractional scale the enlarged diagram leaves a sliver of device pixels uncovered.
    if (!IsWhole(devicePixelRatioF())) {
        active.fillRect(rect(), Qt::white);
    }
    painter = &active;
    drawn = false;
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

#include "TPaintBox.h"

#include "BitmapImage.h"

#include <QPainter>

namespace dimmerlin {

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {}

void TPaintBox::Draw(int x, int y, const TBitmap& bitmap) {
    Q_ASSERT(painter);
    if (bitmap.Width() > 0 && bitmap.Height() > 0) {
        painter->drawImage(x, y, ImageView(bitmap));
    }
}

void TPaintBox::paintEvent(QPaintEvent*) {
    QPainter active(this);
    painter = &active;
    // The painter lives only for this event, whatever OnPaint does.
    struct Release {
        QPainter*& Painter;
        ~Release() { Painter = nullptr; }
    } release{painter};
    if (OnPaint) {
        OnPaint(this);
    }
}

} // namespace dimmerlin

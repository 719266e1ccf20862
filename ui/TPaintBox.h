#pragma once

#include "TBitmap.h"

#include <QWidget>

#include <functional>

class QPainter;

namespace dimmerlin {

// A drawing area with no background of its own. Whenever Qt asks it to paint, it calls OnPaint,
// during which Draw copies bitmaps onto it; Qt lets a widget paint only then.
class TPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TPaintBox(QWidget* parent);

    std::function<void(QObject* sender)> OnPaint;

    bool IsPainting() const { return painter != nullptr; }

    // Copies the whole bitmap with its top-left corner at (x, y), pixel for pixel and without
    // converting it. Only while painting.
    void Draw(int x, int y, const TBitmap& bitmap);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPainter* painter = nullptr;
};

} // namespace dimmerlin

#pragma once

#include <QColor>
#include <QProxyStyle>

namespace dimmerlin {

// The scroll bars' look. Geometry and behaviour are the Fusion style's (an arrow button at each
// end, a thumb sized by the page, the same hit areas for clicks and drags), so the painting
// always sits where the mouse acts; the painting itself is a handful of solid fills, with no
// gradients, pixmap caches or antialiasing, whatever the screen's scale.
//
// Guarantees, in WCAG contrast ratios: the thumb stands out from its track by at least 3.4:1 in
// every state, the arrows by at least 4.8:1, and the focus ring by 5.5:1. The ring runs round the
// whole bar two pixels inside its edge, with the track's colour on both sides of it, so the
// window or the picture around the bar never weakens it; a bar without the focus draws no ring.
class ScrollBarStyle : public QProxyStyle {
    Q_OBJECT
public:
    static constexpr QRgb Track = 0xFFF0F0F0;
    static constexpr QRgb Thumb = 0xFF808080;
    static constexpr QRgb ThumbHovered = 0xFF6A6A6A;
    static constexpr QRgb ThumbPressed = 0xFF505050;
    static constexpr QRgb Arrow = 0xFF505050;
    static constexpr QRgb ButtonHovered = 0xFFDCDCDC;
    static constexpr QRgb ButtonPressed = 0xFFC8C8C8;
    static constexpr QRgb FocusRing = 0xFF1A5FB4;
    static constexpr int RingInset = 2;
    static constexpr int RingWidth = 2;
    // Where arrows, pressed buttons and the thumb may paint, from the bar's edge.
    static constexpr int ContentInset = 5;
    // The length of an arrow button along the bar, as on the desktop that the layout was
    // designed for; it leaves room for the arrow inside the focus ring.
    static constexpr int ButtonLength = 20;

    ScrollBarStyle();

    // The one instance, owned by the application object.
    static ScrollBarStyle* Shared();

    // The bars' painting covers every pixel of them, so Qt need not clear the window under them
    // first; the Fusion style's polish says otherwise for every widget, which this undoes.
    void polish(QWidget* widget) override;
    using QProxyStyle::polish;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

} // namespace dimmerlin

/*
 * Fits a window's outer frame onto the screen's usable area, one axis at a time, then applies the
 * fitted size and position to the widget.
 */
#include "ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace dimmerlin {

namespace {

// One axis: the length shrinks to the room there is, then the start moves just enough.
std::pair<int, int> FitSpan(int start, int length, int roomStart, int roomLength) {
    // For example, start 700 and length 200 in the room 0 to 800 keep the length 200, and
    // clamp(700, 0, 600) gives 600. A length of 900 shrinks to 800, and the clamp's range
    // collapses to 0.
    const int fitted = std::min(length, roomLength);
    const int placed = std::clamp(start, roomStart, roomStart + roomLength - fitted);
    return {placed, fitted};
}

} // namespace

QRect FitOnScreen(QRect designedFrame, QRect available) {
    const auto [x, width] =
        FitSpan(designedFrame.x(), designedFrame.width(), available.x(), available.width());
    const auto [y, height] =
        FitSpan(designedFrame.y(), designedFrame.height(), available.y(), available.height());
    return QRect(x, y, width, height);
}

void PlaceOnScreen(QWidget& window, QPoint framePosition, QSize clientSize) {
    QScreen* screen = QGuiApplication::screenAt(framePosition);
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    if (!screen) {
        window.resize(clientSize);
        window.move(framePosition);
        return;
    }
    // The client size is grown by DesignedFrame to estimate the outer frame (825 by 668 becomes
    // 841 by 707), fitted, then shrunk back to a client size.
    const QRect frame = FitOnScreen(QRect(framePosition, clientSize.grownBy(DesignedFrame)),
                                    screen->availableGeometry());
    window.resize(frame.size().shrunkBy(DesignedFrame));
    window.move(frame.topLeft());
}

} // namespace dimmerlin

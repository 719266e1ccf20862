#include "DigitKeys.h"

#include <QKeyEvent>

namespace dimmerlin {

namespace {

// The native scan code of the top row's 1; 2 to 9 and then 0 follow it.
#if defined(Q_OS_WIN)
constexpr quint32 FirstDigitScanCode = 0x02; // the keyboard's own scan code set 1
#else
constexpr quint32 FirstDigitScanCode = 10; // XKB's key codes, under X11 and Wayland alike
#endif

} // namespace

int KeyByDigitPlace(const QKeyEvent& event) {
    const int key = event.key();
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) ||
        (event.modifiers() & (Qt::ShiftModifier | Qt::KeypadModifier))) {
        return key;
    }
    const quint32 code = event.nativeScanCode();
    if (code < FirstDigitScanCode || code >= FirstDigitScanCode + 10) {
        return key;
    }
    const int place = static_cast<int>(code - FirstDigitScanCode);
    return place == 9 ? Qt::Key_0 : Qt::Key_1 + place;
}

} // namespace dimmerlin

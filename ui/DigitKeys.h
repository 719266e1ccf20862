#pragma once

class QKeyEvent;

namespace dimmerlin {

// The key that a press stands for, with the digit keys of the keyboard's top row read by their
// place: where a layout gives the digits only with Shift (French and Belgian AZERTY give & é " '
// and so on without it), the keys without Shift are still Qt::Key_1 to Key_9 and Key_0, as the
// page reads them by their code. With Shift such a key gives what the layout puts there (a digit
// on AZERTY, ! on a US keyboard); every other key keeps its own code.
int KeyByDigitPlace(const QKeyEvent& event);

} // namespace dimmerlin

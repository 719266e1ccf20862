#pragma once

#include <QString>

namespace dimmerlin {

// The title a program gets when it sets none: its file's name without folder and without
// everything from the first full stop, the first letter kept and the later ones in lower case.
// "dimmerlin" gives "dimmerlin", "Dimmerlin.exe" gives "Dimmerlin", "SHADOW.DEMO.EXE" "Shadow".
QString ApplicationTitle(const QString& programPath);

// A failure's message as a message box shows it: a full stop is appended when the message is
// not empty and its last character comes after the full stop in character order.
QString FailureText(const QString& message);

} // namespace dimmerlin

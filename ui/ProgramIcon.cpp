/*
 * Gathers one resource PNG per size in IconSizes into a single multi-resolution icon.
 */
#include "ProgramIcon.h"

namespace dimmerlin {

QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : IconSizes) {
        icon.addFile(QStringLiteral(":/icons/dimmerlin-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

} // namespace dimmerlin

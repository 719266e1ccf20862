#pragma once

#include <QIcon>

namespace dimmerlin {

// The program's icon, a picture of the diagram made by the renderer when the program is built,
// at 16, 32, 48, 64, 128 and 256 pixels.
inline constexpr int IconSizes[] = {16, 32, 48, 64, 128, 256};

QIcon ProgramIcon();

} // namespace dimmerlin

#pragma once

#include <QIcon>

namespace dimmerlin {

// The sizes the build paints, given by the build so that the list is kept in one place.
inline constexpr int IconSizes[] = {DIMMERLIN_ICON_SIZES};

// The program's icon, a picture of the diagram made by the renderer when the program is built,
// at each of IconSizes.
QIcon ProgramIcon();

} // namespace dimmerlin

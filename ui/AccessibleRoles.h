#pragma once

namespace dimmerlin {

// Tells screen readers that the window is the program's window, named by its caption: Qt reports
// a scroll area as a generic client area ("filler" on Linux). The drawing area is a picture by
// ShadowExplainer's doing. Installing more than once has no further effect.
void InstallAccessibleRoles();

} // namespace dimmerlin

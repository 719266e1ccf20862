#pragma once

namespace dimmerlin {

// Tells screen readers what the window and its drawing area are. Qt reports a scroll area as a
// generic client area and a plain widget likewise; ours are the program's window, named by its
// caption, and a picture. Installing more than once has no further effect.
void InstallAccessibleRoles();

} // namespace dimmerlin

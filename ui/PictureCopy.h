#pragma once

#include "TBitmap.h"

#include <functional>

namespace dimmerlin {

class FailureReporter;

// Ctrl+C: puts the picture that `paint` draws on the clipboard, for pasting into slides. A
// failure, to paint or to make the clipboard's copy, goes to the window's failure box; an empty
// picture leaves the clipboard as it was.
void CopyPicture(const std::function<TBitmap()>& paint, FailureReporter& failures);

} // namespace dimmerlin

#include "LabelFont.h"

// The table is generated data: scripts/make-label-font writes it from the committed glyph source,
// LabelFont.glyphs, and the test LabelFontUpToDate checks that it still would.
#include "LabelFontTable.inc"

#pragma once

#include "ByteSink.h"
#include "DiagramPicture.h"
#include "RenderOptions.h"

namespace dimmerlin {

// Writes the picture the options ask for into the sink: an animation (animated PNG or GIF), or
// a still SVG or GIF picture. Each frame is written as it is painted. Throws an exception whose
// message is one line.
//
// While an animation of more than a few frames is written to a file and standard error is a
// terminal, a progress line there counts the frames.
void WritePictureFile(const RenderOptions& options, ByteSink& sink);

// The eclipse's picture that the options ask for, as PNG or SVG. Requires options.Eclipse.
void WriteEclipsePictureFile(const RenderOptions& options, ByteSink& sink);

// The view and labels the options ask for; the tool's labels are English.
PictureStyle PictureStyleOf(const RenderOptions& options);

} // namespace dimmerlin

#pragma once

#include "OutputFile.h"

#include <QString>

namespace dimmerlin {

// Why a file could not be written, in the user's language: our own reasons through the
// catalogue, the system's in the system's own words. The file's name is not part of it.
QString OutputFailureText(const OutputFileError& failure);

} // namespace dimmerlin

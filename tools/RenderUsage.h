#pragma once

#include <string>

namespace dimmerlin {

// The tool's --help: every option, its range and default, and the rules that hold for all.
std::string RenderUsage();

} // namespace dimmerlin

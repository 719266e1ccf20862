#pragma once

#include <string>

namespace dimmerlin {

// A message as one printable line: control bytes, which would break the line or drive the
// terminal, become '?'; every other byte (a name that is not UTF-8, say) stays as given.
inline std::string OneLine(std::string text) {
    for (char& byte : text) {
        if (static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F) {
            byte = '?';
        }
    }
    return text;
}

} // namespace dimmerlin

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace dimmerlin {

// How JavaScript reads one field of a block: a whole number, a flag (0 or 1), a column that may
// be none (INT32_MIN), or the name of one of the enumerations the module's layout lists.
enum class FieldKind { Number, Flag, Column, Enumeration };

// One field of a block of 32-bit whole numbers that JavaScript writes or reads in the module's
// memory by its name; the page's copy of the offsets is made from these at build time
// (web/make-module-layout.mjs), so JavaScript never counts positions.
struct BlockField {
    std::string_view Name; // as the page's JavaScript calls it
    std::size_t Offset;
    int Count = 1; // more than one for an array
    FieldKind Kind = FieldKind::Number;
    std::string_view Enumeration = {}; // for FieldKind::Enumeration
};

// Whether `fields`, in order, cover every byte of `Block` and nothing else: a field added to a
// block but not to its table, or the other way round, stops the build.
template <typename Block> constexpr bool CoversBlock(std::span<const BlockField> fields) {
    std::size_t end = 0;
    for (const BlockField& field : fields) {
        if (field.Offset != end || field.Count < 1) {
            return false;
        }
        end += static_cast<std::size_t>(field.Count) * sizeof(std::int32_t);
    }
    return end == sizeof(Block);
}

} // namespace dimmerlin

/*
 * Reads and writes fixed column ranges of a property value, counted from 1 and inclusive at both
 * ends. A binding pairs a clipped read of some columns with a blank-filled write of the same
 * columns.
 */
#include "stylemanager/ValueColumns.h"

using namespace platform;

std::string columnsOf(const PropertyValue& value, int from, int to) {
    // The columns become a zero-based substring; for example, columns 3 to 5 become substr(2, 3).
    return std::string(value.view().substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1)));
}

Long numberInColumns(const PropertyValue& value, int from, int to) {
    return static_cast<Long>(leadingNumber(clip(columnsOf(value, from, to))));
}

std::string filledTo(std::string_view text, std::size_t width) {
    // Trailing blanks go first, so text that is too long loses its own end rather than padding.
    std::string filled = clip(text).substr(0, width);
    filled.resize(width, ' ');
    return filled;
}

void setColumns(PropertyValue& value, int from, int to, std::string_view text) {
    const std::string part = filledTo(text, static_cast<std::size_t>(to - from + 1));
    // Exactly the range's width is copied into place; columns outside the range, and any
    // terminator, are left untouched.
    part.copy(value.data + from - 1, part.size());
}

Binding bindColumns(PropertyValue& value, int from, int to) {
    return {[&value, from, to] { return clip(columnsOf(value, from, to)); },
            [&value, from, to](std::string_view text) { setColumns(value, from, to, text); }};
}

// The columns of a property's VALUE (1-based, as its layouts count them): a
// part is written left-aligned and filled with blanks to its columns, and
// leaves the other columns as they were.
#pragma once

#include "platform/text/Text.h"
#include "platform/ui/WindowSpec.h"

#include <string>
#include <string_view>

using PropertyValue = platform::String<512>;

std::string columnsOf(const PropertyValue& value, int from, int to);
platform::Long numberInColumns(const PropertyValue& value, int from, int to);
void setColumns(PropertyValue& value, int from, int to, std::string_view text);
// `text` without its trailing blanks, filled with blanks (or cut) to `width`.
std::string filledTo(std::string_view text, std::size_t width);

// A control bound to the columns: it shows them without trailing blanks.
platform::Binding bindColumns(PropertyValue& value, int from, int to);

// The pages that edit a property's value, one tab per editor type in the
// order of the types (tab TYPE + 1), and the working fields they show
// beside the property's own group.
#pragma once

#include "platform/text/Text.h"
#include "platform/ui/WindowSpec.h"
#include "restyle/RestyleRows.h"

#include <vector>

struct PropertyValueFields {
    platform::Long COLOR = 0;  // red, green and blue in its three low bytes
    platform::String<31> TYPEFACE;
    platform::Long SIZE = 0;
    platform::Long STYLE = 0;
    platform::Long CHARSET = 0;
    PROPERTYSETTINGRecord WALLPAPER;  // a wallpaper mode row
    platform::Byte WALLPAPERMODE = 0;  // the radio chosen; 0 none
};

// The colour spins of each page, red, green and blue.
struct ColorSpins {
    const char* red;
    const char* green;
    const char* blue;
};
extern const ColorSpins kColorSpins[3];

// Whose pages: the wizard's have no "Fade" page (the last editor type) and
// no "Default icon:" on the "Custom menu look" page.
enum class ValuePages { Editor, Wizard };
inline constexpr platform::Byte kLastEditorType[] = {15, 14};  // by ValuePages

std::vector<platform::ControlSpec> propertyValueTabs(PROPERTYSETTINGRecord& group, PropertyValueFields& fields,
                                                     ValuePages which);
// The "Property" page with its switch, undo and ?PROPERTYSHEET, and the
// "Property with Clarion value" page.
std::vector<platform::ControlSpec> propertyEditingTabs(PROPERTYSETTINGRecord& group, PropertyValueFields& fields,
                                                       ValuePages which);

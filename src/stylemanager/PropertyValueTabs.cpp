/*
 * Builds the control specs of the value pages: one tab per editor type, with each control bound
 * either to a working field or to a column range of the group's VALUE. Editing a page therefore
 * changes the record in place. propertyEditingTabs puts that sheet in the Property tab, next to
 * the Clarion value tab. Only the editor variant gets the Fade tab and the menu's default icon.
 * The tab order is the editor-type order PropertyValuePages::show selects by, and the labels are
 * the ones its handlers match, so any change here has to be made there as well.
 */
#include "stylemanager/PropertyValueTabs.h"

#include "platform/ui/ControlLines.h"
#include "stylemanager/ValueColumns.h"

#include <algorithm>
#include <cstring>

using namespace platform;

// Spin labels of the three colour editors, in order: the colour tab, the mark tab, the font tab.
// PropertyValuePages matches accepted fields against them.
const ColorSpins kColorSpins[3] = {
    {"?COLORPROPERTYRED", "?COLORPROPERTYGREEN", "?COLORPROPERTYBLUE"},
    {"?MARKCOLORRED", "?MARKCOLORGREEN", "?MARKCOLORBLUE"},
    {"?FONTCOLORRED", "?FONTCOLORGREEN", "?FONTCOLORBLUE"},
};

namespace {

constexpr const char* kLookupIcon = "ZelLookup.ico";

// Its natural size, so that a click beside its text does not take it.
ControlSpec radio(std::string label, std::string text, std::string value, Rect at) {
    return {.type = CREATE::radio, .label = std::move(label), .text = std::move(text), .at = {at.x, at.y, 0, 0},
            .value = std::move(value)};
}

ControlSpec option(std::string label, std::string text, Binding use, Rect at, std::vector<ControlSpec> radios) {
    return {.type = CREATE::option, .label = std::move(label), .text = std::move(text), .at = at,
            .use = std::move(use), .children = std::move(radios)};
}

ControlSpec spin(std::string label, std::string picture, Binding use, Rect at) {
    return {.type = CREATE::spin, .label = std::move(label), .text = std::move(picture), .at = at, .use = std::move(use)};
}

// A check bound to a single column of VALUE, so its state is stored in that one character.
ControlSpec columnCheck(std::string label, std::string text, PropertyValue& value, int column, int x, int y) {
    return {.type = CREATE::check, .label = std::move(label), .text = std::move(text), .at = {x, y, 0, 0},
            .use = bindColumns(value, column, column)};
}

// An icon-only button, with no text and no standard action.
ControlSpec lookup(std::string label, Rect at) { return button(std::move(label), "", at, STD::None, kLookupIcon); }

// One of the three low bytes of the colour.
Binding bindColorByte(Long& color, int byte) {
    // Byte 0 is the lowest 8 bits, which colorControls binds to the red spin. With color 0x123456,
    // byte 1 reads 52 (0x34), and writing 171 to it gives 0x12AB56.
    const int shift = 8 * byte;
    return {[&color, shift] { return std::to_string((color >> shift) & 0xFF); },
            [&color, shift](std::string_view text) {
                // Only the low 8 bits of the typed number are kept, so 300 is stored as 44.
                const Long part = static_cast<Long>(leadingNumber(text)) & 0xFF;
                color = (color & ~(0xFF << shift)) | (part << shift);
            }};
}

// A colour entry, its two buttons, its panel and its spins, from (x, y).
std::vector<ControlSpec> colorControls(PropertyValue& value, Long& color, const ColorSpins& spins,
                                       const char* entryLabel, const char* select, const char* none,
                                       const char* noneText, const char* panel, int y) {
    // The entry and the spins edit the same colour in two ways. The entry writes columns 1 to 19
    // of VALUE, while the spins write the working colour, which PropertyValuePages then copies
    // into those columns.
    return {
        text(CREATE::prompt, std::string(entryLabel) + "PROMPT", "Decimal color value:", 4, y + 2),
        entry(entryLabel, "@s19", bindColumns(value, 1, 19), {80, y, 60, 12}),
        button(select, "&Select color", {4, y + 13, 64, 12}),
        button(none, noneText, {72, y + 13, 64, 12}),
        {.type = CREATE::box, .label = panel, .at = {146, y, 28, 38}},
        spin(spins.red, "@n3", bindColorByte(color, 0), {4, y + 26, 40, 12}),
        spin(spins.green, "@n3", bindColorByte(color, 1), {50, y + 26, 40, 12}),
        spin(spins.blue, "@n3", bindColorByte(color, 2), {96, y + 26, 40, 12}),
    };
}

// The position group's bytes: a value never stored (all blanks) reads as
// zeros, and is made zeros when a part of it is written.
bool neverStored(const PropertyValue& value) {
    // Only the first 16 characters count: the four position rows of four bytes each.
    return std::all_of(value.data, value.data + 16, [](char c) { return c == ' '; });
}

unsigned positionByte(const PropertyValue& value, int offset) {
    return neverStored(value) ? 0 : static_cast<unsigned char>(value.data[offset]);
}

unsigned char* writablePosition(PropertyValue& value) {
    // All 16 bytes are zeroed first. Untouched parts would otherwise keep their blanks, and once
    // the value no longer counts as never stored, those blanks would read as 32.
    if (neverStored(value)) std::memset(value.data, 0, 16);
    return reinterpret_cast<unsigned char*>(value.data);
}

Binding bindPositionByte(PropertyValue& value, int offset) {
    return {[&value, offset] { return std::to_string(positionByte(value, offset)); },
            [&value, offset](std::string_view text) {
                // Only the low byte of the number is stored, such as a check's 1.
                writablePosition(value)[offset] = static_cast<unsigned char>(static_cast<Long>(leadingNumber(text)));
            }};
}

Binding bindPositionShort(PropertyValue& value, int offset) {
    return {[&value, offset] {
                // The amount is little-endian: the low byte sits at offset and the high byte at
                // offset + 1. The bytes 0xFE and 0xFF read back as -2.
                return std::to_string(static_cast<Short>(positionByte(value, offset) | positionByte(value, offset + 1) << 8));
            },
            [&value, offset](std::string_view text) {
                // The constructor limits these spins to -32768 to 32767. For example, -2 becomes
                // 0xFFFE and is stored as 0xFE followed by 0xFF.
                const auto amount = static_cast<UShort>(static_cast<Short>(leadingNumber(text)));
                unsigned char* b = writablePosition(value) + offset;
                b[0] = static_cast<unsigned char>(amount & 0xFF);
                b[1] = static_cast<unsigned char>(amount >> 8);
            }};
}

// The index is the stored processing byte: 0 for absolute, 1 for shift, 2 for percentage. The
// droplist's choices use the same texts.
constexpr const char* kProcessing[] = {"Absolute position", "Shift", "Percentage"};

Binding bindProcessing(PropertyValue& value, int offset) {
    return {[&value, offset] {
                const unsigned mode = positionByte(value, offset);
                // A byte outside 0 to 2 shows an empty selection.
                return std::string(mode < 3 ? kProcessing[mode] : "");
            },
            [&value, offset](std::string_view text) {
                // Text that matches none of the three names writes nothing.
                for (unsigned char mode = 0; mode < 3; ++mode)
                    if (text == kProcessing[mode]) writablePosition(value)[offset] = mode;
            }};
}

std::vector<ControlSpec> positionRows(PropertyValue& value) {
    const struct {
        const char* name;
        const char* text;
    } rows[] = {{"XPOS", "Modify horizontal position"}, {"YPOS", "Modify vertical position"},
                {"WIDTH", "Modify width"}, {"HEIGHT", "Modify height"}};
    std::vector<ControlSpec> controls;
    for (int i = 0; i < 4; ++i) {
        const std::string name = rows[i].name;
        // Row i owns bytes 4i to 4i+3: a change flag, a two-byte amount and the processing mode.
        // For example, HEIGHT, row 3, keeps its flag at 12, its amount at 13 to 14 and its mode at
        // 15.
        const int y = 4 + 18 * i, at = 4 * i;
        controls.push_back({.type = CREATE::check, .label = "?CHANGE" + name, .text = rows[i].text, .at = {4, y, 0, 0},
                            .use = bindPositionByte(value, at)});
        controls.push_back(spin("?" + name, "@n-5", bindPositionShort(value, at + 1), {104, y, 30, 12}));
        controls.push_back({.type = CREATE::droplist, .label = "?" + name + "PROCESSING", .at = {136, y, 40, 12},
                            .use = bindProcessing(value, at + 3),
                            .choices = "Absolute position|Shift|Percentage"});
    }
    return controls;
}

std::vector<ControlSpec> joined(std::vector<ControlSpec> first, std::vector<ControlSpec> more) {
    for (ControlSpec& spec : more) first.push_back(std::move(spec));
    return first;
}

}  // namespace

// Column maps that are not obvious from the tabs: Mark keeps its colour in 1 to 19, the symbol in
// 20 to 22 and the configuration in 30. Resize uses column 1 for the strategy and 2 and 3 for its
// checks. Image on control holds the file in 1 to 510, the mode in 511 and the parent style in
// 512. The Font tab's typeface and size are bound to working fields, which PropertyValuePages
// packs into VALUE.
std::vector<ControlSpec> propertyValueTabs(PROPERTYSETTINGRecord& group, PropertyValueFields& f, ValuePages which) {
    PropertyValue& v = group.VALUE;
    // Custom menu columns: look in 1, font size 2 to 4, the four colours 5 to 45 (set through
    // buttons), hide flag 46, font 47 to 86, and the default icon 87 to 187.
    std::vector<ControlSpec> menuLook = {
        option("?CUSTOMMENULOOK", "Custom menu look", bindColumns(v, 1, 1), {4, 2, 176, 14},
               {radio("?CUSTOMMENULOOK:NONE", "No Custom menu look", "0", {6, 4, 56, 10}),
                radio("?CUSTOMMENULOOK:XP", "Windows XP menu look", "1", {64, 4, 56, 10}),
                radio("?CUSTOMMENULOOK:TREE", "Tree menu look", "2", {122, 4, 56, 10})}),
        text(CREATE::prompt, "?CUSTOMMENUFONTPROMPT", "Font:", 4, 20),
        entry("?CUSTOMMENUFONT", "@s39", bindColumns(v, 47, 86), {40, 18, 80, 12}),
        text(CREATE::prompt, "?CUSTOMMENUFONTSIZEPROMPT", "Fontsize:", 124, 20),
        spin("?CUSTOMMENUFONTSIZE", "@n3b", bindColumns(v, 2, 4), {150, 18, 30, 12}),
        columnCheck("?CUSTOMMENUHIDELASTSTARTED", " Hide last started menu items", v, 46, 4, 32),
        button("?CUSTOMMENUITEMCOLORBUTTON", "Item color", {4, 42, 86, 12}),
        button("?CUSTOMMENUITEMBACKGROUNDCOLORBUTTON", "Item background color", {94, 42, 86, 12}),
        button("?CUSTOMMENUSELECTEDITEMCOLORBUTTON", "Selected Item color", {4, 55, 86, 12}),
        button("?CUSTOMMENUSELECTEDITEMBACKGROUNDCOLORBUTTON", "Selected item background color", {94, 55, 86, 12}),
        button("?CUSTOMMENUDEFAULTCOLORBUTTON", "Default settings", {4, 68, 86, 12}),
    };
    if (which == ValuePages::Editor) {
        menuLook.push_back(text(CREATE::prompt, "?CUSTOMMENUDEFAULTICONPROMPT", "Default icon:", 4, 84));
        menuLook.push_back(entry("?CUSTOMMENUDEFAULTICON", "@s100", bindColumns(v, 87, 187), {50, 82, 130, 12}));
    }
    // The order is fixed, because each tab's zero-based position is the editor type that opens it,
    // from Text (0) to Custom menu look (14). The wallpaper mode radios are bound to the working
    // WALLPAPERMODE, not to VALUE, and are stored as two rows of their own.
    std::vector<ControlSpec> tabs = {
        tab("?TEXTTAB", "Text", {entry("?TEXTPROPERTYENTRY", "@s255", bind(v), {4, 4, 170, 12})}),
        tab("?TRUEFALSETAB", "True/False",
            {option("?TRUEFALSEPROPERTY", "", bindColumns(v, 1, 1), {4, 4, 100, 30},
                    {radio("?TRUEFALSEPROPERTY:YES", "&Yes", "1", {8, 8, 40, 10}),
                     radio("?TRUEFALSEPROPERTY:NO", "&No", "0", {8, 20, 40, 10})})}),
        tab("?BYTETAB", "Byte", {spin("?BYTEPROPERTYENTRY", "@n3", bind(v), {4, 4, 50, 12})}),
        tab("?SHORTTAB", "Short", {spin("?SHORTPROPERTYENTRY", "@n5", bind(v), {4, 4, 60, 12})}),
        tab("?LONGTAB", "Long", {spin("?LONGPROPERTYENTRY", "@n10", bind(v), {4, 4, 80, 12})}),
        tab("?COLORTAB", "Color", colorControls(v, f.COLOR, kColorSpins[0], "?COLORPROPERTYENTRY",
                                                  "?COLORPROPERTYBUTTON", "?NOCOLORPROPERTYBUTTON", "&No color",
                                                  "?COLORPROPERTYBOX", 4)),
        tab("?IMAGETAB", "Image",
            {entry("?IMAGEPROPERTYENTRY", "@s254", bind(v), {4, 4, 150, 12}),
             lookup("?WALLPAPERENTRYLOOKUPBUTTON", {158, 4, 16, 12}),
             option("?WALLPAPERENTRYMODE", "Wallpaper mode", bind(f.WALLPAPERMODE), {4, 20, 80, 48},
                    {radio("?WALLPAPERENTRYMODE:STRETCHED", "&Stretched", "1", {8, 30, 70, 10}),
                     radio("?WALLPAPERENTRYMODE:CENTERED", "&Centered", "2", {8, 42, 70, 10}),
                     radio("?WALLPAPERENTRYMODE:TILED", "&Tiled", "3", {8, 54, 70, 10})}),
             {.type = CREATE::image, .label = "?WALLPAPERIMAGE", .at = {90, 20, 84, 50}}}),
        tab("?ICONTAB", "Icon",
            {entry("?ICONPROPERTYENTRY", "@s255", bind(v), {4, 4, 150, 12}),
             lookup("?ICONENTRYLOOKUPBUTTON", {158, 4, 16, 12}),
             {.type = CREATE::image, .label = "?ICONIMAGE", .at = {4, 20, 32, 32}}}),
        tab("?MARKTAB", "Mark",
            joined(colorControls(v, f.COLOR, kColorSpins[1], "?MARKCOLORENTRY", "?MARKCOLORBUTTON",
                                 "?MARKNOCOLORBUTTON", "&No color", "?MARKCOLORBOX", 2),
                   {text(CREATE::prompt, "?MARKSYMBOLPROMPT", "ASCII code of mark symbol:", 4, 44),
                    spin("?MARKSYMBOL", "@n3", bindColumns(v, 20, 22), {100, 42, 30, 12}),
                    text(CREATE::string, "?MARKSYMBOLHINT", "0 for default", 134, 44),
                    option("?MARKCONFIGURATION", "", bindColumns(v, 30, 30), {4, 55, 176, 34},
                           {radio("?MARKCONFIGURATION:NONE", "Do not mark selected control", "0", {8, 56, 0, 0}),
                            radio("?MARKCONFIGURATION:LEFT", "Symbol left of the selected control", "1", {8, 64, 0, 0}),
                            radio("?MARKCONFIGURATION:BOX", "Box around the selected control", "2", {8, 72, 0, 0}),
                            radio("?MARKCONFIGURATION:RIGHT", "Symbol right of the selected control", "3",
                                  {8, 80, 0, 0})})})),
        tab("?CURSORTAB", "Cursor",
            {entry("?CURSORPROPERTYENTRY", "@s255", bind(v), {4, 4, 150, 12}),
             lookup("?CURSORENTRYLOOKUPBUTTON", {158, 4, 16, 12})}),
        tab("?FONTTAB", "Font",
            joined({text(CREATE::prompt, "?FONTTYPEFACEPROMPT", "Font:", 4, 4),
                    entry("?FONTTYPEFACE", "@s31", bind(f.TYPEFACE), {40, 2, 114, 12}),
                    lookup("?FONTENTRYLOOKUPBUTTON", {158, 2, 16, 12}),
                    text(CREATE::prompt, "?FONTSIZEPROMPT", "Fontsize:", 4, 18),
                    spin("?FONTSIZE", "@n2", bind(f.SIZE), {40, 16, 30, 12})},
                   colorControls(v, f.COLOR, kColorSpins[2], "?RGBCOLORFONTCOLOR", "?FONTCOLORBUTTON",
                                 "?NOFONTCOLORBUTTON", "&No Color", "?FONTCOLORBOX", 30))),
        tab("?POSITIONTAB", "Control position and size", positionRows(v)),
        tab("?RESIZETAB", "Resize strategy",
            {option("?RESIZESTRATEGY", "Resize strategy", bindColumns(v, 1, 1), {4, 4, 120, 56},
                    {radio("?RESIZESTRATEGY:ALL", "Scale completely", "0", {8, 14, 110, 10}),
                     radio("?RESIZESTRATEGY:WIDTH", "Only scale the width", "1", {8, 24, 110, 10}),
                     radio("?RESIZESTRATEGY:HEIGHT", "Only scale the height", "2", {8, 34, 110, 10}),
                     radio("?RESIZESTRATEGY:NONE", "Do not scale", "3", {8, 44, 110, 10})}),
             columnCheck("?RESIZEKEEPFONT", " Do not scale fontsize", v, 2, 4, 64),
             columnCheck("?RESIZEKEEPCOLUMNS", " Do not scale columnm of listboxes en comboboxes", v, 3, 4, 76)}),
        tab("?IMAGEONCONTROLTAB", "Image on control",
            {entry("?IMAGEONBUTTONPROPERT", "@s255", bindColumns(v, 1, 510), {4, 4, 150, 12}),
             lookup("?IMAGEENTRYLOOKUPBUTTON", {158, 4, 16, 12}),
             option("?IMAGEONCONTROLMODE", "Image mode", bindColumns(v, 511, 511), {4, 20, 80, 44},
                    {radio("?IMAGEONCONTROLMODE:STRETCHED", "&Stretched", "1", {8, 30, 70, 10}),
                     radio("?IMAGEONCONTROLMODE:CENTERED", "&Centered", "2", {8, 40, 70, 10}),
                     radio("?IMAGEONCONTROLMODE:TILED", "&Tiled", "3", {8, 50, 70, 10})}),
             option("?PARENTCONTROLSTYLE", "Parent control style", bindColumns(v, 512, 512), {88, 20, 86, 44},
                    {radio("?PARENTCONTROLSTYLE:UNCHANGED", "Do not change", "1", {92, 30, 80, 10}),
                     radio("?PARENTCONTROLSTYLE:TRANSPARENT", "Transparent", "2", {92, 40, 80, 10}),
                     radio("?PARENTCONTROLSTYLE:FLAT", "Flat", "3", {92, 50, 80, 10})}),
             {.type = CREATE::image, .label = "?IMAGEONCONTROL", .at = {4, 66, 40, 14}}}),
        tab("?CUSTOMMENUTAB", "Custom menu look", std::move(menuLook)),
    };
    // The wizard's sheet stops at Custom menu look, so Fade, at position 15, exists only in the
    // editor.
    if (which == ValuePages::Wizard) return tabs;
    // Fade columns: the use flag in 1, the speed in 2 to 4 and the effect in 5.
    tabs.push_back(
        tab("?FADETAB", "Fade",
            {option("?USEFADEWINDOW", "Use fade window", bindColumns(v, 1, 1), {4, 2, 176, 14},
                    {radio("?USEFADEWINDOW:YES", "&Yes", "1", {80, 4, 40, 10}),
                     radio("?USEFADEWINDOW:NO", "&No", "0", {124, 4, 40, 10})}),
             text(CREATE::prompt, "?FADESPEEDPROMPT", "Fade speed:", 4, 22),
             spin("?FADESPEED", "@n3b", bindColumns(v, 2, 4), {50, 20, 30, 12}),
             text(CREATE::string, "?FADESPEEDHINT", "the higher the value, the faster the fade will be", 4, 34),
             option("?USEFADEEFFECT", "Use fade effect", bindColumns(v, 5, 5), {4, 46, 176, 34},
                    {radio("?USEFADEEFFECT:TRANSPARENT", "&Transparent fading (not available for MDI)", "0",
                           {8, 56, 168, 10}),
                     radio("?USEFADEEFFECT:EXPANDING", "&Fade by expanding / shrinking window", "1",
                           {8, 66, 168, 10})})}));
    return tabs;
}

std::vector<ControlSpec> propertyEditingTabs(PROPERTYSETTINGRecord& group, PropertyValueFields& fields,
                                             ValuePages which) {
    // Both tabs bind their Change Property check to the same ENABLED, and the Clarion value entry
    // edits the same VALUE as the typed pages. CLARIONVALUE decides which of the two tabs
    // PropertyValuePages leaves usable.
    return {
        tab("?PROPERTYTAB", "Property", {
            check("?PROPERTYENABLED", " Change Property", group.ENABLED, 4, 4),
            button("?UNDOPROPERTYCHANGEBUTTON", "Undo last changes", {90, 2, 94, 12}),
            sheet("?PROPERTYSHEET", {4, 16, 180, 104}, propertyValueTabs(group, fields, which)),
        }),
        tab("?CLARIONPROPERTYTAB", "Property with Clarion value", {
            check("?CLARIONVALUEPROPERTYENABLED", " Change Property", group.ENABLED, 4, 4),
            check("?PROPERTYCLARIONVALUE", " Change Clarion value", group.CLARIONVALUE, 4, 18),
            entry("?CLARIONVALUEENTRY", "@s255", bind(group.VALUE), {4, 34, 180, 12}),
            button("?TESTCLARIONVALUEBUTTON", "&Test Clarion value", {4, 50, 180, 14}),
            text(CREATE::string, "?CLARIONVALUEHINT", "Use ?SELF for the current control", 4, 70),
        }),
    };
}

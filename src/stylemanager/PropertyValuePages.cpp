/*
 * Drives, on a live window, the value pages that propertyValueTabs builds. show fills the working
 * fields from column ranges of the group's VALUE, paints the colour panels and image previews,
 * reads the wallpaper mode from its own two rows and opens the page for the property's editor
 * type. takeAccepted and takeNewSelection pass each control event to the first handler that claims
 * it; the handler rewrites columns of VALUE and repaints. The group and fields are the same
 * storage the tab bindings edit.
 */
#include "stylemanager/PropertyValuePages.h"

#include "platform/eval/Evaluate.h"
#include "platform/message/Message.h"
#include "platform/system/Errors.h"
#include "platform/ui/ColorDialog.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FontDialog.h"
#include "restyle/ZelRestyleClass.h"
#include "stylemanager/ValueColumns.h"
#include "stylemanager/ZelStylemanagerClass.h"

#include <algorithm>

using namespace platform;
using restyle::propertyName;

namespace {

constexpr const char* kImageFilter = "Grafisch bestanden|*.jpg;*.gif;*.bmp;*.wmf;*.pcx;*.ico";
constexpr Long kLargestFontSize = 99;  // the size has two columns
// Values of the ?WALLPAPERENTRYMODE radios; 0 selects none of them.
constexpr Byte kStretched = 1, kCentered = 2, kTiled = 3;

struct ColorButtons {
    const char* select;
    const char* none;
};
// One button pair for each colour editor, in kColorSpins order: the colour tab, the mark tab, then
// the font tab. All three edit columns 1 to 19.
constexpr ColorButtons kColorButtons[] = {{"?COLORPROPERTYBUTTON", "?NOCOLORPROPERTYBUTTON"},
                                          {"?MARKCOLORBUTTON", "?MARKNOCOLORBUTTON"},
                                          {"?FONTCOLORBUTTON", "?NOFONTCOLORBUTTON"}};

struct MenuColor {
    const char* button;
    int from, to;
};
// The four custom menu colour buttons, each with the VALUE columns its colour occupies. Together
// they span columns 5 to 45, which the default button clears.
constexpr MenuColor kMenuColors[] = {{"?CUSTOMMENUITEMCOLORBUTTON", 5, 15},
                                     {"?CUSTOMMENUITEMBACKGROUNDCOLORBUTTON", 16, 25},
                                     {"?CUSTOMMENUSELECTEDITEMCOLORBUTTON", 26, 35},
                                     {"?CUSTOMMENUSELECTEDITEMBACKGROUNDCOLORBUTTON", 36, 45}};

}  // namespace

PropertyValuePages::PropertyValuePages(ZelStylemanagerClass& manager, ZelRestyleClass& styled, Window& window,
                                       PROPERTYSETTINGRecord& group, PropertyValueFields& fields, ValuePages which)
    : manager_(manager), styled_(styled), window_(window), group_(group), fields_(fields), which_(which) {
    // The "Byte" page edits a BYTE and the position amounts are SHORTs, whatever their pictures allow.
    window_.setProperty(equate("?BYTEPROPERTYENTRY"), PROP::RangeLow, 0);
    window_.setProperty(equate("?BYTEPROPERTYENTRY"), PROP::RangeHigh, 255);
    window_.setProperty(equate("?SHORTPROPERTYENTRY"), PROP::RangeLow, -32768);
    window_.setProperty(equate("?SHORTPROPERTYENTRY"), PROP::RangeHigh, 32767);
    for (const char* amount : {"?XPOS", "?YPOS", "?WIDTH", "?HEIGHT"}) {
        window_.setProperty(equate(amount), PROP::RangeLow, -32768);
        window_.setProperty(equate(amount), PROP::RangeHigh, 32767);
    }
    // The font size lives in columns 52 and 53, and storeFontText clamps to the same 99.
    window_.setProperty(equate("?FONTSIZE"), PROP::RangeLow, 0);
    window_.setProperty(equate("?FONTSIZE"), PROP::RangeHigh, kLargestFontSize);
}

std::string PropertyValuePages::translated(std::string_view text) { return manager_.TRANSLATOR.TranslateString(text); }

// Linear search of the manager's property catalogue. A property that is not listed gets type 0,
// which show turns into the first tab, Text, provided that type is paged.
Byte PropertyValuePages::editorType(Long property) const {
    const PropertyCatalogue& catalogue = manager_.CLARIONCONTROLPROPERTIESQUEUE;
    for (std::size_t row = 1; row <= catalogue.records(); ++row)
        if (catalogue.at(row).PROPERTYEQUATE == property) return catalogue.at(row).TYPE;
    return 0;
}

// Each store shows the pages again: what did not change is not redone.
void PropertyValuePages::change(std::string_view control, Long prop, const std::string& value) {
    const Long number = equate(control);
    if (window_.property(number, prop) != value) window_.setProperty(number, prop, value);
}

// --- what the pages show ---------------------------------------------------------------------------

void PropertyValuePages::show(Long property, Long setId) {
    // Order matters here: the working fields must be read before the panels paint fields_.COLOR.
    // The wallpaper mode is looked up only for the wallpaper property; any other property passes
    // set 0, which just clears the mode.
    readWorkingFields();
    showColorAndPictures();
    showWallpaperMode(property == PROP::WallPaper ? setId : 0);
    enableEditing();
    const Byte type = editorType(property);
    // The editor type is the tab's zero-based position in propertyValueTabs, while Selected counts
    // from one, so type 5 opens the sixth tab, Color. A type past this variant's kLastEditorType
    // hides the sheet rather than opening an unrelated page.
    const bool paged = type <= kLastEditorType[static_cast<int>(which_)];
    change("?PROPERTYSHEET", PROP::Hide, paged ? "0" : "1");
    if (paged) change("?PROPERTYSHEET", PROP::Selected, std::to_string(type + 1));
    window_.display();
}

void PropertyValuePages::readWorkingFields() {
    // Column layout of VALUE as the font page stores it: colour in 1 to 19, typeface 20 to 51,
    // size 52 to 53, style 54 to 65 and character set 66 to 77. The colour and mark pages share
    // the colour part.
    fields_.COLOR = numberInColumns(group_.VALUE, 1, 19);
    fields_.TYPEFACE = columnsOf(group_.VALUE, 20, 51);
    fields_.SIZE = numberInColumns(group_.VALUE, 52, 53);
    fields_.STYLE = numberInColumns(group_.VALUE, 54, 65);
    fields_.CHARSET = numberInColumns(group_.VALUE, 66, 77);
}

void PropertyValuePages::showColorAndPictures() {
    for (const char* box : {"?COLORPROPERTYBOX", "?MARKCOLORBOX", "?FONTCOLORBOX"})
        change(box, PROP::Fill, std::to_string(fields_.COLOR));
    // Every preview is fed, whichever page shows. The image-on-control preview takes only columns
    // 1 to 510, because 511 and 512 hold that page's mode and parent style.
    const std::string file = clip(group_.VALUE.view());
    change("?WALLPAPERIMAGE", PROP::Text, file);
    change("?ICONIMAGE", PROP::Text, file);
    change("?IMAGEONCONTROL", PROP::Text, clip(columnsOf(group_.VALUE, 1, 510)));
}

// The mode is two rows of its own: none shows when either is missing or off.
void PropertyValuePages::showWallpaperMode(Long setId) {
    fields_.WALLPAPERMODE = 0;
    if (setId == 0) return;
    // Loads one mode row of the set into fields_.WALLPAPER. The record is reset first so that a
    // failed load leaves nothing from the previous row behind. The lambda returns false when the
    // row is missing or not enabled.
    const auto modeRow = [&](Long property, Long& mode) {
        fields_.WALLPAPER = {};
        if (!manager_.LoadGroup(recordRef(fields_.WALLPAPER), setId, propertyName(property)) ||
            fields_.WALLPAPER.ENABLED != 1)
            return false;
        mode = static_cast<Long>(leadingNumber(clip(fields_.WALLPAPER.VALUE.view())));
        return true;
    };
    Long tiled = 0, centered = 0;
    if (!modeRow(PROP::Tiled, tiled) || !modeRow(PROP::Centered, centered)) return;
    // Tiled 0 with centered 0 gives stretched (1). Tiled 1 gives tiled (3) even when centered is
    // also 1. Centered 1 alone gives centered (2). Any other numbers leave 0, so no radio is set.
    fields_.WALLPAPERMODE = tiled == 0 && centered == 0 ? kStretched : tiled == 1 ? kTiled : centered == 1 ? kCentered : 0;
}

// Off, nothing can be edited but the switch itself; an expression hides the plain page.
void PropertyValuePages::enableEditing() {
    const char* off = group_.ENABLED == 1 ? "0" : "1";
    for (const char* control : {"?PROPERTYSHEET", "?PROPERTYCLARIONVALUE", "?CLARIONVALUEENTRY",
                                "?TESTCLARIONVALUEBUTTON"})
        change(control, PROP::Disable, off);
    // While CLARIONVALUE is set, the plain Property tab is disabled, leaving the value editable
    // only as an expression.
    change("?PROPERTYTAB", PROP::Disable, group_.CLARIONVALUE == 0 ? "0" : "1");
}

// --- what their controls do -------------------------------------------------------------------------

bool PropertyValuePages::takeAccepted(Long field, Long setId) {
    // All three controls switch ENABLED or CLARIONVALUE, so only the enabled states need
    // refreshing.
    if (field == equate("?PROPERTYENABLED") || field == equate("?CLARIONVALUEPROPERTYENABLED") ||
        field == equate("?PROPERTYCLARIONVALUE")) {
        enableEditing();
    } else if (field == equate("?WALLPAPERENTRYMODE")) {
        storeWallpaperMode(setId);
    } else if (field == equate("?TESTCLARIONVALUEBUTTON")) {
        testClarionValue();
    } else if (!takeColorControl(field) && !takeFontControl(field) && !takeMenuControl(field) && !takeLookup(field)) {
        return false;
    }
    window_.display();
    return true;
}

void PropertyValuePages::storeWallpaperMode(Long setId) {
    if (setId == 0) return;
    const Byte mode = fields_.WALLPAPERMODE;
    // Both rows are always written, and written enabled. Stretched and mode 0 both store 0 and 0,
    // which showWallpaperMode reads back as stretched.
    const std::pair<Long, bool> rows[] = {{PROP::Tiled, mode == kTiled}, {PROP::Centered, mode == kCentered}};
    for (const auto& [property, on] : rows) {
        fields_.WALLPAPER = {};
        fields_.WALLPAPER.ENABLED = 1;
        fields_.WALLPAPER.VALUE = on ? "1" : "0";
        manager_.SaveGroup(recordRef(fields_.WALLPAPER), setId, propertyName(property));
    }
}

bool PropertyValuePages::takeColorControl(Long field) {
    for (const ColorButtons& buttons : kColorButtons) {
        if (field == equate(buttons.select)) {
            chooseColor(1, 19, "Choose a mark color");
        } else if (field == equate(buttons.none)) {
            // Writing -1 in the colour columns is what the pages' No color buttons store.
            setColumns(group_.VALUE, 1, 19, "-1");
        } else {
            continue;
        }
        // The working fields are re-read after the change, so fields_.COLOR, and with it the
        // spins, follow the new colour.
        readWorkingFields();
        showColorAndPictures();
        return true;
    }
    return takeColorSpin(field);
}

bool PropertyValuePages::takeColorSpin(Long field) {
    for (const ColorSpins& spins : kColorSpins) {
        if (field != equate(spins.red) && field != equate(spins.green) && field != equate(spins.blue)) continue;
        // The spins are bound to bytes of fields_.COLOR, so the colour is copied back into columns
        // 1 to 19 here. For example, setting byte 1 to 171 on 0x123456 stores the decimal of
        // 0x12AB56.
        setColumns(group_.VALUE, 1, 19, std::to_string(fields_.COLOR));
        showColorAndPictures();
        return true;
    }
    return false;
}

bool PropertyValuePages::takeNewSelection(Long field) {
    if (!takeColorSpin(field)) return false;
    window_.display();
    return true;
}

void PropertyValuePages::chooseColor(int from, int to, std::string_view title) {
    // The dialog opens on the number already stored in the columns, and cancelling it leaves VALUE
    // untouched.
    Long color = numberInColumns(group_.VALUE, from, to);
    if (COLORDIALOG(translated(title), color)) setColumns(group_.VALUE, from, to, std::to_string(color));
}

bool PropertyValuePages::takeFontControl(Long field) {
    if (field == equate("?FONTENTRYLOOKUPBUTTON")) {
        std::string typeface = clip(fields_.TYPEFACE.view());
        // A cancelled dialog still counts as handled: nothing is stored, though takeAccepted still
        // repaints the window.
        if (!FONTDIALOG(translated("Select a font"), typeface, fields_.SIZE, fields_.COLOR, fields_.STYLE,
                        fields_.CHARSET))
            return true;
        fields_.TYPEFACE = typeface;
        // The colour must reach VALUE before storeFontText, because that call keeps columns 1 to
        // 19 from VALUE and rebuilds the rest from the working fields.
        setColumns(group_.VALUE, 1, 19, std::to_string(fields_.COLOR));
    } else if (field == equate("?RGBCOLORFONTCOLOR")) {
        // This entry edits columns 1 to 19 directly, so the working colour is refreshed from them
        // before the value is rebuilt.
        fields_.COLOR = numberInColumns(group_.VALUE, 1, 19);
    } else if (field != equate("?FONTTYPEFACE") && field != equate("?FONTSIZE")) {
        return false;
    }
    storeFontText();
    showColorAndPictures();
    return true;
}

// The font's parts filled to their columns, the rest of the value blank.
void PropertyValuePages::storeFontText() {
    // A size above 99 is cut to 99 first. After that, a typeface such as Arial starts at column 20
    // and a size of 10 at column 52, following the 19 colour columns.
    fields_.SIZE = std::min(fields_.SIZE, kLargestFontSize);
    group_.VALUE = filledTo(columnsOf(group_.VALUE, 1, 19), 19) + filledTo(fields_.TYPEFACE.view(), 32) +
                   filledTo(std::to_string(fields_.SIZE), 2) + filledTo(std::to_string(fields_.STYLE), 12) +
                   filledTo(std::to_string(fields_.CHARSET), 12);
}

bool PropertyValuePages::takeMenuControl(Long field) {
    for (const MenuColor& color : kMenuColors) {
        if (field != equate(color.button)) continue;
        chooseColor(color.from, color.to, "Choose a color");
        return true;
    }
    if (field != equate("?CUSTOMMENUDEFAULTCOLORBUTTON")) return false;
    // Default settings empties all four colour spans at once.
    setColumns(group_.VALUE, 5, 45, "");
    return true;
}

bool PropertyValuePages::takeLookup(Long field) {
    // The four lookup buttons share one dialog, which replaces VALUE with the chosen path. A
    // cancelled dialog is still handled.
    if (field != equate("?WALLPAPERENTRYLOOKUPBUTTON") && field != equate("?ICONENTRYLOOKUPBUTTON") &&
        field != equate("?CURSORENTRYLOOKUPBUTTON") && field != equate("?IMAGEENTRYLOOKUPBUTTON"))
        return false;
    std::string file = clip(group_.VALUE.view());
    if (FILEDIALOG(translated("Select an image"), file, translated(kImageFilter), FILE_KeepDir | FILE_LongName)) {
        group_.VALUE = file;
        showColorAndPictures();
    }
    return true;
}

// The expression, what it resolves to in the styled window ("?SELF" the
// window itself), what that evaluates to, and whether it failed.
void PropertyValuePages::testClarionValue() {
    const std::string expression = clip(group_.VALUE.view());
    // Without a styled window, the expression is evaluated exactly as typed, unresolved.
    const Window* styledWindow = styled_.PROCEDUREWINDOW;
    const std::string resolved =
        styledWindow ? styled_.ResolveExpression(*styledWindow, styled_.CONTROLPROPERTIESQUEUE,
                                                 manager_.CLARIONCONTROLPROPERTIESQUEUE, expression, 0)
                     : expression;
    const std::string outcome = EVALUATE(resolved);
    // ERRORCODE reflects the EVALUATE just made, and it is read before translated runs.
    const std::string error = ERRORCODE() != 0 ? translated("|Error:") + ERROR() : translated("No error occured");
    MESSAGE(translated("Clarion value:") + expression + "-" + resolved + translated("|Uitkomst is: ") + outcome + error);
}

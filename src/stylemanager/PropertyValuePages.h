// The pages that edit one property's value (the restyle editor's
// ?PROPERTYSHEET and its "Property with Clarion value" page): what they show
// of the group loaded, what their controls do when accepted, and which of
// them may be used.
//
// The group is the editor's own; the pages never store it, but they store
// the wallpaper mode rows themselves, and only under the set given.
#pragma once

#include "platform/ui/Window.h"
#include "stylemanager/PropertyValueTabs.h"

#include <string>
#include <string_view>

class ZelRestyleClass;
class ZelStylemanagerClass;

class PropertyValuePages {
public:
    PropertyValuePages(ZelStylemanagerClass& manager, ZelRestyleClass& styled, platform::Window& window,
                       PROPERTYSETTINGRecord& group, PropertyValueFields& fields, ValuePages which);

    // The working fields, panels, previews and wallpaper mode from the group,
    // the controls enabled as its switches say, and the property's page; a
    // property whose page the sheet lacks shows no sheet.
    void show(platform::Long property, platform::Long setId);
    // True when the field is one of the pages' controls.
    bool takeAccepted(platform::Long field, platform::Long setId);
    // The colour spins follow each arrow click; the value reaches the file
    // at the next accepted event. True when the field is one of them.
    bool takeNewSelection(platform::Long field);
    void enableEditing();

private:
    platform::Byte editorType(platform::Long property) const;
    void readWorkingFields();
    void showColorAndPictures();
    void showWallpaperMode(platform::Long setId);
    void storeWallpaperMode(platform::Long setId);
    bool takeColorControl(platform::Long field);
    bool takeColorSpin(platform::Long field);
    bool takeFontControl(platform::Long field);
    bool takeMenuControl(platform::Long field);
    bool takeLookup(platform::Long field);
    void chooseColor(int from, int to, std::string_view title);
    void storeFontText();
    void testClarionValue();
    void change(std::string_view control, platform::Long prop, const std::string& value);
    std::string translated(std::string_view text);
    platform::Long equate(std::string_view label) const { return window_.equate(label); }

    ZelStylemanagerClass& manager_;
    ZelRestyleClass& styled_;
    platform::Window& window_;
    PROPERTYSETTINGRecord& group_;
    PropertyValueFields& fields_;
    ValuePages which_;
};

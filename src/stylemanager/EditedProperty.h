// The one property a restyle window edits: loaded for a condition set,
// stored under that set after every accepted event, with its undo copy and
// the pages that show its value. The restyle editor and the wizard's
// properties step each say which property, set and control they load.
//
// The group is the window's own, never the style manager's
// CONTROLPROPERTYGROUP, which every restyle object's GetProperty fills
// meanwhile. It is stored only under the set and property it was loaded
// for: nothing is stored under a set not yet named (0), nor for no property.
#pragma once

#include "stylemanager/PropertyValuePages.h"

#include <optional>

class EditedProperty {
public:
    EditedProperty(ZelStylemanagerClass& manager, ZelRestyleClass& styled, platform::Window& window,
                   PROPERTYSETTINGRecord& group, PropertyValueFields& fields, ValuePages which);

    // The property's rows of the set into the group (0, 0: nothing chosen);
    // a platform property of `control` starts from its present value.
    void load(platform::Long property, platform::Long setId, platform::Long control);
    // The group under its set and property, when it changed; the pages shown again.
    void store();
    // "Undo last changes" and the pages' own controls; true when the field was one of them.
    bool takeAccepted(platform::Long field);
    PropertyValuePages& pages() { return pages_; }

private:
    bool storedAsItIs() const;

    ZelStylemanagerClass& manager_;
    ZelRestyleClass& styled_;
    PROPERTYSETTINGRecord& group_;
    PropertyValuePages pages_;
    platform::Window& window_;
    PROPERTYSETTINGRecord undo_;
    // What the group was loaded for; 0 for nothing loaded.
    platform::Long setId_ = 0;
    platform::Long property_ = 0;
    // The group as the file holds it, when it holds it: a store of it writes nothing.
    std::optional<PROPERTYSETTINGRecord> stored_;
};

/*
 * Loads one property of a condition set into the window's group record, keeps an undo copy and a
 * copy of what the file held, and writes the group back only when it differs from that copy. load
 * has to come first, because store and takeAccepted act on the set and property it recorded.
 */
#include "stylemanager/EditedProperty.h"

#include "restyle/ZelRestyleClass.h"
#include "stylemanager/ZelStylemanagerClass.h"

using namespace platform;
using restyle::propertyName;

EditedProperty::EditedProperty(ZelStylemanagerClass& manager, ZelRestyleClass& styled, Window& window,
                               PROPERTYSETTINGRecord& group, PropertyValueFields& fields, ValuePages which)
    : manager_(manager),
      styled_(styled),
      group_(group),
      pages_(manager, styled, window, group, fields, which),
      window_(window) {}

void EditedProperty::load(Long property, Long setId, Long control) {
    group_ = {};
    setId_ = 0;
    property_ = property;
    stored_.reset();
    const Window* styledWindow = styled_.PROCEDUREWINDOW;
    // The platform's present value seeds the group only for a positive property of a nonzero
    // control; the set's stored rows, when found, overwrite it.
    if (control != 0 && property > 0 && styledWindow) group_.VALUE = styledWindow->property(control, property);
    if (property != 0 && setId != 0) {
        setId_ = setId;
        // stored_ is set only when LoadGroup finds rows, so a property the set never held is
        // written on the next store.
        if (manager_.LoadGroup(recordRef(group_), setId_, propertyName(property))) stored_ = group_;
    }
    // Undo returns to the state just after loading, whether it came from the file or from the
    // seeded value.
    undo_ = group_;
    pages_.show(property_, setId_);
}

void EditedProperty::store() {
    if (setId_ != 0 && property_ != 0 && !storedAsItIs()) {
        manager_.SaveGroup(recordRef(group_), setId_, propertyName(property_));
        stored_ = group_;
    }
    pages_.show(property_, setId_);
}

bool EditedProperty::takeAccepted(Long field) {
    if (field == window_.equate("?UNDOPROPERTYCHANGEBUTTON")) {
        group_ = undo_;
        return true;
    }
    return pages_.takeAccepted(field, setId_);
}

bool EditedProperty::storedAsItIs() const {
    // Only these three fields are compared, so a change to any other field of the group does not
    // trigger a save.
    return stored_ && stored_->ENABLED == group_.ENABLED && stored_->VALUE == group_.VALUE.view() &&
           stored_->CLARIONVALUE == group_.CLARIONVALUE;
}

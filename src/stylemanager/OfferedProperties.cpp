/*
 * Reads the property file's rows for one control type by positioning on the primary key and
 * walking forward while the type field still matches.
 */
#include "stylemanager/OfferedProperties.h"

#include "platform/files/KeyedFile.h"
#include "stylemanager/ZelStylemanagerClass.h"

using namespace platform;

bool offersProperties(ZelStylemanagerClass& manager, Long controlType) {
    if (!manager.PROPERTYFILE || !manager.PROPERTYFILEPRIMARYKEY) return false;
    manager.PROPERTYFILECONTROLTYPEEQUATEFIELD.setNumber(controlType);
    // With the property text empty, set() positions at the type's first row; next() reads it, and
    // the type check is false when the file has no rows for the type.
    manager.PROPERTYFILEPROPERTYFIELD.setText("");
    manager.PROPERTYFILE->set(*manager.PROPERTYFILEPRIMARYKEY, *manager.PROPERTYFILEPRIMARYKEY);
    return manager.PROPERTYFILE->next() && manager.PROPERTYFILECONTROLTYPEEQUATEFIELD.number() == controlType;
}

void fillOfferedProperties(ZelStylemanagerClass& manager, Long controlType, std::optional<Long> markedSet,
                           Queue<EDITORPROPERTIESRecord>& rows) {
    rows.free();
    if (!offersProperties(manager, controlType)) return;
    // offersProperties has already read the first row, so the loop handles it before calling
    // next(). A hidden row's continue still evaluates the while condition and reads on.
    do {
        if (manager.PROPERTYFILEHIDEFROMENDUSER.number() != 0) continue;
        EDITORPROPERTIESRecord& row = rows.rec;
        row.CONTROLTYPEEQUATE = controlType;
        row.PROPERTYEQUATE = static_cast<Long>(manager.PROPERTYFILEPROPERTYEQUATEFIELD.number());
        row.PROPERTY = manager.PROPERTYFILEPROPERTYFIELD.text();
        row.PROPERTYDESCRIPTION = manager.PROPERTYFILEPROPERTYDESCRIPTIONFIELD.text();
        const bool marked =
            markedSet && manager.IsPropertyEnabled(*markedSet, restyle::propertyName(row.PROPERTYEQUATE)) != 0;
        row.PROPERTYENABLED = marked ? "=>" : "";
        rows.add({{"PROPERTY"}});
    } while (manager.PROPERTYFILE->next() && manager.PROPERTYFILECONTROLTYPEEQUATEFIELD.number() == controlType);
}

// A row of the properties a control type offers an editor: the restyle
// editor's property list and the "Property:" box of the condition page.
#pragma once

#include "platform/data/Queue.h"
#include "platform/data/Record.h"

#define EDITORPROPERTIES_FIELDS(X)                \
    X(platform::String<2>, PROPERTYENABLED)       \
    X(platform::Long, CONTROLTYPEEQUATE)          \
    X(platform::Long, PROPERTYEQUATE)             \
    X(platform::String<64>, PROPERTY)             \
    X(platform::String<255>, PROPERTYDESCRIPTION)
struct EDITORPROPERTIESRecord {
    TABLOOM_RECORD(EDITORPROPERTIESRecord, "", EDITORPROPERTIES_FIELDS)
};

// The properties the property file offers a control type, as the restyle
// windows list them: hidden rows left out, ordered by name.
#pragma once

#include "platform/data/Queue.h"
#include "stylemanager/EditorProperties.h"

#include <optional>

class ZelStylemanagerClass;

// Whether the file offers anything for the type; the file stands on the type's first row.
bool offersProperties(ZelStylemanagerClass& manager, platform::Long controlType);
// The rows of the type; with a set, "=>" marks the properties the set switches on.
void fillOfferedProperties(ZelStylemanagerClass& manager, platform::Long controlType,
                           std::optional<platform::Long> markedSet, platform::Queue<EDITORPROPERTIESRecord>& rows);

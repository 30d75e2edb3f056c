// The condition page (?CONDITIONSHEET, its tabs hidden): the list of a
// condition set's conditions with its buttons, and the page that edits one.
// The restyle editor and the wizard's conditions step both show it, with
// "&Test condition" below it.
#pragma once

#include "platform/data/Queue.h"
#include "platform/text/Text.h"
#include "platform/ui/WindowSpec.h"
#include "restyle/ControlList.h"
#include "restyle/ZelRestyleBaseClass.h"
#include "stylemanager/EditorProperties.h"

#include <vector>

// The entry fields of the page.
struct ConditionEntries {
    platform::String<64> CONTROL;
    platform::String<64> PROPERTY;
    platform::String<10> OPERATOR;
    platform::String<255> VALUE;
};

// ?CONDITIONSHEET and ?TESTCONDITIONBUTTON, placed in the page they go on.
std::vector<platform::ControlSpec> CONDITIONSHEET(ConditionEntries& entries,
                                                  platform::Queue<CONDITIONQUEUERecord>& conditions,
                                                  ControlList& controls,
                                                  platform::Queue<EDITORPROPERTIESRecord>& properties);

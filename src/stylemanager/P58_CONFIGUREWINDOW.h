// The wizard's third step: the condition sets of the scope with the
// conditions of the chosen one.
#pragma once

#include "restyle/ControlList.h"
#include "stylemanager/WizardStepParts.h"

platform::WindowSpec P58_CONFIGUREWINDOW(RestyleWizardLocals& locals, platform::Byte& configureControlMode,
                                         platform::Queue<CONDITIONSETQUEUERecord>& conditionSets,
                                         platform::Queue<CONDITIONQUEUERecord>& conditions, ControlList& controls);

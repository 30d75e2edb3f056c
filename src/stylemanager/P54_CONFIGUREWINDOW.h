// The wizard's first step: what to change, the control's type everywhere,
// its type in this procedure, or the control itself.
#pragma once

#include "stylemanager/WizardStepParts.h"

platform::WindowSpec P54_CONFIGUREWINDOW(RestyleWizardLocals& locals);

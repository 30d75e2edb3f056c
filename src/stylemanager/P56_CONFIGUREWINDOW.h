// The wizard's second step: which kind of condition set, the unconditional
// one, a new one or an existing one.
#pragma once

#include "stylemanager/WizardStepParts.h"

platform::WindowSpec P56_CONFIGUREWINDOW(RestyleWizardLocals& locals, platform::Byte& configureControlMode);

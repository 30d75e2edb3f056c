// The wizard's fourth step: the control type's properties, each with the
// pages that edit its value in the chosen condition set.
#pragma once

#include "stylemanager/WizardStepParts.h"

platform::WindowSpec P67_CONFIGUREWINDOW(RestyleWizardLocals& locals, platform::Byte& configureControlMode);

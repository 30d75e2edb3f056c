// The restyle wizard: its steps one after the other, as each leaves
// RESTYLEWIZARDSTEP, until one leaves 0. A step closed by its close box
// leaves the step as it was, so the same step opens again.
#include "stylemanager/ZelStylemanagerClass.h"

using namespace platform;

void ZelStylemanagerClass::RestyleWizard(ZelRestyleClass& caller, Long control) {
    RESTYLEWIZARDSTEP = 1;
    while (RESTYLEWIZARDSTEP != 0) {
        switch (RESTYLEWIZARDSTEP) {
            case 1: RestyleWizardStep1(caller, control); break;
            case 2: RestyleWizardStep2(caller, control); break;
            case 3: RestyleWizardStep3(caller, control); break;
            case 4: RestyleWizardStep4(caller, control); break;
            default: RESTYLEWIZARDSTEP = 0; break;
        }
    }
}

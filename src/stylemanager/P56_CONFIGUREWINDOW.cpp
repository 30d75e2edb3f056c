/*
 * Builds the wizard's second step. The scope lines come first, built by scopeLines from the
 * configure mode and the wizard's locals. Three choice buttons follow: no condition, a new
 * condition set, or an existing set. The leaving buttons, whose Back leads to the scope choice,
 * are appended last, and stepWindow lays the list out at height 174.
 */
#include "stylemanager/P56_CONFIGUREWINDOW.h"

using namespace platform;
using namespace wizardparts;

WindowSpec P56_CONFIGUREWINDOW(RestyleWizardLocals& l, Byte& mode) {
    std::vector<ControlSpec> controls = scopeLines(mode, l);
    const std::vector<ControlSpec> choices = {
        choiceButton("?UNCONDITIONALBUTTON",
                     "Unconditional - Don't define any conditional, so changes will always be applied", 76),
        choiceButton("?NEWCONDITIONBUTTON",
                     "New Condition - Define a new conditionset, so changes will only be applied if the conditions "
                     "validate to true",
                     100),
        choiceButton("?CHANGECONDITIONBUTTON",
                     "Change Condition - Change a conditionset, so changes will only be applied if the conditions "
                     "validate to true",
                     124),
    };
    controls.insert(controls.end(), choices.begin(), choices.end());
    for (ControlSpec& button : leavingButtons("&Back - Select Globally, Locally or Specific", 152))
        controls.push_back(button);
    return stepWindow("P56$CONFIGUREWINDOW", "Step 2/4 - Selecting a condition", 174, l, std::move(controls));
}

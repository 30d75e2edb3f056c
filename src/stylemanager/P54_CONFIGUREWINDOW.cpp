/*
 * Builds the wizard's first step. A read-only entry shows DESCRIPTION beside its "Selected
 * control:" label, and three choice buttons pick the scope of the change: the type globally, the
 * type locally, or this control alone. The shared leaving buttons are appended last, and
 * stepWindow lays the whole list out at height 160.
 */
#include "stylemanager/P54_CONFIGUREWINDOW.h"

#include "platform/ui/ControlLines.h"

using namespace platform;
using namespace wizardparts;

WindowSpec P54_CONFIGUREWINDOW(RestyleWizardLocals& l) {
    ControlSpec description = entry("?PROCEDURENAME", "@s80", bind(l.DESCRIPTION), {70, 42, kWidth - 74, 12});
    description.readOnly = true;
    std::vector<ControlSpec> controls = {
        text(CREATE::string, "?CHANGELOCALPROPERTYSTRING", "Selected control:", 6, 44),
        description,
        choiceButton("?GLOBALLYBUTTON", "Controltype Globally - Change properties of controltype ", 62),
        choiceButton("?LOCALLYBUTTON", "Controltype Locally - Change properties of controltype ", 86),
        choiceButton("?SPECIFICBUTTON", "Specific control - Change properties only for ", 110),
    };
    for (ControlSpec& button : leavingButtons("&Back - Select an other control", 138)) controls.push_back(button);
    return stepWindow("P54$CONFIGUREWINDOW", "Step 1/4 - What do you want to modify?", 160, l, std::move(controls));
}

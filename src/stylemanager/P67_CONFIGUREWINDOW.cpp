/*
 * Builds the wizard's last step beneath the scope lines. The property list is bound to
 * PROPERTIESQUEUE, and a read-only text shows the current queue record's description. The sheet
 * holds the Wizard variant of propertyEditingTabs, which has no Fade tab and no default menu icon,
 * over the wizard's PROPERTY and VALUES.
 */
#include "stylemanager/P67_CONFIGUREWINDOW.h"

#include "platform/ui/ControlLines.h"

using namespace platform;
using namespace wizardparts;

WindowSpec P67_CONFIGUREWINDOW(RestyleWizardLocals& l, Byte& mode) {
    std::vector<ControlSpec> lines = scopeLines(mode, l);
    const std::vector<ControlSpec> own = {
        list("?ACTIVEPROPERTYLIST", l.PROPERTIESQUEUE, "12C(2)E(0940FDH,0A3B7FEH,0A00000H,)@s2@#1#200L(2)@s255@#5#",
             {4, 76, 126, 110}),
        {.type = CREATE::text, .label = "?PROPERTIESQUEUE:PROPERTYDESCRIPTION", .at = {4, 190, 126, 34},
         .use = bind(l.PROPERTIESQUEUE.rec.PROPERTYDESCRIPTION), .readOnly = true},
        sheet("?CONDITIONALSHEET", {136, 74, 190, 150}, propertyEditingTabs(l.PROPERTY, l.VALUES, ValuePages::Wizard)),
        choiceButton("?CONTINUEBUTTON", "Continue - Configure next control or controltype", 228),
    };
    lines.insert(lines.end(), own.begin(), own.end());
    for (ControlSpec& button : leavingButtons("&Back - Configure condition", 252)) lines.push_back(button);
    return stepWindow("P67$CONFIGUREWINDOW", "Step 4/4 - Properties configuration", 274, l, std::move(lines));
}

/*
 * Builds the wizard's third step beneath the same scope lines as step 2. The condition-set list is
 * bound to the conditionSets queue, with New, Change and Delete buttons under it. Beside them is a
 * sheet: its Condition tab comes from CONDITIONSHEET over the condition entry fields, the
 * conditions queue, the control list and the properties queue, and its Unconditional tab holds
 * only two lines of text. Continue and the leaving buttons close the list, which stepWindow lays
 * out at height 274.
 */
#include "stylemanager/P58_CONFIGUREWINDOW.h"

#include "platform/ui/ControlLines.h"

using namespace platform;
using namespace wizardparts;

WindowSpec P58_CONFIGUREWINDOW(RestyleWizardLocals& l, Byte& mode, Queue<CONDITIONSETQUEUERecord>& conditionSets,
                               Queue<CONDITIONQUEUERecord>& conditions, ControlList& controls) {
    std::vector<ControlSpec> lines = scopeLines(mode, l);
    const std::vector<ControlSpec> own = {
        text(CREATE::prompt, "?CONDITIONSETSPROMPT", "Conditional sets:", 4, 76),
        list("?CONDITIONSETLIST", conditionSets, "400L(2)@s64@", {4, 88, 126, 118}),
        button("?INSERTCONDITIONSETBUTTON", "&New", {4, 208, 40, 14}),
        button("?CHANGECONDITIONSETBUTTON", "&Change", {47, 208, 40, 14}),
        button("?DELETECONDITIONSETBUTTON", "&Delete", {90, 208, 40, 14}),
        sheet("?CONDITIONALSHEET", {136, 74, 190, 150}, {
            tab("?CONDITIONTAB", "Condition", CONDITIONSHEET(l.CONDITION, conditions, controls, l.PROPERTIESQUEUE)),
            tab("?UNCONDITIONALTAB", "Unconditional", {
                text(CREATE::string, "?UNCONDITIONALSTRING1",
                     "You don't have to define conditions for unconditional", 4, 8),
                text(CREATE::string, "?UNCONDITIONALSTRING2", "conditions.", 4, 18),
            }),
        }),
        choiceButton("?CONTINUEBUTTON", "Continue - Continue with the configuration of the properties", 228),
    };
    lines.insert(lines.end(), own.begin(), own.end());
    for (ControlSpec& button : leavingButtons("&Back - Select a condition", 252)) lines.push_back(button);
    return stepWindow("P58$CONFIGUREWINDOW", "Step 3/4 - Configure a condition", 274, l, std::move(lines));
}

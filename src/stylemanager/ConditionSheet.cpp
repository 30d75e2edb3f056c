/*
 * Builds the condition page's controls. It makes a sheet with two tabs. The list tab shows the
 * set's conditions from the conditions queue with their buttons. The properties tab's entries are
 * bound to the fields of the given ConditionEntries. The test button is placed below the sheet.
 * The control and property combos draw their rows from the control list and the properties queue.
 */
#include "stylemanager/ConditionSheet.h"

#include "platform/ui/ControlLines.h"

using namespace platform;

namespace {

// The operator combo's choices, separated by "|"; AND and OR are offered among them.
constexpr const char* kOperators = "=|CONTAINS|<|>|<=|>=|<>|AND|OR";

// Every combo shares the @s63 picture and a vertical scroll bar.
ControlSpec combo(std::string label, Binding use, Rect at) {
    return {.type = CREATE::combo, .label = std::move(label), .text = "@s63", .at = at, .use = std::move(use),
            .vscroll = true};
}

// A combo whose drop list shows the rows of a queue in the given format.
ControlSpec combo(std::string label, Binding use, QueueBase& rows, std::string format, Rect at) {
    ControlSpec spec = combo(std::move(label), std::move(use), at);
    spec.from = &rows;
    spec.format = std::move(format);
    return spec;
}

// A button with an icon only: no text and no standard action.
ControlSpec iconButton(std::string label, std::string icon, Rect at) {
    return button(std::move(label), "", at, STD::None, std::move(icon));
}

}  // namespace

std::vector<ControlSpec> CONDITIONSHEET(ConditionEntries& e, Queue<CONDITIONQUEUERecord>& conditions,
                                        ControlList& controls, Queue<EDITORPROPERTIESRecord>& properties) {
    // The operator combo and the hidden "Current control" string are built first, since each needs
    // a field set after construction.
    ControlSpec operators = combo("?CONDITIONOPERATOR", bind(e.OPERATOR), {40, 34, 140, 12});
    operators.choices = kOperators;
    ControlSpec currentControl = text(CREATE::string, "?CURRENTCONTROLSTRING", "Current control", 42, 4);
    currentControl.hidden = true;
    // The "Value is not a string" box is bound to the conditions queue's buffer, not to a field of
    // ConditionEntries.
    return {
        sheet("?CONDITIONSHEET", {2, 2, 184, 96}, {
            tab("?CONDITIONLISTTAB", "Condition list", {
                list("?CONDITIONLIST", conditions, "500L(2)|M~Condition~@s255@#1#", {0, 0, 132, 92}),
                button("?INSERTCONDITIONBUTTON", "&New", {136, 0, 46, 14}),
                button("?CHANGECONDITIONBUTTON", "&Change", {136, 16, 46, 14}),
                button("?DELETECONDITIONBUTTON", "&Delete", {136, 32, 46, 14}),
                iconButton("?CONDITIONUPBUTTON", "~Arrowup2.ico", {136, 52, 22, 14}),
                iconButton("?CONDITIONDOWNBUTTON", "~Arrowdn2.ico", {160, 52, 22, 14}),
            }),
            tab("?CONDITIONPROPERTIESTAB", "Condition properties", {
                text(CREATE::prompt, "?CONDITIONCONTROLPROMPT", "Control:", 2, 4),
                combo("?CONDITIONCONTROL", bind(e.CONTROL), controls, "120L(2)@s127@#2#", {40, 2, 140, 12}),
                currentControl,
                text(CREATE::prompt, "?CONDITIONPROPERTYPROMPT", "Property:", 2, 20),
                combo("?CONDITIONPROPERTY", bind(e.PROPERTY), properties, "120L(2)@s64@#4#", {40, 18, 140, 12}),
                text(CREATE::prompt, "?CONDITIONOPERATORPROMPT", "Operator:", 2, 36),
                operators,
                text(CREATE::prompt, "?CONDITIONVALUEPROMPT", "Value:", 2, 52),
                entry("?CONDITIONVALUE", "@s255", bind(e.VALUE), {40, 50, 140, 12}),
                check("?CONDITIONQUEUE:MANUALVALUE", " &Value is not a string", conditions.rec.MANUALVALUE, 40, 64),
                button("?SAVECONDITIONBUTTON", "&Save", {40, 78, 46, 14}),
                button("?CANCELCONDITIONBUTTON", "&Cancel", {90, 78, 46, 14}),
            }),
        }),
        button("?TESTCONDITIONBUTTON", "&Test condition", {4, 100, 180, 14}),
    };
}

// What the four windows of the restyle wizard share: their data, and the
// lines of their structures above and below each step's own controls.
#pragma once

#include "platform/data/Queue.h"
#include "platform/ui/WindowSpec.h"
#include "restyle/RestyleRows.h"
#include "stylemanager/ConditionSheet.h"
#include "stylemanager/EditorProperties.h"
#include "stylemanager/PropertyValueTabs.h"

#include <string>
#include <vector>

struct RestyleWizardLocals {
    platform::CString<256> USER;
    platform::CString<256> PROFILE;
    platform::CString<256> DESCRIPTION;                   // what ?PROCEDURENAME shows
    platform::Queue<EDITORPROPERTIESRecord> PROPERTIESQUEUE;  // the control type's properties
    ConditionEntries CONDITION;   // the conditions step's entry fields
    PROPERTYSETTINGRecord PROPERTY;  // the property being edited
    PropertyValueFields VALUES;   // what its value's page works on
};

namespace wizardparts {

inline constexpr int kWidth = 330;

// A step window: the heading button, the user and the profile, then the
// step's own controls.
platform::WindowSpec stepWindow(std::string label, std::string heading, int height, RestyleWizardLocals& locals,
                                std::vector<platform::ControlSpec> controls);
// "Change:" with the scope option bound to CONFIGURECONTROLMODE, and the description.
std::vector<platform::ControlSpec> scopeLines(platform::Byte& configureControlMode, RestyleWizardLocals& locals);
// A choice button across the window, its text left.
platform::ControlSpec choiceButton(std::string label, std::string text, int y);
// "&Back - ..." and "Close" side by side at the bottom.
std::vector<platform::ControlSpec> leavingButtons(std::string backText, int y);

}  // namespace wizardparts

/*
 * Looks up a control in the restyle object's control list and its type in the style manager's type
 * list, then builds the text the windows show for it. describeControl fills a DescribedControl,
 * and controlHeading turns that into one line through labelledDescription.
 */
#include "stylemanager/DescribedControl.h"

#include "restyle/ZelRestyleClass.h"
#include "stylemanager/ZelStylemanagerClass.h"

using namespace platform;

std::optional<DescribedControl> describeControl(ZelStylemanagerClass& manager, ZelRestyleClass& styled, Long control) {
    ControlList& controls = styled.CONTROLPROPERTIESQUEUE;
    controls.rec.CONTROLEQUATE = control;
    // Control 0 is refused before any lookup; the get reads the row keyed by the equate placed in
    // the record buffer just above.
    if (control == 0 || !controls.get({{"CONTROLEQUATE"}})) return std::nullopt;
    DescribedControl described{.control = control, .type = controls.rec.CONTROLTYPEEQUATE,
                               .description = clip(controls.rec.CONTROLDESCRIPTION.view()),
                               .label = clip(controls.rec.CONTROLEQUATESTRING.view())};
    ControlTypeList& types = manager.CONTROLTYPESQUEUE;
    types.rec.CONTROLTYPEEQUATE = described.type;
    // A type with no row still gives a description, with typeName left empty.
    if (types.get({{"CONTROLTYPEEQUATE"}})) described.typeName = clip(types.rec.CONTROLTYPE.view());
    return described;
}

std::string labelledDescription(ZelStylemanagerClass& manager, std::string_view description, std::string_view label) {
    std::string text = manager.StripLabelPrefix(clip(description));
    // Both sides are clipped before comparing, so trailing blanks never count as a difference;
    // only when they differ is the stripped label appended in parentheses.
    if (clip(description) != clip(label)) text += " (" + manager.StripLabelPrefix(clip(label)) + ")";
    return text;
}

std::string controlHeading(ZelStylemanagerClass& manager, std::string_view procedureName,
                           const DescribedControl& control) {
    return std::string(clip(procedureName)) + " - " + manager.TRANSLATOR.TranslateString("Controltype") + " " +
           control.typeName + " - " + labelledDescription(manager, control.description, control.label);
}

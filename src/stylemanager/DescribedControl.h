// A registered control of the styled window as the style manager's windows
// describe it: its type's name, its description and its label.
#pragma once

#include "platform/text/Text.h"

#include <optional>
#include <string>
#include <string_view>

class ZelRestyleClass;
class ZelStylemanagerClass;

struct DescribedControl {
    platform::Long control = 0;
    platform::Long type = 0;
    std::string typeName;     // CONTROLTYPE, empty for a type without a row
    std::string description;  // CONTROLDESCRIPTION, clipped
    std::string label;        // "?CloseButton", clipped
};

// The control as registered with the restyle object; none for control 0 or
// one not registered.
std::optional<DescribedControl> describeControl(ZelStylemanagerClass& manager, ZelRestyleClass& styled,
                                                platform::Long control);
// The description without its label's "?", with the label after it in
// parentheses where the two differ.
std::string labelledDescription(ZelStylemanagerClass& manager, std::string_view description, std::string_view label);
// What the windows show of the control: the procedure, its type and its labelled description.
std::string controlHeading(ZelStylemanagerClass& manager, std::string_view procedureName,
                           const DescribedControl& control);

// One window of the restyle wizard with what every step does alike: the
// description of the wizard's control, the colours, the user, profile and
// procedure, the fade-in; and the fading out and in around step 1's choice.
// The step windows are not translated as a whole: only the texts the steps
// set themselves are.
#pragma once

#include "platform/ui/Window.h"
#include "stylemanager/DescribedControl.h"
#include "stylemanager/WizardStepParts.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class ZelRestyleClass;
class ZelStylemanagerClass;

class WizardStep {
public:
    WizardStep(ZelStylemanagerClass& manager, ZelRestyleClass& styled, platform::Long control,
               const std::function<platform::WindowSpec(RestyleWizardLocals&)>& structure);

    // Opens the window and sets it up; a step's own set-up runs before the fade-in.
    void open(const std::function<void()>& ownSetUp = {});
    // The window's next event; false once it is closing (the close box too).
    bool accept();
    // Out of sight (faded or its controls hidden) and back.
    void fadeOut();
    void fadeBackIn();
    void close();
    // Steps 3 and 4 show the scope their sets and values were loaded for, unchangeable.
    void fixScope();

    platform::Window& window() { return window_; }
    RestyleWizardLocals& locals() { return locals_; }
    // The wizard's control as registered; none for control 0.
    const std::optional<DescribedControl>& control() const { return control_; }
    // The label of the wizard's control, "" without one.
    std::string controlLabel() const { return control_ ? control_->label : std::string(); }
    platform::Long controlType() const { return control_ ? control_->type : 0; }
    std::string translated(std::string_view text);
    bool is(platform::Long field, std::string_view label) const { return field == window_.equate(label); }

private:
    ZelStylemanagerClass& manager_;
    ZelRestyleClass& styled_;
    std::optional<DescribedControl> control_;
    RestyleWizardLocals locals_;
    platform::Window window_;
    std::vector<platform::Long> hidden_;  // what fadeOut hid
};

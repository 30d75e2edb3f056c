/*
 * Holds what the wizard's pages share. It builds a page's window from the step's structure over
 * its own locals, opens it with the wizard's help id, wallpaper and colours, and ends event
 * waiting on the close box. It can also hide a page's controls and show them again. open must come
 * before accept. fadeBackIn restores only what the last fadeOut hid.
 */
#include "stylemanager/WizardStep.h"

#include "restyle/ZelRestyleClass.h"
#include "stylemanager/ZelStylemanagerClass.h"

using namespace platform;

namespace {

constexpr const char* kHelpId = "~ZelRestyleConfigureRestyle";
constexpr const char* kWallpaper = "~ZelBackground.gif";
constexpr Long kFontColor = 0xFFC7B7, kWindowColor = 0x400000;

}  // namespace

WizardStep::WizardStep(ZelStylemanagerClass& manager, ZelRestyleClass& styled, Long control,
                       const std::function<WindowSpec(RestyleWizardLocals&)>& structure)
    : manager_(manager),
      styled_(styled),
      control_(describeControl(manager, styled, control)),
      window_(structure(locals_)) {}

std::string WizardStep::translated(std::string_view text) { return manager_.TRANSLATOR.TranslateString(text); }

// The description reads the style manager's procedure before it becomes the styled window's.
void WizardStep::open(const std::function<void()>& ownSetUp) {
    window_.open();
    window_.setProperty(0, PROP::Hlp, kHelpId);
    window_.setProperty(0, PROP::WallPaper, kWallpaper);
    if (control_) locals_.DESCRIPTION = controlHeading(manager_, manager_.PROCEDURENAME.view(), *control_);
    window_.setProperty(0, PROP::FontColor, kFontColor);
    window_.setProperty(0, PROP::Color, kWindowColor);
    // With no user name the user field keeps whatever it held.
    if (manager_.USERNAME) locals_.USER = clip(manager_.USERNAME->view());
    locals_.PROFILE = clip(manager_.CURRENTPROFILE.view());
    manager_.PROCEDURENAME = styled_.PROCEDURENAME;
    if (ownSetUp) ownSetUp();
    window_.display();
    // With fading on, the page fades in only after it has been displayed.
    if (manager_.USEFADING == 1) styled_.FadeWindow(window_, 1, 0, 1, 0, 1, 0);
}

// The close box ends the loop like the window closing, and the caller never sees it as an event.
bool WizardStep::accept() { return window_.accept() && window_.event() != EVENT::CloseWindow; }

void WizardStep::fadeOut() {
    // With fading on, the fade stands in for hiding, and hidden_ is left as it was.
    if (manager_.USEFADING == 1) return styled_.FadeWindow(window_, 0, 0, 1, 0, 1, 0);
    hidden_.clear();
    for (const Long control : window_.controlNumbers()) {
        // Controls that were already hidden are not recorded, so fadeBackIn leaves them hidden.
        if (window_.numberProperty(control, PROP::Hide) != 0) continue;
        window_.setProperty(control, PROP::Hide, 1);
        hidden_.push_back(control);
    }
}

void WizardStep::fadeBackIn() {
    if (manager_.USEFADING == 1) return styled_.FadeWindow(window_, 1, 0, 1, 0, 1, 0);
    for (const Long control : hidden_) window_.setProperty(control, PROP::Hide, 0);
    hidden_.clear();
}

void WizardStep::close() { window_.close(); }

void WizardStep::fixScope() { window_.setProperty(window_.equate("?SELF:CONFIGURECONTROLMODE"), PROP::Disable, 1); }

// The wizard's first step: the scope of the change. Every button, the
// heading's too, takes the window out of sight before it acts; leaving the
// wizard brings the window back before it closes.
#include "restyle/ZelRestyleClass.h"
#include "stylemanager/P54_CONFIGUREWINDOW.h"
#include "stylemanager/WizardStep.h"
#include "stylemanager/ZelStylemanagerClass.h"

using namespace platform;

namespace {

// Runs one showing of the scope page. The step number it leaves in the manager decides what
// RestyleWizard opens next.
class ScopeStep {
public:
    ScopeStep(ZelStylemanagerClass& manager, ZelRestyleClass& styled, Long control)
        : manager_(manager), step_(manager, styled, control, P54_CONFIGUREWINDOW) {}

    void run() {
        // The buttons are named inside open, after the window's set-up and before it is displayed.
        step_.open([this] { nameTheChoices(); });
        while (step_.accept()) {
            // Any accepted field ends the page, even one that choose does not know. Such a field
            // keeps the step at 1, so the wizard opens this page again.
            if (step_.window().event() != EVENT::Accepted) continue;
            step_.fadeOut();
            choose(step_.window().field());
            break;
        }
        // A move to step 2 closes the window while it is still hidden. The close box ends accept
        // before any fade, so the step stays 1 and nothing is brought back.
        if (manager_.RESTYLEWIZARDSTEP == 0) step_.fadeBackIn();
        step_.close();
    }

private:
    // With a control, the buttons name its type and itself.
    void nameTheChoices() {
        // Without a described control, the buttons keep the texts the window gives them.
        const std::optional<DescribedControl>& control = step_.control();
        if (!control) return;
        Window& w = step_.window();
        const auto translated = [this](std::string_view text) { return step_.translated(text); };
        w.setProperty(w.equate("?GLOBALLYBUTTON"),
                      PROP::Text, translated("Controltype Globally - Change properties of controltype ") +
                                      control->typeName + " " + translated("globally"));
        w.setProperty(w.equate("?LOCALLYBUTTON"),
                      PROP::Text, translated("Controltype Locally - Change properties of controltype ") +
                                      control->typeName + " " + translated("only for this procedure"));
        w.setProperty(w.equate("?SPECIFICBUTTON"), PROP::Text,
                      translated("Specific control - Change properties only for ") +
                          manager_.StripLabelPrefix(control->description) + " (" +
                          manager_.StripLabelPrefix(control->label) + ") " + translated("in this procedure"));
    }

    void choose(Long field) {
        struct Choice {
            const char* button;
            Byte changeGlobal, mode;
        };
        // The change-global switch is 1 for the global button only. The modes 0, 1 and 2 are the
        // CONFIGURECONTROLMODE values that steps 3 and 4 test, where 0 is global and 2 is the
        // control itself.
        constexpr Choice kChoices[] = {{"?GLOBALLYBUTTON", 1, 0}, {"?LOCALLYBUTTON", 0, 1}, {"?SPECIFICBUTTON", 0, 2}};
        for (const Choice& choice : kChoices) {
            if (!step_.is(field, choice.button)) continue;
            manager_.CHANGEGLOBALPROPERTIES = choice.changeGlobal;
            manager_.CONFIGURECONTROLMODE = choice.mode;
            manager_.RESTYLEWIZARDSTEP = 2;
        }
        // Back and close both end the wizard, since no step comes before this one.
        if (step_.is(field, "?BACKBUTTON") || step_.is(field, "?CLOSEBUTTON")) manager_.RESTYLEWIZARDSTEP = 0;
    }

    ZelStylemanagerClass& manager_;
    WizardStep step_;
};

}  // namespace

void ZelStylemanagerClass::RestyleWizardStep1(ZelRestyleClass& caller, Long control) {
    ScopeStep(*this, caller, control).run();
}

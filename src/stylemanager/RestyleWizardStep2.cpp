// The wizard's second step: which kind of condition set. The scope may be
// changed here too; the change-global switch follows it as step 1 sets it.
#include "restyle/ZelRestyleClass.h"
#include "stylemanager/P56_CONFIGUREWINDOW.h"
#include "stylemanager/WizardStep.h"
#include "stylemanager/ZelStylemanagerClass.h"

using namespace platform;

namespace {

class RequestStep {
public:
    // The page is built with the scope the manager holds, so it opens on what step 1 chose.
    RequestStep(ZelStylemanagerClass& manager, ZelRestyleClass& styled, Long control)
        : manager_(manager),
          step_(manager, styled, control,
                [&manager](RestyleWizardLocals& l) { return P56_CONFIGUREWINDOW(l, manager.CONFIGURECONTROLMODE); }) {}

    void run() {
        step_.open();
        // The close box ends accept with the step still 2, so the wizard opens this page again.
        while (step_.accept())
            if (step_.window().event() == EVENT::Accepted && take(step_.window().field())) break;
        step_.close();
    }

private:
    // True when the field ends the step.
    bool take(Long field) {
        if (step_.is(field, "?SELF:CONFIGURECONTROLMODE")) {
            // This mirrors step 1: scope 0 sets the switch to 1, and any other scope sets it to 0.
            manager_.CHANGEGLOBALPROPERTIES = manager_.CONFIGURECONTROLMODE == 0 ? 1 : 0;
            return false;
        }
        struct Request {
            const char* button;
            Byte action;
        };
        // These actions are the ones step 3 reads: 0 names a new set, 1 takes an existing one, and
        // 2 goes to the "-Unconditional-" set.
        constexpr Request kRequests[] = {
            {"?UNCONDITIONALBUTTON", 2}, {"?NEWCONDITIONBUTTON", 0}, {"?CHANGECONDITIONBUTTON", 1}};
        for (const Request& request : kRequests) {
            if (!step_.is(field, request.button)) continue;
            manager_.RESTYLEWIZARDREQUESTACTION = request.action;
            manager_.RESTYLEWIZARDSTEP = 3;
            return true;
        }
        if (step_.is(field, "?BACKBUTTON")) {
            manager_.RESTYLEWIZARDSTEP = 1;
        } else if (step_.is(field, "?CLOSEBUTTON")) {
            manager_.RESTYLEWIZARDSTEP = 0;
        } else {
            // Any other accepted field leaves the step number alone and keeps the page open.
            return false;
        }
        return true;
    }

    ZelStylemanagerClass& manager_;
    WizardStep step_;
};

}  // namespace

void ZelStylemanagerClass::RestyleWizardStep2(ZelRestyleClass& caller, Long control) {
    RequestStep(*this, caller, control).run();
}

// The wizard's third step: the condition sets of the scope chosen, named in
// place and given conditions as in the restyle editor. Step 2's request
// decides how it starts: naming a new set at once, or skipped for the
// scope's "-Unconditional-". Step 4 edits the set this step leaves current
// in CONDITIONSETQUEUE.
#include "restyle/ZelRestyleClass.h"
#include "stylemanager/ConditionEditor.h"
#include "stylemanager/ConditionSetNaming.h"
#include "stylemanager/OfferedProperties.h"
#include "stylemanager/P58_CONFIGUREWINDOW.h"
#include "stylemanager/WizardStep.h"
#include "stylemanager/ZelStylemanagerClass.h"

using namespace platform;
using restyle::controlGroup;
using restyle::controlTypeGroup;
using restyle::kUnconditional;

namespace {

// These are the RESTYLEWIZARDREQUESTACTION values that step 2 leaves.
constexpr Byte kNewSet = 0, kExistingSet = 1, kUnconditionalSet = 2;
// These are CONFIGURECONTROLMODE values; mode 1, a type in this procedure, is neither of them.
constexpr Byte kGlobalScope = 0, kControlScope = 2;
// The sheet's tabs, by their places.
constexpr Long kConditionPage = 1, kUnconditionalPage = 2;

class ConditionsStep {
public:
    // conditions_ and naming_ are built from step_'s window and locals, so step_ must come before
    // them in the class. The lambdas read the manager's scope each time they are called.
    ConditionsStep(ZelStylemanagerClass& manager, ZelRestyleClass& styled, Long control)
        : manager_(manager),
          step_(manager, styled, control,
                [&manager, &styled](RestyleWizardLocals& l) {
                    return P58_CONFIGUREWINDOW(l, manager.CONFIGURECONTROLMODE, manager.CONDITIONSETQUEUE,
                                               manager.CONDITIONQUEUE, styled.CONTROLPROPERTIESQUEUE);
                }),
          conditions_(manager, styled, step_.window(), step_.locals().CONDITION, step_.locals().PROPERTIESQUEUE,
                      [this] { return conditionTarget(); }, {}),
          naming_(manager, step_.window(),
                  [this] {
                      // A new set is placed globally only in the global scope, and always in the
                      // group of the chosen scope.
                      return NewSetPlace{.global = manager_.CONFIGURECONTROLMODE == kGlobalScope, .group = group()};
                  },
                  [this] { loadConditionSets(); }) {}

    void run() {
        Window& w = step_.window();
        step_.open([&] {
            w.setProperty(w.equate("?CONDITIONSHEET"), PROP::Wizard, 1);
            step_.fixScope();
            naming_.createEditor();
        });
        // The offered properties are filled with no set id, before the sets are loaded.
        fillOfferedProperties(manager_, step_.controlType(), std::nullopt, step_.locals().PROPERTIESQUEUE);
        loadConditionSets();
        w.display();
        // The first row is selected and its page shown before the request is acted on.
        w.setProperty(w.equate("?CONDITIONSETLIST"), PROP::Selected, 1);
        SelectConditionSet();
        if (manager_.RESTYLEWIZARDREQUESTACTION == kNewSet) {
            // Posting the insert button starts naming a new set as soon as the event loop runs.
            w.post({.event = EVENT::Accepted, .field = w.equate("?INSERTCONDITIONSETBUTTON")});
        } else if (manager_.RESTYLEWIZARDREQUESTACTION == kUnconditionalSet && unconditionalFound()) {
            manager_.RESTYLEWIZARDSTEP = 4;
            manager_.RESTYLEWIZARDREQUESTACTION = kExistingSet;
            return step_.close();
        }
        // Resetting to an existing set means returning here from step 4 neither starts a new name
        // nor skips the page.
        manager_.RESTYLEWIZARDREQUESTACTION = kExistingSet;
        while (!done_ && step_.accept()) takeEvent();
        step_.close();
    }

private:
    std::string group() const {
        // A control's group is taken from its label, a type's from the control type.
        return manager_.CONFIGURECONTROLMODE == kControlScope ? controlGroup(step_.controlLabel())
                                                              : controlTypeGroup(step_.controlType());
    }

    // A control's own sets are always this procedure's; a type's follow the change-global switch.
    void loadConditionSets() {
        const Byte useChangeGlobal = manager_.CONFIGURECONTROLMODE == kControlScope ? 0 : 1;
        manager_.LoadConditionSets(1, 0, useChangeGlobal, group());
    }

    bool unconditionalFound() {
        Queue<CONDITIONSETQUEUERecord>& sets = manager_.CONDITIONSETQUEUE;
        // Rows count from 1. The result of get is returned, so the answer is true only when the
        // row was read into the buffer.
        for (std::size_t row = 1; row <= sets.records(); ++row)
            if (clip(sets.at(row).CONDITIONALSET.view()) == kUnconditional) return sets.get(row);
        return false;
    }

    ConditionTarget conditionTarget() {
        ConditionTarget target;
        target.controlType = step_.controlType();
        // The control is set only in the control scope when one is described. currentControl is
        // true only in the global scope. setId is left as defaulted when no set row is chosen.
        if (manager_.CONFIGURECONTROLMODE == kControlScope && step_.control()) target.control = step_.control()->control;
        target.currentControl = manager_.CONFIGURECONTROLMODE == kGlobalScope;
        if (conditionSetChosen()) target.setId = manager_.CONDITIONSETQUEUE.rec.CONDITIONALSETID;
        return target;
    }

    // "-Unconditional-" has nothing to configure: its page says so.
    void SelectConditionSet() {
        Window& w = step_.window();
        if (!conditionSetChosen()) {
            // With no row chosen the condition queue is emptied, so no stale conditions show.
            manager_.CONDITIONQUEUE.free();
            return;
        }
        const bool unconditional = clip(manager_.CONDITIONSETQUEUE.rec.CONDITIONALSET.view()) == kUnconditional;
        const Long sheet = w.equate("?CONDITIONALSHEET");
        // The sheet is switched only when it is on another page.
        if (unconditional && w.numberProperty(sheet, PROP::Selected) != kUnconditionalPage)
            w.setProperty(sheet, PROP::Selected, kUnconditionalPage);
        w.setProperty(w.equate("?UNCONDITIONALTAB"), PROP::Hide, unconditional ? 0 : 1);
        w.setProperty(w.equate("?CONDITIONTAB"), PROP::Hide, unconditional ? 1 : 0);
        conditions_.reload();
    }

    void takeEvent() {
        Window& w = step_.window();
        const Long field = w.field();
        switch (w.event()) {
            case EVENT::AlertKey: naming_.takeAlertKey(field); break;
            case EVENT::NewSelection:
                // The condition editor sees the selection first. Only a new selection in the set
                // list goes on from here.
                if (conditions_.takeNewSelection(field) || !step_.is(field, "?CONDITIONSETLIST")) break;
                if (!conditionSetChosen()) break;
                // A set chosen from the list brings back the condition page. SelectConditionSet
                // then moves to the unconditional page if the set is "-Unconditional-".
                if (w.numberProperty(w.equate("?CONDITIONALSHEET"), PROP::Selected) != kConditionPage)
                    w.setProperty(w.equate("?CONDITIONALSHEET"), PROP::Selected, kConditionPage);
                SelectConditionSet();
                break;
            case EVENT::Accepted: takeAccepted(field); break;
            default: break;
        }
    }

    // "&Change" and "&Delete" of a set do nothing here.
    void takeAccepted(Long field) {
        // Naming and the condition editor take their own buttons first. A field either of them
        // handles never reaches the step's buttons.
        if (naming_.takeAccepted(field) || conditions_.takeAccepted(field)) return;
        if (step_.is(field, "?CONTINUEBUTTON")) {
            // Step 4 edits the set chosen; an unnamed row's id is 0, which stores nothing.
            if (!conditionSetChosen()) manager_.CONDITIONSETQUEUE.clear();
            leave(4);
        } else if (step_.is(field, "?BACKBUTTON")) {
            leave(2);
        } else if (step_.is(field, "?CLOSEBUTTON")) {
            leave(0);
        }
    }

    void leave(Byte next) {
        manager_.RESTYLEWIZARDSTEP = next;
        // done_ ends run's loop at once, without waiting for accept to return false.
        done_ = true;
    }

    // Reads the chosen row into the queue's buffer.
    bool conditionSetChosen() {
        Queue<CONDITIONSETQUEUERecord>& sets = manager_.CONDITIONSETQUEUE;
        const Long row = step_.window().numberProperty(step_.window().equate("?CONDITIONSETLIST"), PROP::Selected);
        // The row bounds are checked before get. A selection of 0 or beyond the queue leaves the
        // buffer as it was and returns false.
        return row >= 1 && static_cast<std::size_t>(row) <= sets.records() && sets.get(static_cast<std::size_t>(row));
    }

    ZelStylemanagerClass& manager_;
    WizardStep step_;
    ConditionEditor conditions_;
    ConditionSetNaming naming_;
    bool done_ = false;
};

}  // namespace

void ZelStylemanagerClass::RestyleWizardStep3(ZelRestyleClass& caller, Long control) {
    ConditionsStep(*this, caller, control).run();
}

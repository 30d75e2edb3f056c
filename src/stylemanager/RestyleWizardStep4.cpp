// The wizard's fourth step: the control type's properties in the set step 3
// left current, each stored at every accepted event as in the restyle
// editor. Its colour spins act when accepted only. A property without a page
// here (fading) shows no sheet and keeps what it stores.
#include "restyle/ZelRestyleClass.h"
#include "stylemanager/EditedProperty.h"
#include "stylemanager/OfferedProperties.h"
#include "stylemanager/P67_CONFIGUREWINDOW.h"
#include "stylemanager/WizardStep.h"
#include "stylemanager/ZelStylemanagerClass.h"

using namespace platform;

namespace {

constexpr Byte kControlScope = 2;
constexpr Long kPropertyPage = 1;

class PropertiesStep {
public:
    PropertiesStep(ZelStylemanagerClass& manager, ZelRestyleClass& styled, Long control)
        : manager_(manager),
          step_(manager, styled, control,
                [&manager](RestyleWizardLocals& l) { return P67_CONFIGUREWINDOW(l, manager.CONFIGURECONTROLMODE); }),
          edited_(manager, styled, step_.window(), step_.locals().PROPERTY, step_.locals().VALUES,
                  ValuePages::Wizard),
          setId_(manager.CONDITIONSETQUEUE.rec.CONDITIONALSETID) {}

    void run() {
        Window& w = step_.window();
        step_.open([&] {
            step_.fixScope();
            fillOfferedProperties(manager_, step_.controlType(), setId_, properties());
            w.setProperty(w.equate("?PROPERTYSHEET"), PROP::Wizard, 1);
            w.setProperty(w.equate("?ACTIVEPROPERTYLIST"), PROP::Selected, 1);
            LoadCurrentProperty();
            w.setProperty(w.equate("?CONDITIONALSHEET"), PROP::Selected, kPropertyPage);
        });
        while (!done_ && step_.accept()) takeEvent();
        step_.close();
    }

private:
    Queue<EDITORPROPERTIESRecord>& properties() { return step_.locals().PROPERTIESQUEUE; }

    // For the control itself a platform property starts from its present value.
    void LoadCurrentProperty() {
        const Long control = manager_.CONFIGURECONTROLMODE == kControlScope && step_.control() ? step_.control()->control : 0;
        edited_.load(propertyChosen() ? properties().rec.PROPERTYEQUATE : 0, setId_, control);
    }

    void StoreCurrentProperty() { edited_.store(); }

    void takeEvent() {
        Window& w = step_.window();
        const Long field = w.field();
        if (w.event() == EVENT::NewSelection && step_.is(field, "?ACTIVEPROPERTYLIST") && propertyChosen()) {
            LoadCurrentProperty();
            w.setProperty(field, PROP::Tip, clip(properties().rec.PROPERTYDESCRIPTION.view()));
        } else if (w.event() == EVENT::Accepted) {
            takeAccepted(field);
        }
    }

    // The buttons that leave store nothing: the last accepted event did.
    void takeAccepted(Long field) {
        if (step_.is(field, "?CONTINUEBUTTON")) return leave(1);
        if (step_.is(field, "?BACKBUTTON")) return leave(3);
        if (step_.is(field, "?CLOSEBUTTON")) return leave(0);
        edited_.takeAccepted(field);
        StoreCurrentProperty();
    }

    void leave(Byte next) {
        manager_.RESTYLEWIZARDSTEP = next;
        done_ = true;
    }

    // Reads the chosen row into the queue's buffer.
    bool propertyChosen() {
        const Long row = step_.window().numberProperty(step_.window().equate("?ACTIVEPROPERTYLIST"), PROP::Selected);
        return row >= 1 && static_cast<std::size_t>(row) <= properties().records() &&
               properties().get(static_cast<std::size_t>(row));
    }

    ZelStylemanagerClass& manager_;
    WizardStep step_;
    EditedProperty edited_;
    const Long setId_;  // the set step 3 left current
    bool done_ = false;
};

}  // namespace

void ZelStylemanagerClass::RestyleWizardStep4(ZelRestyleClass& caller, Long control) {
    PropertiesStep(*this, caller, control).run();
}

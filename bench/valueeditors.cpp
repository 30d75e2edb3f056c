// What a click on a value page costs: 300 clicks on the restyle editor's
// " Change Property" (each an accepted event that stores the property's
// three rows) against 300 clicks on a check box of a plain window that
// stores nothing, both through the driver in the same run, the editor's
// inside the configuration's transaction as a user's are. Target: at most
// 1.5x. Prints both and the ratio.
#include "StyleManagerBench.h"
#include "Timing.h"

#include "platform/drive/Driver.h"
#include "platform/fiber/Scheduler.h"
#include "platform/files/FileTransaction.h"
#include "platform/files/KeyedFile.h"
#include "platform/ui/ControlLines.h"
#include "platform/ui/Window.h"
#include "restyle/RestyleRows.h"
#include "restyle/ZelRestyleClass.h"
#include "stylemanager/ZelStylemanagerClass.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <functional>

using namespace platform;

namespace {

constexpr int kClicks = 300;
constexpr const char* kProcedure = "BenchWindow";

void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::exit(1);
}

// Buttons offer their text, stored once in the program-wide set.
void offerButtonText(ZelStylemanagerClass& m) {
    clearRecord(*m.PROPERTYFILE->record().fields, m.PROPERTYFILE->record().buffer);
    m.PROPERTYFILECONTROLTYPEEQUATEFIELD.setNumber(CREATE::button);
    m.PROPERTYFILEPROPERTYEQUATEFIELD.setNumber(PROP::Text);
    m.PROPERTYFILEPROPERTYFIELD.setText("TEXT");
    m.PROPERTYFILEPROPERTYDESCRIPTIONFIELD.setText("Text");
    m.PROPERTYFILE->add();
    PROPERTYSETTINGRecord setting;
    setting.ENABLED = 1;
    setting.VALUE = "Styled";
    m.SaveGroup(recordRef(setting), m.GetConditionSetID(1, 0, restyle::controlTypeGroup(CREATE::button)),
                restyle::propertyName(PROP::Text));
}

// Milliseconds for the clicks on the control of the window with that title.
double timedClicks(const char* title, const char* control) {
    Window* w = drive::waitForWindow(title);
    if (!w) fail("the window did not open");
    const auto start = bench::SteadyClock::now();
    for (int i = 0; i < kClicks; ++i) drive::click(*w, control);
    return bench::msSince(start);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::StyleManagerScratch scratch("valueeditors");
    ZelStylemanagerClass& manager = scratch.manager;
    manager.USEFADING = 0;
    manager.PROCEDURENAME = kProcedure;
    offerButtonText(manager);
    ZelRestyleClass styled;
    Window* styledWindow = nullptr;
    START([&] {
        Window w({.label = "W", .title = "Styled", .at = {0, 0, 200, 100},
                  .controls = {button("?OK", "OK", {4, 4, 60, 14})}});
        styled.Init(kProcedure, manager);
        w.open();
        styled.AddControl("OK", "?OK", 1);
        styled.Open(w, 0);
        styledWindow = &w;
        while (w.accept()) styled.TakeEvent();
        styled.Kill();
        styledWindow = nullptr;
    });
    drive::settle();
    if (!styledWindow) fail("the styled window did not open");

    bool editorClosed = false;
    START([&] {
        manager.CONDITIONSETFILE->setProperty(PROP_Logout, "1");
        manager.CONDITIONFILE->setProperty(PROP_Logout, "2");
        manager.RESTYLEFILE->setProperty(PROP_Logout, "2");
        LOGOUT(1);
        manager.ConfigureRestyle(styled, 0, 1);
        COMMIT();
        editorClosed = true;
    });
    const double editor = timedClicks("ZelRestyle", "?PROPERTYENABLED");
    drive::click(*drive::window("ZelRestyle"), "?OKBUTTON");
    Scheduler::instance().pumpUntil([&] { return editorClosed; }, std::chrono::seconds(10));
    if (!editorClosed) fail("the editor did not close");

    Byte ticked = 0;
    bool plainClosed = false;
    START([&] {
        Window w({.label = "P", .title = "Plain", .at = {0, 0, 200, 100},
                  .controls = {check("?TICK", " Tick", ticked, 4, 4), button("?CLOSE", "Close", {4, 20, 60, 14})}});
        w.open();
        while (w.accept())
            if (w.event() == EVENT::Accepted && w.field() == w.equate("?CLOSE")) break;
        w.close();
        plainClosed = true;
    });
    const double plain = timedClicks("Plain", "?TICK");
    drive::click(*drive::window("Plain"), "?CLOSE");
    Scheduler::instance().pumpUntil([&] { return plainClosed; }, std::chrono::seconds(10));
    styledWindow->post({.event = EVENT::CloseWindow});
    drive::settle();

    std::printf("%d clicks: on \" Change Property\" %s ms, on a plain check box %s ms\n", kClicks,
                bench::shown(editor, 1).c_str(), bench::shown(plain, 1).c_str());
    std::printf("the editor's click %sx the plain one (target at most 1.5x)\n", bench::shown(editor / plain, 2).c_str());
    return 0;
}

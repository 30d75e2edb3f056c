// What "&Test condition" costs: the restyle editor's test of a set of 99
// rows (50 comparisons joined by 49 connectives) on a window of 20 buttons,
// pressed through the driver and its box answered, against a MESSAGE of the
// same text shown by the same button of the editor's window structure opened
// bare (no routines) over the same rows, pressed and answered the same way,
// in the same run. Target: at most 1.5x.
// Prints both and the ratio (the median of the rounds).
#include "StyleManagerBench.h"
#include "Timing.h"

#include "programsupport/StoredSettings.h"

#include "platform/drive/Driver.h"
#include "platform/files/FileTransaction.h"
#include "platform/fiber/Scheduler.h"
#include "platform/files/KeyedFile.h"
#include "platform/message/Message.h"
#include "platform/ui/Window.h"
#include "restyle/RestyleRows.h"
#include "restyle/ZelRestyleClass.h"
#include "stylemanager/P23_CONFIGUREWINDOW.h"
#include "stylemanager/ZelStylemanagerClass.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace platform;

namespace {

constexpr int kRounds = 15;
constexpr int kComparisons = 50;
constexpr int kButtons = 20;
constexpr const char* kProcedure = "BenchWindow";

void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::exit(1);
}

WindowSpec styledWindow() {
    WindowSpec spec{.label = "W", .title = "Styled", .at = {0, 0, 640, 200}};
    for (int i = 0; i < kButtons; ++i)
        spec.controls.push_back({.type = CREATE::button, .label = "?B" + std::to_string(i + 1), .text = "Sample",
                                 .at = {4 + (i % 10) * 62, 4 + (i / 10) * 21, 58, 16}});
    return spec;
}

// Buttons offer their text; the procedure's set "Bench" holds the 99 rows.
void storeSet(ZelStylemanagerClass& m) {
    const Long set = storeSetting(m, {.procedure = kProcedure, .group = restyle::controlTypeGroup(CREATE::button),
                                      .controlType = CREATE::button, .property = PROP::Text, .value = "Sample",
                                      .set = "Bench"});
    for (Long id = 1; id < 2 * kComparisons; ++id) {
        const bool connective = id % 2 == 0;
        clearRecord(*m.CONDITIONFILE->record().fields, m.CONDITIONFILE->record().buffer);
        m.CONDITIONFILECONDITIONALSETIDFIELD.setNumber(set);
        m.CONDITIONFILECONDITIONALIDFIELD.setNumber(id);
        m.CONDITIONFILECONTROLFIELD.setText(connective ? "" : "?B" + std::to_string(id % kButtons + 1));
        m.CONDITIONFILEPROPERTYEQUATEFIELD.setNumber(connective ? 0 : PROP::Text);
        m.CONDITIONFILEOPERATORFIELD.setText(connective ? (id % 4 == 0 ? "AND" : "OR") : "CONTAINS");
        m.CONDITIONFILEVALUEFIELD.setText(connective ? "" : "sam");
        m.CONDITIONFILE->add();
    }
}

// Milliseconds from `press` until the box is up, it is answered "OK" and gone.
double timedAnswer(const std::function<void()>& press, std::string* said = nullptr) {
    const auto start = bench::SteadyClock::now();
    press();
    if (!Scheduler::instance().pumpUntil([] { return !drive::messageText().empty(); }, std::chrono::seconds(10)))
        fail("no box came up");
    if (said) *said = drive::messageText();
    drive::answerMessage("OK");
    if (!Scheduler::instance().pumpUntil([] { return drive::messageText().empty(); }, std::chrono::seconds(10)))
        fail("the box did not close");
    return bench::msSince(start);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::StyleManagerScratch scratch("conditiontest");
    ZelStylemanagerClass& manager = scratch.manager;
    manager.USEFADING = 0;
    manager.CHANGEGLOBALPROPERTIES = 0;
    manager.PROCEDURENAME = kProcedure;
    storeSet(manager);
    ZelRestyleClass styled;
    Window* window = nullptr;
    START([&] {
        Window w(styledWindow());
        styled.Init(kProcedure, manager);
        w.open();
        for (int i = 1; i <= kButtons; ++i)
            styled.AddControl("Button " + std::to_string(i), "?B" + std::to_string(i), i);
        styled.Open(w, 0);
        window = &w;
        while (w.accept()) styled.TakeEvent();
        styled.Kill();
        window = nullptr;
    });
    drive::settle();
    if (!window) fail("the styled window did not open");
    // As the configuration runs its editors: in one transaction of the data
    // files, with the layer's message box.
    manager.USECLARIONMESSAGEBOX = 1;
    manager.CONDITIONSETFILE->setProperty(PROP_Logout, "1");
    manager.CONDITIONFILE->setProperty(PROP_Logout, "2");
    manager.RESTYLEFILE->setProperty(PROP_Logout, "2");
    if (!LOGOUT(1)) fail("no transaction");
    bool closed = false;
    START([&] {
        manager.ConfigureRestyle(styled, 0, 1);
        closed = true;
    });
    Window* editor = nullptr;
    Scheduler::instance().pumpUntil([&] { return (editor = drive::window("ZelRestyle")) != nullptr; },
                                    std::chrono::seconds(10));
    if (!editor) fail("the editor did not open");
    drive::settle();
    drive::chooseRow(*editor, "?CONDITIONSETLIST", 2);
    drive::chooseTab(*editor, "?CONDITIONTAB");
    if (manager.CONDITIONQUEUE.records() != 2 * kComparisons - 1) fail("the set's rows are not listed");

    std::string said;
    timedAnswer([&] { drive::click(*editor, "?TESTCONDITIONBUTTON"); }, &said);
    if (said.find("|Condition is TRUE|") == std::string::npos) fail("the test did not hold");
    // The editor's window structure opened bare, listing the same rows, its
    // button showing the text: what the window costs without the test.
    Window* bare = nullptr;
    START([&] {
        ConfigureRestyleLocals locals;
        Window w(P23_CONFIGUREWINDOW(locals, manager.CONDITIONSETQUEUE, manager.CONDITIONQUEUE,
                                     styled.CONTROLPROPERTIESQUEUE));
        w.open();
        w.setProperty(w.equate("?CONDITIONSHEET"), PROP::Wizard, 1);
        bare = &w;
        while (w.accept())
            if (w.event() == EVENT::Accepted && w.field() == w.equate("?TESTCONDITIONBUTTON")) MESSAGE(said);
        bare = nullptr;
    });
    drive::settle();
    if (!bare) fail("the bare window did not open");
    std::vector<double> ratios;
    double testTime = 0, messageTime = 0;
    for (int round = 0; round < kRounds; ++round) {
        const double test = timedAnswer([&] { drive::click(*editor, "?TESTCONDITIONBUTTON"); });
        const double message = timedAnswer([&] { drive::click(*bare, "?TESTCONDITIONBUTTON"); });
        testTime += test;
        messageTime += message;
        ratios.push_back(test / message);
    }
    drive::click(*editor, "?OKBUTTON");
    Scheduler::instance().pumpUntil([&] { return closed; }, std::chrono::seconds(5));
    COMMIT();
    bare->post({.event = EVENT::CloseWindow});
    window->post({.event = EVENT::CloseWindow});
    drive::settle();

    std::printf("%d rounds, a set of %d rows: the test %s ms, the bare window's MESSAGE %s ms\n", kRounds,
                2 * kComparisons - 1, bench::shown(testTime / kRounds, 2).c_str(),
                bench::shown(messageTime / kRounds, 2).c_str());
    std::printf("the test %sx the MESSAGE, the median of %d rounds (target at most 1.5x)\n",
                bench::shown(bench::median(ratios), 2).c_str(), kRounds);
    return 0;
}

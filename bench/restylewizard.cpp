// What the restyle wizard costs a user going round it: 20 rounds of step 1
// ("Controltype Globally"), step 2 ("Unconditional"), step 4 and its
// "Continue" on a styled window's button, through the driver; against the
// same four window structures opened and closed 20 times with nothing
// behind them (step 3's opens and closes at once in both), driven alike, in
// the same run, no fading in either; the comparison made five times, the
// load of a shared machine coming and going. Target: at most 1.5x. Prints
// both (the means) and the ratio (the median).
#include "StyleManagerBench.h"
#include "Timing.h"

#include "platform/ui/ControlLines.h"
#include "stylemanager/P54_CONFIGUREWINDOW.h"
#include "stylemanager/P56_CONFIGUREWINDOW.h"
#include "stylemanager/P58_CONFIGUREWINDOW.h"
#include "stylemanager/P67_CONFIGUREWINDOW.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace platform;

namespace {

constexpr int kRounds = 20;
constexpr int kComparisons = 5;
constexpr const char* kProcedure = "BenchWindow";

void fail(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::exit(1);
}

// Buttons offer their text, their font colour and their icon.
void offerButtonProperties(ZelStylemanagerClass& m) {
    const std::pair<Long, const char*> offered[] = {
        {PROP::Text, "TEXT"}, {PROP::FontColor, "FONTCOLOR"}, {PROP::Icon, "ICON"}};
    for (const auto& [property, name] : offered) {
        clearRecord(*m.PROPERTYFILE->record().fields, m.PROPERTYFILE->record().buffer);
        m.PROPERTYFILECONTROLTYPEEQUATEFIELD.setNumber(CREATE::button);
        m.PROPERTYFILEPROPERTYEQUATEFIELD.setNumber(property);
        m.PROPERTYFILEPROPERTYFIELD.setText(name);
        m.PROPERTYFILEPROPERTYDESCRIPTIONFIELD.setText(name);
        m.PROPERTYFILE->add();
    }
}

// The step's window once it is up, then the button clicked.
void clickInStep(const char* structure, const char* button) {
    Window* w = nullptr;
    Scheduler::instance().pumpUntil([&] {
        w = drive::window("ZelRestyle");
        return w && w->spec().label == structure;
    }, std::chrono::seconds(10));
    if (!w || w->spec().label != structure) fail(std::string(structure) + " did not open");
    drive::click(*w, button);
}

void goRound() {
    clickInStep("P54$CONFIGUREWINDOW", "?GLOBALLYBUTTON");
    clickInStep("P56$CONFIGUREWINDOW", "?UNCONDITIONALBUTTON");
    clickInStep("P67$CONFIGUREWINDOW", "?CONTINUEBUTTON");
}

// Milliseconds for the rounds of the run, which ends at step 1's "Close".
double timedRounds(const std::function<void()>& run) {
    bool ended = false;
    START([&] {
        run();
        ended = true;
    });
    const auto start = bench::SteadyClock::now();
    for (int round = 0; round < kRounds; ++round) goRound();
    const double ms = bench::msSince(start);
    clickInStep("P54$CONFIGUREWINDOW", "?CLOSEBUTTON");
    Scheduler::instance().pumpUntil([&] { return ended; }, std::chrono::seconds(10));
    if (!ended) fail("the run did not end");
    return ms;
}

// Each structure opened and closed by its first button accepted; step 3's at once.
void bareRounds(ZelStylemanagerClass& manager, ZelRestyleClass& styled) {
    for (int round = 0; round <= kRounds; ++round) {
        RestyleWizardLocals locals;
        const WindowSpec structures[] = {
            P54_CONFIGUREWINDOW(locals), P56_CONFIGUREWINDOW(locals, manager.CONFIGURECONTROLMODE),
            P58_CONFIGUREWINDOW(locals, manager.CONFIGURECONTROLMODE, manager.CONDITIONSETQUEUE,
                                manager.CONDITIONQUEUE, styled.CONTROLPROPERTIESQUEUE),
            P67_CONFIGUREWINDOW(locals, manager.CONFIGURECONTROLMODE)};
        for (const WindowSpec& spec : structures) {
            Window w(spec);
            w.open();
            const bool ending = round == kRounds;  // the last round's step 1 only, for its "Close"
            if (spec.label != "P58$CONFIGUREWINDOW")
                while (w.accept())
                    if (w.event() == EVENT::Accepted) break;
            w.close();
            if (ending) return;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::StyleManagerScratch scratch("restylewizard");
    ZelStylemanagerClass& manager = scratch.manager;
    manager.USEFADING = 0;
    offerButtonProperties(manager);
    ZelRestyleClass styled;
    Window* window = bench::openStyledWindow(
        manager, styled, kProcedure,
        {.label = "W", .title = "Styled", .at = {0, 0, 200, 100}, .controls = {button("?OK", "OK", {4, 4, 60, 14})}});
    if (!window) fail("the styled window did not open");
    const Long control = window->equate("?OK");

    double wizard = 0, bare = 0;
    std::vector<double> ratios;
    for (int i = 0; i < kComparisons; ++i) {
        const double wizardTime = timedRounds([&] { manager.RestyleWizard(styled, control); });
        const double bareTime = timedRounds([&] { bareRounds(manager, styled); });
        wizard += wizardTime / kComparisons;
        bare += bareTime / kComparisons;
        ratios.push_back(wizardTime / bareTime);
    }
    window->post({.event = EVENT::CloseWindow});
    drive::settle();

    std::printf("%d rounds of steps 1, 2 (\"Unconditional\"), 4 and \"Continue\": the wizard %s ms, the bare "
                "structures %s ms\n",
                kRounds, bench::shown(wizard, 1).c_str(), bench::shown(bare, 1).c_str());
    std::printf("the wizard %sx the bare structures, the median of %d comparisons (target at most 1.5x)\n",
                bench::shown(bench::median(ratios), 2).c_str(), kComparisons);
    return 0;
}

// What refreshing the tree menu costs against restyling: RefreshMenuTree over
// a frame whose menu holds 400 nodes (20 menus of 19 items; 20 icons and 10
// item colours among them) against one restyle pass of a window of 400
// controls with nothing stored for them. Prints the medians and their
// ratio; the target is at most 1x.
#include "StyleManagerBench.h"
#include "Timing.h"

#include "platform/drive/Driver.h"
#include "platform/fiber/Scheduler.h"
#include "platform/ui/Window.h"
#include "restyle/ZelRestyleClass.h"
#include "stylemanager/ZelStylemanagerClass.h"

#include <QApplication>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

constexpr int kRounds = 9;
constexpr int kMenus = 20, kItemsPerMenu = 19;
constexpr int kControls = 400, kColumns = 20;
constexpr int kIcons = 20, kColours = 10;

// The classic tree with every column blank: the look, then blanks.
std::string classicLook() { return "2" + std::string(511, ' '); }

WindowSpec frameOf400Nodes() {
    WindowSpec spec{.type = CREATE::application, .label = "F", .title = "Frame", .at = {0, 0, 640, 400}};
    int node = 0;
    const auto iconOf = [&] { return "Icon" + std::to_string(node++ % kIcons) + ".ico"; };
    for (int m = 0; m < kMenus; ++m) {
        ControlSpec menu{.type = CREATE::menu, .label = "?Menu" + std::to_string(m), .text = "Menu " + std::to_string(m),
                         .icon = iconOf()};
        for (int i = 0; i < kItemsPerMenu; ++i)
            menu.children.push_back({.type = CREATE::item, .label = "?Item" + std::to_string(m) + "_" + std::to_string(i),
                                     .text = "Item " + std::to_string(i), .icon = iconOf()});
        spec.menubar.push_back(std::move(menu));
    }
    return spec;
}

WindowSpec windowOf400() {
    WindowSpec spec{.label = "W", .title = "Restyled", .at = {0, 0, 1280, 420}};
    for (int i = 0; i < kControls; ++i) {
        const Rect at{4 + (i % kColumns) * 62, 4 + (i / kColumns) * 21, 58, 16};
        spec.controls.push_back({.type = CREATE::string, .label = "?C" + std::to_string(i + 1), .text = "Sample", .at = at});
    }
    return spec;
}

// Gives the frame's menu its item colours, one in ten alike.
void colourMenu(Window& frame) {
    int node = 0;
    for (Long n : frame.controlNumbers())
        if (n < 0) frame.setProperty(n, PROP::FontColor, (node++ % kColours) * 0x111111);
}

// Runs `prepare`, `timed` and `finish` on a window's thread; times `timed`
// until Qt has nothing left to do for it.
template <typename Prepare, typename Timed, typename Finish>
double timeOnThread(Prepare prepare, Timed timed, Finish finish) {
    enum class Step { Preparing, Run, End } step = Step::Preparing;
    START([&] {
        prepare();
        Scheduler::instance().waitUntil([&] { return step != Step::Preparing; });
        timed();
        Scheduler::instance().waitUntil([&] { return step == Step::End; });
        finish();
    });
    drive::settle();
    step = Step::Run;
    Scheduler::instance().wake();
    const auto start = bench::SteadyClock::now();
    drive::settle();
    const double elapsed = bench::msSince(start);
    step = Step::End;
    Scheduler::instance().wake();
    drive::settle();
    return elapsed;
}

double timeRefresh(ZelStylemanagerClass& manager) {
    std::unique_ptr<ZelRestyleClass> restyle;
    std::unique_ptr<Window> frame;
    return timeOnThread(
        [&] {
            restyle = std::make_unique<ZelRestyleClass>();
            restyle->Init("Main", manager);
            frame = std::make_unique<Window>(frameOf400Nodes());
            frame->open();
            colourMenu(*frame);
            restyle->Open(*frame, 1);
            restyle->StartMenuTree(classicLook());
        },
        [&] { restyle->RefreshMenuTree(); },
        [&] {
            restyle.reset();  // closes the tree and waits for its thread
            frame.reset();
        });
}

double timePass(ZelStylemanagerClass& manager) {
    std::unique_ptr<ZelRestyleClass> restyle;
    std::unique_ptr<Window> w;
    return timeOnThread(
        [&] {
            restyle = std::make_unique<ZelRestyleClass>();
            restyle->Init("Plain", manager);
            w = std::make_unique<Window>(windowOf400());
            w->open();
            restyle->AddControl("Window", "Window", 0);
            for (Long n = 1; n <= kControls; ++n) restyle->AddControl(w->control(n)->label, w->control(n)->label, n);
            restyle->Open(*w, 1);
        },
        [&] { restyle->Restyle(0, 1); },
        [&] {
            restyle.reset();
            w.reset();
        });
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::StyleManagerScratch scratch("menutree");
    timePass(scratch.manager);  // the first window pays for Qt's start

    std::vector<double> refreshes, passes;
    for (int round = 0; round < kRounds; ++round) {
        refreshes.push_back(timeRefresh(scratch.manager));
        passes.push_back(timePass(scratch.manager));
    }
    const double refresh = bench::median(refreshes), pass = bench::median(passes);
    const double ratio = refresh / pass;
    std::printf("a tree menu of %d nodes refreshed %s ms; a restyle pass over %d controls %s ms\n",
                kMenus * (kItemsPerMenu + 1), bench::shown(refresh, 2).c_str(), kControls, bench::shown(pass, 2).c_str());
    std::printf("refresh %sx the pass (target at most 1x): %s\n", bench::shown(ratio, 2).c_str(),
                ratio <= 1 ? "target met" : "not met");
    return 0;
}

// What the task pane's hover costs against the classic tree's: one timer
// tick with the pointer moved onto the next row, over 30 open groups of 10
// items in the pane and the same 300 items in the classic tree, every row
// once. Also the pane's tick with the pointer where it was, which does
// nothing but find the row under it: the hit test's share of a tick. Prints
// the mean ticks and their ratio; the target is at most 2x.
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

constexpr int kMenus = 30, kItemsPerMenu = 10;

std::string lookText(char look) { return std::string(1, look) + std::string(511, ' '); }

WindowSpec frameOf300Items() {
    WindowSpec spec{.type = CREATE::application, .label = "F", .title = "Frame", .at = {0, 0, 640, 400}};
    for (int m = 0; m < kMenus; ++m) {
        ControlSpec menu{.type = CREATE::menu, .label = "?Menu" + std::to_string(m), .text = "Menu " + std::to_string(m)};
        for (int i = 0; i < kItemsPerMenu; ++i)
            menu.children.push_back({.type = CREATE::item, .label = "?Item" + std::to_string(m) + "_" + std::to_string(i),
                                     .text = "Item " + std::to_string(i)});
        spec.menubar.push_back(std::move(menu));
    }
    return spec;
}

// A row of a list to point at: the list's number and the row.
struct Row {
    Long list;
    int row;
};

Window* treeWindow() {
    for (Window* w : Window::openWindows())
        if (w->spec().label == "P28$INTERNALMENUTREEWINDOW" || w->spec().label == "P47$XPMENUTREEWINDOW") return w;
    return nullptr;
}

// The frame's menu in a tree of that look, on a thread of its own, until `done`.
class TreeOnFrame {
public:
    TreeOnFrame(ZelStylemanagerClass& manager, char look) {
        START([this, &manager, look] {
            ZelRestyleClass restyle;
            restyle.Init("Main", manager);
            Window frame(frameOf300Items());
            frame.open();
            restyle.Open(frame, 1);
            restyle.EXPANDMENUTREEAUTOMATICALLY = 1;
            restyle.StartMenuTree(lookText(look));
            restyle_ = &restyle;
            Scheduler::instance().waitUntil([this] { return done_; });
            restyle_ = nullptr;
        });
        drive::settle();
    }
    ~TreeOnFrame() {
        done_ = true;
        Scheduler::instance().wake();
        drive::settle();
    }
    TreeOnFrame(const TreeOnFrame&) = delete;
    TreeOnFrame& operator=(const TreeOnFrame&) = delete;

    // The classic tree's nodes opened, so that its 300 items show.
    void openEveryNode() {
        auto& tree = restyle_->MENUSTRUCTUREQUEUE;
        for (std::size_t row = 1; row <= tree.records(); ++row) {
            tree.get(row);
            tree.rec.LEVEL = std::abs(tree.rec.LEVEL);
            tree.put();
        }
        drive::settle();
    }

private:
    ZelRestyleClass* restyle_ = nullptr;
    bool done_ = false;
};

// Floating, the whole window is in sight.
Window& floatingTree() {
    Window& tree = *treeWindow();
    tree.setProperty(0, PROP::Docked, DOCK::Float);
    drive::settle();
    return tree;
}

// One timer tick of the tree window, until it has done what it does.
double tick(Window& tree) {
    const auto start = bench::SteadyClock::now();
    tree.post({.event = EVENT::Timer});
    drive::settle();
    return bench::msSince(start);
}

struct Ticks {
    double moving = 0, still = 0;  // mean ms a tick
};

Ticks hoverOver(Window& tree, const std::vector<Row>& rows) {
    Ticks ticks;
    for (const Row& r : rows) {
        drive::pointAtRow(tree, r.list, r.row);
        ticks.moving += tick(tree);
        ticks.still += tick(tree);
    }
    ticks.moving /= static_cast<double>(rows.size());
    ticks.still /= static_cast<double>(rows.size());
    return ticks;
}

Ticks paneTicks(ZelStylemanagerClass& manager) {
    TreeOnFrame frame(manager, '1');
    Window& pane = floatingTree();
    std::vector<Row> rows;
    for (Long n : pane.controlNumbers())
        if (pane.numberProperty(n, PROP::Type) == CREATE::list)
            for (int row = 1; row <= kItemsPerMenu; ++row) rows.push_back({n, row});
    return hoverOver(pane, rows);
}

Ticks classicTicks(ZelStylemanagerClass& manager) {
    TreeOnFrame frame(manager, '2');
    frame.openEveryNode();
    Window& tree = floatingTree();
    std::vector<Row> rows;
    for (int menu = 0; menu < kMenus; ++menu)
        for (int item = 1; item <= kItemsPerMenu; ++item)
            rows.push_back({tree.equate("?TREEMENU"), menu * (kItemsPerMenu + 1) + 1 + item});
    return hoverOver(tree, rows);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::StyleManagerScratch scratch("menupane");
    const Ticks pane = paneTicks(scratch.manager);
    const Ticks classic = classicTicks(scratch.manager);
    const double ratio = pane.moving / classic.moving;
    std::printf("a hover tick over %d items: the task pane %s ms, the classic tree %s ms\n", kMenus * kItemsPerMenu,
                bench::shown(pane.moving, 3).c_str(), bench::shown(classic.moving, 3).c_str());
    std::printf("pane %sx the classic tree (target at most 2x): %s\n", bench::shown(ratio, 2).c_str(),
                ratio <= 2 ? "target met" : "not met");
    std::printf("the hit test alone %s ms, %s%% of the pane's tick\n", bench::shown(pane.still, 3).c_str(),
                bench::shown(100 * pane.still / pane.moving, 0).c_str());
    return 0;
}

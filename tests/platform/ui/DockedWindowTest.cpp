// Windows docked inside the application frame (PROP:Docked): along each
// edge beside the MDI area, following the frame, floating again, and the
// events each change posts.
#include "RunningWindow.h"

#include "platform/ui/Window.h"
#include "platform/ui/WindowView.h"

#include <QApplication>
#include <QMdiArea>
#include <gtest/gtest.h>
#include <optional>

using namespace platform;

namespace {

// A resizable application frame placed in pixels; it holds the MDI area the tools dock beside.
WindowSpec frameSpec() {
    return {.type = CREATE::application, .label = "F", .title = "Frame", .at = {40, 30, 500, 320},
            .pixels = true, .resizable = true};
}

// A floating toolbox with one button, placed in pixels at 200,150; that place is where it floats
// again.
WindowSpec toolSpec() {
    return {.label = "T", .title = "Tools", .at = {200, 150, 90, 50}, .pixels = true, .toolbox = true,
            .controls = {{.type = CREATE::button, .label = "?Press", .text = "Press", .at = {5, 5, 60, 20}}}};
}

// The widget's rectangle in screen coordinates: its top-left mapped to global, with its size.
QRect onScreen(const QWidget* w) { return {w->mapToGlobal(QPoint(0, 0)), w->size()}; }

// The MDI area on screen, which shrinks as tools dock along the frame.
QRect mdiArea(Window& frame) { return onScreen(frame.view()->mdiArea()); }
QRect shown(Window& w) { return w.view()->screenRect(); }

// Keeps only the Docked and Undocked events from the window's recorded events, in the order they
// came.
std::vector<Long> dockEvents(const RunningWindow& w) {
    std::vector<Long> found;
    for (Long e : w.numbers())
        if (e == EVENT::Docked || e == EVENT::Undocked) found.push_back(e);
    return found;
}

}  // namespace

TEST(DockedWindow, LiesAlongEachEdgeOfTheFrameBesideTheMdiArea) {
    RunningWindow frame(frameSpec());
    // The MDI area before any tool docks; each case compares against it.
    const QRect whole = mdiArea(*frame);
    struct Case {
        Long edge;
        // Checks that the tool sits in the corner of `whole` on its edge, and that the area begins
        // just past the tool and still reaches the far side. QRect's right and bottom are
        // inclusive, so for a tool whose right edge is x = 99 the area must begin at 100.
        bool (*along)(const QRect& tool, const QRect& area, const QRect& whole);
    };
    const Case cases[] = {
        {DOCK::Left, [](const QRect& t, const QRect& a, const QRect& w) {
             return t.topLeft() == w.topLeft() && a.left() == t.right() + 1 && a.right() == w.right();
         }},
        {DOCK::Top, [](const QRect& t, const QRect& a, const QRect& w) {
             return t.topLeft() == w.topLeft() && a.top() == t.bottom() + 1 && a.bottom() == w.bottom();
         }},
        {DOCK::Right, [](const QRect& t, const QRect& a, const QRect& w) {
             return t.topRight() == w.topRight() && a.right() == t.left() - 1 && a.left() == w.left();
         }},
        {DOCK::Bottom, [](const QRect& t, const QRect& a, const QRect& w) {
             return t.bottomLeft() == w.bottomLeft() && a.bottom() == t.top() - 1 && a.top() == w.top();
         }},
    };
    for (const Case& c : cases) {
        // A new tool is made for each pass and closed at its end, so each case starts from
        // floating and hears a single Docked event.
        RunningWindow tool(toolSpec());
        const QSize size = shown(*tool).size();
        const Long x = tool->numberProperty(0, PROP::Xpos);
        tool->setProperty(0, PROP::Docked, c.edge);
        drive::settle();
        SCOPED_TRACE(c.edge);
        EXPECT_TRUE(tool->view()->docked());
        EXPECT_EQ(tool->view()->window(), frame->view()->window()) << "inside the frame";
        EXPECT_EQ(shown(*tool).size(), size) << "it keeps its size";
        EXPECT_TRUE(c.along(shown(*tool), mdiArea(*frame), whole))
            << "tool " << shown(*tool).x() << "," << shown(*tool).y() << " area " << mdiArea(*frame).x() << ","
            << mdiArea(*frame).y() << " " << mdiArea(*frame).width() << "x" << mdiArea(*frame).height();
        // Docking leaves PROP::Xpos at the floating x, so the tool can float back to it.
        EXPECT_EQ(tool->numberProperty(0, PROP::Xpos), x) << "the floating place is kept";
        EXPECT_EQ(dockEvents(tool), std::vector<Long>{EVENT::Docked});
    }
    drive::settle();
    // Once every tool is closed, the area is back to its original rectangle.
    EXPECT_EQ(mdiArea(*frame), whole) << "the closed windows give their room back";
}

TEST(DockedWindow, AtTheLeftOrRightIsNoTallerThanTheSpaceBesideTheMdiArea) {
    RunningWindow frame(frameSpec());
    RunningWindow band(toolSpec());
    // A band docked at the top, so tools at the sides must start below it, at the area's top.
    band->setProperty(0, PROP::Docked, DOCK::Top);
    for (Long edge : {DOCK::Left, DOCK::Right}) {
        SCOPED_TRACE(edge);
        RunningWindow tool(toolSpec());
        const QSize own = shown(*tool).size();
        const Long ownHeight = tool->numberProperty(0, PROP::Height);
        // Height 1000 exceeds the frame; docked at the side, the tool is cut to the area's top and
        // bottom while its own PROP::Height still reads 1000.
        tool->setProperty(0, PROP::Height, 1000);
        const QSize tall = shown(*tool).size();
        tool->setProperty(0, PROP::Docked, edge);
        drive::settle();
        EXPECT_EQ(shown(*tool).top(), mdiArea(*frame).top()) << "below the band";
        EXPECT_EQ(shown(*tool).bottom(), mdiArea(*frame).bottom()) << "its foot at the area's";
        EXPECT_EQ(tool->numberProperty(0, PROP::Height), 1000) << "its own height is kept";

        // Growing the frame to 420 moves the area's foot, and the tool's foot follows it.
        frame->setProperty(0, PROP::Height, 420);
        drive::settle();
        EXPECT_EQ(shown(*tool).bottom(), mdiArea(*frame).bottom()) << "the frame grown";
        // Back at its own height, the tool is shorter than the space and keeps its size rather
        // than stretching to the area.
        tool->setProperty(0, PROP::Height, ownHeight);
        drive::settle();
        EXPECT_EQ(shown(*tool).size(), own) << "a short one keeps its size";
        tool->setProperty(0, PROP::Height, 1000);
        // Floating again, it shows its full 1000 height.
        tool->setProperty(0, PROP::Docked, DOCK::Float);
        drive::settle();
        EXPECT_EQ(shown(*tool).size(), tall) << "floating, its own height";
        // The frame goes back to 320 so the next edge starts from the same frame.
        frame->setProperty(0, PROP::Height, 320);
    }
}

TEST(DockedWindow, FollowsTheFrameAndKeepsTakingInputOnItsOwnThread) {
    RunningWindow frame(frameSpec());
    RunningWindow tool(toolSpec());
    tool->setProperty(0, PROP::Docked, DOCK::Right);
    drive::settle();
    // Moving and resizing the frame carries the docked tool along: its top-right is the area's
    // top-right shifted right by the tool's width.
    frame->setPosition(0, 80, 60, 560, 300);
    drive::settle();
    EXPECT_EQ(shown(*tool).topRight(), mdiArea(*frame).topRight() + QPoint(shown(*tool).width(), 0))
        << "still at the right edge";
    // The tool's geometry lies within the widget that holds the MDI area.
    EXPECT_TRUE(frame->view()->mdiArea()->parentWidget()->geometry().contains(tool->view()->geometry()));

    // Events are cleared so the click's Accepted is the only one; it is posted to the tool's own
    // events and none to the frame's.
    tool.events.clear();
    drive::click(*tool, tool.number("?Press"));
    ASSERT_FALSE(tool.taken(EVENT::Accepted).empty());
    EXPECT_EQ(tool.taken(EVENT::Accepted).front().field, tool.number("?Press"));
    EXPECT_TRUE(frame.taken(EVENT::Accepted).empty());
}

TEST(DockedWindow, FloatsAgainWhereItsPlaceSaysAndEachChangeOfEdgePostsItsEvent) {
    RunningWindow frame(frameSpec());
    RunningWindow tool(toolSpec());
    // Starting from floating: Float and 0 change nothing, Top, Bottom and Left each post Docked,
    // the second Bottom posts nothing, 3 undocks with Undocked, and the last Float finds the tool
    // floating already.
    for (Long docked : {DOCK::Float, Long{0}, DOCK::Top, DOCK::Bottom, DOCK::Bottom, DOCK::Left, Long{3}, DOCK::Float})
        tool->setProperty(0, PROP::Docked, docked);
    drive::settle();
    EXPECT_EQ(dockEvents(tool), (std::vector<Long>{EVENT::Docked, EVENT::Docked, EVENT::Docked, EVENT::Undocked}))
        << "16, 0 and 3 all float; the same edge again changes nothing";
    EXPECT_EQ(tool->numberProperty(0, PROP::Docked), DOCK::Float) << "reads back as written";
    EXPECT_FALSE(tool->view()->docked());
    EXPECT_TRUE(tool->view()->isWindow());
    EXPECT_TRUE(tool->view()->isVisible());
    // Floating again puts it back at the place in its spec.
    EXPECT_EQ(shown(*tool).topLeft(), QPoint(200, 150));
    EXPECT_TRUE(tool->view()->windowFlags() & Qt::WindowStaysOnTopHint) << "a toolbox stays above the others";
    EXPECT_EQ(tool->numberProperty(0, PROP::ToolBox), 1);

    // A hidden tool docked at the left stays hidden, and the area's left edge stays at its
    // holder's left, so the tool takes no room.
    tool->setProperty(0, PROP::Hide, 1);
    tool->setProperty(0, PROP::Docked, DOCK::Left);
    drive::settle();
    EXPECT_FALSE(tool->view()->isVisible()) << "hidden, it stays hidden where it docks";
    EXPECT_EQ(mdiArea(*frame).left(), onScreen(frame->view()->mdiArea()->parentWidget()).left()) << "and takes no room";
}

TEST(DockedWindow, FloatsWhenTheFrameCloses) {
    // Held in an optional so reset() can close the frame while the tool lives on.
    std::optional<RunningWindow> frame(std::in_place, frameSpec());
    RunningWindow tool(toolSpec());
    tool->setProperty(0, PROP::Docked, DOCK::Top);
    drive::settle();
    // Closing the frame floats the docked tool back to its own place as a visible window.
    frame.reset();
    ASSERT_NE(tool->view(), nullptr) << "its view goes not with the frame's";
    EXPECT_TRUE(tool->view()->isWindow());
    EXPECT_TRUE(tool->view()->isVisible());
    EXPECT_EQ(shown(*tool).topLeft(), QPoint(200, 150));
    tool->setProperty(0, PROP::Docked, DOCK::Left);
    drive::settle();
    // With no frame left, docking leaves it a top-level window.
    EXPECT_TRUE(tool->view()->isWindow()) << "no frame to dock in";
}

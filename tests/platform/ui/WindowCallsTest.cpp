// The system calls on window handles and metrics, and a window painted at
// once though the window system has not shown it yet.
#include "RunningWindow.h"

#include "platform/ui/Beep.h"
#include "platform/ui/WindowCalls.h"
#include "platform/ui/WindowView.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QProgressBar>
#include <QScreen>
#include <QEvent>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// A 120 by 80 window at the origin, labelled "W", for the tests where only having an open window
// matters; each caller chooses just the title.
WindowSpec plain(const std::string& title) { return {.label = "W", .title = title, .at = {0, 0, 120, 80}}; }

}  // namespace

// The client area sits inside the view at the frame width across, and at the frame height plus the
// caption down. The rectangle and point tests below add these same three metrics to a window's
// position, so they must agree with the view.
TEST(WindowCalls, TheMetricsPlaceTheClientAreaInTheWindow) {
    RunningWindow w(plain("metrics"));
    const QPoint client = w->view()->clientRect().topLeft();
    EXPECT_EQ(client.x(), GetSystemMetrics(SM_CXFRAME));
    EXPECT_EQ(client.y(), GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION));
    EXPECT_EQ(GetSystemMetrics(0), 0) << "a metric the layer does not keep";
}

TEST(WindowCalls, SetWindowPosMakesAWindowTopmostAndNoLongerButNeitherMovesNorSizes) {
    RunningWindow w(plain("z-order"));
    // With SWP_NOMOVE and SWP_NOSIZE the call only changes stacking. Topmost is kept both in the
    // window's own state and in Qt's stay-on-top flag, and the two must flip together.
    const Long keepPlace = SWP_NOMOVE | SWP_NOSIZE;
    const Long handle = w->handle();
    EXPECT_TRUE(SetWindowPos(handle, HWND_TOPMOST, 0, 0, 0, 0, keepPlace | SWP_SHOWWINDOW));
    EXPECT_TRUE(w->topmost());
    EXPECT_TRUE(w->view()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(w->view()->isVisible()) << "the window stays shown";
    EXPECT_TRUE(SetWindowPos(handle, HWND_NOTOPMOST, 0, 0, 0, 0, keepPlace));
    EXPECT_FALSE(w->topmost());
    EXPECT_FALSE(w->view()->windowFlags() & Qt::WindowStaysOnTopHint);

    // Hiding the window first shows that SWP_SHOWWINDOW, and not only the topmost change, brings
    // the view back.
    w->setProperty(0, PROP::Hide, 1);
    EXPECT_TRUE(SetWindowPos(handle, HWND_TOPMOST, 0, 0, 0, 0, keepPlace | SWP_SHOWWINDOW));
    EXPECT_TRUE(w->view()->isVisible()) << "shown again";
    // Leaving SWP_NOMOVE out makes the call a move, which is refused. The window was made topmost
    // just before, so the check that it is still topmost proves the refused call changed nothing.
    EXPECT_FALSE(SetWindowPos(handle, HWND_NOTOPMOST, 10, 10, 0, 0, SWP_NOSIZE)) << "a move";
    EXPECT_TRUE(w->topmost());
    EXPECT_FALSE(SetWindowPos(handle + 1, HWND_TOPMOST, 0, 0, 0, 0, keepPlace)) << "a control's handle";
}

TEST(WindowCalls, ShowWindowRestoresAHiddenMaximizedWindowAndBringsItForward) {
    // The maximize box and pixel units let the test click the box and compare widths in pixels;
    // the client area starts at 30,40 and is 160 by 90.
    RunningWindow back({.label = "B", .title = "restored", .at = {30, 40, 160, 90}, .pixels = true,
                        .maximizeBox = true});
    RunningWindow front(plain("in front"));
    // Read before maximizing, so the width after the restore can be compared with the size the
    // window had.
    const Long width = back->numberProperty(0, PROP::Width);
    drive::clickMaximizeBox(*back);
    ASSERT_NE(back->numberProperty(0, PROP::Width), width);
    // The other window is activated first, so an Active of 1 after the restore can only come from
    // ShowWindow.
    drive::activate(*front);
    back->setProperty(0, PROP::Hide, 1);
    ASSERT_FALSE(back->view()->isVisible());

    EXPECT_TRUE(ShowWindow(back->handle(), SW_RESTORE));
    // Lets Qt deliver the show and activation events before the view and the properties are read.
    drive::settle();
    EXPECT_TRUE(back->view()->isVisible());
    EXPECT_EQ(back->numberProperty(0, PROP::Maximize), 0);
    EXPECT_EQ(back->numberProperty(0, PROP::Width), width) << "its restored size";
    EXPECT_EQ(back->numberProperty(0, PROP::Active), 1);

    // This command returns false and the window stays unmaximized, so the call acts on SW_RESTORE
    // here but not on this one.
    EXPECT_FALSE(ShowWindow(back->handle(), SW_SHOWMAXIMIZED)) << "a command it does not carry out";
    EXPECT_EQ(back->numberProperty(0, PROP::Maximize), 0);
    EXPECT_FALSE(ShowWindow(back->handle() + 1, SW_RESTORE)) << "a control's handle";
}

TEST(WindowCalls, AProgressBarWithoutARangeIsEmptyNotBusy) {
    RunningWindow w({.label = "W", .title = "progress", .controls = {
        {.type = CREATE::progress, .label = "?Bar", .at = {5, 5, 100, 10}}}});
    const Long bar = w.number("?Bar");
    const auto* shown = w->view()->findChild<QProgressBar*>();
    ASSERT_TRUE(shown);
    // Each case writes low, high and progress through the layer and reads the Qt bar's maximum and
    // value back. An empty range of 0..0 must give a maximum of 1, because a Qt bar whose minimum
    // and maximum are both 0 shows a busy indicator. The third case repeats the first after 0..3
    // with progress 2, so going back to an empty range must also reset the bar.
    const struct {
        Long low, high, progress;
        int maximum, value;
    } cases[] = {{0, 0, 0, 1, 0}, {0, 3, 2, 3, 2}, {0, 0, 0, 1, 0}};
    for (const auto& c : cases) {
        w->setProperty(bar, PROP::RangeLow, c.low);
        w->setProperty(bar, PROP::RangeHigh, c.high);
        w->setProperty(bar, PROP::Progress, c.progress);
        EXPECT_EQ(shown->maximum(), c.maximum) << c.high;
        EXPECT_EQ(shown->value(), c.value) << c.high;
    }
}

TEST(WindowCalls, SetWindowRgnShapesTheWindowAndARedrawPaintsAWindowNotYetOnScreen) {
    struct PaintCount : QObject {
        int paints = 0;
        // Counts the paint events that reach any WindowView; returning false passes every event on
        // to its target unchanged.
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint && qobject_cast<WindowView*>(watched)) ++paints;
            return false;
        }
    } count;
    // Installed on the application, so it sees events for every object, including the view created
    // inside the block below.
    qApp->installEventFilter(&count);
    // Starts at -1, so the at-least-one check also fails if the block never ran.
    int paintsAfterRedraw = -1;
    bool refused = false;
    START([&] {
        Window w(plain("shaped at once"));
        w.open();
        // The window is opened and shaped in one step with redraw true. The count read right after
        // can only include paints done during this call, before the window system has shown the
        // window.
        SetWindowRgn(w.handle(), Region::ellipse(0, 0, 40, 40), true);
        paintsAfterRedraw = count.paints;  // before Qt's next turn
        // Handle 0 names no window, so this call should return false.
        refused = !SetWindowRgn(0, std::nullopt, true);
        // Passing no region with redraw false removes the shape; the next check reads that back as
        // no region.
        SetWindowRgn(w.handle(), std::nullopt, false);
        EXPECT_FALSE(w.region());
    });
    // Processes the pending events, so the block's work is finished before the filter is removed
    // and the results are read.
    drive::settle();
    // The filter is removed while count still exists, because count is a local object.
    qApp->removeEventFilter(&count);
    EXPECT_GE(paintsAfterRedraw, 1);
    EXPECT_TRUE(refused) << "no window has that handle";
}

TEST(WindowCalls, WindowRectAndPlacementGiveTheWholeWindowOnScreenAndItsRestoredPlace) {
    RunningWindow w({.label = "W", .title = "placed", .at = {30, 40, 160, 90}, .pixels = true, .maximizeBox = true});
    // The whole window is the 160 by 90 client area plus a frame on each side and, in height, one
    // caption. GetWindowRect's right edge is left plus width, so with a frame of f pixels the
    // right edge is 30 + 160 + 2f.
    const Long outerWidth = 160 + 2 * GetSystemMetrics(SM_CXFRAME);
    const Long outerHeight = 90 + 2 * GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION);
    RECT rect;
    ASSERT_TRUE(GetWindowRect(w->handle(), rect));
    EXPECT_EQ(rect.left, 30);
    EXPECT_EQ(rect.top, 40);
    EXPECT_EQ(rect.right, 30 + outerWidth);
    EXPECT_EQ(rect.bottom, 40 + outerHeight);
    // Before the window is maximized, its normal position equals its window rectangle.
    WINDOWPLACEMENT placement;
    ASSERT_TRUE(GetWindowPlacement(w->handle(), placement));
    EXPECT_EQ(placement.showCmd, SW_SHOWNORMAL);
    EXPECT_EQ(placement.rcNormalPosition.left, 30);
    EXPECT_EQ(placement.rcNormalPosition.bottom, 40 + outerHeight);

    // After maximizing, showCmd changes but the normal position keeps the 30,40 corner, while
    // GetWindowRect follows the view's actual geometry.
    drive::clickMaximizeBox(*w);
    ASSERT_TRUE(GetWindowPlacement(w->handle(), placement));
    EXPECT_EQ(placement.showCmd, SW_SHOWMAXIMIZED);
    EXPECT_EQ(placement.rcNormalPosition.left, 30) << "where it goes when restored";
    EXPECT_EQ(placement.rcNormalPosition.top, 40);
    ASSERT_TRUE(GetWindowRect(w->handle(), rect));
    const QRect shown = w->view()->geometry();
    EXPECT_EQ(rect.left, shown.x());
    EXPECT_EQ(rect.right - rect.left, shown.width());

    // A control's handle and handle 0 are both refused.
    EXPECT_FALSE(GetWindowRect(w->handle() + 1, rect)) << "a control's handle";
    EXPECT_FALSE(GetWindowPlacement(0, placement));
}

TEST(WindowCalls, PointsGoBetweenTheClientAreaAndTheScreenWhereverTheWindowIsShown) {
    RunningWindow w({.label = "W", .title = "points", .at = {30, 40, 160, 90}, .pixels = true, .maximizeBox = true});
    // The client area's corner on the screen is the window's 30,40 plus the frame, plus the
    // caption in height; a client point is that corner plus its own offset.
    const Long clientLeft = 30 + GetSystemMetrics(SM_CXFRAME);
    const Long clientTop = 40 + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION);
    POINT p{5, 7};
    ASSERT_TRUE(ClientToScreen(w->handle(), p));
    EXPECT_EQ(p.x, clientLeft + 5);
    EXPECT_EQ(p.y, clientTop + 7);
    p = {10, 12};  // above and left of the client area, on the screen
    ASSERT_TRUE(ScreenToClient(w->handle(), p));
    EXPECT_EQ(p.x, 10 - clientLeft);
    EXPECT_EQ(p.y, 12 - clientTop);
    p = {10, 12};
    // The ClientHandle property's value is accepted in place of the window's handle and gives the
    // same answer.
    ASSERT_TRUE(ScreenToClient(w->numberProperty(0, PROP::ClientHandle), p)) << "the client area's handle";
    EXPECT_EQ(p.x, 10 - clientLeft);
    EXPECT_EQ(p.y, 12 - clientTop);

    // Once maximized, the stored 30,40 no longer says where the window is. The corner is
    // recomputed from GetWindowRect, so a result of zero proves the conversion uses the shown
    // position.
    drive::clickMaximizeBox(*w);
    RECT shown;
    ASSERT_TRUE(GetWindowRect(w->handle(), shown));
    p = {shown.left + GetSystemMetrics(SM_CXFRAME), shown.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION)};
    ASSERT_TRUE(ScreenToClient(w->handle(), p));
    EXPECT_EQ(p.x, 0) << "the corner of the client area where the maximized window shows it";
    EXPECT_EQ(p.y, 0);

    // A failing call must leave its point untouched; this is checked after both the control's
    // handle and handle 0.
    p = {1, 2};
    EXPECT_FALSE(ScreenToClient(w->handle() + 1, p)) << "a control's handle";
    EXPECT_FALSE(ClientToScreen(0, p));
    EXPECT_EQ(p.x, 1) << "left as it was";
    EXPECT_EQ(p.y, 2);
}

TEST(WindowCalls, AnMdiChildsRectIsOnTheScreenItsRestoredPlaceInItsFrame) {
    RunningWindow frame({.type = CREATE::application, .label = "F", .title = "Frame", .at = {50, 60, 300, 200},
                         .pixels = true});
    RunningWindow child({.label = "C", .title = "Child", .at = {10, 5, 100, 60}, .pixels = true, .mdi = true});
    RECT rect;
    ASSERT_TRUE(GetWindowRect(child->handle(), rect));
    // An MDI child's rectangle is in screen coordinates, its 10,5 mapped through the frame's MDI
    // viewport, while its placement keeps 10,5 relative to that area.
    const QPoint corner = frame->view()->mdiArea()->viewport()->mapToGlobal(QPoint(10, 5));
    EXPECT_EQ(rect.left, corner.x());
    EXPECT_EQ(rect.top, corner.y());
    WINDOWPLACEMENT placement;
    ASSERT_TRUE(GetWindowPlacement(child->handle(), placement));
    EXPECT_EQ(placement.rcNormalPosition.left, 10);
    EXPECT_EQ(placement.rcNormalPosition.top, 5);
}

TEST(WindowCalls, TheDesktopWindowIsTheScreenAndMoveWindowPlacesAWindowByItsWholeRectangleQuietly) {
    RECT desktop;
    // The desktop's rectangle is the primary screen's geometry, with right as left plus width and
    // bottom as top plus height.
    ASSERT_TRUE(GetWindowRect(GetDesktopWindow(), desktop));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(desktop.left, screen.left());
    EXPECT_EQ(desktop.top, screen.top());
    EXPECT_EQ(desktop.right, screen.left() + screen.width());
    EXPECT_EQ(desktop.bottom, screen.top() + screen.height());
    EXPECT_EQ(Window::byHandle(GetDesktopWindow()), nullptr) << "no window's handle";

    RunningWindow w({.label = "W", .title = "moved", .at = {30, 40, 160, 90}, .pixels = true});
    RECT before;
    ASSERT_TRUE(GetWindowRect(w->handle(), before));
    // Cleared so that any event found after the move can only have come from it.
    w.events.clear();
    // MoveWindow takes the whole window's rectangle: here 20 wider than before, the same height,
    // at 200,100.
    ASSERT_TRUE(MoveWindow(w->handle(), 200, 100, before.right - before.left + 20, before.bottom - before.top, true));
    RECT after;
    ASSERT_TRUE(GetWindowRect(w->handle(), after));
    EXPECT_EQ(after.left, 200);
    EXPECT_EQ(after.top, 100);
    EXPECT_EQ(after.right - after.left, before.right - before.left + 20);
    EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);
    // Set before reading, so the position and width come back in pixels, the unit MoveWindow was
    // given.
    w->setProperty(0, PROP::Pixels, 1);
    EXPECT_EQ(w->numberProperty(0, PROP::Xpos), 200);
    // The frames keep their size, so all 20 extra pixels go to the 160 wide client area.
    EXPECT_EQ(w->numberProperty(0, PROP::Width), 180) << "its client area";
    // Lets any event the move queued arrive before the check that none did.
    drive::settle();
    EXPECT_TRUE(w.events.empty()) << "the program's own move";

    RunningWindow frame({.type = CREATE::application, .label = "F", .title = "Frame", .at = {50, 60, 300, 200},
                         .pixels = true});
    RunningWindow child({.label = "C", .title = "Child", .at = {10, 5, 150, 60}, .pixels = true, .mdi = true});
    ASSERT_TRUE(GetWindowRect(child->handle(), before));
    // An MDI child's MoveWindow coordinates are inside its frame's MDI area, as the position read
    // back confirms.
    ASSERT_TRUE(MoveWindow(child->handle(), 40, 30, before.right - before.left, before.bottom - before.top, false));
    child->setProperty(0, PROP::Pixels, 1);
    EXPECT_EQ(child->numberProperty(0, PROP::Xpos), 40) << "in its frame's MDI area";
    EXPECT_EQ(child->numberProperty(0, PROP::Ypos), 30);
    EXPECT_EQ(child->numberProperty(0, PROP::Width), 150);
    // Handle 0 is refused.
    EXPECT_FALSE(MoveWindow(0, 0, 0, 10, 10, false));
}

TEST(WindowCalls, EveryBeepIsCountedThoughNoOneHearsIt) {
    RunningWindow w(plain("beep"));
    // Read as a baseline because the count runs across tests, so only the two beeps here are
    // checked.
    const std::size_t before = beepsSounded();
    BEEP();
    BEEP();
    EXPECT_EQ(beepsSounded(), before + 2);
}

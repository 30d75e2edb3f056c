// A window with a vertical scroll bar (VSCROLL): its controls move with the
// bar, which reaches as far as they do, the pointer's place counts from where
// they lie, and the driver scrolls to a control before it aims at it.
#include "RunningWindow.h"

#include "platform/ui/WindowView.h"

#include <QMdiArea>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Pixel coordinates keep the arithmetic below in pixels. ?Far spans y 300 to 320, past the
// 100-pixel window height, which is what makes the bar necessary when vscroll is set.
WindowSpec scrollingSpec(bool vscroll) {
    return {.label = "W", .title = "Scrolling", .at = {0, 0, 200, 100}, .pixels = true, .vscroll = vscroll,
            .controls = {{.type = CREATE::button, .label = "?Top", .text = "Top", .at = {10, 10, 60, 20}},
                         {.type = CREATE::button, .label = "?Hidden", .text = "Hidden", .at = {10, 40, 60, 20},
                          .hidden = true},
                         {.type = CREATE::button, .label = "?Far", .text = "Far", .at = {10, 300, 60, 20}}}};
}

// Walks up from the controls area through the scroll area's viewport to the scroll area itself. A
// window without vertical scrolling has no QScrollArea there, so the cast fails and the function
// returns null.
QScrollBar* barOf(Window& w) {
    auto* area = qobject_cast<QScrollArea*>(w.view()->controlsArea()->parentWidget()->parentWidget());
    return area ? area->verticalScrollBar() : nullptr;
}

// Tests the control's centre against the viewport rectangle in global coordinates. A control
// scrolled out of sight counts as not shown even though its widget is visible.
bool shownOnScreen(Window& w, std::string_view label) {
    QWidget* control = w.view()->widget(w.equate(label));
    const QRect viewport(w.view()->controlsArea()->parentWidget()->mapToGlobal(QPoint()),
                         w.view()->controlsArea()->parentWidget()->size());
    return viewport.contains(control->mapToGlobal(control->rect().center()));
}

}  // namespace

TEST(ScrollingWindow, TheDriverScrollsToTheControlItAimsAtAsAUserWould) {
    RunningWindow w(scrollingSpec(true));
    w->setProperty(0, PROP::Pixels, 1);
    QScrollBar* bar = barOf(*w);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible()) << "a control lies below the window";
    EXPECT_EQ(bar->value(), 0);
    EXPECT_FALSE(shownOnScreen(*w, "?Far"));

    // The driver must scroll ?Far into view before clicking it, and the click must still produce
    // exactly one Accepted.
    drive::click(*w, "?Far");
    ASSERT_EQ(w.taken(EVENT::Accepted).size(), 1u);
    const Event pressed = w.taken(EVENT::Accepted)[0];
    EXPECT_EQ(pressed.field, w.number("?Far"));
    EXPECT_GT(bar->value(), 0);
    // pageStep is the viewport height, so a value of 320 - pageStep puts ?Far's bottom edge
    // exactly at the viewport's bottom.
    EXPECT_EQ(bar->value(), 320 - bar->pageStep()) << "scrolled until it shows whole";
    EXPECT_TRUE(shownOnScreen(*w, "?Far"));
    EXPECT_FALSE(shownOnScreen(*w, "?Top"));
    // mouseY counts in the controls' own coordinates, so it falls within ?Far's 300 to 320 span
    // whatever the scroll position.
    EXPECT_GE(pressed.mouseY, 300) << "the pointer counts from where the controls lie";
    EXPECT_LT(pressed.mouseY, 320);
    EXPECT_EQ(w->numberProperty(w.number("?Far"), PROP::Ypos), 300) << "its place stays as written";

    drive::click(*w, "?Top");
    // Scrolling back stops with ?Top's top edge, y 10, at the viewport's top rather than going to
    // 0. The driver scrolls only as far as it needs to.
    EXPECT_EQ(bar->value(), 10);
    EXPECT_EQ(w.taken(EVENT::Accepted).back().field, w.number("?Top"));

    drive::moveMouse(*w, "?Far", 5, 5);
    EXPECT_TRUE(shownOnScreen(*w, "?Far")) << "the mouse goes there as a click does";
}

TEST(ScrollingWindow, TheBarReachesAsFarAsTheShownControlsAndGoesWithVscroll) {
    RunningWindow w(scrollingSpec(true));
    QScrollBar* bar = barOf(*w);
    ASSERT_NE(bar, nullptr);
    w->setProperty(0, PROP::Pixels, 1);
    // reach is the maximum for the structure's controls, whose lowest edge is 320. Shown at y 600,
    // the new button ends at 620 and adds 300. Moved to 700, it ends at 720 and adds 400.
    const int reach = bar->maximum();
    const Long made = w->create({.type = CREATE::button, .text = "Made", .at = {10, 600, 60, 20}});
    drive::settle();
    EXPECT_EQ(bar->maximum(), reach) << "a hidden control reaches nowhere";
    w->setProperty(made, PROP::Hide, 0);
    drive::settle();
    EXPECT_EQ(bar->maximum(), reach + 300);
    w->setProperty(made, PROP::Ypos, 700);
    drive::settle();
    EXPECT_EQ(bar->maximum(), reach + 400) << "it follows a control moved";

    QWidget* top = w->view()->widget(w.number("?Top"));
    const int shownAt = top->mapToGlobal(QPoint()).y();
    bar->setValue(bar->maximum());
    // The controls area moves up by exactly the bar's value, so ?Top's screen y drops by that
    // amount.
    EXPECT_EQ(top->mapToGlobal(QPoint()).y(), shownAt - bar->maximum()) << "the controls move with the bar";
    EXPECT_EQ(w->numberProperty(w.number("?Top"), PROP::Ypos), 10) << "their places stay as written";
    // Turning VScroll off hides the bar and resets it to 0, so the top of the controls shows
    // again.
    w->setProperty(0, PROP::VScroll, 0);
    drive::settle();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(bar->value(), 0) << "without its bar the window shows its top";
    EXPECT_TRUE(shownOnScreen(*w, "?Top"));
    w->setProperty(0, PROP::VScroll, 1);
    drive::settle();
    EXPECT_TRUE(bar->isVisible());
}

TEST(ScrollingWindow, VscrollWrittenAtRunTimePutsTheControlsUnderABarAsTheyWere) {
    RunningWindow w(scrollingSpec(false));
    EXPECT_EQ(barOf(*w), nullptr);
    // VScroll written after opening must put the existing controls under a scroll area, with each
    // control keeping its own visibility.
    w->setProperty(0, PROP::VScroll, 1);
    drive::settle();
    ASSERT_NE(barOf(*w), nullptr);
    EXPECT_TRUE(barOf(*w)->isVisible());
    EXPECT_FALSE(w->view()->widget(w.number("?Hidden"))->isVisible()) << "a hidden control stays hidden";
    EXPECT_TRUE(w->view()->widget(w.number("?Top"))->isVisible());
    EXPECT_FALSE(shownOnScreen(*w, "?Far"));
    barOf(*w)->setValue(barOf(*w)->maximum());
    EXPECT_TRUE(shownOnScreen(*w, "?Far"));
}

// The bar lies beside the client area, as part of the window's frame, floating
// or docked in the frame: a control at the right edge of its width shows whole
// and takes a click, and the window's width reads as the program gave it.
TEST(ScrollingWindow, TheBarLiesBesideTheClientAreaAndCoversNothing) {
    const WindowSpec frameSpec{.type = CREATE::application, .label = "F", .title = "Frame",
                               .at = {40, 30, 500, 320}, .pixels = true};
    RunningWindow frame(frameSpec);
    // The same checks run once with the window floating and once docked to the frame's left edge.
    for (Long edge : {DOCK::Float, DOCK::Left}) {
        SCOPED_TRACE(edge);
        WindowSpec spec = scrollingSpec(true);
        spec.toolbox = true;
        // ?Edge spans x 180 to 200, which is the right edge of the 200-pixel client area.
        spec.controls.push_back({.type = CREATE::button, .label = "?Edge", .text = "E", .at = {180, 10, 20, 20}});
        RunningWindow w(spec);
        w->setProperty(0, PROP::Pixels, 1);
        w->setProperty(0, PROP::Docked, edge);
        drive::settle();
        QScrollBar* bar = barOf(*w);
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bar->isVisible());
        QWidget* button = w->view()->widget(w.number("?Edge"));
        const QRect barShown(bar->mapToGlobal(QPoint()), bar->size());
        const QRect buttonShown(button->mapToGlobal(QPoint()), button->size());
        EXPECT_FALSE(barShown.intersects(buttonShown)) << "the bar covers nothing of the client area";
        // QRect::right() is left + width - 1, so the bar must begin on the very next pixel after
        // the button.
        EXPECT_EQ(barShown.left(), buttonShown.right() + 1) << "it lies just beside the client area";
        EXPECT_TRUE(shownOnScreen(*w, "?Edge"));
        drive::click(*w, "?Edge");
        ASSERT_FALSE(w.taken(EVENT::Accepted).empty());
        EXPECT_EQ(w.taken(EVENT::Accepted).back().field, w.number("?Edge"));
        EXPECT_EQ(w->numberProperty(0, PROP::Width), 200);
        EXPECT_EQ(w->numberProperty(w.number("?Edge"), PROP::Xpos), 180);
        EXPECT_EQ(w->numberProperty(0, PROP::ClientWidth), 200);

        const int wide = w->view()->screenRect().width();
        w->setProperty(0, PROP::VScroll, 0);
        drive::settle();
        // Removing the bar narrows the outer window by exactly the bar's width, while Width keeps
        // reading 200.
        EXPECT_EQ(w->view()->screenRect().width(), wide - barShown.width()) << "the window narrows without it";
        EXPECT_EQ(w->numberProperty(0, PROP::Width), 200);
        w->setProperty(0, PROP::VScroll, 1);
        drive::settle();
        EXPECT_EQ(w->view()->screenRect().width(), wide);
        if (edge == DOCK::Left) {
            // Docked on the left, the MDI area must begin right after the window's outer edge, and
            // that edge includes the bar.
            EXPECT_EQ(frame->view()->mdiArea()->mapToGlobal(QPoint()).x(), w->view()->screenRect().right() + 1)
                << "the MDI area starts beside the bar";
        }
        // No Sized event may reach the program: only the outer size changed.
        EXPECT_TRUE(w.taken(EVENT::Sized).empty()) << "the bar changes no size of the program's";
    }
}

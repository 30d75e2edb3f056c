/*
 * Tests controls that are created and destroyed while a window runs. create() returns the new
 * control's number, starts the control hidden and places it in dialog units, optionally under a
 * tab or group given as parent. destroy() removes a control, or a range of controls, together with
 * what they hold. The fixture opens, through WindowOnThread, a window holding a group, a two-tab
 * sheet and a button. The tests drive clicks or the pointer, then inspect widgets, the events
 * taken and control numbers. Further cases cover a button that destroys itself from its own accept
 * loop, SETTARGET across threads, controls on an application frame, and the stacking of a panel
 * declared after a button.
 */
#include "WindowOnThread.h"

#include "platform/data/Queue.h"
#include "platform/data/Record.h"
#include "platform/ui/SystemMetrics.h"

#include <QMdiArea>
#include <QPointer>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Single-field record. Its queue is the source for the list-like controls the tests create.
#define CHOICERECORD_FIELDS(X) X(CString<10>, CHOICE)
struct ChoiceRecord {
    TABLOOM_RECORD(ChoiceRecord, "", CHOICERECORD_FIELDS)
};

// A window with a group and a sheet of two tabs, to create controls in.
class RunTimeControlsTest : public WindowOnThread {
protected:
    void SetUp() override {
        open({.label = "W", .title = "Run time", .at = {0, 0, 300, 200}, .controls = {
            {.type = CREATE::group, .label = "?Group", .text = "Group", .at = {100, 100, 80, 40}},
            {.type = CREATE::sheet, .label = "?Sheet", .at = {4, 4, 200, 80}, .children = {
                {.type = CREATE::tab, .label = "?OneTab", .text = "One", .children = {
                    {.type = CREATE::button, .label = "?OnTab", .text = "On the tab", .at = {4, 4, 60, 14}},
                }},
                {.type = CREATE::tab, .label = "?TwoTab", .text = "Two"},
            }},
            {.type = CREATE::button, .label = "?Last", .text = "Last", .at = {240, 180, 50, 14}},
        }});
    }

    // Position of the control's widget relative to its parent widget, in pixels.
    QPoint place(Long control) { return window().view()->widget(control)->pos(); }
    QPoint expected(int x, int y) {
        // Dialog units depend on the view's font, so the expected pixels are computed from the
        // same font the window uses.
        const DialogUnits du(window().view()->font());
        return {du.toPixelsX(x), du.toPixelsY(y)};
    }

    // Empty queue given as .from to created controls. No test adds rows to it.
    Queue<ChoiceRecord> choices;
};

}  // namespace

TEST_F(RunTimeControlsTest, EveryKindOfControlCanBeCreatedHiddenAndThenShown) {
    const Long types[] = {CREATE::string, CREATE::prompt, CREATE::button, CREATE::check,  CREATE::entry,
                          CREATE::text,   CREATE::spin,   CREATE::list,   CREATE::combo,  CREATE::image,
                          CREATE::box,    CREATE::line,   CREATE::region, CREATE::panel,  CREATE::group};
    for (const Long type : types) {
        // Every type is created at the same rectangle. The number returned must be the newest one,
        // which is lastControl().
        const Long n = window().create({.type = type, .text = "made", .at = {10, 150, 40, 12}, .from = &choices});
        ASSERT_EQ(n, window().lastControl()) << type;
        QWidget* w = window().view()->widget(n);
        ASSERT_NE(w, nullptr) << type;
        EXPECT_FALSE(w->isVisible()) << type << " starts hidden";
        // Writing Hide 0 shows the control. isVisible then holds because the window itself is
        // already shown.
        window().setProperty(n, PROP::Hide, 0);
        EXPECT_TRUE(w->isVisible()) << type;
        // A line's widget leaves room for its pen around it.
        const QPoint room = type == CREATE::line ? QPoint(1, 1) : QPoint();
        EXPECT_EQ(place(n), expected(10, 150) - room) << type;
        // Type reads back as the kind the control was created with.
        EXPECT_EQ(window().numberProperty(n, PROP::Type), type);
    }
}

TEST_F(RunTimeControlsTest, PaintedControlsMadeAtRunTimeLieUnderTheOthersInTheOrderMade) {
    // A filled box over "Last", then a region over the whole window.
    const Long box = window().create({.type = CREATE::box, .at = {220, 170, 80, 30}});
    window().setProperty(box, PROP::Fill, 0x800000);
    const Long region = window().create({.type = CREATE::region});
    // Full 1 makes the region cover the whole window. A click that reaches no control above it
    // therefore lands on the region.
    window().setProperty(region, PROP::Full, 1);
    const Long button = window().create({.type = CREATE::button, .text = "Made", .at = {20, 150, 40, 14}});
    // All three are shown together, after all of them were created. Any difference in stacking
    // must therefore come from creation order.
    for (Long n : {box, region, button}) window().setProperty(n, PROP::Hide, 0);
    drive::settle();

    // Each case clicks a point given in dialog units and names the one control expected to report
    // Accepted. Both buttons stay above the painted controls, and the region made after the box
    // lies over the box.
    const struct {
        const char* what;
        QPoint at;  // in the window's units
        Long hears;
    } cases[] = {{"a button of the structure", {265, 187}, number("?Last")},
                 {"a button made at run time", {40, 157}, button},
                 {"the box, under the region made after it", {225, 175}, region},
                 {"the window beside them", {280, 120}, region}};
    for (const auto& c : cases) {
        // Clearing first means each case sees only the events its own click caused.
        clearEvents();
        // Converts the window-unit point to global screen pixels for the pointer driver.
        const QPoint on = window().view()->screenPoint(c.at.x(), c.at.y());
        drive::movePointer(on.x(), on.y());
        drive::clickPointer();
        EXPECT_EQ(events(), (std::vector<std::pair<Long, Long>>{{EVENT::Accepted, c.hears}})) << c.what;
    }
}

TEST_F(RunTimeControlsTest, ATransparentListShowsThePaintedControlUnderIt) {
    const Long box = window().create({.type = CREATE::box, .at = {210, 100, 80, 40}});
    window().setProperty(box, PROP::Fill, 0x00FF00);
    const Long list = window().create({.type = CREATE::list, .at = {210, 100, 80, 40}, .from = &choices});
    for (Long n : {box, list}) window().setProperty(n, PROP::Hide, 0);
    // Counts exact green pixels in the list's rectangle. The rectangle is grabbed from the window
    // view rather than from the list, so whatever shows through the list is included.
    auto greenInList = [&] {
        drive::settle();
        QWidget* shown = window().view()->widget(list);
        const QImage seen = window().view()->grab(QRect(shown->mapTo(window().view(), QPoint()), shown->size()))
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
        int green = 0;
        for (int y = 0; y < seen.height(); ++y)
            for (int x = 0; x < seen.width(); ++x) green += seen.pixelColor(x, y) == QColor(0, 255, 0);
        return green;
    };
    EXPECT_EQ(greenInList(), 0) << "a list covers what lies under it";
    // Making the list transparent is what must let the box's green through.
    window().setProperty(list, PROP::Trn, 1);
    EXPECT_GT(greenInList(), 0);
}

TEST_F(RunTimeControlsTest, AControlCreatedOnATabLiesOnItsPageAndInAGroupOnTheWindow) {
    // The second argument of create names the parent control, here the second tab.
    const Long onTab = window().create({.type = CREATE::string, .at = {4, 30, 0, 0}}, number("?TwoTab"));
    const Long inGroup = window().create({.type = CREATE::string, .at = {110, 120, 0, 0}}, number("?Group"));
    EXPECT_TRUE(widget<QWidget>("?TwoTab")->isAncestorOf(window().view()->widget(onTab)));
    // pos() is relative to the parent widget. The match with (110, 120) therefore requires the
    // string to be positioned in the window's coordinates, not offset by the group at (100, 100).
    EXPECT_EQ(place(inGroup), expected(110, 120)) << "in the window's coordinates";
    // 999 names no control, so create returns 0 and makes nothing.
    EXPECT_EQ(window().create({.type = CREATE::string}, 999), 0) << "no such parent";
}

TEST_F(RunTimeControlsTest, DestroyTakesTheControlsOfTheRangeAndWhatTheyHold) {
    const Long first = window().create({.type = CREATE::string});
    const Long second = window().create({.type = CREATE::box});
    // QPointer resets to null when its widget is deleted. That lets the test observe the deletions
    // later without holding dangling pointers.
    QPointer<QWidget> sheet = widget<QWidget>("?Sheet");
    QPointer<QWidget> onTab = widget<QWidget>("?OnTab");
    QPointer<QWidget> created = window().view()->widget(second);
    const Long last = number("?Last");

    // The two-argument form takes a range of numbers. Both controls made above must go.
    window().destroy(first, second);
    // Destroying the sheet also removes its two tabs and the button placed on the first tab.
    window().destroy(number("?Sheet"));
    for (const char* gone : {"?Sheet", "?OneTab", "?OnTab", "?TwoTab"})
        EXPECT_EQ(window().control(gone), nullptr) << gone;
    EXPECT_EQ(window().control(first), nullptr);
    EXPECT_NE(window().control(last), nullptr);
    // With everything numbered after ?Last removed, the next control created gets last + 1.
    EXPECT_EQ(window().create({.type = CREATE::string}), last + 1) << "the numbers after the last are free again";
    // The controls are already gone from the window, but their widgets are checked only after a
    // settle.
    drive::settle();
    EXPECT_TRUE(sheet.isNull() && onTab.isNull() && created.isNull()) << "the widgets went";
}

TEST(DestroyAtRunTime, AButtonMayDestroyItselfWhenItIsPressed) {
    Window* opened = nullptr;
    // START runs the lambda on a thread of its own, and the Window lives on that thread's stack.
    // opened is cleared when the loop ends, so the main thread never keeps using it after that.
    START([&] {
        Window w({.label = "W", .title = "Self", .at = {0, 0, 100, 60}, .controls = {
            {.type = CREATE::button, .label = "?Self", .text = "Go", .at = {4, 4, 50, 14}},
        }});
        opened = &w;
        w.open();
        // Every Accepted event destroys the control that raised it, from inside the accept loop.
        while (w.accept())
            if (w.event() == EVENT::Accepted) w.destroy(w.field());
        opened = nullptr;
    });
    drive::settle();
    ASSERT_NE(opened, nullptr);
    QPointer<QWidget> button = opened->view()->widget(opened->equate("?Self"));
    // Its click handler is still running when the thread takes the event.
    drive::click(*opened, "?Self");
    // By the time the click returns, the control has been taken out of the window.
    EXPECT_EQ(opened->control("?Self"), nullptr);
    drive::settle();
    EXPECT_TRUE(button.isNull());
    // Posting CloseWindow ends the accept loop, so the thread finishes before the test returns.
    opened->post({EVENT::CloseWindow, 0, 0});
    drive::settle();
}

TEST_F(RunTimeControlsTest, SettargetPointsAThreadsStatementsAtAnotherThreadsWindow) {
    // before and after start out non-null, so the expectations prove that the thread itself wrote
    // null into them.
    Window* before = &window();
    Window* targeted = nullptr;
    Window* after = &window();
    Long created = 0;
    START([&] {
        before = TARGET();
        SETTARGET(&window());
        targeted = TARGET();
        created = TARGET()->create({.type = CREATE::box});
        // SETTARGET with no argument clears the thread's target.
        SETTARGET();
        after = TARGET();
    });
    drive::settle();
    EXPECT_EQ(before, nullptr) << "a thread without a window has no target";
    EXPECT_EQ(targeted, &window());
    EXPECT_EQ(created, window().lastControl());
    EXPECT_EQ(after, nullptr);

    Window* onClose = &window();
    START([&] {
        SETTARGET(&window());
        window().post({EVENT::CloseWindow, 0, 0});
        // Suspends this thread until no window titled "Run time" exists. TARGET() is therefore
        // read only after the window has closed.
        Scheduler::instance().waitUntil([] { return drive::window("Run time") == nullptr; });
        onClose = TARGET();
    });
    drive::settle();
    EXPECT_EQ(onClose, nullptr) << "a closed window is no one's target";
}

TEST(ControlsOnTheFrame, AControlCreatedOnTheApplicationFrameLiesOverItsMdiChildren) {
    RunningWindow frame({.type = CREATE::application, .label = "F", .title = "Frame", .at = {0, 0, 300, 200},
                         .menubar = {{.type = CREATE::menu, .label = "?FileMenu", .text = "&File"}}});
    RunningWindow child({.label = "C", .title = "Child", .at = {0, 0, 200, 120}, .mdi = true});
    // Created on the frame at (0, 0), so its widget must start at the top-left of the MDI area.
    const Long button = frame->create({.type = CREATE::button, .at = {0, 0, 20, 12}});
    frame->setProperty(button, PROP::Hide, 0);
    drive::settle();
    const QWidget* widget = frame->view()->widget(button);
    const QWidget* area = frame->view()->mdiArea();
    EXPECT_EQ(widget->mapTo(frame->view(), QPoint()), area->mapTo(frame->view(), QPoint()))
        << "the frame's client area is its MDI area";
    drive::click(*frame, button);
    // taken lists the Accepted events the frame received. A click that fell through to the child
    // window would leave it empty.
    ASSERT_FALSE(frame.taken(EVENT::Accepted).empty()) << "the click reached the button, not the child under it";
    EXPECT_EQ(frame.taken(EVENT::Accepted).back().field, button);
}

// Empty fixture. Each test opens its own window with open().
class PanelsOfTheStructure : public WindowOnThread {};

TEST_F(PanelsOfTheStructure, APanelDeclaredAfterButtonsLiesUnderThem) {
    open({.label = "W", .title = "Strip", .at = {0, 0, 200, 100}, .controls = {
        {.type = CREATE::button, .label = "?OnStrip", .text = "<<", .at = {10, 1, 20, 12}},
        {.type = CREATE::panel, .label = "?Strip", .at = {0, 0, 200, 14}},
    }});
    // The panel is set to report left-button clicks. A click that reached the panel would
    // therefore appear as an event of ?Strip, and the expectation allows only ?OnStrip's Accepted.
    window().alert(number("?Strip"), KEY::MouseLeft);
    drive::click(window(), "?OnStrip");
    EXPECT_EQ(events(), (std::vector<std::pair<Long, Long>>{{EVENT::Accepted, number("?OnStrip")}}));
}

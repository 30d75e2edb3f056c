// The program's frame with a "Custom menu look": its menu runs from the
// classic tree or the task pane beside it, driven as a user would.
#include "programsupport/ProgramFixture.h"
#include "programsupport/Recorders.h"
#include "programsupport/StoredSettings.h"

#include "app/main/Globals.h"
#include "platform/drive/Driver.h"
#include "platform/fiber/Scheduler.h"
#include "platform/program/Program.h"
#include "platform/ui/WindowCalls.h"
#include "platform/ui/WindowView.h"
#include "restyle/RestyleRows.h"
#include "stylemanager/ZelStylemanagerClass.h"

#include <QMdiArea>
#include <algorithm>
#include <iterator>

using namespace platform;

namespace {

// The title of the window the tests wait for after starting the connection row, whether from the
// tree or from the pane.
constexpr const char* kConnectionTitle = "Choose an ODB Cconnection";
// Either label marks the menu tree window; under look "1" it is the second, as the pane test
// asserts, so treeWindow compares against both.
constexpr std::string_view kTreeLabels[] = {"P28$INTERNALMENUTREEWINDOW", "P47$XPMENUTREEWINDOW"};
// Rows of the tree's list: row 1 is a node that opens and closes, row 2 starts the connection
// window, and row 3 is reached from row 1 by two Down keys once the node is open.
constexpr int kTabloomRow = 1, kChooseConnectionRow = 2, kBrowseConnectionRow = 3;

// Scans the open windows and returns the first whose label is one of the two tree labels, or
// nullptr when none is open; exitProgram and the tests use it both to find the tree and to prove
// it is still there.
Window* treeWindow() {
    for (Window* w : Window::openWindows())
        if (std::ranges::find(kTreeLabels, w->spec().label) != std::end(kTreeLabels)) return w;
    return nullptr;
}

class MenuTreeFrameTest : public ProgramFixture {
protected:
    // The look stored in one run, the tree opened by the next.
    Window& startWithTree(const std::string& look = "2") {
        // The setting is stored from a first run of the program, and that run is ended so the
        // restart below reads it.
        startProgram();
        std::string value = look;
        // The look is padded with spaces to 512 characters before it is stored, so "2" is stored
        // as "2" followed by 511 spaces.
        value.resize(512, ' ');
        storeSetting(StyleManager, {.group = restyle::controlTypeGroup(CREATE::application),
                                    .controlType = CREATE::application, .property = -10, .value = value});
        exitProgram();
        Window& frame = startProgram();
        // Lets pending events run so the tree has opened before it is looked up.
        drive::settle();
        // Remembered for tree(); it is null when no tree window opened.
        tree_ = treeWindow();
        EXPECT_NE(tree_, nullptr);
        return frame;
    }
    // By the menu bar, or by the frame's close box while the menu is in the tree.
    void exitProgram() {
        // While the tree is open the menu bar's items are hidden, as the first test checks, so the
        // bar's ?EXIT cannot be chosen.
        if (treeWindow())
            drive::closeByCloseBox(frame());
        else
            drive::chooseMenu(frame(), "?EXIT");
        // Either way the program must end with exit code 0 before the next start.
        EXPECT_EQ(waitForExit(), 0);
    }
    // Valid only after startWithTree has set tree_; a later startProgram does not refresh it, so
    // tests that restart use treeWindow() instead.
    Window& tree() { return *tree_; }
    // The level of a row of the frame's tree: negative while collapsed.
    static Long treeLevel(int row) {
        // Takes the first restyle object that holds a menu tree window and reads the LEVEL of the
        // given row of its menu structure queue; with no such object the result is 0.
        for (ZelRestyleClass* object : StyleManager.RESTYLECLASSLIST)
            if (object->MENUTREEWINDOW) return object->MENUSTRUCTUREQUEUE.at(static_cast<std::size_t>(row)).LEVEL;
        return 0;
    }

    RecordedProgram recorded;

private:
    // Set by startWithTree from treeWindow(); null before that.
    Window* tree_ = nullptr;
};

}  // namespace

TEST_F(MenuTreeFrameTest, TheTreeOpensDockedLeftInPlaceOfTheMenuBar) {
    Window& frame = startWithTree();
    ASSERT_NE(treeWindow(), nullptr);
    // The tree docks at the frame's left edge in place of the menu bar.
    EXPECT_EQ(tree().numberProperty(0, PROP::Docked), DOCK::Left);
    EXPECT_EQ(tree().numberProperty(0, PROP::Width), 101);
    // Each top-level menu of the bar reads PROP::Hide as "1" while the tree shows the menu.
    for (const char* menu : {"?TABLOOM", "?APPLICATIONOPTIONS", "?EDITMENU", "?WINDOW", "?HELP"})
        EXPECT_EQ(drive::property(frame, menu, PROP::Hide), "1") << menu;
    // The tree carries the frame's own icon.
    EXPECT_EQ(tree().property(0, PROP::Icon), frame.property(0, PROP::Icon));
    exitProgram();
}

TEST_F(MenuTreeFrameTest, DockedInEitherLookTheTreeEndsAtTheFootOfTheMdiArea) {
    // Each pass stores its look, starts a fresh run and ends it, so the next look is stored and
    // read anew.
    for (const char* look : {"2", "1"}) {
        Window& frame = startWithTree(look);
        const QWidget* area = frame.view()->mdiArea();
        const QPoint areaTop = area->mapToGlobal(QPoint(0, 0));
        RECT at;
        ASSERT_TRUE(GetWindowRect(tree().handle(), at)) << look;
        EXPECT_EQ(at.top, areaTop.y()) << look;
        // A RECT's bottom lies one past its last row, so it equals the area's top plus its height:
        // for a top of 100 and a height of 300 the tree ends at 400, leaving the status bar below
        // uncovered.
        EXPECT_EQ(at.bottom, areaTop.y() + area->height()) << look << ": above the status bar";
        exitProgram();
    }
}

TEST_F(MenuTreeFrameTest, ClickingAnItemStartsItAndANodeOpensAndCloses) {
    startWithTree();
    // Choosing the node's row opens it, so its level reads 1; choosing it again two steps later
    // closes it and the level turns negative.
    drive::chooseRow(tree(), "?TREEMENU", kTabloomRow);
    EXPECT_EQ(treeLevel(kTabloomRow), 1) << "the node opened";
    // Row 2 is an item under the opened node, and choosing it starts the connection window.
    drive::chooseRow(tree(), "?TREEMENU", kChooseConnectionRow);
    EXPECT_NE(drive::waitForWindow(kConnectionTitle), nullptr);
    drive::chooseRow(tree(), "?TREEMENU", kTabloomRow);
    EXPECT_EQ(treeLevel(kTabloomRow), -1) << "the node closed";
    exitProgram();
}

TEST_F(MenuTreeFrameTest, KeysOnlyMoveThroughTheTreeAndEnterStartsTheRow) {
    startWithTree();
    drive::chooseRow(tree(), "?TREEMENU", kTabloomRow);
    // From row 1, two Down keys move the selection to row 3. Only the selection moves, so no
    // message shows and the connection window is not up within the short 200 ms wait.
    drive::pressKey(tree(), KEY::Down);
    drive::pressKey(tree(), KEY::Down);
    drive::settle();
    EXPECT_EQ(tree().numberProperty(tree().equate("?TREEMENU"), PROP::Selected), kBrowseConnectionRow);
    EXPECT_EQ(drive::messageText(), "") << "passing an item started nothing";
    EXPECT_EQ(drive::waitForWindow(kConnectionTitle, std::chrono::milliseconds(200)), nullptr);
    // Up goes back to row 2, and Enter starts that row, which brings up the connection window.
    drive::pressKey(tree(), KEY::Up);
    drive::pressKey(tree(), KEY::Enter);
    EXPECT_NE(drive::waitForWindow(kConnectionTitle), nullptr);
    exitProgram();
}

TEST_F(MenuTreeFrameTest, TheTreesCloseBoxIsRefused) {
    startWithTree();
    // The close box on the tree itself is refused: after settling, the same tree window is still
    // the open one.
    drive::closeByCloseBox(tree());
    drive::settle();
    EXPECT_EQ(treeWindow(), &tree());
    exitProgram();
}

TEST_F(MenuTreeFrameTest, FloatingTheTreeIsKeptForTheNextRun) {
    startWithTree();
    // The dock button turns the docked tree into a floating one.
    drive::click(tree(), "?DOCKFLOATBUTTON");
    EXPECT_EQ(tree().numberProperty(0, PROP::Docked), DOCK::Float);
    exitProgram();
    // The restart stores no look again, so both the look and the floating state come from the
    // previous run; tree_ still points at the old run's window, so treeWindow() is used.
    startProgram();
    drive::settle();
    ASSERT_NE(treeWindow(), nullptr);
    EXPECT_EQ(treeWindow()->numberProperty(0, PROP::Docked), DOCK::Float);
    exitProgram();
}

TEST_F(MenuTreeFrameTest, ThePaneStartsTheItemClickedAndADisabledOneNothing) {
    Window& frame = startWithTree("1");
    ASSERT_EQ(tree().spec().label, "P47$XPMENUTREEWINDOW");
    // The pane's fields are walked with nextField, from the one after ?RESIZEMENUTREE up to the
    // first list control; nextField returning 0 ends the walk with no list found.
    const Long tabloom = tree().nextField(tree().equate("?RESIZEMENUTREE"));
    Long list = tabloom;
    while (list != 0 && tree().numberProperty(list, PROP::Type) != CREATE::list) list = tree().nextField(list);
    ASSERT_NE(list, 0);
    // Row 1 of the pane's list starts the connection window.
    drive::chooseRow(tree(), list, 1);
    ASSERT_NE(drive::waitForWindow(kConnectionTitle), nullptr) << "Choose ODBC connection  F2";

    // Disabling the frame's browse-connection menu item makes row 2 of the pane start nothing: the
    // count of open windows is unchanged, no message shows, and the list's selection stays on row
    // 1.
    frame.setProperty(frame.equate("?TABLOOMBROWSEODBCCONNECTION"), PROP::Disable, 1);
    const std::size_t windowsBefore = Window::openWindows().size();
    drive::chooseRow(tree(), list, 2);
    EXPECT_EQ(Window::openWindows().size(), windowsBefore) << "nothing started";
    EXPECT_EQ(drive::messageText(), "");
    EXPECT_EQ(tree().numberProperty(list, PROP::Selected), 1) << "the row accepted before";
    exitProgram();
}

TEST_F(MenuTreeFrameTest, ADoubleClickOnTheTitleStripEndsTheProgram) {
    startWithTree();
    // Between the application menu's button and "<<".
    const QPoint bare = tree().view()->screenPoint(17, 5);
    // The pointer is moved and double-clicked as a user does it, on a point of the tree's title
    // strip given in the tree view's own coordinates.
    drive::movePointer(bare.x(), bare.y());
    drive::doubleClickPointer();
    // The scheduler is pumped for up to two seconds until the program has ended; no exitProgram
    // follows, because the double-click has already ended it.
    EXPECT_TRUE(Scheduler::instance().pumpUntil(programEnded, std::chrono::seconds(2)));
    EXPECT_EQ(waitForExit(), 0);
}

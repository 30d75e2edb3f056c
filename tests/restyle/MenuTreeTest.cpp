// The tree menu's structure and tables on a frame's restyle object: the
// "Custom menu look" style text, what of the frame's menu enters the tree
// and leaves the frame, the icon and style tables, and opening a node; the
// classic tree window as its user meets it.
#include "RestyleFixture.h"

#include "platform/ui/PointerCalls.h"
#include "restyle/P47_XPMENUTREEWINDOW.h"

#include <QComboBox>
#include <QMdiArea>
#include <QTableView>
#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The procedure name the frame opens under; the styling-off setting is stored for this same
// procedure so that it reaches this frame.
const std::string kFrameProcedure = "Main";

// A frame with nested menus, an item without text, icons and a toolbar.
WindowSpec frameSpec() {
    // Gives the tree every kind of row: a menu with an icon, an item without text, a nested menu
    // whose item doubles its ampersand, an item with a standard action, a top-level item, and a 16
    // high toolbar whose height the build reads.
    return {.type = CREATE::application, .label = "F", .title = "Frame", .at = {0, 0, 300, 200},
            .menubar = {
                {.type = CREATE::menu, .label = "?FileMenu", .text = "&File", .icon = "File.ico", .children = {
                    {.type = CREATE::item, .label = "?OpenItem", .text = "&Open", .icon = "Open.ico"},
                    {.separator = true},
                    {.type = CREATE::item, .label = "?LineItem"},
                    {.type = CREATE::menu, .label = "?RecentMenu", .text = "&Recent", .children = {
                        {.type = CREATE::item, .label = "?FirstRecent", .text = "&&1 Orders", .icon = "Open.ico"}}},
                    {.type = CREATE::item, .label = "?ExitItem", .text = "E&xit", .std = STD::Close}}},
                {.type = CREATE::menu, .label = "?EditMenu", .text = "&Edit", .children = {
                    {.type = CREATE::item, .label = "?CopyItem", .text = "&Copy", .icon = "~ZelMenuItem.ico"}}},
                {.type = CREATE::item, .label = "?HelpItem", .text = "&Help"}},
            .controls = {{.type = CREATE::toolbar, .label = "?Toolbar", .at = {0, 0, 300, 16}}}};
}

// The columns of a style text, each number left-aligned in its width.
struct MenuLook {
    // look defaults to "2", so a MenuLook with nothing else set is the tree look with every other
    // column blank, and blank columns take their defaults.
    std::string look = "2", size, colour, background, selected, selectedBackground, hideLastStarted, typeface,
                icon;
    std::string text() const {
        // Pads a value with spaces to its column width. Each value must fit its width, since the
        // padding subtracts the value's length from the width as an unsigned size.
        const auto column = [](const std::string& value, std::size_t width) {
            return value + std::string(width - value.size(), ' ');
        };
        // The widths 1, 3, 11, 10, 10, 10, 1, 40 and 101 add up to 187 characters. For example,
        // size "12" is written as "12 " and colour "255" as "255" followed by eight spaces.
        std::string written = column(look, 1) + column(size, 3) + column(colour, 11) + column(background, 10) +
                              column(selected, 10) + column(selectedBackground, 10) + column(hideLastStarted, 1) +
                              column(typeface, 40) + column(icon, 101);
        // The rest, up to 512 characters, is blank.
        return written + std::string(512 - written.size(), ' ');
    }
};

// A node of the tree, its controls by label.
struct Node {
    // One row of the tree queue, with control numbers turned into labels. level is negative for a
    // closed node, and its size gives the depth.
    std::string text;
    Long level;
    std::string label, parent;
    Byte hasChildren, std;
    bool operator==(const Node&) const = default;
    // Cuts the text to 12 characters in failure output, because a separator's text is 255
    // characters long.
    friend void PrintTo(const Node& n, std::ostream* out) {
        *out << '{' << n.text.substr(0, 12) << ", " << n.level << ", " << n.label << ", " << n.parent << ", "
             << int(n.hasChildren) << ", " << int(n.std) << '}';
    }
};

// A row of the style table.
struct Style {
    // Follows MENUSTRUCTUREFONTQUEUE's fields in order; -1 in a colour marks one that was never
    // written.
    Short number;
    std::string typeface;
    Byte size;
    Long text, back, selectedText, selectedBack;
    bool operator==(const Style&) const = default;
    friend void PrintTo(const Style& s, std::ostream* out) {
        *out << '{' << s.number << ", " << s.typeface << ", " << int(s.size) << ", " << s.text << ", " << s.back
             << ", " << s.selectedText << ", " << s.selectedBack << '}';
    }
};

// The values the look's colour columns fall back to when they are left blank; the task pane's
// styles use them as well.
constexpr Long kItemColour = static_cast<Long>(0x80000002), kItemBackground = static_cast<Long>(0x8000000E);

class MenuTreeTest : public RestyleFixture {
protected:
    void open() { openWith(frameSpec()); }
    // Replaces any earlier frame: assigning to the unique pointer destroys the previous
    // RestyledWindow first.
    void openWith(WindowSpec spec) { frame_ = std::make_unique<RestyledWindow>(manager, kFrameProcedure, std::move(spec)); }
    RestyledWindow& frame() { return *frame_; }
    CountingRestyle& restyle() { return frame_->restyle(); }
    Long number(std::string_view label) { return frame_->number(label); }
    bool hidden(std::string_view label) { return frame().window().numberProperty(number(label), PROP::Hide) != 0; }
    // Runs the work on the frame's thread, where the restyle object's calls are made.
    void onFrame(std::function<void()> work) { frame_->onThread(std::move(work)); }
    // With no argument, the tree look "2" with every other column at its default.
    void start(const std::string& styleText = MenuLook{}.text()) {
        onFrame([&] { restyle().StartMenuTree(styleText); });
    }
    // Queue rows are numbered from 1. Returns the row whose control number is the label's, or null
    // when the control has no row, which the tests read as "not in the tree".
    const MENUSTRUCTUREQUEUERecord* node(std::string_view label) {
        auto& tree = restyle().MENUSTRUCTUREQUEUE;
        for (std::size_t row = 1; row <= tree.records(); ++row)
            if (tree.at(row).CONTROLEQUATE == number(label)) return &tree.at(row);
        return nullptr;
    }

    // One Style per font-queue row, in queue order, with the typeface passed through clip.
    std::vector<Style> styleTable() {
        std::vector<Style> styles;
        const auto& table = restyle().MENUSTRUCTUREFONTQUEUE;
        for (std::size_t row = 1; row <= table.records(); ++row) {
            const auto& s = table.at(row);
            styles.push_back({s.FONTNUMBER, clip(s.FONTNAME.view()), s.FONTSIZE, s.TEXTCOLOR, s.BACKCOLOR,
                              s.TEXTSELECTED, s.BACKSELECTED});
        }
        return styles;
    }

    // Settles after destroying the frame, so the work its closing sets off, such as the tree
    // ending and storing its place, finishes before the test checks it.
    void close() {
        frame_.reset();
        drive::settle();
    }
    // As the program's frame registers its menu: menus move to the tree, items show in both.
    void registerMenu() {
        onFrame([&] {
            // Negative control numbers are the menu bar's entries. Menus get setting 1, which the
            // setting test shows moves them into the tree and hides them on the frame; items get
            // setting 3, which puts them in the tree and leaves them shown.
            for (Long n : frame().window().controlNumbers())
                if (n < 0) restyle().AddMenuSetting(n, frame().window().control(n)->type == CREATE::menu ? 1 : 3);
        });
    }
    // The frame's "Custom menu look", as the editors store it for the frame's type.
    void storeLook(const std::string& look, Byte enabled = 1) {
        // Stored as property -10 of the application type's group. With enabled set to 0 the stored
        // look is ignored, which is how the look-disabled case turns the tree off.
        store({.group = restyle::controlTypeGroup(CREATE::application), .controlType = CREATE::application,
               .property = -10, .value = MenuLook{.look = look}.text(), .enabled = enabled});
    }
    void restyleFrame() { onFrame([&] { restyle().Restyle(1, 0); }); }
    static Window* treeWindow() {
        for (Window* w : Window::openWindows())
            if (w->spec().label == "P28$INTERNALMENUTREEWINDOW") return w;
        return nullptr;
    }
    // The position is four columns of five characters each: x, y, width and height. For example,
    // "3000030000120  200  " is x 30000, y 30000, width 120 and height 200.
    void storePlace(const std::string& dock, const std::string& position) {
        for (const auto& [property, value] : {std::pair{"~TreeMenu Dock", dock}, {"~TreeMenu Position", position}}) {
            // Cleared for each property, so nothing from the previous save or load carries over.
            manager.CONTROLPROPERTYGROUP = {};
            manager.CONTROLPROPERTYGROUP.ENABLED = 1;
            manager.CONTROLPROPERTYGROUP.VALUE = value;
            manager.SaveGroup(recordRef(manager.CONTROLPROPERTYGROUP), -3, property);
        }
    }
    // The tree window and its list, as shown.
    static Window* paneWindow() {
        for (Window* w : Window::openWindows())
            if (w->spec().label == "P47$XPMENUTREEWINDOW") return w;
        return nullptr;
    }
    // Dereferences without a check, so call it only once the tree is open.
    static Window& tree() { return *treeWindow(); }
    static Long treeList() { return tree().equate("?TREEMENU"); }
    static Long selectedRow() { return tree().numberProperty(treeList(), PROP::Selected); }
    static std::string treeTip() { return tree().property(treeList(), PROP::Tip); }
    // Takes a 1-based queue row and reads the model's row one lower, in column 0, for the given
    // role.
    static QVariant shownRow(int row, int role) {
        auto* table = qobject_cast<QTableView*>(tree().view()->widget(treeList()));
        return table->model()->index(row - 1, 0).data(role);
    }
    // Time for a few of the tree's timer ticks.
    static void pause() { Scheduler::instance().pumpUntil([] { return false; }, std::chrono::milliseconds(300)); }
    // The items the tree started: their Accepted, posted to the frame.
    long started() { return std::count(frame().events.begin(), frame().events.end(), EVENT::Accepted); }
    void disable(std::string_view label) {
        onFrame([&] { frame().window().setProperty(number(label), PROP::Disable, 1); });
    }
    // Returns "none" when no group is stored, so a missing place can be told from an empty one.
    std::string storedPlace(const char* property) {
        return manager.LoadGroup(recordRef(manager.CONTROLPROPERTYGROUP), -3, property)
                   ? clip(manager.CONTROLPROPERTYGROUP.VALUE.view())
                   : "none";
    }

private:
    std::unique_ptr<RestyledWindow> frame_;
};

}  // namespace

TEST_F(MenuTreeTest, TheStyleTextsColumnsAndTheirDefaults) {
    const struct {
        const char* name;
        MenuLook look;
        Byte enable, size;
        Long colour, background, selected, selectedBackground;
        Byte hideLastStarted;
        const char* typeface;
        const char* icon;
    } cases[] = {
        {"one and blanks", {.look = "1"}, 1, 8, kItemColour, kItemBackground, kItemColour, kItemBackground, 1,
         "MS Sans Serif", "~ZelMenuItem.ico"},
        {"size 0", {.size = "0"}, 2, 8, kItemColour, kItemBackground, kItemColour, kItemBackground, 1,
         "MS Sans Serif", "~ZelMenuItem.ico"},
        {"colour left-aligned", {.size = "12", .colour = "255"}, 2, 12, 255, kItemBackground, kItemColour,
         kItemBackground, 1, "MS Sans Serif", "~ZelMenuItem.ico"},
        {"every column",
         {.size = "10", .colour = "1", .background = "2", .selected = "3", .selectedBackground = "-1",
          .hideLastStarted = "0", .typeface = "Arial", .icon = "Tree.ico"},
         2, 10, 1, 2, 3, -1, 0, "Arial", "Tree.ico"},
        {"a colour written unsigned", {.colour = "2147483650"}, 2, 8, kItemColour, kItemBackground, kItemColour,
         kItemBackground, 1, "MS Sans Serif", "~ZelMenuItem.ico"},
    };
    // One frame serves every case; each start reads the new style text and overwrites the values
    // checked. Look "1" gives enable 1, and the other cases, all look "2", give enable 2. A blank
    // size or "0" gives 8. A colour column alone leaves the selected colour at its default rather
    // than copying it. The unsigned colour in the last case is not taken, and the default stays.
    open();
    for (const auto& c : cases) {
        start(c.look.text());
        const CountingRestyle& r = restyle();
        EXPECT_EQ(r.ENABLEMENUTREE, c.enable) << c.name;
        EXPECT_EQ(r.MENUTREEITEMHEIGHT, c.size) << c.name;
        EXPECT_EQ(r.MENUTREEITEMCOLOR, c.colour) << c.name;
        EXPECT_EQ(r.MENUTREEITEMBACKGROUNDCOLOR, c.background) << c.name;
        EXPECT_EQ(r.MENUTREEITEMSELECTEDCOLOR, c.selected) << c.name;
        EXPECT_EQ(r.MENUTREEITEMSELECTEDBACKGROUND, c.selectedBackground) << c.name;
        EXPECT_EQ(r.MENUTREELASTSTARTEDMENUITEMS, c.hideLastStarted) << c.name;
        EXPECT_EQ(clip(r.MENUTREEFONT.view()), c.typeface) << c.name;
        EXPECT_EQ(clip(r.MENUTREEDEFAULTICON.view()), c.icon) << c.name;
    }
}

TEST_F(MenuTreeTest, TheTreeHoldsTheMenuDepthFirstNodesCollapsedTextsWithoutMarkers) {
    open();
    start();
    std::vector<Node> tree;
    // A parent of 0 marks a top-level entry and maps to an empty label.
    const auto labelOf = [&](Long n) { return n == 0 ? std::string() : frame().window().control(n)->label; };
    for (std::size_t row = 1; row <= restyle().MENUSTRUCTUREQUEUE.records(); ++row) {
        const auto& r = restyle().MENUSTRUCTUREQUEUE.at(row);
        tree.push_back({r.MENUITEM.str(), r.LEVEL, labelOf(r.CONTROLEQUATE), labelOf(r.PARENTEQUATE), r.HASCHILDREN,
                        r.STDPROPERTY});
    }
    // Depth first, so Recent's item comes before Exit. File, Edit and Recent start closed, at
    // levels -1 and -2. Items carry their depth: Help 1, Open 2, Recent's item 3. An item without
    // text becomes 255 dashes, single ampersands are dropped, a doubled one leaves one, and Exit
    // keeps its standard action.
    const std::vector<Node> expected = {
        {"File", -1, "?FileMenu", "", 1, 0},
        {"Open", 2, "?OpenItem", "?FileMenu", 0, 0},
        {std::string(255, '-'), 2, "?LineItem", "?FileMenu", 0, 0},
        {"Recent", -2, "?RecentMenu", "?FileMenu", 1, 0},
        {"&1 Orders", 3, "?FirstRecent", "?RecentMenu", 0, 0},
        {"Exit", 2, "?ExitItem", "?FileMenu", 0, static_cast<Byte>(STD::Close)},
        {"Edit", -1, "?EditMenu", "", 1, 0},
        {"Copy", 2, "?CopyItem", "?EditMenu", 0, 0},
        {"Help", 1, "?HelpItem", "", 0, 0},
    };
    EXPECT_EQ(tree, expected);
    // The toolbar's height of 16 is read during the build.
    EXPECT_EQ(restyle().TOOLBARHEIGHT, 16);
    EXPECT_EQ(restyle().MENUBUILD, 1);
    EXPECT_NE(restyle().MENUTREETHREAD, 0) << "the tree's thread was started";
}

TEST_F(MenuTreeTest, ASettingDecidesWhetherTheMenuEntersTheTreeAndStaysOnTheFrameRebuiltToo) {
    constexpr int kUnregistered = -1;
    const struct {
        int setting;
        bool hiddenAtFirst, excluded;
        bool inTree, hiddenOnFrame;
    } cases[] = {
        {0, false, false, false, false}, {0, true, false, false, true},
        {1, false, false, true, true},   {1, true, false, false, true},
        {2, false, false, false, true},  {2, true, false, false, true},
        {3, false, false, true, false},  {3, true, false, false, true},
        {kUnregistered, false, false, true, false}, {kUnregistered, true, false, false, true},
        {1, false, true, false, false},  {kUnregistered, false, true, false, false},
    };
    // Without hiding or excluding: setting 0 keeps the menu out of the tree and on the frame; 1
    // moves it to the tree and hides it; 2 hides it and keeps it out; 3 shows it in both; no
    // setting acts like 3. A menu hidden beforehand never enters the tree and stays hidden. An
    // excluded one stays out of the tree and on the frame.
    for (const auto& c : cases) {
        const std::string name = "setting " + std::to_string(c.setting) + (c.hiddenAtFirst ? " hidden" : " shown") +
                                 (c.excluded ? " excluded" : "");
        // A fresh frame for each case, replacing the last one.
        open();
        const Long edit = number("?EditMenu");
        onFrame([&] {
            if (c.hiddenAtFirst) frame().window().setProperty(edit, PROP::Hide, 1);
            if (c.setting != kUnregistered) restyle().AddMenuSetting(edit, static_cast<Byte>(c.setting));
            if (c.excluded) restyle().AddExcludeMenuItem(edit);
        });
        // The second build must give the same answers, so a menu the first build hid under setting
        // 1 is not then treated as hidden beforehand.
        for (const char* pass : {"built", "rebuilt"}) {
            start();
            EXPECT_EQ(node("?EditMenu") != nullptr, c.inTree) << name << ' ' << pass;
            EXPECT_EQ(node("?CopyItem") != nullptr, c.inTree) << name << ' ' << pass << ": what lies below it";
            EXPECT_EQ(hidden("?EditMenu"), c.hiddenOnFrame) << name << ' ' << pass;
            EXPECT_NE(node("?FileMenu"), nullptr) << name << ' ' << pass << ": the others stay in the tree";
        }
    }
}

TEST_F(MenuTreeTest, ABarOfHiddenMenusBuildsNothingAndStartsNoThread) {
    open();
    onFrame([&] {
        for (const char* label : {"?FileMenu", "?EditMenu", "?HelpItem"})
            restyle().AddMenuSetting(number(label), 1), frame().window().setProperty(number(label), PROP::Hide, 1);
    });
    // Every top-level entry is hidden beforehand, so there is nothing for the tree: no rows and no
    // thread, although MENUBUILD is still set to 1.
    start();
    EXPECT_EQ(restyle().MENUSTRUCTUREQUEUE.records(), 0u);
    EXPECT_EQ(restyle().MENUTREETHREAD, 0);
    EXPECT_EQ(restyle().MENUBUILD, 1);
}

TEST_F(MenuTreeTest, IconsAndStylesShareRowsNumberedFromTheFixedOnes) {
    open();
    start();
    onFrame([&] {
        Window& w = frame().window();
        w.setProperty(number("?ExitItem"), PROP::Disable, 1);
        w.setProperty(number("?HelpItem"), PROP::FontColor, 255);
        w.setProperty(number("?EditMenu"), PROP::FontCharSet, 2);
        // Colour index 3 is the selected background, the fourth colour of a style row; it shows as
        // 65280 in style 3 below.
        w.setIndexedProperty(number("?CopyItem"), PROP::Color, 3, "65280");
        // Rebuilds the icon and style tables from the changed properties.
        restyle().RefreshMenuTree();
    });
    const auto& icons = restyle().MENUSTRUCTUREICONQUEUE;
    std::vector<std::pair<Short, std::string>> iconRows;
    for (std::size_t row = 1; row <= icons.records(); ++row)
        iconRows.emplace_back(icons.at(row).ICONNUMBER, icons.at(row).ICON.str());
    // Rows 0 and 1 hold the default icon. File icons are numbered from 3 in the order they are
    // first met, and the Recent item shares Open's row 4.
    const std::vector<std::pair<Short, std::string>> expectedIcons = {
        {0, "~ZelMenuItem.ico"}, {1, "~ZelMenuItem.ico"}, {3, "File.ico"}, {4, "Open.ico"}};
    EXPECT_EQ(iconRows, expectedIcons) << "2 is never used";
    const struct {
        const char* label;
        Short icon, style;
    } nodes[] = {
        {"?FileMenu", 3, 2}, {"?OpenItem", 4, 2},   {"?LineItem", 1, 2}, {"?FirstRecent", 4, 2},
        {"?ExitItem", 1, 1}, {"?EditMenu", 1, 2},   {"?CopyItem", 0, 3}, {"?HelpItem", 1, 4},
    };
    // An entry naming no icon takes row 1, while Copy, which names the default icon itself, takes
    // row 0. The disabled Exit takes the fixed style 1, and entries with nothing of their own take
    // style 2. Copy's and Help's own colours get new styles 3 and 4 in tree order, while Edit's
    // charset change leaves it on style 2.
    for (const auto& n : nodes) {
        ASSERT_NE(node(n.label), nullptr) << n.label;
        EXPECT_EQ(node(n.label)->ICON, n.icon) << n.label;
        EXPECT_EQ(node(n.label)->STYLE, n.style) << n.label;
    }
    // -1 marks a colour that was never set.
    const std::vector<Style> styles = styleTable();
    const std::vector<Style> expectedStyles = {
        {1, "MS Sans Serif", 8, 0xC0C0C0, 0x808080, 0x808080, 0xC0C0C0},
        {2, "MS Sans Serif", 8, -1, -1, -1, -1},
        {3, "MS Sans Serif", 8, -1, -1, -1, 65280},
        {4, "MS Sans Serif", 8, 255, -1, -1, -1},
    };
    EXPECT_EQ(styles, expectedStyles) << "colours never written are none; the charset does not count";
}

TEST_F(MenuTreeTest, ANodeOpensClosesOrFlipsAndADisabledOneAlwaysCloses) {
    open();
    const Long file = number("?FileMenu");
    // Before StartMenuTree runs, the call answers 0.
    onFrame([&] { EXPECT_EQ(restyle().SetMenuTreeItemState(file, 1, 0), 0) << "no tree window runs"; });
    start();
    ASSERT_EQ(manager.MENUTREETHREAD, restyle().MENUTREETHREAD) << "the tree window tells the style manager";
    // The answer is the node's positive level when it ends open, 255 when it ends closed, and 0
    // for a control with no row. Expand opens File (1) and a second expand keeps it open. Each
    // toggle flips it, and expand and toggle both at 0 close it. Toggling the closed Recent opens
    // it at level 2, and the toolbar has no row.
    const struct {
        const char* label;
        Byte expand, toggle;
        Byte answer;
    } steps[] = {
        {"?FileMenu", 1, 0, 1}, {"?FileMenu", 1, 0, 1}, {"?FileMenu", 0, 1, 255}, {"?FileMenu", 0, 1, 1},
        {"?FileMenu", 0, 0, 255}, {"?RecentMenu", 0, 1, 2}, {"?Toolbar", 1, 0, 0},
    };
    for (const auto& s : steps)
        onFrame([&] { EXPECT_EQ(restyle().SetMenuTreeItemState(number(s.label), s.expand, s.toggle), s.answer) << s.label; });
    // A disabled node answers 255 to both an expand and a toggle.
    onFrame([&] {
        frame().window().setProperty(file, PROP::Disable, 1);
        EXPECT_EQ(restyle().SetMenuTreeItemState(file, 1, 0), 255);
        EXPECT_EQ(restyle().SetMenuTreeItemState(file, 0, 1), 255);
    });
    // File is closed again at level -1. Style 1 is the disabled style, so the tables were rebuilt
    // after the disable.
    EXPECT_EQ(node("?FileMenu")->LEVEL, -1);
    EXPECT_EQ(node("?FileMenu")->STYLE, 1) << "the tables were refreshed";
}

TEST_F(MenuTreeTest, TheLookOffOrStylingOffClosesTheTreeAndGivesTheMenuBarBack) {
    enum class Off { Look0, LookDisabled, StylingOff };
    const struct {
        const char* name;
        Off off;
    } cases[] = {{"look 0", Off::Look0}, {"look disabled", Off::LookDisabled}, {"styling off", Off::StylingOff}};
    for (const auto& c : cases) {
        // Each case starts from a closed frame and a fresh fixture, so no tree and no stored
        // setting survives from the previous case.
        close();
        startAfresh();
        open();
        registerMenu();
        storeLook("2");
        restyleFrame();
        ASSERT_NE(treeWindow(), nullptr) << c.name;
        EXPECT_TRUE(hidden("?FileMenu")) << c.name << ": the menu moved to the tree";
        // Storing "1" as property -15 on the Window group for this procedure turns styling off;
        // the other cases store look "0" enabled, or look "2" disabled.
        if (c.off == Off::StylingOff)
            store({.procedure = kFrameProcedure, .group = restyle::controlGroup("Window"),
                   .controlType = CREATE::window, .property = -15, .value = "1"});
        else
            storeLook(c.off == Off::Look0 ? "0" : "2", c.off == Off::Look0 ? 1 : 0);
        restyleFrame();
        EXPECT_EQ(treeWindow(), nullptr) << c.name;
        // Both menus come back, so every menu the tree took is shown again.
        for (const char* menu : {"?FileMenu", "?EditMenu"}) EXPECT_FALSE(hidden(menu)) << c.name << ' ' << menu;
        EXPECT_EQ(restyle().MENUTREETHREAD, 0) << c.name;
        EXPECT_EQ(manager.MENUTREETHREAD, 0) << c.name;
    }
}

TEST_F(MenuTreeTest, AMenuHiddenBeforeTheTreeStaysHiddenWhenTheTreeGoes) {
    open();
    onFrame([&] { frame().window().setProperty(number("?EditMenu"), PROP::Hide, 1); });
    registerMenu();
    storeLook("2");
    restyleFrame();
    storeLook("0");
    restyleFrame();
    // Only what the tree hid itself is shown again: Edit, hidden beforehand, stays hidden, while
    // File comes back.
    EXPECT_TRUE(hidden("?EditMenu"));
    EXPECT_FALSE(hidden("?FileMenu"));
}

TEST_F(MenuTreeTest, OffAndOnBackToBackLeaveATree) {
    open();
    registerMenu();
    storeLook("2");
    restyleFrame();
    const Window* first = treeWindow();
    ASSERT_NE(first, nullptr);
    // Both restyles run in one call on the frame's thread, so nothing runs between taking the tree
    // down and putting it up. The end state must still be a running tree that holds the menu.
    onFrame([&] {
        storeLook("0");
        restyle().Restyle(1, 0);
        storeLook("2");
        restyle().Restyle(1, 0);
    });
    EXPECT_NE(treeWindow(), nullptr);
    EXPECT_EQ(restyle().MENUTREEACTIVE, 1);
    EXPECT_NE(restyle().MENUTREETHREAD, 0);
    EXPECT_TRUE(hidden("?FileMenu"));
}

TEST_F(MenuTreeTest, TheFrameClosingWhileTheTreeRunsEndsTheTreeWhichStoresItsPlace) {
    open();
    registerMenu();
    storeLook("2");
    restyleFrame();
    ASSERT_NE(treeWindow(), nullptr);
    close();
    EXPECT_EQ(treeWindow(), nullptr);
    EXPECT_EQ(storedPlace("~TreeMenu Dock"), "1");
    // The substring from 10 skips the x and y columns, leaving the width and the height.
    EXPECT_EQ(storedPlace("~TreeMenu Position").substr(10), "101  178")
        << "docked, as high as the frame (200) less its toolbar (16) and 6";
}

// Whatever the rule makes of the frame's height, no part of the tree lies
// below the space beside the MDI area, where a user could not reach it.
TEST_F(MenuTreeTest, DockedInEitherLookTheTreeEndsAtTheFootOfTheMdiArea) {
    // Each look runs on a fresh frame; look "1" opens the pane and look "2" opens the tree window.
    for (const char* look : {"1", "2"}) {
        close();
        startAfresh();
        open();
        registerMenu();
        storeLook(look);
        restyleFrame();
        Window* tree = look == std::string_view("1") ? paneWindow() : treeWindow();
        ASSERT_NE(tree, nullptr) << look;
        const QWidget* area = frame().window().view()->mdiArea();
        const QPoint areaTop = area->mapToGlobal(QPoint(0, 0));
        RECT at;
        ASSERT_TRUE(GetWindowRect(tree->handle(), at));
        // Compared in screen coordinates. GetWindowRect's bottom is the top plus the height, so it
        // must equal the area's top plus the area's height.
        EXPECT_EQ(at.top, areaTop.y()) << look;
        EXPECT_EQ(at.bottom, areaTop.y() + area->height()) << look;
        close();
        // From 15 on is the height column alone, which holds 178 whatever the window covers.
        EXPECT_EQ(storedPlace("~TreeMenu Position").substr(15), "178") << look << ": the rule's height is stored";
    }
}

TEST_F(MenuTreeTest, TheStoredPlaceOpensTheTreeNotNarrowerThanNinetyAndOnTheDesktop) {
    const struct {
        const char* name;
        std::string dock, position;
        Long docked, width;
    } cases[] = {
        {"none stored", "", "", DOCK::Left, 101},
        {"docked right", "4", "10   10   120  200  ", DOCK::Right, 120},
        {"too narrow", "16", "10   10   60   200  ", DOCK::Float, 90},
        {"off the desktop", "16", "3000030000120  200  ", DOCK::Float, 120},
    };
    // Each case stores its place, if it has one, before the frame opens. With nothing stored, the
    // tree docks left at width 101. Dock "4" docks right at the stored 120. Dock "16" floats. A
    // width of 60 becomes 90. A float at 30000,30000 is brought within the desktop.
    for (const auto& c : cases) {
        close();
        startAfresh();
        if (!c.dock.empty()) storePlace(c.dock, c.position);
        open();
        registerMenu();
        storeLook("2");
        restyleFrame();
        Window* tree = treeWindow();
        ASSERT_NE(tree, nullptr) << c.name;
        EXPECT_EQ(tree->numberProperty(0, PROP::Docked), c.docked) << c.name;
        EXPECT_EQ(tree->numberProperty(0, PROP::Width), c.width) << c.name;
        RECT desktop, at;
        ASSERT_TRUE(GetWindowRect(GetDesktopWindow(), desktop) && GetWindowRect(tree->handle(), at));
        // Only a floating window is checked against the desktop's edges.
        if (c.docked == DOCK::Float) {
            EXPECT_GE(at.left, desktop.left) << c.name;
            EXPECT_LE(at.right, desktop.right) << c.name;
            EXPECT_LE(at.bottom, desktop.bottom) << c.name;
        }
    }
}

// Rows of the test frame's tree, as queue positions.
constexpr int kFileRow = 1, kOpenRow = 2, kLineRow = 3, kExitRow = 6, kHelpRow = 9;

TEST_F(MenuTreeTest, TheTreeListShowsEachItemInItsStyle) {
    open();
    disable("?ExitItem");
    onFrame([&] { frame().window().setProperty(number("?HelpItem"), PROP::FontColor, 255); });
    start(MenuLook{.size = "12"}.text());
    // Opening File brings its items into view, so their rows can be read.
    drive::expandRow(tree(), "?TREEMENU", kFileRow);
    // A font colour of 255 shows as pure red, so the colour's low byte is red.
    EXPECT_EQ(shownRow(kHelpRow, Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0)) << "the item's colour";
    // The disabled Exit draws in style 1's colours.
    EXPECT_EQ(shownRow(kExitRow, Qt::ForegroundRole).value<QColor>(), QColor(0xC0, 0xC0, 0xC0)) << "disabled";
    EXPECT_EQ(shownRow(kExitRow, Qt::BackgroundRole).value<QColor>(), QColor(0x80, 0x80, 0x80)) << "disabled";
    // Open's style has no colour of its own (-1), so the row gives none.
    EXPECT_FALSE(shownRow(kOpenRow, Qt::ForegroundRole).isValid()) << "no colour of its own: the list's";
    EXPECT_EQ(shownRow(kOpenRow, Qt::FontRole).value<QFont>().pointSize(), 12) << "the look's size";
}

TEST_F(MenuTreeTest, TheRowUnderThePointerBecomesTheSelectionAndStartsNothing) {
    open();
    disable("?ExitItem");
    start();
    drive::expandRow(tree(), "?TREEMENU", kFileRow);
    const struct {
        const char* name;
        int row;
        Long selected;
        std::string tip;
    } steps[] = {
        {"an item", kOpenRow, kOpenRow, "Open"},
        {"a separator", kLineRow, kOpenRow, "Open"},
        {"a disabled item", kExitRow, kOpenRow, "Exit is DISABLED"},
        {"a node", kFileRow, kFileRow, "File"},
    };
    // Pointing at an item selects it and makes its text the tip. A separator changes nothing. A
    // disabled item keeps the selection but changes the tip. A node is selected as well. The pause
    // lets the timer that follows the pointer run.
    for (const auto& s : steps) {
        drive::pointAtRow(tree(), "?TREEMENU", s.row);
        pause();
        EXPECT_EQ(selectedRow(), s.selected) << s.name;
        EXPECT_EQ(treeTip(), s.tip) << s.name;
    }
    // Pointing never posts Accepted, and pointing at File leaves it open.
    EXPECT_EQ(started(), 0);
    EXPECT_GT(node("?FileMenu")->LEVEL, 0) << "the node stays open";
}

TEST_F(MenuTreeTest, ADisabledItemStartsNothingAndKeepsTheSelection) {
    open();
    disable("?ExitItem");
    start();
    drive::expandRow(tree(), "?TREEMENU", kFileRow);
    // Choosing Open posts one Accepted, a baseline for the disabled choice that follows.
    drive::chooseRow(tree(), "?TREEMENU", kOpenRow);
    ASSERT_EQ(started(), 1);
    drive::pointAtRow(tree(), "?TREEMENU", kExitRow);
    pause();
    EXPECT_EQ(treeTip(), "Exit is DISABLED");
    drive::chooseRow(tree(), "?TREEMENU", kExitRow);
    // No second Accepted is posted, and the selection stays on Open.
    EXPECT_EQ(started(), 1);
    EXPECT_EQ(selectedRow(), kOpenRow);
}

TEST_F(MenuTreeTest, AnItemStartedTwiceIsOneLastStartedEntryOnTop) {
    open();
    // hideLastStarted "0" keeps the last-started list in use.
    start(MenuLook{.hideLastStarted = "0"}.text());
    // Help, File, Open, Help: four choices post four Accepted, the node's included. Only items
    // enter the list, the latest first, and a repeat moves to the top instead of being added
    // again.
    for (int row : {kHelpRow, kFileRow, kOpenRow, kHelpRow}) drive::chooseRow(tree(), "?TREEMENU", row);
    auto* lastStarted = qobject_cast<QComboBox*>(tree().view()->widget(tree().equate("?LASTSTARTEDMENUITEM")));
    ASSERT_NE(lastStarted, nullptr);
    std::vector<std::string> entries;
    for (int i = 0; i < lastStarted->count(); ++i) entries.push_back(lastStarted->itemText(i).toStdString());
    EXPECT_EQ(entries, (std::vector<std::string>{"Help", "Open"})) << "a node is no entry";
    EXPECT_EQ(started(), 4);
}

TEST_F(MenuTreeTest, EachMinimizeRequestNeedsARestoreRequest) {
    open();
    start();
    // The tree counts as minimized while its ?MINIMIZETEXT control is shown.
    const auto minimized = [] { return tree().numberProperty(tree().equate("?MINIMIZETEXT"), PROP::Hide) == 0; };
    const struct {
        Byte request;
        bool minimized;
        Long width;
    } steps[] = {{1, true, 12}, {1, true, 12}, {0, true, 12}, {0, false, 101}, {0, false, 101}, {1, true, 12}};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        onFrame([&] { manager.NotifyMenuTree(steps[i].request); });
        EXPECT_EQ(minimized(), steps[i].minimized) << "step " << i;
        EXPECT_EQ(tree().numberProperty(0, PROP::Width), steps[i].width) << "step " << i;
    }
}

TEST_F(MenuTreeTest, TheRightEdgeWidensTheTreeUntilTheButtonIsReleased) {
    open();
    start();
    const Long before = tree().numberProperty(0, PROP::Width);
    // Presses at 2,40 on the resize edge, then moves 40 to the right; the pause lets the timer
    // follow the pointer.
    drive::pressMouse(tree(), "?RESIZEMENUTREE", 2, 40);
    POINT from{};
    ASSERT_TRUE(GetCursorPos(from));
    drive::movePointer(from.x + 40, from.y);
    pause();
    const Long dragged = tree().numberProperty(0, PROP::Width);
    EXPECT_GT(dragged, before);
    drive::releaseMouse(tree(), "?RESIZEMENUTREE", 2, 40);
    // After the release, a further move must not change the width.
    drive::movePointer(from.x + 120, from.y);
    pause();
    EXPECT_EQ(tree().numberProperty(0, PROP::Width), dragged) << "released, the edge stays";
}

namespace {

// A frame for the task pane: a menu with an icon and items of every kind, a
// submenu, a disabled menu.
WindowSpec paneFrameSpec() {
    // Each kind of entry the pane treats differently: icons on the menu and on Open, a separator
    // without text, Locked (disabled by openPane), a submenu, Quit (given its own colour by
    // openPane) and Off (disabled by openPane).
    return {.type = CREATE::application, .label = "F", .title = "Frame", .at = {0, 0, 300, 200},
            .menubar = {
                {.type = CREATE::menu, .label = "?MainMenu", .text = "&Tabloom", .icon = "~ZelApp.ico", .children = {
                    {.type = CREATE::item, .label = "?OpenItem", .text = "&Open", .icon = "Open.ico"},
                    {.type = CREATE::item, .label = "?LineItem"},
                    {.type = CREATE::item, .label = "?LockedItem", .text = "&Locked"},
                    {.type = CREATE::menu, .label = "?SubMenu", .text = "&Sub", .children = {
                        {.type = CREATE::item, .label = "?DeepItem", .text = "&Deep"}}},
                    {.type = CREATE::item, .label = "?QuitItem", .text = "&Quit"}}},
                {.type = CREATE::menu, .label = "?OffMenu", .text = "&Off", .children = {
                    {.type = CREATE::item, .label = "?OffItem", .text = "&Nothing"}}}}};
}

// Twelve menus of ten items each.
WindowSpec tallFrameSpec() {
    // Twelve groups of ten rows; the tests show the last group lies below the pane's height.
    WindowSpec spec{.type = CREATE::application, .label = "F", .title = "Frame", .at = {0, 0, 300, 200}};
    for (int m = 1; m <= 12; ++m) {
        ControlSpec menu{.type = CREATE::menu, .label = "?Menu" + std::to_string(m), .text = "Menu " + std::to_string(m)};
        for (int i = 1; i <= 10; ++i)
            menu.children.push_back({.type = CREATE::item, .label = "?Item" + std::to_string(m) + "_" + std::to_string(i),
                                     .text = "Item " + std::to_string(i)});
        spec.menubar.push_back(menu);
    }
    return spec;
}

// A group as the pane shows it.
struct PaneGroup {
    std::string header;
    Long top, barHeight;
    std::vector<std::tuple<std::string, Short, Short>> items;  // text, icon, style
    // Both hold x, y, width and height, as placeOf reads them.
    std::array<Long, 4> list, box;  // x, y, width, height
    Long barColour;
    bool operator==(const PaneGroup&) const = default;
    friend void PrintTo(const PaneGroup& g, std::ostream* out) {
        *out << '{' << g.header << ", top " << g.top << ", bar height " << g.barHeight << ", list";
        for (Long v : g.list) *out << ' ' << v;
        *out << ", box";
        for (Long v : g.box) *out << ' ' << v;
        *out << ", bar " << g.barColour << ", items";
        for (const auto& [text, icon, style] : g.items) *out << " (" << text.substr(0, 8) << ' ' << icon << ' ' << style << ')';
        *out << '}';
    }
};

// Controls numbered above this are the ones the pane creates for its groups.
constexpr Long kPaneStrip = 10;  // the pane's last control of its own
// The colours a header bar gets for an enabled menu and for a disabled one.
constexpr Long kBar = static_cast<Long>(0x80000002), kDisabledBar = static_cast<Long>(0x80000003);

class TaskPaneTest : public MenuTreeTest {
protected:
    // The pane opened on a frame whose groups start open, as the program's frame asks.
    Window& openPane(WindowSpec spec = paneFrameSpec()) {
        openWith(std::move(spec));
        onFrame([&] {
            // Set before the build, so every group starts open.
            restyle().EXPANDMENUTREEAUTOMATICALLY = 1;
            // The tall frame has no Locked, Off or Quit entries, so each is changed only when
            // present.
            for (const char* label : {"?LockedItem", "?OffMenu"})
                if (frame().window().control(label)) frame().window().setProperty(number(label), PROP::Disable, 1);
            if (frame().window().control("?QuitItem")) frame().window().setProperty(number("?QuitItem"), PROP::FontColor, 255);
        });
        registerMenu();
        // Look "1" opens the pane.
        storeLook("1");
        restyleFrame();
        Window* pane = paneWindow();
        EXPECT_NE(pane, nullptr);
        return *pane;
    }
    // The controls the pane created, of one type, in order.
    static std::vector<Long> created(Window& pane, Long type) {
        // In control-number order, skipping the pane's own controls up to kPaneStrip.
        std::vector<Long> found;
        for (Long n : pane.controlNumbers())
            if (n > kPaneStrip && pane.numberProperty(n, PROP::Type) == type) found.push_back(n);
        return found;
    }
    static std::array<Long, 4> placeOf(Window& pane, Long n) {
        return {pane.numberProperty(n, PROP::Xpos), pane.numberProperty(n, PROP::Ypos), pane.numberProperty(n, PROP::Width),
                pane.numberProperty(n, PROP::Height)};
    }
    static std::vector<PaneGroup> groups(Window& pane) {
        // The k-th header string, bar panel, list and box make up group k, so the pane must create
        // one of each per group, in the same order.
        const std::vector<Long> strings = created(pane, CREATE::string), panels = created(pane, CREATE::panel),
                                lists = created(pane, CREATE::list), boxes = created(pane, CREATE::box);
        std::vector<PaneGroup> shown;
        for (std::size_t k = 0; k < strings.size(); ++k) {
            PaneGroup g{.header = pane.property(strings[k], PROP::Text),
                        .top = pane.numberProperty(panels[k], PROP::Ypos),
                        .barHeight = pane.numberProperty(panels[k], PROP::Height),
                        .list = placeOf(pane, lists[k]),
                        .box = placeOf(pane, boxes[k]),
                        .barColour = pane.numberProperty(panels[k], PROP::Fill)};
            // A list's rows are read from the queue it shows, and the cast assumes that queue
            // holds items. Texts are cut to 12 characters, so a separator compares with twelve
            // dashes.
            const auto& items = *static_cast<const Queue<MENUITEMSQUEUERecord>*>(pane.control(lists[k])->spec->from);
            for (std::size_t row = 1; row <= items.records(); ++row)
                g.items.emplace_back(items.at(row).MENUITEM.str().substr(0, 12), items.at(row).ICON, items.at(row).STYLE);
            shown.push_back(g);
        }
        return shown;
    }
    // at throws std::out_of_range for a group that does not exist.
    static Long headerButton(Window& pane, std::size_t group) { return created(pane, CREATE::button).at(group); }
    static Long groupList(Window& pane, std::size_t group) { return created(pane, CREATE::list).at(group); }
    static void tick(Window& pane) {
        // Posts one timer event and lets it be handled, so hover effects take hold without
        // waiting.
        pane.post({.event = EVENT::Timer});
        drive::settle();
    }
    static Short styleOf(Window& pane, std::size_t group, int row) {
        const auto& items = *static_cast<const Queue<MENUITEMSQUEUERecord>*>(pane.control(groupList(pane, group))->spec->from);
        // Rows are counted from 1.
        return items.at(static_cast<std::size_t>(row)).STYLE;
    }
};

}  // namespace

TEST_F(TaskPaneTest, EachMenuAtAnyDepthIsAGroupOfTheItemsOneLevelBelowIt) {
    Window& pane = openPane();
    const std::vector<PaneGroup> shown = groups(pane);
    // The nested Sub becomes its own group after the main one, and Off is the third group.
    ASSERT_EQ(shown.size(), 3u);
    const std::string line(12, '-');
    // The first group's picture stands 10 above its bar; a header's string is
    // 9 high here, its bar 13, the pane 90 wide; items drawn as the pane draws
    // share its style 1.
    const std::vector<PaneGroup> expected = {
        {"Tabloom", 25, 13, {{"Open", 4, 1}, {line, 1, 1}, {"Locked", 1, 3}, {"Quit", 1, 4}},
         {1, 39, 83, 46}, {0, 25, 85, 63}, kBar},
        {"\xBB Sub", 93, 13, {{"Deep", 1, 1}}, {1, 107, 83, 16}, {0, 93, 85, 33}, kBar},
        {"Off", 131, 13, {{"Nothing", 1, 1}}, {1, 145, 83, 16}, {0, 131, 85, 33}, kDisabledBar},
    };
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(pane.property(headerButton(pane, 0), PROP::Icon), "~ZelDown.ico") << "open from the start";
    EXPECT_EQ(pane.indexedProperty(groupList(pane, 0), PROP::IconList, 4), "~Open.ico")
        << "a name of no file shows the drawing of that name";
    EXPECT_GT(node("?MainMenu")->LEVEL, 0) << "the menu's level follows its group";
}

TEST_F(TaskPaneTest, AHeaderClickClosesItsGroupAndMovesTheOthersUpAndAnotherClickPutsAllBack) {
    Window& pane = openPane();
    const std::vector<PaneGroup> opened = groups(pane);
    drive::click(pane, headerButton(pane, 0));
    // The closed group's list and box are moved off to the left rather than removed.
    std::vector<PaneGroup> closed = groups(pane);
    EXPECT_EQ(closed[0].list[0], -999) << "out of sight";
    EXPECT_EQ(closed[0].box[0], -1000);
    EXPECT_EQ(closed[1].top, 25 + 13 + 8) << "8 below the closed group's header";
    // The groups below move up together and keep their spacing.
    EXPECT_EQ(closed[2].top - closed[1].top, opened[2].top - opened[1].top);
    EXPECT_EQ(pane.property(headerButton(pane, 0), PROP::Icon), "~ZelUp.ico");
    EXPECT_LT(node("?MainMenu")->LEVEL, 0);
    EXPECT_EQ(std::get<1>(closed[0].items[0]), 4) << "the list's rows set again";

    // Header 2 belongs to the disabled Off menu.
    drive::click(pane, headerButton(pane, 2));
    EXPECT_EQ(groups(pane), closed) << "a disabled menu's header changes nothing";

    drive::click(pane, headerButton(pane, 0));
    // Reopening gives back exactly the first layout.
    EXPECT_EQ(groups(pane), opened);
    EXPECT_EQ(pane.property(headerButton(pane, 0), PROP::Icon), "~ZelDown.ico");
    EXPECT_GT(node("?MainMenu")->LEVEL, 0);
}

TEST_F(TaskPaneTest, TheRowUnderThePointerIsUnderlinedAndSelectedADisabledOneTipsWhy) {
    Window& pane = openPane();
    const Long main = groupList(pane, 0), sub = groupList(pane, 1);
    drive::pointAtRow(pane, sub, 1);
    tick(pane);
    // The hovered row draws in style 2 and becomes its list's selection.
    EXPECT_EQ(styleOf(pane, 1, 1), 2);
    EXPECT_EQ(pane.numberProperty(sub, PROP::Selected), 1);

    drive::pointAtRow(pane, main, 4);
    tick(pane);
    EXPECT_EQ(styleOf(pane, 0, 4), 2);
    EXPECT_EQ(pane.property(main, PROP::Tip), "Quit");
    EXPECT_EQ(pane.numberProperty(main, PROP::Selected), 4);
    // Style 2 takes the hovered item's own colour, 255, in place of the default.
    EXPECT_EQ(pane.indexedProperty(main, PROPSTYLE::TextColor, 2), "255") << "the item's own colour";
    EXPECT_EQ(pane.indexedProperty(main, PROPSTYLE::FontStyle, 2), std::to_string(0x2000)) << "underlined";
    EXPECT_EQ(styleOf(pane, 1, 1), 1) << "the row left draws as before";
    EXPECT_EQ(pane.numberProperty(sub, PROP::Selected), 0) << "another group's selection cleared";

    drive::pointAtRow(pane, main, 3);
    tick(pane);
    // A disabled row draws in style 3 and changes only the tip.
    EXPECT_EQ(styleOf(pane, 0, 3), 3);
    EXPECT_EQ(pane.property(main, PROP::Tip), "Locked is DISABLED");
    EXPECT_EQ(pane.numberProperty(main, PROP::Selected), 4) << "the selection stays";
    EXPECT_EQ(styleOf(pane, 0, 4), 4) << "the item's own style back";

    drive::pointAtRow(pane, main, 2);
    tick(pane);
    // The tip stays as the disabled row left it.
    EXPECT_EQ(styleOf(pane, 0, 2), 1) << "a separator gets nothing";
    EXPECT_EQ(pane.property(main, PROP::Tip), "Locked is DISABLED");
    EXPECT_EQ(std::ranges::count(frame().events, EVENT::Accepted), 0) << "hovering started nothing";
}

TEST_F(TaskPaneTest, ThePanesStylesAreItsOwnColoursAndAControlsColoursItLacksAreThePanes) {
    openPane();
    const std::vector<Style> styles = styleTable();
    std::vector<Long> fontStyles;
    for (std::size_t row = 1; row <= restyle().MENUSTRUCTUREFONTQUEUE.records(); ++row)
        fontStyles.push_back(restyle().MENUSTRUCTUREFONTQUEUE.at(row).FONTSTYLE);
    // Four styles: 1 plain, 2 under the pointer, 3 disabled and 4 Quit's own colour.
    EXPECT_EQ(fontStyles, (std::vector<Long>{0, 0x2000, 0x1000, 0})) << "plain, under the pointer, disabled";
    // Colours a control does not set take the pane's defaults. Quit sets only a text colour, so
    // both its text and its selected text are 255.
    const std::vector<Style> expected = {
        {1, "MS Sans Serif", 8, kItemColour, kItemBackground, kItemColour, kItemBackground},
        {2, "MS Sans Serif", 8, kItemColour, kItemBackground, kItemColour, kItemBackground},
        {3, "MS Sans Serif", 8, kItemColour, kItemBackground, kItemColour, kItemBackground},
        {4, "MS Sans Serif", 8, 255, kItemBackground, 255, kItemBackground},
    };
    EXPECT_EQ(styles, expected) << "a selected text the control lacks is its text colour";
}

TEST_F(TaskPaneTest, ARefreshShowsAnItemDisabledMeanwhileAndIconsShowFromTheStart) {
    Window& pane = openPane();
    EXPECT_EQ(std::get<1>(groups(pane)[0].items[0]), 4) << "the icon from the first opening";
    onFrame([&] {
        frame().window().setProperty(number("?DeepItem"), PROP::Disable, 1);
        restyle().RefreshMenuTree();
    });
    // Lets the refresh reach the pane before its lists are read.
    drive::settle();
    // Deep, in the Sub group, now draws in the disabled style 3.
    EXPECT_EQ(std::get<2>(groups(pane)[1].items[0]), 3);
}

TEST_F(TaskPaneTest, TwelveMenusOfTenItemsScrollToTheLastGroupWhoseItemsTakeClicks) {
    Window& pane = openPane(tallFrameSpec());
    ASSERT_EQ(created(pane, CREATE::list).size(), 12u);
    const Long last = groupList(pane, 11);
    // The last group lies past the pane's height, yet choosing its tenth row selects it.
    EXPECT_GT(pane.numberProperty(last, PROP::Ypos), pane.numberProperty(0, PROP::Height)) << "below the window";
    drive::chooseRow(pane, last, 10);
    EXPECT_EQ(pane.numberProperty(last, PROP::Selected), 10);

    // The scroll bar lies beside the pane: its drag handle at the right edge still takes the mouse.
    const Long before = pane.numberProperty(0, PROP::Width);
    // Presses at 2,10 on the edge, drags 40 to the right and releases.
    drive::pressMouse(pane, "?RESIZEMENUTREE", 2, 10);
    POINT from{};
    ASSERT_TRUE(GetCursorPos(from));
    drive::movePointer(from.x + 40, from.y);
    pause();
    drive::releaseMouse(pane, "?RESIZEMENUTREE", 2, 10);
    EXPECT_GT(pane.numberProperty(0, PROP::Width), before) << "the handle widened the pane";
}


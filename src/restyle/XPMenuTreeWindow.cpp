// The tree menu's task pane: each menu of the frame a group under a
// coloured header that opens and closes it, its items in a list that
// underlines the item under the pointer and starts the one clicked. The
// title strip and everything it does are the classic tree's (MenuTreeStrip).
#include "platform/data/Queue.h"
#include "platform/ui/Window.h"
#include "restyle/MenuTreeEvents.h"
#include "restyle/MenuTreeStrip.h"
#include "restyle/P47_XPMENUTREEWINDOW.h"
#include "restyle/ZelRestyleClass.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

// The top of the first group, just below the 14-high caption panel.
constexpr Long kFirstTop = 15;
constexpr Long kGap = 8;
// A group with a picture has the picture at its top and the bar this far below it.
constexpr Long kIconDrop = 10;
constexpr Long kLargestIcon = 24;
// A closed group's list and box are moved to this x rather than hidden.
constexpr Long kOutOfSight = -1000;
constexpr Long kHeaderColour = static_cast<Long>(0x8000000E);
constexpr Long kBarColour = static_cast<Long>(0x80000002), kDisabledBarColour = static_cast<Long>(0x80000003);
constexpr Long kBold = 700;
// Added to the item's own font style to underline the row under the pointer.
constexpr Long kUnderlined = 0x2000;
// The values written to an item's STYLE. A tree row's own non-zero STYLE takes the place of plain.
constexpr Short kPlainStyle = 1, kHoverStyle = 2, kDisabledStyle = 3;
// The deferred moves counted for each group that layOutFrom() places.
constexpr Long kDeferredMovesAGroup = 10;
// Repeated MENULEVEL - 1 times before a nested menu's header text.
constexpr char kLevelSign = '\xBB';  // Windows-1252
constexpr std::string_view kOpenIcon = "~ZelDown.ico", kClosedIcon = "~ZelUp.ico";
constexpr std::string_view kItemFormat = "20L(2)JY?";

// One menu of the frame: its header's and its list's controls, its place
// and its items.
struct MenuGroup {
    // CONTROLEQUATE is the frame's menu control; the other equates are controls created on this
    // window.
    Long CONTROLEQUATE = 0, IMAGECONTROLEQUATE = 0, REGIONCONTROLEQUATE = 0, PANELCONTROLEQUATE = 0,
         STRINGCONTROLEQUATE = 0, BUTTONCONTROLEQUATE = 0, LISTCONTROLEQUATE = 0, BOXCONTROLEQUATE = 0;
    // YPOS is the bar's top, below any picture. HEIGHT includes the picture's drop.
    Short YPOS = 0, HEIGHT = 0, LISTBOXHEIGHT = 0;
    Byte COLLAPSED = 0, MENULEVEL = 0;
    // MOUSEMOVEROW is the row drawn hovered, 0 if none. PREVIOUSSELECTED is the last started row,
    // put back when a disabled item is clicked.
    Short MOUSEMOVEROW = 0, PREVIOUSSELECTED = 0;
    // Held by pointer because each group's list reads from this queue's address, which must not
    // move as groups_ grows.
    std::unique_ptr<Queue<MENUITEMSQUEUERecord>> MENUITEMSQUEUE = std::make_unique<Queue<MENUITEMSQUEUERecord>>();
    Long stringHeight = 0;
};

bool separator(const MENUITEMSQUEUERecord& item) { return restyle::separatorLine(item.MENUITEM.view()); }

}  // namespace

// Fills the pane below the strip. The strip calls back through the private MenuTreeBody for layout
// and for the events it leaves. window_ is declared before strip_ because the strip's constructor
// looks up labels on it.
class TaskPaneMenuTree : private MenuTreeBody {
public:
    explicit TaskPaneMenuTree(ZelRestyleClass& object)
        : r_(object), window_(spec(object)), strip_(object, window_, *this) {}

    void run() {
        strip_.open();
        r_.MENUTREELIST = 0;
        // The tables first: the groups take their items' icons and styles.
        r_.RefreshMenuTree();
        buildGroups();
        strip_.finishOpening();
        strip_.run();
    }

private:
    static WindowSpec spec(ZelRestyleClass& object) {
        WindowSpec spec = P47_XPMENUTREEWINDOW();
        spec.fontName = clip(object.MENUTREEFONT.view());
        return spec;
    }

    Queue<MENUSTRUCTUREQUEUERecord>& tree() { return r_.MENUSTRUCTUREQUEUE; }
    Long width() const { return window_.numberProperty(0, PROP::Width); }
    bool isMenu(Long control) { return strip_.frame().numberProperty(control, PROP::Type) == CREATE::menu; }

    // Every menu at any depth; its items the rows one level deeper up to the
    // next row at its own level or above.
    void buildGroups() {
        // The tree's rows count from 1.
        for (std::size_t row = 1; row <= tree().records(); ++row) {
            const MENUSTRUCTUREQUEUERecord& node = tree().at(row);
            if (isMenu(node.CONTROLEQUATE)) addGroup(row);
        }
    }

    void addGroup(std::size_t row) {
        tree().get(row);
        // Copied, because the lookups in followOpenState() and refreshItems() overwrite
        // tree().rec.
        const MENUSTRUCTUREQUEUERecord node = tree().rec;
        MenuGroup& g = groups_.emplace_back();
        g.CONTROLEQUATE = node.CONTROLEQUATE;
        // LEVEL is negative while the menu's group is closed.
        g.MENULEVEL = static_cast<Byte>(std::abs(node.LEVEL));
        g.COLLAPSED = r_.EXPANDMENUTREEAUTOMATICALLY == 1 ? 0 : 1;
        followOpenState(g);
        // Take a menu at level 1 followed by rows at levels 2, 2 (a menu), 3 and 1. The group gets
        // only the first row. The second row becomes its own group holding the third, and the
        // level-1 row ends the search.
        for (std::size_t item = row + 1; item <= tree().records(); ++item) {
            const MENUSTRUCTUREQUEUERecord& next = tree().at(item);
            const Long level = std::abs(next.LEVEL);
            if (level <= g.MENULEVEL) break;
            if (level != g.MENULEVEL + 1 || isMenu(next.CONTROLEQUATE)) continue;
            g.MENUITEMSQUEUE->rec = {};
            g.MENUITEMSQUEUE->rec.MENUITEM = next.MENUITEM.view();
            g.MENUITEMSQUEUE->rec.CONTROLEQUATE = next.CONTROLEQUATE;
            g.MENUITEMSQUEUE->add();
        }
        // Icons and styles are set before the list is created to show them.
        refreshItems(g);
        createHeader(g, node);
        createList(g);
    }

    std::string headerText(const MenuGroup& g, const MENUSTRUCTUREQUEUERecord& node) const {
        // At level 3, "Reports" becomes two level signs, a space and "Reports".
        if (g.MENULEVEL <= 1) return node.MENUITEM.str();
        return std::string(g.MENULEVEL - 1, kLevelSign) + ' ' + node.MENUITEM.str();
    }

    void createHeader(MenuGroup& g, const MENUSTRUCTUREQUEUERecord& node) {
        // Made in this order, the picture lies over the bar and the region
        // over both.
        g.PANELCONTROLEQUATE = window_.create({.type = CREATE::panel});
        // A menu disabled on the frame gets the other bar colour.
        const Long bar = strip_.disabledOnFrame(g.CONTROLEQUATE) ? kDisabledBarColour : kBarColour;
        window_.setProperty(g.PANELCONTROLEQUATE, PROP::Fill, bar);
        window_.setProperty(g.PANELCONTROLEQUATE, PROP::Color, bar);
        const std::string icon = clip(strip_.frame().property(g.CONTROLEQUATE, PROP::Icon));
        // With no icon on the frame's menu, IMAGECONTROLEQUATE stays 0 and iconDrop() gives 0.
        if (!icon.empty()) g.IMAGECONTROLEQUATE = window_.create({.type = CREATE::image, .text = icon});
        g.REGIONCONTROLEQUATE = window_.create({.type = CREATE::region, .cursor = "~Finger.cur"});
        g.STRINGCONTROLEQUATE = window_.create({.type = CREATE::string, .text = headerText(g, node)});
        window_.setProperty(g.STRINGCONTROLEQUATE, PROP::Trn, 1);
        window_.setProperty(g.STRINGCONTROLEQUATE, PROP::FontSize, r_.MENUTREEITEMHEIGHT);
        window_.setProperty(g.STRINGCONTROLEQUATE, PROP::FontColor, kHeaderColour);
        window_.setProperty(g.STRINGCONTROLEQUATE, PROP::FontStyle, kBold);
        g.BUTTONCONTROLEQUATE = window_.create({.type = CREATE::button});
        window_.setProperty(g.BUTTONCONTROLEQUATE, PROP::Flat, 1);
        showButtonIcon(g);
        for (Long control : {g.IMAGECONTROLEQUATE, g.REGIONCONTROLEQUATE, g.PANELCONTROLEQUATE,
                             g.STRINGCONTROLEQUATE, g.BUTTONCONTROLEQUATE})
            if (control != 0) window_.setProperty(control, PROP::Hide, 0);
        // Read after the text and font are set, so it is the height the header shows.
        g.stringHeight = window_.numberProperty(g.STRINGCONTROLEQUATE, PROP::Height);
        // A text 10 high with a picture gives 10 + 4 + 10 = 24.
        g.HEIGHT = static_cast<Short>(g.stringHeight + 4 + iconDrop(g));
    }

    void createList(MenuGroup& g) {
        g.LISTCONTROLEQUATE = window_.create(
            {.type = CREATE::list, .from = g.MENUITEMSQUEUE.get(), .format = std::string(kItemFormat)});
        window_.setProperty(g.LISTCONTROLEQUATE, PROP::Trn, 1);
        window_.setProperty(g.LISTCONTROLEQUATE, PROP::LineHeight, r_.MENUTREEITEMHEIGHT);
        // For example, 5 items at an item height of 12 give 5 * 14 + 6 = 76.
        g.LISTBOXHEIGHT = static_cast<Short>(g.MENUITEMSQUEUE->records() * (r_.MENUTREEITEMHEIGHT + 2) + 6);
        showListTables(g);
        g.BOXCONTROLEQUATE = window_.create({.type = CREATE::box});
        window_.setProperty(g.BOXCONTROLEQUATE, PROP::Color, kBarColour);
        window_.setProperty(g.LISTCONTROLEQUATE, PROP::Hide, 0);
        window_.setProperty(g.BOXCONTROLEQUATE, PROP::Hide, 0);
    }

    void showButtonIcon(const MenuGroup& g) {
        window_.setProperty(g.BUTTONCONTROLEQUATE, PROP::Icon, g.COLLAPSED ? kClosedIcon : kOpenIcon);
    }

    // Every item's icon and style from its control's row of the tree, as
    // the tables stand now; the row under the pointer stays underlined
    // while it can be started.
    void refreshItems(MenuGroup& g) {
        Queue<MENUITEMSQUEUERecord>& items = *g.MENUITEMSQUEUE;
        for (std::size_t row = 1; row <= items.records(); ++row) {
            items.get(row);
            // The keyed get() finds the tree row whose CONTROLEQUATE matches the one put in rec.
            tree().rec.CONTROLEQUATE = items.rec.CONTROLEQUATE;
            const bool found = tree().get({{"CONTROLEQUATE"}});
            // An item without a tree row, or with icon 0, shows icon 1.
            items.rec.ICON = found && tree().rec.ICON != 0 ? tree().rec.ICON : 1;
            // The hover style is kept only while the item stays enabled on the frame.
            const bool hovered = items.rec.STYLE == kHoverStyle && !strip_.disabledOnFrame(items.rec.CONTROLEQUATE);
            items.rec.STYLE = hovered ? kHoverStyle : restingStyle(items.rec.CONTROLEQUATE);
            items.put();
        }
    }

    Short restingStyle(Long control) {
        if (strip_.disabledOnFrame(control)) return kDisabledStyle;
        tree().rec.CONTROLEQUATE = control;
        return tree().get({{"CONTROLEQUATE"}}) && tree().rec.STYLE != 0 ? tree().rec.STYLE : kPlainStyle;
    }

    void showListTables(const MenuGroup& g) { r_.showMenuTreeTables(window_, g.LISTCONTROLEQUATE); }

    // Group k and those after it at their places, painted at once.
    void layOutFrom(std::size_t k) {
        // Every group from k onward is moved in one deferred batch.
        SYSTEM(PROP::DeferMove, std::to_string((groups_.size() - k) * kDeferredMovesAGroup));
        Long y = k == 0 ? kFirstTop : nextTop(groups_[k - 1]);
        const Long w = width();
        for (std::size_t n = k; n < groups_.size(); ++n) {
            place(groups_[n], y, w);
            y = nextTop(groups_[n]);
        }
        window_.display();
        SYSTEM(PROP::DeferMove, "0");
    }

    // The header's height counts from the top of the menu's picture, which
    // stands above the bar.
    static Long iconDrop(const MenuGroup& g) { return g.IMAGECONTROLEQUATE != 0 ? kIconDrop : 0; }
    static Long barHeight(const MenuGroup& g) { return g.HEIGHT - iconDrop(g); }

    static Long nextTop(const MenuGroup& g) {
        // Closed with YPOS 25, a drop of 10 and HEIGHT 24, this gives 25 - 10 + 24 + 8 = 47. Open,
        // with a text of 10 and a list of 76, it gives 25 + 10 + 5 + 76 + 8 = 124.
        if (g.COLLAPSED) return g.YPOS - iconDrop(g) + g.HEIGHT + kGap;
        return g.YPOS + g.stringHeight + 5 + g.LISTBOXHEIGHT + kGap;
    }

    void place(MenuGroup& g, Long y, Long w) {
        if (g.IMAGECONTROLEQUATE != 0) {
            // The picture goes at y; the bar starts iconDrop() lower.
            window_.setPosition(g.IMAGECONTROLEQUATE, 1, y, {}, {});
            placeIcon(g);
        }
        y += iconDrop(g);
        g.YPOS = static_cast<Short>(y);
        window_.setPosition(g.REGIONCONTROLEQUATE, 0, y, w - 5, barHeight(g));
        window_.setPosition(g.PANELCONTROLEQUATE, 0, y, w - 5, barHeight(g));
        window_.setPosition(g.STRINGCONTROLEQUATE, 25, y + 3, w - 30, {});
        window_.setPosition(g.BUTTONCONTROLEQUATE, w - 17, y + 2, 10, 10);
        // A closed group's list and box are moved to x -1000, so nextTop() can skip their height.
        const Long x = g.COLLAPSED ? kOutOfSight : 0;
        window_.setPosition(g.LISTCONTROLEQUATE, x + 1, y + g.stringHeight + 5, w - 7, g.LISTBOXHEIGHT);
        window_.setPosition(g.BOXCONTROLEQUATE, x, y, w - 5, g.stringHeight + g.LISTBOXHEIGHT + 8);
    }

    // The menu's picture, no larger than the header takes.
    void placeIcon(const MenuGroup& g) {
        for (Long side : {PROP::Width, PROP::Height}) {
            // The no-width or no-height flag is set first so the side read is the picture's own.
            // The side is then capped at 24.
            window_.setProperty(g.IMAGECONTROLEQUATE, side == PROP::Width ? PROP::NoWidth : PROP::NoHeight, 1);
            const Long natural = window_.numberProperty(g.IMAGECONTROLEQUATE, side);
            window_.setProperty(g.IMAGECONTROLEQUATE, side, std::min(natural, kLargestIcon));
        }
    }

    // The width comes from the window itself in layOutFrom().
    void layOutBody(Long) override {
        if (!groups_.empty()) layOutFrom(0);
    }

    void takeBodyEvent() override {
        switch (window_.event()) {
            case restyle::kMenuTreeTablesChanged: return showTables();
            // The strip passes timer events here only while it is not dragging.
            case EVENT::Timer: return hover();
            case EVENT::Accepted: return takeAccepted();
            case EVENT::NewSelection:
                // Keys only move through a group; a click starts the item.
                if (window_.keyCode() == KEY::MouseLeft) chooseIn(groupOf(window_.field()));
                return;
            default: return;
        }
    }

    MenuGroup* groupOf(Long list) {
        for (MenuGroup& g : groups_)
            if (g.LISTCONTROLEQUATE == list) return &g;
        return nullptr;
    }

    void takeAccepted() {
        const Long field = window_.field();
        for (std::size_t k = 0; k < groups_.size(); ++k) {
            MenuGroup& g = groups_[k];
            // The header's button or region opens and closes the group; an Accepted on its list
            // starts the selected item.
            if (field == g.BUTTONCONTROLEQUATE || field == g.REGIONCONTROLEQUATE) return openOrClose(k);
            if (field == g.LISTCONTROLEQUATE) return chooseIn(&g);
        }
    }

    void showTables() {
        for (MenuGroup& g : groups_) {
            refreshItems(g);
            showListTables(g);
        }
        layOutBody(width());
    }

    void openOrClose(std::size_t k) {
        MenuGroup& g = groups_[k];
        // A menu disabled on the frame neither opens nor closes.
        if (strip_.disabledOnFrame(g.CONTROLEQUATE)) return;
        g.COLLAPSED = g.COLLAPSED ? 0 : 1;
        showButtonIcon(g);
        // The tree's row records the group's state before the tables are refreshed.
        followOpenState(g);
        refresh(g);
        // Groups before k do not move.
        layOutFrom(k);
    }

    // The menu's level in the tree is negative while its group is closed.
    void followOpenState(const MenuGroup& g) {
        tree().rec.CONTROLEQUATE = g.CONTROLEQUATE;
        if (!tree().get({{"CONTROLEQUATE"}})) return;
        tree().rec.LEVEL = g.COLLAPSED ? -g.MENULEVEL : g.MENULEVEL;
        tree().put();
    }

    void refresh(MenuGroup& g) {
        r_.RefreshMenuTree();
        refreshItems(g);
        showListTables(g);
    }

    void chooseIn(MenuGroup* g) {
        if (!g) return;
        refresh(*g);
        const Long row = window_.numberProperty(g->LISTCONTROLEQUATE, PROP::Selected);
        Queue<MENUITEMSQUEUERecord>& items = *g->MENUITEMSQUEUE;
        // A selection of 0 or past the items starts nothing.
        if (row < 1 || static_cast<std::size_t>(row) > items.records()) return;
        tree().rec.CONTROLEQUATE = items.at(static_cast<std::size_t>(row)).CONTROLEQUATE;
        if (!tree().get({{"CONTROLEQUATE"}})) return;
        if (strip_.disabledOnFrame(tree().rec.CONTROLEQUATE)) {
            // Clicking a disabled item puts the selection back on the last started row.
            window_.setProperty(g->LISTCONTROLEQUATE, PROP::Selected, g->PREVIOUSSELECTED);
            return;
        }
        g->PREVIOUSSELECTED = static_cast<Short>(row);
        strip_.start(tree().rec);
    }

    // The open group's row under the pointer, if any.
    struct Hovered {
        MenuGroup* group = nullptr;
        Short row = 0;
    };
    Hovered underPointer() {
        const Long x = MOUSEX(), y = MOUSEY();
        for (MenuGroup& g : groups_) {
            if (g.COLLAPSED) continue;
            // Closed groups are skipped, since their lists lie out of sight. A list counts only if
            // it reports a row and the pointer lies inside its bounds.
            const Long row = window_.numberProperty(g.LISTCONTROLEQUATE, PROP::MouseMoveRow);
            if (row != 0 && inside(g.LISTCONTROLEQUATE, x, y)) return {&g, static_cast<Short>(row)};
        }
        return {};
    }

    bool inside(Long control, Long x, Long y) const {
        const Long left = window_.numberProperty(control, PROP::Xpos), top = window_.numberProperty(control, PROP::Ypos);
        return x >= left && y >= top && x < left + window_.numberProperty(control, PROP::Width) &&
               y < top + window_.numberProperty(control, PROP::Height);
    }

    void hover() {
        const Hovered now = underPointer();
        // Away from every list, or still on the same row, nothing changes, and the last hovered
        // row stays underlined.
        if (!now.group || (now.group == hovered_ && now.row == now.group->MOUSEMOVEROW)) return;
        // The row the pointer left goes back to its resting style.
        if (hovered_ && hovered_->MOUSEMOVEROW != 0) rest(*hovered_);
        MenuGroup& g = *now.group;
        g.MOUSEMOVEROW = now.row;
        hovered_ = &g;
        Queue<MENUITEMSQUEUERecord>& items = *g.MENUITEMSQUEUE;
        items.get(static_cast<std::size_t>(now.row));
        // A disabled item is styled disabled and its tip says so. A separator is only recorded as
        // hovered.
        if (strip_.disabledOnFrame(items.rec.CONTROLEQUATE)) {
            items.rec.STYLE = kDisabledStyle;
            items.put();
            window_.setProperty(g.LISTCONTROLEQUATE, PROP::Tip, items.rec.MENUITEM.str() + " is DISABLED");
        } else if (!separator(items.rec)) {
            items.rec.STYLE = kHoverStyle;
            items.put();
            window_.setProperty(g.LISTCONTROLEQUATE, PROP::Tip, items.rec.MENUITEM.str());
            window_.setProperty(g.LISTCONTROLEQUATE, PROP::Selected, now.row);
            // The hover style is the item's own style plus underline, shown for this list under
            // kHoverStyle.
            MENUSTRUCTUREFONTQUEUERecord style = r_.menuTreeStyleOf(items.rec.CONTROLEQUATE);
            style.FONTSTYLE += kUnderlined;
            r_.showMenuTreeStyle(window_, g.LISTCONTROLEQUATE, kHoverStyle, style);
        }
        // A list repaints at every write of its selection: only those with one.
        for (MenuGroup& other : groups_) {
            if (&other == &g) continue;
            other.MOUSEMOVEROW = 0;
            if (window_.numberProperty(other.LISTCONTROLEQUATE, PROP::Selected) != 0)
                window_.setProperty(other.LISTCONTROLEQUATE, PROP::Selected, 0);
        }
    }

    // The row the pointer left draws as it did.
    void rest(MenuGroup& g) {
        Queue<MENUITEMSQUEUERecord>& items = *g.MENUITEMSQUEUE;
        // A row past the current items is skipped.
        if (static_cast<std::size_t>(g.MOUSEMOVEROW) > items.records()) return;
        items.get(static_cast<std::size_t>(g.MOUSEMOVEROW));
        items.rec.STYLE = restingStyle(items.rec.CONTROLEQUATE);
        items.put();
    }

    ZelRestyleClass& r_;
    Window window_;
    MenuTreeStrip strip_;
    std::vector<MenuGroup> groups_;
    // Points into groups_, which does not grow after buildGroups(), so the pointer stays valid.
    MenuGroup* hovered_ = nullptr;
};

void ZelRestyleClass::XPMenuTreeWindow(const std::string&) {
    // Opens nothing when the tree has no rows or a tree window is already active; strip_.open()
    // sets MENUTREEACTIVE to 1.
    if (MENUSTRUCTUREQUEUE.records() == 0 || MENUTREEACTIVE != 0) return;
    // The pane runs on the calling thread until the strip's loop ends.
    TaskPaneMenuTree(*this).run();
}

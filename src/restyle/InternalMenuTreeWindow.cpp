// The classic tree menu: the frame's menu as a tree list in a tool window
// docked beside the frame or floating, on the tree's thread. It starts the
// frame's items by posting their Accepted to the frame; it reads the frame's
// controls but writes none of them.
#include "platform/ui/Window.h"
#include "restyle/MenuTreeStrip.h"
#include "restyle/P28_INTERNALMENUTREEWINDOW.h"
#include "restyle/ZelRestyleClass.h"

#include <string>

using namespace platform;

namespace {

// open() stores this in MENUTREELIST, and RefreshMenuTree reaches the tree list by that number to
// set its line height, icons and styles.
constexpr Long kTreeList = 11;
// The Y position that the tree and the resize handle move up to once the last-started list is
// destroyed.
constexpr Long kUpperStrip = 13;

}  // namespace

// The strip is built with *this as its MenuTreeBody, so layOutBody and takeBodyEvent are what it
// calls back for the tree's own layout and events.
class ClassicMenuTree : private MenuTreeBody {
public:
    // Members are built in their declared order: lastStarted_ comes before window_ so the queue
    // exists when spec() binds it, and strip_ comes last because it needs window_ already built.
    explicit ClassicMenuTree(ZelRestyleClass& object)
        : r_(object), window_(spec(object, lastStarted_)), lastStartedList_(window_.equate("?LASTSTARTEDMENUITEM")),
          tree_(window_.equate("?TREEMENU")), strip_(object, window_, *this) {}

    // open() trims the layout and sets MENUTREELIST before strip_.run() starts taking events.
    void run() {
        open();
        strip_.run();
    }

private:
    // The generated layout is bound to the last-started queue and the frame's MENUSTRUCTUREQUEUE,
    // and the font name is trimmed of the blanks the fixed-width field keeps.
    static WindowSpec spec(ZelRestyleClass& object, Queue<LASTSTARTEDQUEUERecord>& lastStarted) {
        WindowSpec spec = P28_INTERNALMENUTREEWINDOW(lastStarted, object.MENUSTRUCTUREQUEUE);
        spec.fontName = clip(object.MENUTREEFONT.view());
        return spec;
    }

    // A 1 hides the list, and a blank column 46 of the style text reads as 1; any other value
    // shows it.
    bool lastStartedShown() const { return r_.MENUTREELASTSTARTEDMENUITEMS != 1; }

    // strip_.open() comes first, then MENUTREELIST is set, then the list is trimmed, and
    // finishOpening() runs only after that.
    void open() {
        strip_.open();
        r_.MENUTREELIST = kTreeList;
        // Without the list, the tree and its resize handle move up into its place.
        if (!lastStartedShown()) {
            window_.destroy(lastStartedList_);
            window_.setProperty(tree_, PROP::Ypos, kUpperStrip);
            window_.setProperty(strip_.resizeHandle(), PROP::Ypos, kUpperStrip);
        }
        strip_.finishOpening();
    }

    // The tree fills the width given, less 5 pixels.
    void layOutBody(Long width) override { window_.setProperty(tree_, PROP::Width, width - 5); }

    void takeBodyEvent() override {
        switch (window_.event()) {
            case EVENT::Accepted:
                // An Accepted from any other field is ignored.
                if (window_.field() == tree_) choose(window_.numberProperty(tree_, PROP::Selected));
                return;
            case EVENT::NewSelection: return takeNewSelection();
            // cycle() refuses an expansion when the node's control is disabled on the frame.
            case EVENT::Expanding: return refuseDisabledNode();
            // Each timer tick follows the pointer over the tree.
            case EVENT::Timer: return followPointer();
            default: return;
        }
    }

    // Keys only move through the tree; a click or Enter starts the row.
    void takeNewSelection() {
        const Long field = window_.field();
        if (field == tree_ && window_.keyCode() == KEY::MouseLeft) {
            // The pointer rests on the row clicked: no later tick takes that for a move.
            hovered_ = window_.numberProperty(tree_, PROP::MouseMoveRow);
            choose(window_.numberProperty(tree_, PROP::Selected));
        } else if (field == lastStartedList_ && lastStartedShown()) {
            chooseLastStarted();
        }
    }

    void refuseDisabledNode() {
        // TreeRow is 1-based like the queue; a row outside 1..records() is let through without
        // checking the frame.
        const Long row = window_.numberProperty(tree_, PROP::TreeRow);
        Queue<MENUSTRUCTUREQUEUERecord>& tree = r_.MENUSTRUCTUREQUEUE;
        if (row >= 1 && static_cast<std::size_t>(row) <= tree.records() &&
            strip_.disabledOnFrame(tree.at(static_cast<std::size_t>(row)).CONTROLEQUATE))
            window_.cycle();
    }

    // The entry is mapped to a tree row by its control. For example, entry 2 with control 57
    // becomes row 9 when row 9 holds 57. A control no longer in the tree does nothing.
    void chooseLastStarted() {
        const Long entry = window_.numberProperty(lastStartedList_, PROP::Selected);
        if (entry < 1 || static_cast<std::size_t>(entry) > lastStarted_.records()) return;
        Queue<MENUSTRUCTUREQUEUERecord>& tree = r_.MENUSTRUCTUREQUEUE;
        tree.rec.CONTROLEQUATE = lastStarted_.at(static_cast<std::size_t>(entry)).CONTROLEQUATE;
        if (!tree.get({{"CONTROLEQUATE"}})) return;
        // The keyed get left the queue's pointer on the matching row.
        const Long row = static_cast<Long>(tree.pointer());
        window_.setProperty(tree_, PROP::Selected, row);
        choose(row);
    }

    void choose(Long row) {
        // The refresh runs first so the text and disabled state are current. The row is
        // bounds-checked only after that.
        r_.RefreshMenuTree();
        Queue<MENUSTRUCTUREQUEUERecord>& tree = r_.MENUSTRUCTUREQUEUE;
        if (row < 1 || static_cast<std::size_t>(row) > tree.records()) return;
        tree.get(static_cast<std::size_t>(row));
        if (strip_.disabledOnFrame(tree.rec.CONTROLEQUATE)) {
            // A disabled row gives the selection back to the last row chosen.
            window_.setProperty(tree_, PROP::Selected, remembered_);
            return;
        }
        remembered_ = row;
        // A parent only flips the sign of LEVEL, which switches between expanded and collapsed.
        // Only leaves go into the last-started list. Both kinds are passed to strip_.start.
        if (tree.rec.HASCHILDREN != 0) {
            tree.rec.LEVEL = -tree.rec.LEVEL;
            tree.rec.AUTOOPENED = 0;
            tree.put();
        } else {
            rememberStarted(tree.rec.MENUITEM.str(), tree.rec.CONTROLEQUATE);
        }
        strip_.start(tree.rec);
    }

    // Works as move-to-front on the item's text: an older entry with the same text is removed and
    // the new one is added at position 1, so each text appears once, newest first.
    void rememberStarted(const std::string& text, Long control) {
        lastStarted_.rec.MENUITEM = text;
        if (lastStarted_.get({{"MENUITEM"}})) lastStarted_.remove();
        lastStarted_.rec.MENUITEM = text;
        lastStarted_.rec.CONTROLEQUATE = control;
        lastStarted_.add(1);
        if (lastStartedShown()) window_.setProperty(lastStartedList_, PROP::Selected, 1);
    }

    // The row under the pointer becomes the selection without a word to
    // anyone; a disabled one only says so in its tip.
    void followPointer() {
        const Long row = window_.numberProperty(tree_, PROP::MouseMoveRow);
        Queue<MENUSTRUCTUREQUEUERecord>& tree = r_.MENUSTRUCTUREQUEUE;
        // The checks skip row 0 (pointer off the rows), the row from the last tick or click, and
        // rows past the end.
        if (row < 1 || row == hovered_ || static_cast<std::size_t>(row) > tree.records()) return;
        hovered_ = row;
        const MENUSTRUCTUREQUEUERecord& node = tree.at(static_cast<std::size_t>(row));
        const std::string text = node.MENUITEM.str();
        // hovered_ is already set, so the tip is not rewritten on every tick while the pointer
        // stays.
        if (strip_.disabledOnFrame(node.CONTROLEQUATE))
            return window_.setProperty(tree_, PROP::Tip, text + " is DISABLED");
        // Separator rows get neither a tip nor the selection.
        if (restyle::separatorLine(text)) return;
        window_.setProperty(tree_, PROP::Tip, text);
        window_.setProperty(tree_, PROP::Selected, row);
        remembered_ = row;
    }

    ZelRestyleClass& r_;
    Queue<LASTSTARTEDQUEUERecord> lastStarted_;
    Window window_;
    const Long lastStartedList_, tree_;
    MenuTreeStrip strip_;
    // The row restored when a disabled row is chosen.
    Long remembered_ = 1;
    // 0 matches no row, so the first tick over any row is taken.
    Long hovered_ = 0;
};

void ZelRestyleClass::InternalMenuTreeWindow(const std::string&) {
    // Nothing opens when the structure is empty or MENUTREEACTIVE is nonzero. The tree runs here
    // on its own thread until strip_.run() returns.
    if (MENUSTRUCTUREQUEUE.records() == 0 || MENUTREEACTIVE != 0) return;
    ClassicMenuTree(*this).run();
}

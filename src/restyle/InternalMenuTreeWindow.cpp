// The classic tree menu: the frame's menu as a tree list in a tool window
// docked beside the frame or floating, on the tree's thread. It starts the
// frame's items by posting their Accepted to the frame; it reads the frame's
// controls but writes none of them.
#include "platform/ui/Window.h"
#include "platform/ui/WindowCalls.h"
#include "platform/ui/WindowMessages.h"
#include "restyle/DialogUnitsOnly.h"
#include "restyle/MenuTreeEvents.h"
#include "restyle/P28_INTERNALMENUTREEWINDOW.h"
#include "restyle/RestyleManager.h"
#include "restyle/ZelRestyleClass.h"

#include <algorithm>
#include <string>
#include <string_view>

using namespace platform;

namespace {

constexpr Long kTimer = 8;
constexpr Long kMinWidth = 90;
constexpr Long kTreeList = 11;
constexpr Long kFoldedWidth = 12;
constexpr Long kLastControl = 0xFFFE;
constexpr Long kUpperStrip = 13;
constexpr Long kPlaceSet = -3;
constexpr std::string_view kDockRow = "~TreeMenu Dock", kPositionRow = "~TreeMenu Position";
constexpr std::size_t kPlaceColumn = 5;
constexpr int kApplicationFrameThread = 1;
constexpr Long kDeferredMoves = 4;  // the drag moves the strip, the tree and its handle

// The controls by their labels.
struct Controls {
    explicit Controls(const Window& w)
        : minimizeText(w.equate("?MINIMIZETEXT")), applicationMenu(w.equate("?APPLICATIONMENU")),
          dockLeft(w.equate("?DOCKLEFTBUTTON")), dockFloat(w.equate("?DOCKFLOATBUTTON")),
          dockRight(w.equate("?DOCKRIGHTBUTTON")), minimize(w.equate("?MINIMIZEAPPLICATION")),
          restore(w.equate("?MAXIMIZEAPPLICATION")), closeApplication(w.equate("?CLOSEAPPLICATION")),
          lastStarted(w.equate("?LASTSTARTEDMENUITEM")), caption(w.equate("?TOOLBOXCAPTION")),
          tree(w.equate("?TREEMENU")), resize(w.equate("?RESIZEMENUTREE")) {}
    Long minimizeText, applicationMenu, dockLeft, dockFloat, dockRight, minimize, restore, closeApplication,
        lastStarted, caption, tree, resize;
};

std::string leftAligned(Long number) {
    std::string column = std::to_string(number);
    column.resize(std::max(column.size(), kPlaceColumn), ' ');
    return column;
}

Long columnOf(std::string_view place, std::size_t column) {
    const std::size_t from = column * kPlaceColumn;
    return from < place.size() ? static_cast<Long>(leadingNumber(place.substr(from, kPlaceColumn))) : 0;
}

}  // namespace

class ClassicMenuTree {
public:
    explicit ClassicMenuTree(ZelRestyleClass& object)
        : r_(object), window_(spec(object, lastStarted_)), c_(window_) {}
    // Unwound at shut-down before the frame's object: it must not close a
    // window that is gone. Closed, the window was the frame's to close.
    ~ClassicMenuTree() {
        if (window_.isOpen()) r_.MENUTREEWINDOW = nullptr;
    }
    ClassicMenuTree(const ClassicMenuTree&) = delete;
    ClassicMenuTree& operator=(const ClassicMenuTree&) = delete;

    void run() {
        open();
        while (!ended_ && window_.accept()) take();
        // Closed by the frame's object as it went: nothing of it is left.
        if (!window_.isOpen()) return;
        storePlace();
        window_.close();
        r_.menuTreeEnded();
    }

private:
    static WindowSpec spec(ZelRestyleClass& object, Queue<LASTSTARTEDQUEUERecord>& lastStarted) {
        WindowSpec spec = P28_INTERNALMENUTREEWINDOW(lastStarted, object.MENUSTRUCTUREQUEUE);
        spec.fontName = clip(object.MENUTREEFONT.view());
        return spec;
    }

    Window& frame() { return *r_.PROCEDUREWINDOW; }
    Long width() const { return window_.numberProperty(0, PROP::Width); }
    bool minimized() const { return window_.numberProperty(c_.minimizeText, PROP::Hide) == 0; }
    bool lastStartedShown() const { return r_.MENUTREELASTSTARTEDMENUITEMS != 1; }
    bool disabledOnFrame(Long control) { return frame().numberProperty(control, PROP::Disable) != 0; }

    void open() {
        r_.STYLEMANAGER->MENUTREETHREAD = r_.MENUTREETHREAD;
        r_.MENUTREEACTIVE = 1;
        r_.MENUTREEWINDOW = &window_;
        window_.open();
        window_.setProperty(0, PROP::Timer, kTimer);
        window_.setProperty(0, PROP::MinWidth, kMinWidth);
        window_.setProperty(c_.minimizeText, PROP::FontStyle, 700);
        window_.setProperty(c_.restore, PROP::Disable, 1);
        setTips();
        place();
        window_.alert(c_.caption, KEY::MouseLeft2);
        window_.alert(c_.caption, KEY::MouseLeft);
        takeFramesIcon();
        r_.MENUTREELIST = kTreeList;
        if (!lastStartedShown()) {
            window_.destroy(c_.lastStarted);
            window_.setProperty(c_.tree, PROP::Ypos, kUpperStrip);
            window_.setProperty(c_.resize, PROP::Ypos, kUpperStrip);
        }
        layOut();
        r_.RefreshMenuTree();
        r_.STYLEMANAGER->TRANSLATOR.TranslateWindow(window_);
    }

    void setTips() {
        const std::pair<Long, const char*> tips[] = {
            {c_.applicationMenu, "Application menu"},
            {c_.dockLeft, "Dock menutree on the left side"},
            {c_.dockFloat, "Show the menutree in a separate window"},
            {c_.dockRight, "Dock menutree on the right side"},
            {c_.minimize, "Minimize the menu"},
            {c_.restore, "Restore the menu"},
            {c_.closeApplication, "Close the application"},
        };
        for (const auto& [control, tip] : tips) window_.setProperty(control, PROP::Tip, tip);
    }

    // The stored place, not narrower than the least width; a floating one
    // stored under another screen comes onto this one.
    void place() {
        PROPERTYSETTINGRecord& row = r_.STYLEMANAGER->CONTROLPROPERTYGROUP;
        if (r_.LoadGroup(recordRef(row), kPlaceSet, kPositionRow) && row.ENABLED == 1) {
            const std::string place = row.VALUE.str();
            window_.setPosition(0, columnOf(place, 0), columnOf(place, 1), std::max(columnOf(place, 2), kMinWidth),
                                columnOf(place, 3));
        }
        const bool dockStored = r_.LoadGroup(recordRef(row), kPlaceSet, kDockRow) && row.ENABLED == 1;
        const Long docked = dockStored ? static_cast<Long>(leadingNumber(row.VALUE.view())) : DOCK::Left;
        window_.setProperty(0, PROP::Docked, docked);
        if (!DOCK::isEdge(docked)) r_.keepOnDesktop(window_.handle());
        savedWidth_ = width();
    }

    void takeFramesIcon() {
        const std::string icon = frame().property(0, PROP::Icon);
        window_.setProperty(0, PROP::Icon, icon);
        if (!clip(icon).empty()) window_.setProperty(c_.applicationMenu, PROP::Icon, icon);
    }

    void storePlace() {
        PROPERTYSETTINGRecord& row = r_.STYLEMANAGER->CONTROLPROPERTYGROUP;
        const auto save = [&](std::string_view property, const std::string& value) {
            row.ENABLED = 1;
            row.VALUE = value;
            row.CLARIONVALUE = 0;
            r_.SaveGroup(recordRef(row), kPlaceSet, property);
        };
        save(kDockRow, window_.property(0, PROP::Docked));
        const Long shownWidth = minimized() ? savedWidth_ : width();
        save(kPositionRow, leftAligned(window_.numberProperty(0, PROP::Xpos)) +
                               leftAligned(window_.numberProperty(0, PROP::Ypos)) + leftAligned(shownWidth) +
                               leftAligned(window_.numberProperty(0, PROP::Height)));
    }

    void take() {
        switch (window_.event()) {
            case restyle::kCloseMenuTree: ended_ = true; return;
            case restyle::kMinimizeMenuTree: return POST(EVENT::Accepted, c_.minimize);
            case restyle::kRestoreMenuTree: return POST(EVENT::Accepted, c_.restore);
            // Only 501h or the close button end the tree.
            case EVENT::CloseWindow: return window_.cycle();
            case EVENT::Timer: return takeTimer();
            case EVENT::Sized: return takeSized();
            case EVENT::Docked:
            case EVENT::Undocked: return takeDocked();
            case EVENT::AlertKey: return takeTitleStrip();
            case EVENT::Accepted: return takeAccepted();
            case EVENT::MouseUp:
                if (window_.field() == c_.resize) endDrag();
                return;
            case EVENT::NewSelection: return takeNewSelection();
            case EVENT::Expanding: return refuseDisabledNode();
            default: return;
        }
    }

    void takeAccepted() {
        const Long field = window_.field();
        if (field == c_.dockLeft) return dock(DOCK::Left);
        if (field == c_.dockFloat) return dock(DOCK::Float);
        if (field == c_.dockRight) return dock(DOCK::Right);
        if (field == c_.minimize) return minimize();
        if (field == c_.restore) return restore();
        if (field == c_.resize) return startDrag();
        if (field == c_.tree) return choose(window_.numberProperty(c_.tree, PROP::Selected));
        if (field == c_.applicationMenu) {
            PostMessage(frame().handle(), WM_SYSCOMMAND, SC_KEYMENU);
            return PRESSKEY(KEY::Space);
        }
        if (field == c_.closeApplication) {
            POST(EVENT::CloseWindow, 0, kApplicationFrameThread);
            ended_ = true;
        }
    }

    // Keys only move through the tree; a click or Enter starts the row.
    void takeNewSelection() {
        const Long field = window_.field();
        if (field == c_.tree && window_.keyCode() == KEY::MouseLeft) {
            // The pointer rests on the row clicked: no later tick takes that for a move.
            hovered_ = window_.numberProperty(c_.tree, PROP::MouseMoveRow);
            choose(window_.numberProperty(c_.tree, PROP::Selected));
        } else if (field == c_.lastStarted && lastStartedShown()) {
            chooseLastStarted();
        }
    }

    void refuseDisabledNode() {
        const Long row = window_.numberProperty(c_.tree, PROP::TreeRow);
        Queue<MENUSTRUCTUREQUEUERecord>& tree = r_.MENUSTRUCTUREQUEUE;
        if (row >= 1 && static_cast<std::size_t>(row) <= tree.records() &&
            disabledOnFrame(tree.at(static_cast<std::size_t>(row)).CONTROLEQUATE))
            window_.cycle();
    }

    void chooseLastStarted() {
        const Long entry = window_.numberProperty(c_.lastStarted, PROP::Selected);
        if (entry < 1 || static_cast<std::size_t>(entry) > lastStarted_.records()) return;
        Queue<MENUSTRUCTUREQUEUERecord>& tree = r_.MENUSTRUCTUREQUEUE;
        tree.rec.CONTROLEQUATE = lastStarted_.at(static_cast<std::size_t>(entry)).CONTROLEQUATE;
        if (!tree.get({{"CONTROLEQUATE"}})) return;
        const Long row = static_cast<Long>(tree.pointer());
        window_.setProperty(c_.tree, PROP::Selected, row);
        choose(row);
    }

    void choose(Long row) {
        r_.RefreshMenuTree();
        Queue<MENUSTRUCTUREQUEUERecord>& tree = r_.MENUSTRUCTUREQUEUE;
        if (row < 1 || static_cast<std::size_t>(row) > tree.records()) return;
        tree.get(static_cast<std::size_t>(row));
        if (disabledOnFrame(tree.rec.CONTROLEQUATE)) {
            window_.setProperty(c_.tree, PROP::Selected, remembered_);
            return;
        }
        remembered_ = row;
        if (tree.rec.HASCHILDREN != 0) {
            tree.rec.LEVEL = -tree.rec.LEVEL;
            tree.rec.AUTOOPENED = 0;
            tree.put();
        } else {
            rememberStarted(tree.rec.MENUITEM.str(), tree.rec.CONTROLEQUATE);
        }
        start(tree.rec);
    }

    void rememberStarted(const std::string& text, Long control) {
        lastStarted_.rec.MENUITEM = text;
        if (lastStarted_.get({{"MENUITEM"}})) lastStarted_.remove();
        lastStarted_.rec.MENUITEM = text;
        lastStarted_.rec.CONTROLEQUATE = control;
        lastStarted_.add(1);
        if (lastStartedShown()) window_.setProperty(c_.lastStarted, PROP::Selected, 1);
    }

    // The frame performs the item's standard action as it takes the Accepted.
    void start(const MENUSTRUCTUREQUEUERecord& node) {
        if (node.STDPROPERTY == STD::Close) POST(EVENT::CloseWindow, 0, kApplicationFrameThread);
        POST(EVENT::Accepted, node.CONTROLEQUATE, r_.PROCEDURETHREAD);
    }

    void takeTitleStrip() {
        if (window_.field() != c_.caption || r_.DISABLERESTYLE != 0) return;
        if (window_.keyCode() == KEY::MouseLeft2) return POST(EVENT::CloseWindow, 0, kApplicationFrameThread);
        if (window_.keyCode() != KEY::MouseLeft) return;
        if (!DOCK::isEdge(window_.dockedEdge())) {
            PostMessage(window_.handle(), WM_SYSCOMMAND, SC_DRAGMOVE);
        } else if (frame().numberProperty(0, PROP::Maximize) == 0) {
            PostMessage(frame().handle(), WM_SYSCOMMAND, SC_DRAGMOVE);
        }
    }

    void dock(Long edge) {
        window_.setProperty(0, PROP::Docked, edge);
        window_.setProperty(0, PROP::Width, savedWidth_);
        layOut();
    }

    void layOut() {
        const Long w = width();
        const std::pair<Long, Long> places[] = {
            {c_.resize, w - 5},   {c_.dockLeft, w / 2 - 28}, {c_.dockFloat, w / 2 - 17}, {c_.dockRight, w / 2 - 6},
            {c_.minimize, w - 36}, {c_.restore, w - 24},     {c_.closeApplication, w - 12},
        };
        for (const auto& [control, x] : places) window_.setProperty(control, PROP::Xpos, x);
        window_.setProperty(c_.tree, PROP::Width, w - 5);
    }

    void takeSized() {
        if (resizing_) return;
        if (!minimized()) {
            layOut();
            savedWidth_ = width();
        }
        POST(EVENT::Docked);
    }

    // Docked, the tree is as high as the frame's client area beside its toolbar.
    void takeDocked() {
        const Long docked = window_.numberProperty(0, PROP::Docked);
        if (docked == DOCK::Left || docked == DOCK::Right) {
            const restyle::DialogUnitsOnly units(frame());
            window_.setProperty(0, PROP::Height, frame().numberProperty(0, PROP::Height) - r_.TOOLBARHEIGHT - 6 -
                                                     r_.CAPTIONHEIGHT);
        } else if (docked == DOCK::Float && r_.WINDOWROUNDNESS != 0) {
            r_.STYLEMANAGER->SetWindowRoundness(&window_, static_cast<Byte>(r_.WINDOWROUNDNESS));
        }
    }

    void minimize() {
        if (++minimizeCount_ != 1 || minimized()) return;
        savedWidth_ = width();
        window_.setProperty(0, PROP::Imm, 0);
        showControls(false);
        window_.setProperty(0, PROP::Width, kFoldedWidth);
        window_.setProperty(c_.minimizeText, PROP::Hide, 0);
        window_.setPosition(c_.restore, 0, 1, 12, 10);
        window_.setProperty(c_.restore, PROP::Hide, 0);
        window_.setProperty(c_.minimize, PROP::Disable, 1);
        window_.setProperty(c_.restore, PROP::Disable, 0);
    }

    void restore() {
        if (minimizeCount_ > 0) --minimizeCount_;
        if (minimizeCount_ != 0 || !minimized()) return;
        window_.setProperty(0, PROP::Width, savedWidth_);
        window_.display();
        layOut();
        showControls(true);
        window_.setProperty(c_.minimizeText, PROP::Hide, 1);
        window_.setProperty(0, PROP::Imm, 1);
        window_.setProperty(c_.minimize, PROP::Disable, 0);
        window_.setProperty(c_.restore, PROP::Disable, 1);
        window_.display();
    }

    void showControls(bool shown) {
        for (Long n : window_.controlNumbers())
            if (n > 0 && n <= kLastControl) window_.setProperty(n, PROP::Hide, shown ? 0 : 1);
    }

    void startDrag() {
        resizing_ = true;
        dragFrom_ = MOUSEX();
        savedWidth_ = width();
        SYSTEM(PROP::DeferMove, std::to_string(kDeferredMoves));
    }

    void endDrag() {
        if (!resizing_) return;
        SYSTEM(PROP::DeferMove, "0");
        savedWidth_ = width();
        resizing_ = false;
    }

    void takeTimer() {
        if (!resizing_) return followPointer();
        const Long dragged = std::max(savedWidth_ + (MOUSEX() - dragFrom_), kMinWidth);
        if (dragged == width()) return;
        window_.setProperty(0, PROP::Width, dragged);
        layOut();
    }

    // The row under the pointer becomes the selection without a word to
    // anyone; a disabled one only says so in its tip.
    void followPointer() {
        const Long row = window_.numberProperty(c_.tree, PROP::MouseMoveRow);
        Queue<MENUSTRUCTUREQUEUERecord>& tree = r_.MENUSTRUCTUREQUEUE;
        if (row < 1 || row == hovered_ || static_cast<std::size_t>(row) > tree.records()) return;
        hovered_ = row;
        const MENUSTRUCTUREQUEUERecord& node = tree.at(static_cast<std::size_t>(row));
        const std::string text = node.MENUITEM.str();
        if (disabledOnFrame(node.CONTROLEQUATE))
            return window_.setProperty(c_.tree, PROP::Tip, text + " is DISABLED");
        if (restyle::separatorLine(text)) return;
        window_.setProperty(c_.tree, PROP::Tip, text);
        window_.setProperty(c_.tree, PROP::Selected, row);
        remembered_ = row;
    }

    ZelRestyleClass& r_;
    Queue<LASTSTARTEDQUEUERecord> lastStarted_;
    Window window_;
    const Controls c_;
    Long savedWidth_ = 0;
    bool resizing_ = false;
    Long dragFrom_ = 0;
    Long remembered_ = 1;
    Long hovered_ = 0;
    Byte minimizeCount_ = 0;
    bool ended_ = false;
};

void ZelRestyleClass::InternalMenuTreeWindow(const std::string&) {
    if (MENUSTRUCTUREQUEUE.records() == 0 || MENUTREEACTIVE != 0) return;
    ClassicMenuTree(*this).run();
}

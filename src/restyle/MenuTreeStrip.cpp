/*
 * Runs the title strip that both tree menu windows share, and passes everything else to the
 * window's MenuTreeBody. The call order is open(), then the body fills the window, then
 * finishOpening(), then run(). run() takes events until ended_ is set or the window stops
 * accepting. savedWidth_ keeps the unfolded width through folding, docking and drag-widening.
 * resizing_ turns timer events into drag steps. The window's dock edge and place are saved to, and
 * loaded from, the manager's CONTROLPROPERTYGROUP record under group kPlaceSet. The place is
 * stored as four fixed five-character columns.
 */
#include "restyle/MenuTreeStrip.h"

#include "platform/ui/WindowCalls.h"
#include "platform/ui/WindowMessages.h"
#include "restyle/DialogUnitsOnly.h"
#include "restyle/MenuTreeEvents.h"
#include "restyle/RestyleManager.h"
#include "restyle/ZelRestyleClass.h"

#include <algorithm>
#include <string>
#include <string_view>

using namespace platform;

namespace {

// Written as the window's Timer property in open(). While dragging, its events widen the strip;
// otherwise they go to the body.
constexpr Long kTimer = 8;
// The window's MinWidth, and also the floor for a stored width and for a dragged width.
constexpr Long kMinWidth = 90;
// The window's width while it is folded by minimize().
constexpr Long kFoldedWidth = 12;
// showControls() touches only control numbers from 1 up to this one; the window itself (0) is left
// alone.
constexpr Long kLastControl = 0xFFFE;
// The group number passed to LoadGroup and SaveGroup for both the dock row and the position row.
constexpr Long kPlaceSet = -3;
constexpr std::string_view kDockRow = "~TreeMenu Dock", kPositionRow = "~TreeMenu Position";
// The width of one stored number. Column n starts at n * 5.
constexpr std::size_t kPlaceColumn = 5;
// The thread that POST sends CloseWindow to when the application is closed from the strip or the
// caption.
constexpr int kApplicationFrameThread = 1;
constexpr Long kDeferredMoves = 4;  // the drag moves the strip, the tree and its handle

// Pads the number with spaces to at least five characters; a longer number is kept whole. For
// example, 12 becomes "12   ".
std::string leftAligned(Long number) {
    std::string column = std::to_string(number);
    column.resize(std::max(column.size(), kPlaceColumn), ' ');
    return column;
}

// Reads the number that leads column n's five characters. With "12   40   200  300  ", column 2
// starts at offset 10 and gives 200. A column past the end of the value gives 0.
Long columnOf(std::string_view place, std::size_t column) {
    const std::size_t from = column * kPlaceColumn;
    return from < place.size() ? static_cast<Long>(leadingNumber(place.substr(from, kPlaceColumn))) : 0;
}

}  // namespace

// Every control here is placed at x as given. layOut() later moves each one except the two at x 0
// by the window's width. The folded text starts hidden.
std::vector<ControlSpec> menuTreeStripControls() {
    return {
        {.type = CREATE::string, .label = "?MINIMIZETEXT", .text = "Minimized menu", .at = {0, 15, 20, 0},
         .fontName = "Verdana", .fontSize = 10, .hidden = true},
        {.type = CREATE::button, .label = "?APPLICATIONMENU", .at = {0, 1, 12, 10}, .icon = "ZelApp.ico"},
        {.type = CREATE::button, .label = "?DOCKLEFTBUTTON", .text = "<<", .at = {14, 1, 11, 10}},
        {.type = CREATE::button, .label = "?DOCKFLOATBUTTON", .text = "...", .at = {25, 1, 11, 10}},
        {.type = CREATE::button, .label = "?DOCKRIGHTBUTTON", .text = ">>", .at = {36, 1, 11, 10}},
        {.type = CREATE::button, .label = "?MINIMIZEAPPLICATION", .at = {49, 1, 12, 10}, .icon = "ZelMinimize.ico"},
        {.type = CREATE::button, .label = "?MAXIMIZEAPPLICATION", .at = {61, 1, 12, 10}, .icon = "ZelMaximize.ico"},
        {.type = CREATE::button, .label = "?CLOSEAPPLICATION", .at = {73, 1, 12, 10},
         .icon = "ZelCloseApplication.ico"},
    };
}

// Looks up each control by its label. The window must already hold ?TOOLBOXCAPTION and
// ?RESIZEMENUTREE, which each window's spec adds after the strip's own controls.
MenuTreeStrip::MenuTreeStrip(ZelRestyleClass& object, Window& window, MenuTreeBody& body)
    : r_(object), window_(window), body_(body), minimizeText_(window.equate("?MINIMIZETEXT")),
      applicationMenu_(window.equate("?APPLICATIONMENU")), dockLeft_(window.equate("?DOCKLEFTBUTTON")),
      dockFloat_(window.equate("?DOCKFLOATBUTTON")), dockRight_(window.equate("?DOCKRIGHTBUTTON")),
      minimize_(window.equate("?MINIMIZEAPPLICATION")), restore_(window.equate("?MAXIMIZEAPPLICATION")),
      closeApplication_(window.equate("?CLOSEAPPLICATION")), caption_(window.equate("?TOOLBOXCAPTION")),
      resize_(window.equate("?RESIZEMENUTREE")) {}

// Only an open window has its pointer cleared on the object.
MenuTreeStrip::~MenuTreeStrip() {
    if (window_.isOpen()) r_.MENUTREEWINDOW = nullptr;
}

Window& MenuTreeStrip::frame() { return *r_.PROCEDUREWINDOW; }
Long MenuTreeStrip::width() const { return window_.numberProperty(0, PROP::Width); }
// The folded text is unhidden only while the strip is folded, so a Hide of 0 means folded.
bool MenuTreeStrip::minimized() const { return window_.numberProperty(minimizeText_, PROP::Hide) == 0; }
// Reads the Disable property of the frame's control with that number. The task pane uses it to
// grey headers and to refuse items.
bool MenuTreeStrip::disabledOnFrame(Long control) { return frame().numberProperty(control, PROP::Disable) != 0; }

// Publishes the tree's thread and window to the manager and the object, then opens the window. The
// properties, tips and place are set only after window_.open().
void MenuTreeStrip::open() {
    r_.STYLEMANAGER->MENUTREETHREAD = r_.MENUTREETHREAD;
    r_.MENUTREEACTIVE = 1;
    r_.MENUTREEWINDOW = &window_;
    window_.open();
    window_.setProperty(0, PROP::Timer, kTimer);
    window_.setProperty(0, PROP::MinWidth, kMinWidth);
    window_.setProperty(minimizeText_, PROP::FontStyle, 700);
    // The strip opens unfolded, so restoring has nothing to undo yet.
    window_.setProperty(restore_, PROP::Disable, 1);
    setTips();
    place();
    // These two alerts make double and single left clicks on the caption arrive as AlertKey
    // events, which takeTitleStrip() takes.
    window_.alert(caption_, KEY::MouseLeft2);
    window_.alert(caption_, KEY::MouseLeft);
    takeFramesIcon();
}

void MenuTreeStrip::finishOpening() {
    // Lays out by the width that place() set; layOut() also calls the body's layOutBody().
    layOut();
    r_.RefreshMenuTree();
    r_.STYLEMANAGER->TRANSLATOR.TranslateWindow(window_);
}

void MenuTreeStrip::run() {
    while (!ended_ && window_.accept()) take();
    // Closed by the frame's object as it went: nothing of it is left.
    if (!window_.isOpen()) return;
    // The place is read while the window is still open.
    storePlace();
    window_.close();
    r_.menuTreeEnded();
}

void MenuTreeStrip::setTips() {
    const std::pair<Long, const char*> tips[] = {
        {applicationMenu_, "Application menu"},
        {dockLeft_, "Dock menutree on the left side"},
        {dockFloat_, "Show the menutree in a separate window"},
        {dockRight_, "Dock menutree on the right side"},
        {minimize_, "Minimize the menu"},
        {restore_, "Restore the menu"},
        {closeApplication_, "Close the application"},
    };
    for (const auto& [control, tip] : tips) window_.setProperty(control, PROP::Tip, tip);
}

// The stored place, not narrower than the least width; a floating one
// stored under another screen comes onto this one.
void MenuTreeStrip::place() {
    // One shared record serves both loads. The position value is copied out before the dock load
    // overwrites VALUE.
    PROPERTYSETTINGRecord& row = r_.STYLEMANAGER->CONTROLPROPERTYGROUP;
    if (r_.LoadGroup(recordRef(row), kPlaceSet, kPositionRow) && row.ENABLED == 1) {
        const std::string place = row.VALUE.str();
        window_.setPosition(0, columnOf(place, 0), columnOf(place, 1), std::max(columnOf(place, 2), kMinWidth),
                            columnOf(place, 3));
    }
    const bool dockStored = r_.LoadGroup(recordRef(row), kPlaceSet, kDockRow) && row.ENABLED == 1;
    // With no enabled dock row stored, the strip docks left.
    const Long docked = dockStored ? static_cast<Long>(leadingNumber(row.VALUE.view())) : DOCK::Left;
    window_.setProperty(0, PROP::Docked, docked);
    if (!DOCK::isEdge(docked)) r_.keepOnDesktop(window_.handle());
    // From here on, dock() and restore() go back to this width.
    savedWidth_ = width();
}

void MenuTreeStrip::takeFramesIcon() {
    // The window takes the frame's icon. The application menu button keeps ZelApp.ico when the
    // frame's icon is blank.
    const std::string icon = frame().property(0, PROP::Icon);
    window_.setProperty(0, PROP::Icon, icon);
    if (!clip(icon).empty()) window_.setProperty(applicationMenu_, PROP::Icon, icon);
}

void MenuTreeStrip::storePlace() {
    PROPERTYSETTINGRecord& row = r_.STYLEMANAGER->CONTROLPROPERTYGROUP;
    // Each row is saved enabled, with its text value and with CLARIONVALUE cleared.
    const auto save = [&](std::string_view property, const std::string& value) {
        row.ENABLED = 1;
        row.VALUE = value;
        row.CLARIONVALUE = 0;
        r_.SaveGroup(recordRef(row), kPlaceSet, property);
    };
    save(kDockRow, window_.property(0, PROP::Docked));
    // A folded strip is kFoldedWidth wide, so the unfolded width is saved instead and the window
    // reopens at that width.
    const Long shownWidth = minimized() ? savedWidth_ : width();
    // For example, x 10, y 20, width 150 and height 300 are saved as "10   20   150  300  ".
    save(kPositionRow, leftAligned(window_.numberProperty(0, PROP::Xpos)) +
                           leftAligned(window_.numberProperty(0, PROP::Ypos)) + leftAligned(shownWidth) +
                           leftAligned(window_.numberProperty(0, PROP::Height)));
}

void MenuTreeStrip::take() {
    switch (window_.event()) {
        case restyle::kCloseMenuTree: ended_ = true; return;
        // Minimize and restore go through the buttons' Accepted, so they pass through
        // minimizeCount_.
        case restyle::kMinimizeMenuTree: return POST(EVENT::Accepted, minimize_);
        case restyle::kRestoreMenuTree: return POST(EVENT::Accepted, restore_);
        // Only 501h or the close button end the tree.
        case EVENT::CloseWindow: return window_.cycle();
        case EVENT::Timer: return takeTimer();
        case EVENT::Sized: return takeSized();
        case EVENT::Docked:
        case EVENT::Undocked: return takeDocked();
        case EVENT::AlertKey: return takeTitleStrip();
        case EVENT::Accepted:
            if (takeStripButton()) return;
            break;
        case EVENT::MouseUp:
            if (window_.field() == resize_) return endDrag();
            break;
        default: break;
    }
    // Events the strip does not use reach the body here: an Accepted on another field, a MouseUp
    // away from the handle, and the events no case lists.
    body_.takeBodyEvent();
}

bool MenuTreeStrip::takeStripButton() {
    const Long field = window_.field();
    if (field == dockLeft_) {
        dock(DOCK::Left);
    } else if (field == dockFloat_) {
        dock(DOCK::Float);
    } else if (field == dockRight_) {
        dock(DOCK::Right);
    } else if (field == minimize_) {
        minimize();
    } else if (field == restore_) {
        restore();
    } else if (field == resize_) {
        startDrag();
    } else if (field == applicationMenu_) {
        // Posts the keyboard menu command to the frame, then presses Space.
        PostMessage(frame().handle(), WM_SYSCOMMAND, SC_KEYMENU);
        PRESSKEY(KEY::Space);
    } else if (field == closeApplication_) {
        // Closes the frame and ends this loop; run() still stores the place afterwards.
        POST(EVENT::CloseWindow, 0, kApplicationFrameThread);
        ended_ = true;
    } else {
        return false;
    }
    return true;
}

// The frame performs the item's standard action as it takes the Accepted.
void MenuTreeStrip::start(const MENUSTRUCTUREQUEUERecord& node) {
    // A Close item also posts CloseWindow to the frame's thread, before the Accepted goes to the
    // procedure's thread.
    if (node.STDPROPERTY == STD::Close) POST(EVENT::CloseWindow, 0, kApplicationFrameThread);
    POST(EVENT::Accepted, node.CONTROLEQUATE, r_.PROCEDURETHREAD);
}

void MenuTreeStrip::takeTitleStrip() {
    if (window_.field() != caption_ || r_.DISABLERESTYLE != 0) return;
    if (window_.keyCode() == KEY::MouseLeft2) return POST(EVENT::CloseWindow, 0, kApplicationFrameThread);
    if (window_.keyCode() != KEY::MouseLeft) return;
    // A floating strip drags its own window. A docked strip drags the frame, but only while the
    // frame is not maximized.
    if (!DOCK::isEdge(window_.dockedEdge())) {
        PostMessage(window_.handle(), WM_SYSCOMMAND, SC_DRAGMOVE);
    } else if (frame().numberProperty(0, PROP::Maximize) == 0) {
        PostMessage(frame().handle(), WM_SYSCOMMAND, SC_DRAGMOVE);
    }
}

void MenuTreeStrip::dock(Long edge) {
    // Docking also returns the strip to the width it last had unfolded.
    window_.setProperty(0, PROP::Docked, edge);
    window_.setProperty(0, PROP::Width, savedWidth_);
    layOut();
}

void MenuTreeStrip::layOut() {
    // For w 100, the handle goes to 95, the dock buttons to 22, 33 and 44, minimize to 64, restore
    // to 76 and close to 88.
    const Long w = width();
    const std::pair<Long, Long> places[] = {
        {resize_, w - 5},    {dockLeft_, w / 2 - 28}, {dockFloat_, w / 2 - 17},    {dockRight_, w / 2 - 6},
        {minimize_, w - 36}, {restore_, w - 24},      {closeApplication_, w - 12},
    };
    for (const auto& [control, x] : places) window_.setProperty(control, PROP::Xpos, x);
    body_.layOutBody(w);
}

void MenuTreeStrip::takeSized() {
    // During a drag, takeTimer() lays out by itself. A folded strip keeps savedWidth_, and the
    // posted Docked refits the height.
    if (resizing_) return;
    if (!minimized()) {
        layOut();
        savedWidth_ = width();
    }
    POST(EVENT::Docked);
}

// Docked, the tree is as high as the frame's client area beside its toolbar.
void MenuTreeStrip::takeDocked() {
    const Long docked = window_.numberProperty(0, PROP::Docked);
    if (docked == DOCK::Left || docked == DOCK::Right) {
        const restyle::DialogUnitsOnly units(frame());
        // For a frame 400 high with a toolbar of 30 and a caption of 20, the tree becomes 400 - 30
        // - 6 - 20 = 344 high.
        window_.setProperty(0, PROP::Height,
                            frame().numberProperty(0, PROP::Height) - r_.TOOLBARHEIGHT - 6 - r_.CAPTIONHEIGHT);
    } else if (docked == DOCK::Float && r_.WINDOWROUNDNESS != 0) {
        r_.STYLEMANAGER->SetWindowRoundness(&window_, static_cast<Byte>(r_.WINDOWROUNDNESS));
    }
}

void MenuTreeStrip::minimize() {
    // Only the first of several minimize requests folds the strip. After two minimizes, one
    // restore leaves it folded and the second restore unfolds it.
    if (++minimizeCount_ != 1 || minimized()) return;
    savedWidth_ = width();
    window_.setProperty(0, PROP::Imm, 0);
    showControls(false);
    window_.setProperty(0, PROP::Width, kFoldedWidth);
    window_.setProperty(minimizeText_, PROP::Hide, 0);
    // While folded, the restore button takes the corner slot at x 0.
    window_.setPosition(restore_, 0, 1, 12, 10);
    // showControls(false) hid it along with the rest.
    window_.setProperty(restore_, PROP::Hide, 0);
    window_.setProperty(minimize_, PROP::Disable, 1);
    window_.setProperty(restore_, PROP::Disable, 0);
}

void MenuTreeStrip::restore() {
    if (minimizeCount_ > 0) --minimizeCount_;
    // Nothing unfolds until the count reaches 0 and the strip is folded.
    if (minimizeCount_ != 0 || !minimized()) return;
    window_.setProperty(0, PROP::Width, savedWidth_);
    window_.display();
    // layOut() puts the restore button back at w - 24.
    layOut();
    showControls(true);
    window_.setProperty(minimizeText_, PROP::Hide, 1);
    window_.setProperty(0, PROP::Imm, 1);
    window_.setProperty(minimize_, PROP::Disable, 0);
    window_.setProperty(restore_, PROP::Disable, 1);
    window_.display();
}

void MenuTreeStrip::showControls(bool shown) {
    // This reaches the body's created controls too, and the folded text is hidden with the rest.
    for (Long n : window_.controlNumbers())
        if (n > 0 && n <= kLastControl) window_.setProperty(n, PROP::Hide, shown ? 0 : 1);
}

void MenuTreeStrip::startDrag() {
    resizing_ = true;
    // The drag measures from this pointer x and this width.
    dragFrom_ = MOUSEX();
    savedWidth_ = width();
    SYSTEM(PROP::DeferMove, std::to_string(kDeferredMoves));
}

void MenuTreeStrip::endDrag() {
    // A mouse-up on the handle with no drag in progress changes nothing.
    if (!resizing_) return;
    SYSTEM(PROP::DeferMove, "0");
    savedWidth_ = width();
    resizing_ = false;
}

// Between drags the timer is the window's own.
void MenuTreeStrip::takeTimer() {
    if (!resizing_) return body_.takeBodyEvent();
    // With a saved width of 120, a start at x 300 and the pointer at 260, the result is 80, which
    // is raised to 90.
    const Long dragged = std::max(savedWidth_ + (MOUSEX() - dragFrom_), kMinWidth);
    // An unchanged width writes nothing.
    if (dragged == width()) return;
    window_.setProperty(0, PROP::Width, dragged);
    layOut();
}

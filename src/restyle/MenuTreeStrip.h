// The title strip both tree menu windows share, and what it does for them:
// docking left, right or floating, moving by the strip, widening by the drag
// handle, folding to a strip and back, refusing the close box, closing the
// application, the window's stored place, and starting the frame's items.
// The window it sits on runs on the tree's thread; what lies below the strip
// is the window's own (MenuTreeBody).
#pragma once

#include "platform/ui/Window.h"
#include "platform/ui/WindowSpec.h"

#include <vector>

class ZelRestyleClass;
struct MENUSTRUCTUREQUEUERecord;

// The strip's controls, numbers 1 to 8 of both windows.
std::vector<platform::ControlSpec> menuTreeStripControls();

// What a tree window shows below its strip.
class MenuTreeBody {
public:
    // After every change of the window's width.
    virtual void layOutBody(platform::Long width) = 0;
    // An event the strip does not take.
    virtual void takeBodyEvent() = 0;

protected:
    ~MenuTreeBody() = default;
};

class MenuTreeStrip {
public:
    MenuTreeStrip(ZelRestyleClass& object, platform::Window& window, MenuTreeBody& body);
    // Unwound at shut-down before the frame's object: it must not close a
    // window that is gone. Closed, the window was the frame's to close.
    ~MenuTreeStrip();
    MenuTreeStrip(const MenuTreeStrip&) = delete;
    MenuTreeStrip& operator=(const MenuTreeStrip&) = delete;

    // Opens the window in its stored place, with the frame's icon.
    void open();
    // The window laid out, its tables shown and its texts translated.
    void finishOpening();
    // The event loop until 501h or the close button; the place stored.
    void run();

    void layOut();
    platform::Long resizeHandle() const { return resize_; }
    bool resizing() const { return resizing_; }
    platform::Window& frame();
    bool disabledOnFrame(platform::Long control);
    // The item runs on the frame as if chosen from its menu bar.
    void start(const MENUSTRUCTUREQUEUERecord& node);

private:
    platform::Long width() const;
    bool minimized() const;
    void setTips();
    void place();
    void takeFramesIcon();
    void storePlace();
    void take();
    bool takeStripButton();
    void takeTitleStrip();
    void dock(platform::Long edge);
    void takeSized();
    void takeDocked();
    void minimize();
    void restore();
    void showControls(bool shown);
    void startDrag();
    void endDrag();
    void takeTimer();

    ZelRestyleClass& r_;
    platform::Window& window_;
    MenuTreeBody& body_;
    platform::Long minimizeText_, applicationMenu_, dockLeft_, dockFloat_, dockRight_, minimize_, restore_,
        closeApplication_, caption_, resize_;
    platform::Long savedWidth_ = 0;
    bool resizing_ = false;
    platform::Long dragFrom_ = 0;
    platform::Byte minimizeCount_ = 0;
    bool ended_ = false;
};

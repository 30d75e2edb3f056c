// The menu-item window: a line of text beside the pointer on the calling
// thread, gone at a click on it or when CloseMenuItemWindow asks.
#include "platform/fiber/Scheduler.h"
#include "platform/ui/PointerCalls.h"
#include "platform/ui/Window.h"
#include "platform/ui/WindowCalls.h"
#include "restyle/P36_MENUITEMWINDOW.h"
#include "restyle/RestyleManager.h"
#include "restyle/ZelRestyleClass.h"

using namespace platform;

namespace {

constexpr Long kBesidePointer = 12;

// The pointer in the client area of the window the thread acts on, in its pixels.
POINT pointerInTarget() {
    POINT at;
    GetCursorPos(at);
    if (const Window* target = TARGET()) ScreenToClient(target->handle(), at);
    return at;
}

}  // namespace

void ZelRestyleClass::ShowMenuItemWindow(const std::string& text) {
    STYLEMANAGER->MENUITEMWINDOW = static_cast<Byte>(THREAD());
    const POINT at = pointerInTarget();
    Window window(P36_MENUITEMWINDOW());
    window.open();
    window.setProperty(0, PROP::Pixels, 1);
    window.setPosition(0, at.x + kBesidePointer, at.y, std::nullopt, std::nullopt);
    window.alert(0, KEY::MouseLeft);
    const Long line = window.create({.type = CREATE::string, .text = text});
    window.setPosition(line, 0, 0, std::nullopt, std::nullopt);
    window.setProperty(0, PROP::Width, window.numberProperty(line, PROP::Width));
    window.setProperty(line, PROP::Hide, 0);
    while (window.accept())
        if (window.event() == EVENT::AlertKey) break;
    STYLEMANAGER->MENUITEMWINDOW = 0;
    window.close();
}

void ZelRestyleClass::CloseMenuItemWindow() {
    if (STYLEMANAGER->MENUITEMWINDOW != 0) POST(EVENT::CloseWindow, 0, STYLEMANAGER->MENUITEMWINDOW);
}

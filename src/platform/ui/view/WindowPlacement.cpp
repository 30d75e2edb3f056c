// Where the window is and how big: the model's position and size applied on
// screen, and what the user changes written back.
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/Window.h"
#include "platform/ui/WindowView.h"
#include "platform/ui/view/ControlView.h"
#include "platform/ui/view/DockHost.h"
#include "platform/ui/view/KeptInside.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <algorithm>

namespace platform {
namespace {

// The least a user's resize shrinks a window to: its caption and boxes stay
// usable.
constexpr QSize kLeastOuter(120, 60);
// The least the program's sizes make it: its caption's width, and its
// caption and frame high, so a toolbox folds to a row of buttons.
constexpr int kLeastWidth = 120;

// The height the frame adds around the client area: two frame widths, plus the caption height and
// an edge when the caption shows.
int captionSpace(const Window& w) {
    return 2 * SystemMetrics::frameWidth + (w.captionShown() ? SystemMetrics::captionHeight + SystemMetrics::edge : 0);
}

}  // namespace

QSize WindowView::outerSizeFor(QSize client) const {
    // The width adds both side frames and the scroll bar's room. expandedTo then keeps at least
    // kLeastWidth by captionSpace, so a 0x0 client gives kLeastWidth wide and caption-and-frame
    // high.
    return QSize(client.width() + 2 * SystemMetrics::frameWidth + scrollBarSpace(),
                 client.height() + captionSpace(*model_))
        .expandedTo(QSize(kLeastWidth, captionSpace(*model_)));
}

QSize WindowView::clientSizeOf(QSize outer) const {
    // Takes away what outerSizeFor adds, but without its minimum.
    return {outer.width() - 2 * SystemMetrics::frameWidth - scrollBarSpace(), outer.height() - captionSpace(*model_)};
}

QSize WindowView::minimumSizeHint() const { return kLeastOuter; }

QPoint WindowView::clientOrigin() const { return client_->mapToGlobal(QPoint(0, 0)); }

QRect WindowView::designedOuter() const {
    const Rect p = model_->placement(0);
    // The model's placement holds the outer position and the client size, so the size is converted
    // to an outer size here.
    return {QPoint(p.x, p.y), outerSizeFor(QSize(p.width, p.height))};
}

QRect WindowView::screenRect() const {
    const QWidget* shown = outer();
    return {shown->mapToGlobal(QPoint(0, 0)), shown->size()};
}

Rect WindowView::shownPlacement() const {
    const QRect shown = outer()->geometry();
    const QSize client = clientSizeOf(shown.size());
    // Gives the outer frame's position with the client area's size, the same mix the model's
    // placement uses.
    return {shown.x(), shown.y(), client.width(), client.height()};
}

void WindowView::showCentred() {
    QPoint centre;
    if (sub_ && sub_->mdiArea()) {
        // Centres the window in the MDI viewport, clamped at 0 so its top-left corner stays inside
        // the viewport.
        centre = sub_->mdiArea()->viewport()->rect().center() - sub_->rect().center();
        centre = {std::max(0, centre.x()), std::max(0, centre.y())};
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        centre = screen->availableGeometry().center() - outer()->rect().center();
    } else {
        return;
    }
    // Only tells the model the position; centre() then moves the window to the designed place.
    model_->shownAt(centre.x(), centre.y());
}

namespace {

// The window opened before this one on its thread, else the application frame.
const Window* openerOf(const Window& w) {
    const std::vector<Window*> ofThread = Window::windowsOf(w.thread());
    const auto at = std::find(ofThread.begin(), ofThread.end(), &w);
    // The window just before this one in its thread's list. The first window, or one not in the
    // list, falls back to the application frame; the frame itself gets null.
    if (at != ofThread.begin() && at != ofThread.end()) return *(at - 1);
    const Window* frame = Window::applicationFrame();
    return frame != &w ? frame : nullptr;
}

// The frame's caption and menu bar on the screen; empty without a frame.
QRect frameTop() {
    const Window* frame = Window::applicationFrame();
    const WindowView* view = frame ? frame->view() : nullptr;
    if (!view || !view->mdiArea() || !view->isVisible()) return {};
    const QRect shown = view->screenRect();
    const int areaTop = view->mdiArea()->mapToGlobal(QPoint(0, 0)).y();
    // Runs from the frame's top edge down to where its MDI area starts.
    return {shown.left(), shown.top(), shown.width(), areaTop - shown.top()};
}

}  // namespace

void WindowView::showOverOpener() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->availableGeometry() : QRect(QPoint(), outer()->size());
    const Window* opener = openerOf(*model_);
    const QRect over = opener && opener->view() ? opener->view()->screenRect() : desktop;
    QRect placed(QPoint(), outer()->size());
    placed.moveCenter(over.center());
    // If the window would cover the frame's caption or menu bar, it moves to just below them, then
    // is kept within the desktop.
    if (const QRect top = frameTop(); placed.intersects(top)) placed.moveTop(top.bottom() + 1);
    placed = keptInside(placed, desktop);
    model_->shownAt(placed.x(), placed.y());
}

void WindowView::centre() {
    // A maximized window is not moved.
    if (maximized_) return;
    showCentred();
    const ProgramChange change(*this);
    outer()->move(designedOuter().topLeft());
}

void WindowView::applyGeometry() {
    const ProgramChange change(*this);
    const QRect designed = designedOuter();
    ownSize_ = designed.size();
    // A docked window is only resized; its dock host places it.
    if (docked())
        resize(designed.size());  // its frame places it
    else if (!maximized())
        outer()->setGeometry(designed);
    client_->setGeometry(clientRect());
    // Every control reapplies its position against the new client area, except in the application
    // window.
    if (!model_->isApplication())
        for (const auto& [n, view] : controls_) view->apply(PROP::Xpos);
}

// Only the width changes: a docked window keeps the height its frame gives it.
void WindowView::fitScrollBar() {
    const ProgramChange change(*this);
    ownSize_ = designedOuter().size();
    // Only the width follows the design; the current height stays.
    if (!maximized()) outer()->resize(ownSize_.width(), outer()->height());
    client_->setGeometry(clientRect());
    reportClientArea();
}

QRect WindowView::maximizedGeometry() const {
    // A maximized MDI child fills its area's viewport. Any other window fills the available
    // geometry of its screen (or the primary screen), else keeps its own geometry.
    if (sub_ && sub_->mdiArea()) return sub_->mdiArea()->viewport()->rect();
    const QScreen* shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    return shownOn ? shownOn->availableGeometry() : geometry();
}

void WindowView::setMaximized(bool on) {
    if (on == maximized_) return;
    const ProgramChange change(*this);
    maximized_ = on;
    outer()->setGeometry(on ? maximizedGeometry() : designedOuter());
    update();  // the maximize box shows what it does next
}

void WindowView::applyMaximized() {
    setMaximized(model_->numberProperty(0, PROP::Maximize) != 0);
    // The model receives the shown placement while maximized, and nullopt otherwise.
    model_->shownMaximized(maximized() ? std::optional<Rect>(shownPlacement()) : std::nullopt);
}

void WindowView::reportPlacement() {
    // Only moves and resizes of a free, unmaximized window that the program is not making itself
    // are reported.
    if (!model_ || applying_ || maximized_ || docked()) return;
    const QRect shown = outer()->geometry();
    const QRect designed = designedOuter();
    if (shown == designed) return;
    Rect placed = model_->placement(0);
    // The position is copied only if it moved, and the size only if it changed, converted to a
    // client size.
    if (shown.topLeft() != designed.topLeft()) placed.x = shown.x(), placed.y = shown.y();
    if (shown.size() != designed.size()) {
        const QSize client = clientSizeOf(shown.size());
        placed.width = client.width();
        placed.height = client.height();
    }
    model_->userPlaced(placed);
    // The program may have closed the window during userPlaced, so model_ is checked again before
    // use.
    if (!model_) return;  // closed by the program meanwhile
    // If the model did not take the shown position, the designed geometry is shown again.
    if (model_->placement(0).x != shown.x() || model_->placement(0).y != shown.y()) applyGeometry();  // refused
    // While arrangeTo sets the geometry, ownSize_ keeps the window's earlier size.
    if (!arranging_) ownSize_ = designedOuter().size();
    // While a mouse button is held, as in a drag, the end is deferred until buttonReleased.
    if (QGuiApplication::mouseButtons() == Qt::NoButton)
        model_->userPlacementEnded();
    else
        placementPending_ = true;
}

// Docked means a top-level window (no MDI sub-window) whose parent is a DockHost.
bool WindowView::docked() const { return !sub_ && qobject_cast<DockHost*>(parentWidget()); }

namespace {

DockHost* frameDockHost(const Window& w) {
    const Window* frame = Window::applicationFrame();
    return frame && frame != &w && frame->view() ? frame->view()->dockHost() : nullptr;
}

}  // namespace

void WindowView::applyDocked() {
    if (sub_) return;
    const Long edge = model_->dockedEdge();
    // Edge 0 means not docked. Docking also needs a frame that has a dock host and is not this
    // window.
    if (DockHost* host = frameDockHost(*model_); edge != 0 && host) {
        const ProgramChange change(*this);
        host->dock(*this, edge);
        // A docked window shows only once it has appeared and its Hide property is 0.
        setVisible(appeared_ && model_->numberProperty(0, PROP::Hide) == 0);
        applyRegion();
        return;
    }
    if (!docked()) return;
    // A docked window whose edge is now 0, or whose frame has no dock host, is released and shown
    // floating.
    static_cast<DockHost*>(parentWidget())->release(*this);
    showFloating();
}

void WindowView::showFloating() {
    {
        // This scope ends the ProgramChange before the region is applied and the window shown.
        const ProgramChange change(*this);
        if (model_) outer()->setGeometry(designedOuter());
    }
    if (model_ && model_->region()) applyRegion();
    if (appeared_ && model_ && model_->numberProperty(0, PROP::Hide) == 0) show();
}

bool WindowView::resizable() const { return frameFlag(PROP::Resize); }

void WindowView::arrangeTo(const QRect& placed) {
    arranging_ = true;
    outer()->setGeometry(placed);
    arranging_ = false;
}

void WindowView::buttonReleased() {
    // std::exchange clears the flag, so each pending placement ends once.
    if (!std::exchange(placementPending_, false) || !model_) return;
    model_->userPlacementEnded();
}

void WindowView::reportClientArea() {
    if (!model_) return;
    // An MDI window reports its viewport's size; any other window reports its client area minus
    // the scroll bar's room.
    const QSize area = mdiArea_ ? mdiArea_->viewport()->size() : client_->size() - QSize(scrollBarSpace(), 0);
    model_->laidOut(0, area.width(), area.height());
}

void WindowView::moveEvent(QMoveEvent*) {
    // Sub-windows report through eventFilter, which watches sub_.
    if (!sub_) reportPlacement();
}

void WindowView::resizeEvent(QResizeEvent*) {
    client_->setGeometry(clientRect());
    // With an MDI area, the viewport's resize reports the client area in eventFilter instead.
    if (!mdiArea_) reportClientArea();
    if (!sub_) reportPlacement();
}

bool WindowView::eventFilter(QObject* watched, QEvent* event) {
    const bool placed = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    if (placed && watched == sub_) reportPlacement();
    if (event->type() == QEvent::Resize && mdiArea_ && watched == mdiArea_->viewport()) reportClientArea();
    // Events are watched, never consumed.
    return QWidget::eventFilter(watched, event);
}

}  // namespace platform

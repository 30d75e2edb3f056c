/*
 * Lays out a frame's MDI area with windows docked along its edges. dock and release reparent each
 * view into or out of the host and keep docked_ in docking order. layOut walks the list edge by
 * edge (top, bottom, left, right), shrinking a free rectangle that the MDI area finally takes. A
 * filter on each docked view reruns layOut when it resizes, shows or hides.
 */
#include "platform/ui/view/DockHost.h"

#include "platform/ui/Equates.h"
#include "platform/ui/WindowView.h"

#include <QEvent>
#include <QMdiArea>
#include <algorithm>

namespace platform {

DockHost::DockHost(QMdiArea* area, QWidget* parent) : QWidget(parent), area_(area) { area->setParent(this); }

void DockHost::dock(WindowView& view, Long edge) {
    const auto at = std::find_if(docked_.begin(), docked_.end(), [&](const Docked& d) { return d.view == &view; });
    // On the same edge the view keeps its place in the order; on another edge it is removed and
    // appended, so it lies after those already there.
    if (at != docked_.end() && at->edge == edge) return layOut();
    if (at != docked_.end()) docked_.erase(at);
    if (view.parentWidget() != this) {
        view.setParent(this);  // keeps its window hints (stays on top) for when it floats again
        view.installEventFilter(this);
    }
    docked_.push_back({&view, edge});
    layOut();
}

void DockHost::release(WindowView& view) {
    std::erase_if(docked_, [&](const Docked& d) { return d.view == &view; });
    view.removeEventFilter(this);
    view.setParent(nullptr, view.windowFlags() | Qt::Window);
    layOut();
}

void DockHost::releaseAll() {
    // Dropping destroyed views first keeps front().view non-null; each release erases the front
    // entry, so the loop ends.
    forgetGone();
    while (!docked_.empty()) {
        WindowView& view = *docked_.front().view;
        release(view);
        view.showFloating();
    }
}

void DockHost::forgetGone() {
    std::erase_if(docked_, [](const Docked& d) { return d.view.isNull(); });
}

void DockHost::layOut() {
    forgetGone();
    int top = 0, bottom = height(), left = 0, right = width();
    for (Long edge : {DOCK::Top, DOCK::Bottom, DOCK::Left, DOCK::Right}) {
        for (const Docked& d : docked_) {
            WindowView& w = *d.view;
            if (d.edge != edge || w.isHidden()) continue;
            const QSize size = w.size();
            // Beside the MDI area a window is no taller than the bands leave:
            // its foot would lie out of reach. Its own height comes back with room.
            const int high = std::min(w.ownSize().height(), std::max(0, bottom - top));
            switch (edge) {
                case DOCK::Top: w.move(0, top), top += size.height(); break;
                case DOCK::Bottom: bottom -= size.height(), w.move(0, bottom); break;
                case DOCK::Left: w.setGeometry(left, top, size.width(), high), left += size.width(); break;
                default: right -= size.width(), w.setGeometry(right, top, size.width(), high); break;
            }
            w.raise();
        }
    }
    area_->setGeometry(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

void DockHost::resizeEvent(QResizeEvent*) { layOut(); }

bool DockHost::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // A docked view's new size or visibility moves the others and the MDI area.
    if (watched != area_ && (type == QEvent::Resize || type == QEvent::Show || type == QEvent::Hide)) layOut();
    return QWidget::eventFilter(watched, event);
}

}  // namespace platform

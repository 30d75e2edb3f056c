/*
 * Holds a window's controls on a canvas inside a borderless scroll area that fills the client
 * area. The canvas makes the scroller the event filter of each widget child, so a control's moves,
 * resizes, shows and hides refit the canvas; resizes of the scroller and showBar refit it too. fit
 * makes the canvas as tall as the larger of the viewport and the controls' reach. It shows the
 * vertical bar only when allowed and needed, calling barToggled each time the bar comes or goes.
 */
#include "platform/ui/view/WindowScroller.h"

#include <QEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace platform {
namespace {

// Tells its scroller of every control put on it, so it can follow their places.
class Canvas : public QWidget {
public:
    explicit Canvas(QObject* scroller) : scroller_(scroller) {}

protected:
    bool event(QEvent* event) override {
        // Only widget children get the filter; other children are ignored.
        if (event->type() == QEvent::ChildAdded)
            if (auto* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType())
                child->installEventFilter(scroller_);
        return QWidget::event(event);
    }

private:
    QObject* scroller_;
};

}  // namespace

WindowScroller::WindowScroller(QWidget* clientArea, std::function<void()> barToggled)
    : QScrollArea(clientArea), barToggled_(std::move(barToggled)) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    auto* canvas = new Canvas(this);
    canvas->setAutoFillBackground(false);
    setWidget(canvas);
    // The layout makes the scroller fill the client area with no margins.
    auto* layout = new QVBoxLayout(clientArea);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(this);
    show();
}

void WindowScroller::showBar(bool on) {
    barAllowed_ = on;
    fit();
}

int WindowScroller::barWidth() const { return barShown_ ? verticalScrollBar()->sizeHint().width() : 0; }

void WindowScroller::bringIntoSight(const QRect& part, QPoint point) {
    if (!barShown_) return;
    QScrollBar* bar = verticalScrollBar();
    const int top = bar->value(), height = viewport()->height();
    // A part taller than the viewport cannot show whole, so only the given point is brought into
    // sight.
    const QRect wanted = part.height() <= height ? part : QRect(point, QSize(1, 1));
    // The bar scrolls the least distance needed. With top 0, height 100 and a wanted bottom of
    // 150, the value becomes 51.
    if (wanted.top() < top) bar->setValue(wanted.top());
    else if (wanted.bottom() >= top + height) bar->setValue(wanted.bottom() - height + 1);
}

void WindowScroller::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    fit();
}

bool WindowScroller::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            // Only direct children of the canvas refit it.
            if (watched->parent() == widget()) fit();
            break;
        default: break;
    }
    return QScrollArea::eventFilter(watched, event);
}

// No horizontal bar: the bar changes the window's width, never the height
// the controls are measured against, so it settles at once.
void WindowScroller::fit() {
    // The height the controls need: one past the lowest child's bottom edge.
    const int reach = widget()->childrenRect().bottom() + 1;
    if (const bool shown = barAllowed_ && reach > viewport()->height(); shown != barShown_) {
        barShown_ = shown;
        setVerticalScrollBarPolicy(shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        // With the bar gone, the canvas returns to its top so no control stays scrolled out of
        // sight.
        if (!shown) verticalScrollBar()->setValue(0);
        barToggled_();
    }
    widget()->resize(viewport()->width(), std::max(viewport()->height(), reach));
}

}  // namespace platform

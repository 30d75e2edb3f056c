// A window with a vertical scroll bar (VSCROLL): its controls lie on a
// canvas as tall as they reach, which the bar moves under the client area.
// The client area still paints the window's background, so the canvas and
// the viewport paint nothing of their own. The bar lies beside the client
// area, as the window's frame: the window widens by it while it shows.
//
// Lives on Qt's thread; it is a child of the window's client area and goes
// with it.
#pragma once

#include <QScrollArea>
#include <functional>

namespace platform {

class WindowScroller : public QScrollArea {
public:
    // Told whenever the bar comes or goes.
    WindowScroller(QWidget* clientArea, std::function<void()> barToggled);

    QWidget* canvas() const { return widget(); }
    // The bar shows when the controls reach below the window; off, the
    // window shows its top.
    void showBar(bool on);
    // The room the bar takes beside the client area: its width while it shows.
    int barWidth() const;
    // Moves the bar, as a user would, until that part of the canvas shows
    // whole, or where it is taller than the window, that point of it.
    void bringIntoSight(const QRect& part, QPoint point);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The canvas as wide as the window and as tall as its controls reach;
    // the bar shows when they reach below it.
    void fit();

    std::function<void()> barToggled_;
    bool barAllowed_ = false;
    bool barShown_ = false;
};

}  // namespace platform

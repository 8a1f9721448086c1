#include "dialogs/frame_geometry.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

constexpr const char* kFollowerName = "kumoroFramePlacement";

void ApplyFrame(QWidget* window, const QRect& outer)
{
    const QMargins m = FrameMarginsOf(window);
    if (m.isNull()) {
        // QWidget::move places the frame's top-left corner of a top-level
        // window, even one the window manager frames only later.
        window->resize(outer.size());
        window->move(outer.topLeft());
    } else {
        window->setGeometry(outer.marginsRemoved(m));
    }
}

// Waits on the window's events for its first frame, then places it again.
// The frame comes with the window's first exposure, or moves the window.
class FrameFollower : public QObject {
public:
    FrameFollower(QWidget* window, const QRect& outer) : QObject(window), window_(window), outer_(outer)
    {
        setObjectName(QLatin1String(kFollowerName));
        window->installEventFilter(this);
        watchHandle();
    }

    ~FrameFollower() override { stopWatching(); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            watchHandle();
            [[fallthrough]];
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Expose:
            if (window_ && !FrameMarginsOf(window_).isNull()) {
                stopWatching();
                ApplyFrame(window_, outer_);
                deleteLater();
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    void stopWatching()
    {
        if (window_) {
            window_->removeEventFilter(this);
            if (QWindow* handle = window_->windowHandle())
                handle->removeEventFilter(this);
        }
    }

    void watchHandle()
    {
        if (QWindow* handle = window_->windowHandle(); handle && !handleWatched_) {
            handle->installEventFilter(this);
            handleWatched_ = true;
        }
    }

    QPointer<QWidget> window_;
    QRect outer_;
    bool handleWatched_ = false;
};

}  // namespace

QMargins FrameMarginsOf(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    const QMargins m = handle ? handle->frameMargins() : QMargins();
    // Before the window manager has taken the window, Qt's guess from the
    // window tree can come out negative: no frame is known then.
    if (m.left() < 0 || m.top() < 0 || m.right() < 0 || m.bottom() < 0)
        return QMargins();
    return m;
}

void PlaceFrame(QWidget* window, const QRect& outer)
{
    // A later placement replaces one still waiting for the frame.
    delete window->findChild<QObject*>(QLatin1String(kFollowerName), Qt::FindDirectChildrenOnly);
    ApplyFrame(window, outer);
    if (FrameMarginsOf(window).isNull())
        new FrameFollower(window, outer);
}

QRect FitInside(const QRect& outer, const QRect& area)
{
    QRect r(outer.topLeft(), outer.size().boundedTo(area.size()));
    r.moveLeft(std::clamp(r.left(), area.left(), area.right() + 1 - r.width()));
    r.moveTop(std::clamp(r.top(), area.top(), area.bottom() + 1 - r.height()));
    return r;
}

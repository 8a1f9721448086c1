#include "dialogs/frame_geometry.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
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
        // Asked of the window system as well, even when Qt believes the
        // window is there already: Qt counts a move made before the frame
        // came as the frame's place, while the window manager may have taken
        // it for the inner area's.
        if (QWindow* handle = window->windowHandle())
            handle->setGeometry(outer.marginsRemoved(m));
    }
}

// Waits for the window's first frame, then places it again. The frame
// usually comes with an exposure or a move of the window, but a window the
// manager leaves where it is may get no event at all: for a while after
// each show it is also looked for on a timer.
class FrameFollower : public QObject {
public:
    FrameFollower(QWidget* window, const QRect& outer) : QObject(window), window_(window), outer_(outer)
    {
        setObjectName(QLatin1String(kFollowerName));
        window->installEventFilter(this);
        watchHandle();
        timer_.setInterval(kPollMs);
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (++polls_ >= kPolls) {
                if (framed_) {
                    finish();
                    return;
                }
                timer_.stop();
            }
            check();
        });
        if (window->isVisible())
            timer_.start();
    }

    ~FrameFollower() override { stopWatching(); }

    // Still waiting for the frame, or settling after it came.
    bool pending() const { return timer_.isActive(); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            watchHandle();
            polls_ = 0;
            timer_.start();
            [[fallthrough]];
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Expose: check(); break;
        default: break;
        }
        return false;
    }

private:
    static constexpr int kPollMs = 50;
    static constexpr int kPolls = 60;  // three seconds; a bare X server frames nothing
    static constexpr int kSettlePolls = 20;

    // A window manager may still carry out, after the frame came, a move
    // asked for before it: the inner area then stands where the frame
    // should. For a little while after the frame came, that one
    // displacement is undone; any other move is the user's.
    void check()
    {
        if (!window_)
            return;
        const QMargins m = FrameMarginsOf(window_);
        if (m.isNull())
            return;
        // A window shown maximised keeps the screen; placing its stored
        // frame would take the maximised state away.
        if (window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
            return;
        if (!framed_) {
            framed_ = true;
            polls_ = std::max(0, kPolls - kSettlePolls);
            timer_.start();
            ApplyFrame(window_, outer_);
        } else if (window_->frameGeometry().topLeft() == outer_.topLeft() - QPoint(m.left(), m.top())) {
            ApplyFrame(window_, outer_);
        }
    }

    void finish()
    {
        stopWatching();
        deleteLater();
    }

    void stopWatching()
    {
        timer_.stop();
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
    QTimer timer_;
    int polls_ = 0;
    bool framed_ = false;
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

bool FramePlacementPending(const QWidget* window)
{
    const auto* follower = dynamic_cast<const FrameFollower*>(
        window->findChild<QObject*>(QLatin1String(kFollowerName), Qt::FindDirectChildrenOnly));
    return follower && follower->pending();
}

QRect FitInside(const QRect& outer, const QRect& area)
{
    QRect r(outer.topLeft(), outer.size().boundedTo(area.size()));
    r.moveLeft(std::clamp(r.left(), area.left(), area.right() + 1 - r.width()));
    r.moveTop(std::clamp(r.top(), area.top(), area.bottom() + 1 - r.height()));
    return r;
}

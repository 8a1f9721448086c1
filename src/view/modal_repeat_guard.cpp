#include "view/modal_repeat_guard.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QMouseEvent>

namespace {

class ModalRepeatGuard : public QObject {
public:
    explicit ModalRepeatGuard(QAbstractSlider* slider) : QObject(slider), slider_(slider) { }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != slider_ || event->type() != QEvent::Timer || !modalElsewhere())
            return false;
        // The button went up inside the modal window: tell the slider, which
        // stops its repeat timer and draws the arrow released.
        const QPointF local(0, 0);
        QMouseEvent release(QEvent::MouseButtonRelease, local, slider_->mapToGlobal(local), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(slider_, &release);
        return true;
    }

private:
    bool modalElsewhere() const
    {
        const QWidget* modal = QApplication::activeModalWidget();
        return modal && modal != slider_->window();
    }

    QAbstractSlider* slider_;
};

}  // namespace

void HoldRepeatWhileModal(QAbstractSlider* slider)
{
    slider->installEventFilter(new ModalRepeatGuard(slider));
}

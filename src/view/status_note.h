#pragma once
// One line over the foot of the map saying that a command did what was
// asked (a file written), in place of a message box to click away. It lies
// over picMap for a few seconds, so nothing of the window moves for it.
#include <QLabel>
#include <QTimer>

class MapView;

class StatusNote : public QLabel {
    Q_OBJECT
public:
    explicit StatusNote(MapView& view);

    static constexpr int kShowMs = 6000;
    static constexpr int kHeight = 20;

    void showNote(const QString& text);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    MapView& view_;
    QTimer timer_;
};

#pragma once
// A red ring around a marker for a few seconds, drawn by a transparent
// child lying over picMap: it covers the view's image without entering it,
// so a copy of the map never contains it.
#include <QPoint>
#include <QTimer>
#include <QWidget>

class MapView;

class MarkRing : public QWidget {
    Q_OBJECT
public:
    explicit MarkRing(MapView& view);

    static constexpr int kRadius = 14;
    static constexpr int kShowMs = 3000;

    // Rings drawing-area pixel p for kShowMs milliseconds.
    void showAt(QPoint p);
    QPoint centre() const { return centre_; }

signals:
    // The ring has gone: its time is up or the view moved.
    void gone();

protected:
    void paintEvent(QPaintEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    MapView& view_;
    QTimer timer_;
    QPoint centre_;
};

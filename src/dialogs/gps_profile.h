#pragma once
// A GPS log's elevation profile: distance along the log across, elevation
// up, with the summits it passed marked by name. The pointer over it names
// the point of the log below it (pointed), and none once it leaves.
#include <QString>
#include <QWidget>
#include <vector>

struct GpsTrack;

class GpsProfile : public QWidget {
    Q_OBJECT
public:
    explicit GpsProfile(QWidget* parent = nullptr);

    struct Mark {
        double alongMetres = 0;
        QString name;
    };
    // Takes the points with an elevation; a null track clears the profile.
    void setLog(const GpsTrack* track, std::vector<Mark> marks);

    // Distance and elevation of the points drawn, for tests.
    const std::vector<QPointF>& profile() const { return profile_; }

    // The index into the log's points of the point drawn nearest to the
    // widget's column x, or -1 outside the drawing.
    int pointAt(double x) const;
    // Where each mark's name is written: right of its line (left of it at
    // the right edge), else left of it, else a row lower, clear of the
    // names placed before it.
    std::vector<QRectF> labelBoxes() const;

signals:
    // The log's point under the pointer changed; -1: none.
    void pointed(int point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QRectF drawingArea() const;
    void setPointed(int point);

    std::vector<QPointF> profile_;  // x: metres along, y: metres up
    std::vector<int> pointIndex_;   // of each profile point in the log
    std::vector<Mark> marks_;
    int pointed_ = -1;
};

#pragma once
// A GPS log's elevation profile: distance along the log across, elevation
// up, with the summits it passed marked by name.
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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<QPointF> profile_;  // x: metres along, y: metres up
    std::vector<Mark> marks_;
};

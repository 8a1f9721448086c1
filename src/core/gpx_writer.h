#pragma once
// The extracted summits as GPX 1.1 waypoints, for GPS units and map apps.
#include "core/save_file.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <cstdint>

struct State;

// Decimal degrees with six decimals from whole seconds, exactly rounded
// (half away from zero): 127290 -> "35.358333".
QString DecimalDegrees(int64_t seconds);

// One <wpt> per extracted summit (ExtIndex order): position, <ele>, <name>,
// <desc> (reading and prefectures), <type> (famous list) and, for a climbed
// summit, <time> of the climb.
QByteArray GpxBytes(const State& s);

// The name a GPX file is offered under: the famous list the extraction is
// limited to and the day ("百名山_2026-12-17.gpx"), else "kumoro_2026-12-17.gpx".
QString GpxFileName(const State& s, const QDate& today);
SaveResult WriteGpx(const QString& path, const State& s);

#!/usr/bin/env python3
"""End-to-end test: a GPS log tells which summits were reached.

Usage: e2e_gps_log.py KUMORO_EXECUTABLE [ARTEFACT_DIR] [--session]

Kumoro starts on the sample data beside its executable, at magnification 16
over 槍ヶ岳. A hiker's GPX track from 槍ヶ岳 over 大喰岳 to 中岳 is opened
through ﾌｧｲﾙ > GPSログを開く and the file dialog, as a user types its path.
The GPSログ window opens with the log; 登頂済みにする, confirmed, records the
three summits it passed in the climb log with the track's date and the
file's name as the memo, and their triangles on the map turn magenta.

Exit status 0 on success, 1 on failure, 77 when Xvfb is not installed.
"""
import csv
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kumoro_model as km  # noqa: E402
from e2e_main_window import Failure, run, run_main, wait_until  # noqa: E402
from e2e_maximise import settle, view_border  # noqa: E402

# The sample's records (latitude and longitude as D.MMSS) and elevations.
SUMMITS = (("槍ヶ岳", "36.2031", "137.3851", 3180),
           ("大喰岳", "36.2009", "137.3845", 3101),
           ("中岳", "36.1947", "137.3848", 3084))
LEVEL = 16


def seconds(dmmss):
    d, rest = dmmss.split(".")
    return int(d) * 3600 + int(rest[:2]) * 60 + int(rest[2:4])


def degrees(dmmss):
    return seconds(dmmss) / 3600.0


def write_track(path):
    """A walk over the three summits, a point every few metres, on 1 August
    2024."""
    points = []
    for (_, la, lo, ele), (_, lb, lb_lon, ele_b) in zip(SUMMITS, SUMMITS[1:]):
        a, b, c, d = degrees(la), degrees(lo), degrees(lb), degrees(lb_lon)
        for i in range(20):
            t = i / 20
            points.append((a + (c - a) * t, b + (d - b) * t, ele + (ele_b - ele) * t - 60 * t * (1 - t)))
    _, la, lo, ele = SUMMITS[-1]
    points.append((degrees(la), degrees(lo), ele))
    with open(path, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n'
                '<gpx version="1.1" creator="e2e" xmlns="http://www.topografix.com/GPX/1/1">'
                '<trk><name>槍から中岳</name><trkseg>\n')
        for i, (lat, lon, ele) in enumerate(points):
            f.write('<trkpt lat="%.6f" lon="%.6f"><ele>%.1f</ele><time>2024-08-01T%02d:%02d:00Z</time></trkpt>\n'
                    % (lat, lon, ele, 6 + i // 60, i % 60))
        f.write("</trkseg></trk></gpx>\n")


def scenario(s, exe, work):
    track = os.path.join(work, "yari.gpx")
    write_track(track)
    # The view at 16 with 槍ヶ岳 near its centre, on the scroll bars' steps.
    lat, lon = seconds(SUMMITS[0][1]), seconds(SUMMITS[0][2]) * 19
    h, v = km.centre_values(LEVEL, lat, lon)
    view = km.vscroll(km.hscroll(km.Rect(0, 0, 0, 0), h, LEVEL), v, LEVEL)
    config = os.path.join(work, "config")
    os.makedirs(os.path.join(config, "Kumoro"))
    with open(os.path.join(config, "Kumoro", "Kumoro.ini"), "w") as f:
        f.write("[Disp]\nEx_Level=%d\nDispX0=%d\nDispY0=%d\nDispX1=%d\nDispY1=%d\n"
                % (LEVEL, view.x0, view.y0, view.x1, view.y1))
    places = []
    for name, la, lo, _ in SUMMITS:
        px, py = km.world_to_pixel(view, LEVEL, seconds(la), seconds(lo) * 19)
        if not (20 <= px < 380 and 20 <= py < 380):
            raise Failure("fixture: %s lies outside the view at %d,%d" % (name, px, py))
        places.append((name, px, py))

    s.start_xvfb()
    s.start_wm()
    s.start_app(exe, config)
    main = s.wait_window("^Kumoro$", "the main window")
    client = settle(s, main, "the main window did not settle")
    # The pointer rests on the bare screen: over the elevation profile it
    # would ring its point on the map.
    park = (5, 1015)
    s.xdo("mousemove", *park)

    def marker_colours():
        """The colours found at each summit's triangle."""
        shot = s.screenshot()
        border = view_border(shot, client)
        if border is None:
            return None
        px = shot.load()
        return [{px[border[0] + 1 + x + dx, border[1] + 1 + y + dy] for dx in range(-4, 5) for dy in range(-7, 3)}
                for _, x, y in places]

    wait_until(s, "the three summits' triangles are not blue on the map",
               lambda: (c := marker_colours()) and all(km.BLUE in one and km.MAGENTA not in one for one in c))

    # ﾌｧｲﾙ > GPSログを開く: the file dialog takes the typed path.
    s.xdo("windowfocus", "--sync", main)
    s.xdo("key", "alt+f")
    time.sleep(0.4)
    s.xdo("key", "t")
    dialog = s.wait_window("^GPSログを開く$", "ﾌｧｲﾙ(&F) > GPSログを開く(&T)...")
    s.xdo("windowfocus", "--sync", dialog)
    time.sleep(0.5)
    s.xdo("type", "--delay", "20", track)
    s.xdo("key", "Return")
    logs = s.wait_window("^GPSログ$", "the GPSログ window after opening the track")
    time.sleep(1.0)
    s.save_shot(s.screenshot(), "gps-window")

    # 登頂済みにする, at the window's bottom left, and the confirmation.
    x, y, w, h = s.geometry(logs)
    s.xdo("mousemove", x + 60, y + h - 24)
    s.xdo("click", 1)
    time.sleep(1.0)
    s.save_shot(s.screenshot(), "confirmation")
    s.xdo("key", "Return")

    climbs = os.path.join(work, "data-home", "Kumoro", "climbs.csv")

    def recorded():
        if not os.path.exists(climbs):
            return None
        with open(climbs, encoding="utf-8-sig", newline="") as f:
            rows = [r for r in csv.reader(f) if r]
        return rows if len(rows) > 3 else None
    rows = wait_until(s, "登頂済みにする recorded no climbs", recorded)
    text = "\n".join(",".join(r) for r in rows)
    for name, _, _, _ in SUMMITS:
        line = next((r for r in rows if name in r), None)
        if line is None or not any("2024" in c and "08" in c and "01" in c for c in line) \
                or not any("yari.gpx" in c for c in line):
            raise Failure("the climb log lacks %s with the track's date and file: %s" % (name, text))
    print("登頂済みにする recorded the three summits the track passed, dated 2024-08-01")

    s.xdo("mousemove", *park)
    wait_until(s, "the three summits' triangles did not turn magenta",
               lambda: (c := marker_colours()) and all(km.MAGENTA in one for one in c))
    print("their triangles turned magenta")
    s.exit_by_menu(main)
    return 0


def main():
    return run_main(__doc__, lambda exe, artefacts, session: run(exe, artefacts, session, scenario),
                    "e2e-gps-artefacts")


if __name__ == "__main__":
    sys.exit(main())

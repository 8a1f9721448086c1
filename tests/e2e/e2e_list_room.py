#!/usr/bin/env python3
"""End-to-end test: the mountain list takes room of its own, also on a busy
machine.

Usage: e2e_list_room.py KUMORO_EXECUTABLE [ARTEFACT_DIR] [--session]

Under openbox, 表示 > 山リスト (Ctrl+L) opens the list beside the map. The
window grows by the list's width and the window manager grants that growth
on its own time, sometimes in more than one step. Whatever the order, the
room is the list's: the map view and the tool column keep their place,
size and pixels, and closing the list gives the window its width back. The
list is opened and closed several times while other processes keep both
cores busy, which is when the window manager's answer arrives late. Then a
user's clicks on the list's 標高 header sort it highest first, a click on
the first row centres the map on that summit, and Exit stores the window's
width without the list.

Exit status 0 on success, 1 on failure, 77 when Xvfb is not installed.
"""
import configparser
import multiprocessing
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kumoro_model as km  # noqa: E402
from e2e_main_window import Failure, run, run_main, wait_until  # noqa: E402
from e2e_maximise import settle, view_border  # noqa: E402

CYCLES = int(os.environ.get("KUMORO_E2E_CYCLES", "4"))
# The 一覧 button shows whether the list is open; it is left out of the
# pixels that must not change.
LIST_BUTTON = (426, 316, 61, 24)


def busy(until):
    while time.time() < until:
        pass


def load(seconds):
    """Keeps both cores busy for a while, as a build beside Kumoro does."""
    procs = [multiprocessing.Process(target=busy, args=(time.time() + seconds,)) for _ in range(2)]
    for p in procs:
        p.start()
    return procs


def read_ini(path):
    ini = configparser.ConfigParser(interpolation=None)
    ini.optionxform = str
    ini.read(path, encoding="utf-8")
    return ini


def scenario(s, exe, work):
    data = os.path.join(work, "data")
    os.makedirs(data)
    km.write_sheets(data)
    km.write_towns(os.path.join(data, "Town.csv"), [])
    view = km.Rect(9600000, 160000, 9600000 + 399 * 720 // 4, 160000 - 399 * 30 // 4)
    mountains = []
    for name, yomi, hyoko, fx, fy in (("低山", "ひくやま", 800, 0.2, 0.3),
                                      ("高岳", "たかだけ", 3100, 0.7, 0.6),
                                      ("中峰", "なかみね", 1900, 0.4, 0.8)):
        lat, lon = km.world_at(view, fx, fy)
        mountains.append(dict(name=name, yomi=yomi, hyoko=hyoko, meizan=1, lat=lat, lon=lon))
    km.write_mountains(os.path.join(data, "Yamdat.csv"), mountains)
    config = os.path.join(work, "config")
    os.makedirs(os.path.join(config, "Kumoro"))
    ini_path = os.path.join(config, "Kumoro", "Kumoro.ini")
    with open(ini_path, "w") as f:
        f.write("[Kumoro]\nMapDir=%s/\nInitReadData=-1\nMtDataFile=%s\nTownDataFile=%s\n"
                "[Disp]\nEx_Level=4\nDispX0=%d\nDispY0=%d\n"
                % (data, os.path.join(data, "Yamdat.csv"), os.path.join(data, "Town.csv"), view.x0, view.y0))

    s.start_xvfb()
    s.start_wm()
    s.start_app(exe, config)
    main = s.wait_window("^Kumoro$", "the main window")
    client = settle(s, main, "the first window did not settle")
    outer0 = s.geometry(main, frame=True)
    s.xdo("mousemove", outer0[0] + outer0[2] + 50, outer0[1] + outer0[3] + 50)
    time.sleep(0.5)

    def map_and_tools(shot, at):
        """The map view's border and the client area up to its first-run
        width, without the 一覧 button and the view's border (its colour
        follows the keyboard focus)."""
        border = view_border(shot, at)
        if border is None:
            return None
        picture = shot.crop((at[0], at[1], at[0] + client[2], at[1] + client[3])).copy()
        # The client area's controls lie below the menu bar, from the view's
        # top-left corner.
        x, y, w, h = border[0] - at[0], border[1] - at[1], border[2], border[3]
        bx, by, bw, bh = LIST_BUTTON
        picture.paste((0, 0, 0), (x + bx, y + by, x + bx + bw, y + by + bh))
        inner = picture.crop((x + 1, y + 1, x + w - 1, y + h - 1))
        picture.paste((0, 0, 0), (x, y, x + w, y + h))
        picture.paste(inner, (x + 1, y + 1))
        return (border[0] - at[0], border[1] - at[1], border[2], border[3]), picture

    before = map_and_tools(s.screenshot(), client)
    if before is None or before[0][2:] != (401, 401):
        raise Failure("the first-run view is not 401 x 401 with its border: %s (%s)"
                      % (before and before[0], s.save_shot(s.screenshot(), "first")))

    def toggle_list():
        s.xdo("windowfocus", "--sync", main)
        s.xdo("key", "ctrl+l")

    for cycle in range(1, CYCLES + 1):
        busy_procs = load(4.0)
        try:
            toggle_list()
            wait_until(s, "cycle %d: the window did not grow for the list" % cycle,
                       lambda: s.geometry(main, frame=True)[2] > outer0[2] + 100)
        finally:
            for p in busy_procs:
                p.join()
        grown = settle(s, main, "cycle %d: the grown window did not settle" % cycle)
        shot = s.screenshot()
        now = map_and_tools(shot, grown)
        if now is None or now[0] != before[0] or now[1] != before[1]:
            raise Failure("cycle %d: with the list open the map or the tools moved or changed: view %s, before %s "
                          "(%s, %s, %s)" % (cycle, now and now[0], before[0], s.save_shot(shot, "list-open"),
                                            now and s.save_shot(now[1], "compared"),
                                            s.save_shot(before[1], "before")))
        if cycle == CYCLES:
            break
        busy_procs = load(3.0)
        try:
            toggle_list()
            wait_until(s, "cycle %d: closing the list did not give the width back" % cycle,
                       lambda: s.geometry(main, frame=True)[2] == outer0[2])
        finally:
            for p in busy_procs:
                p.join()
        closed = settle(s, main, "cycle %d: the window did not settle after closing the list" % cycle)
        now = map_and_tools(s.screenshot(), closed)
        if now is None or now[0] != before[0] or now[1] != before[1]:
            raise Failure("cycle %d: after closing the list the map or the tools changed (%s)"
                          % (cycle, s.save_shot(s.screenshot(), "list-closed")))
    print("%d times the list opened beside the map under load; the map and the tools stayed put" % CYCLES)

    # A user's clicks: the 標高 header twice (highest first), then the first
    # row, which centres the map on 高岳.
    # The list's lines from the client area's top: the title, the count and
    # the filter field, then the column header and the first row.
    wx, wy, ww, _ = s.geometry(main)
    list_left = wx + client[2] + 8
    header_y, row_y = wy + 112, wy + 132
    for _ in range(2):
        s.xdo("mousemove", list_left + 230, header_y)   # the third column, 標高
        s.xdo("click", 1)
        time.sleep(0.5)
    s.xdo("mousemove", list_left + 40, row_y)
    s.xdo("click", 1)
    s.xdo("mousemove", outer0[0] + outer0[2] + 300, outer0[1] + outer0[3] + 50)
    high = mountains[1]
    h, v = km.centre_values(4, high["lat"], high["lon"])
    centred = km.vscroll(km.hscroll(view, h, 4), v, 4)
    mx, my = km.world_to_pixel(centred, 4, high["lat"], high["lon"])
    if abs(mx - 199) > 2 or abs(my - 199) > 4:
        raise Failure("model: 高岳 at %d,%d after centring" % (mx, my))

    def centred_on_high():
        shot = s.screenshot()
        border = view_border(shot, s.geometry(main))
        if border is None:
            return False
        px = shot.load()
        # The summit's triangle at the view's centre.
        return any(px[border[0] + 1 + mx + dx, border[1] + 1 + my + dy] == km.BLUE
                   for dx in range(-3, 4) for dy in range(-6, 2))
    wait_until(s, "a click on the first row after sorting by 標高 did not centre 高岳", centred_on_high)
    print("sorted by 標高 descending by two clicks on the header; the first row centred 高岳")

    s.exit_by_menu(main)
    stored = read_ini(ini_path)
    if stored.get("Window", "Kumoro_Width", fallback=None) not in (None, "6696"):
        raise Failure("the list changed the stored width: %s" % stored.get("Window", "Kumoro_Width"))
    if (stored.get("List", "Shown", fallback=None), stored.get("List", "SortColumn", fallback=None),
            stored.get("List", "SortOrder", fallback=None)) != ("-1", "2", "1"):
        raise Failure("Kumoro.ini [List] after Exit: %s" % (dict(stored["List"]) if "List" in stored else None))
    return 0


def main():
    return run_main(__doc__, lambda exe, artefacts, session: run(exe, artefacts, session, scenario),
                    "e2e-list-room-artefacts")


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""End-to-end test: a damaged map sheet and one click on a scroll arrow.

Usage: e2e_bad_sheet.py KUMORO_EXECUTABLE [ARTEFACT_DIR]

The first view lies on a map sheet whose file is cut short. The program
warns once at start-up; after OK, one click on the vertical scroll bar's
down arrow loads the sheet again and warns once more. The arrow must not go
on repeating inside that message box (each repeat would scroll, redraw and
open the next box inside this one): after one OK no other box appears, the
File menu's Exit ends the program, and Kumoro.ini holds the view moved by
exactly one step.

Exit status 0 on success, 1 on failure, 77 when Xvfb is not installed.
"""
import configparser
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kumoro_model as km  # noqa: E402
from e2e_main_window import WAIT, Failure, run, run_main  # noqa: E402

FIRST_RUN_Y0 = 165600
ONE_STEP = 3 * 60   # one arrow step at magnification 1: 3 scroll units of 60


def windows_named_kumoro(s):
    return [w for w in s.find_windows("^Kumoro$") if s.window_name(w) == "Kumoro"]


def boxes(s, main):
    return [w for w in windows_named_kumoro(s) if w != main]


def wait_for(what, condition, s, timeout=WAIT):
    deadline = time.time() + timeout
    while time.time() < deadline:
        s.check_app_alive()
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    path = s.save_shot(s.screenshot(), what.replace(" ", "-"))
    s.save_windows()
    raise Failure("%s (%s)" % (what, path))


def press_ok(s, box):
    s.xdo("windowfocus", "--sync", box)
    s.xdo("key", "Return")


def picmap_origin(s, main):
    """Screen position of picMap's outer top-left corner: the first row of
    the main window whose 401 leftmost pixels are its black border."""
    x, y, w, h = s.geometry(main)
    shot = s.screenshot()
    px = shot.load()
    for row in range(y, y + h):
        if all(px[x + dx, row] == (0, 0, 0) for dx in range(0, 401, 8)):
            return x, row
    raise Failure("the view's border was not found (%s)" % s.save_shot(shot, "no-border"))


def scenario(s, exe, work):
    data = os.path.join(work, "data")
    os.makedirs(data)
    km.write_sheets(data)
    sheet = os.path.join(data, "map01.bmp")      # the sheet of the first view
    with open(sheet, "r+b") as f:
        f.truncate(os.path.getsize(sheet) // 2)
    km.write_towns(os.path.join(data, "Town.csv"), [])

    config = os.path.join(work, "config")
    os.makedirs(os.path.join(config, "Kumoro"))
    ini_path = os.path.join(config, "Kumoro", "Kumoro.ini")
    with open(ini_path, "w") as f:
        f.write("[Kumoro]\nMapDir=%s/\nInitReadData=0\nTownDataFile=%s\n"
                % (data, os.path.join(data, "Town.csv")))

    s.start_xvfb()
    s.start_app(exe, config)

    # Start-up: the main window and the warning about the sheet.
    found = wait_for("start-up: no main window and warning", lambda: (
        len(windows_named_kumoro(s)) >= 2 and windows_named_kumoro(s)), s)
    main = max(found, key=lambda w: s.geometry(w)[2] * s.geometry(w)[3])
    box = boxes(s, main)[0]
    press_ok(s, box)
    wait_for("the start-up warning did not close", lambda: not boxes(s, main), s)
    print("start-up warning closed")

    # One click on the down arrow of the vertical scroll bar.
    ox, oy = picmap_origin(s, main)
    s.xdo("mousemove", ox + 401 + 10, oy + 401 - 10)
    s.xdo("click", 1)
    box = wait_for("no warning after the click on the arrow", lambda: boxes(s, main), s)[0]
    # Long enough for the arrow's repeat (after 500 ms, then every 50 ms).
    time.sleep(1.5)
    if len(boxes(s, main)) != 1:
        raise Failure("%d message boxes open after one click (%s)"
                      % (len(boxes(s, main)), s.save_shot(s.screenshot(), "boxes")))
    press_ok(s, box)
    wait_for("the warning did not close after one OK", lambda: not boxes(s, main), s)
    time.sleep(1.5)
    if boxes(s, main):
        raise Failure("another message box opened after OK (%s)" % s.save_shot(s.screenshot(), "again"))
    print("one click, one warning, one OK")

    # Exit by the File menu.
    s.exit_by_menu(main)

    ini = configparser.ConfigParser(interpolation=None)
    ini.optionxform = str
    ini.read(ini_path, encoding="utf-8")
    y0 = ini.get("Disp", "DispY0", fallback=None)
    if y0 != str(FIRST_RUN_Y0 - ONE_STEP):
        raise Failure("Kumoro.ini after Exit: DispY0=%r, expected %d (one step down)" % (y0, FIRST_RUN_Y0 - ONE_STEP))
    print("Exit saved the view one step down")
    return 0


def main():
    return run_main(__doc__, lambda exe, artefacts, session: run(exe, artefacts, session, scenario), "e2e-bad-sheet-artefacts")


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""End-to-end test: a maximised window under openbox.

Usage: e2e_maximise.py KUMORO_EXECUTABLE [ARTEFACT_DIR]

A double-click on the title bar maximises Kumoro, as a user does. The map
view then fills the client area left of the tool column (it grows by what
the window's frame grew beyond its first-run size), drawn to its last pixel. Exit
stores the maximised view; a restart comes back maximised showing the same
picture, and its Exit stores the same view again (the centre kept).

Exit status 0 on success, 1 on failure, 77 when Xvfb is not installed.
"""
import configparser
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kumoro_model as km  # noqa: E402
from e2e_main_window import WAIT, Failure, run, run_main  # noqa: E402

CYAN = (0, 255, 255)
# The view's one-pixel border: black, or the highlight colour while the view
# has the keyboard focus.
BORDER = ((0, 0, 0), (48, 140, 198))
FIRST_RUN_SIZE = (558, 474)   # the window's first-run size in pixels


def main_window(s):
    return s.wait_window("^Kumoro$", "the main window")


def settle(s, main, what, changed=lambda g: True):
    """Waits until the client geometry satisfies changed() and holds still."""
    deadline = time.time() + WAIT
    last = None
    while time.time() < deadline:
        s.check_app_alive()
        g = s.geometry(main)
        if g == last and changed(g):
            time.sleep(0.5)   # the redraw follows the last resize
            return g
        last = g
        time.sleep(0.3)
    raise Failure("%s (%s)" % (what, s.save_shot(s.screenshot(), what.replace(" ", "-"))))


def view_border(shot, client):
    """The view's outer rectangle in the client area: its border's top-left
    corner and the lengths of the border's top and left runs."""
    cx, cy, cw, ch = client
    px = shot.load()
    for y in range(cy, cy + ch):
        for x in range(cx, cx + 40):
            c = px[x, y]
            if c in BORDER and px[x + 1, y] == c and px[x, y + 1] == c and px[x + 1, y + 1] != c:
                w = 0
                while x + w < cx + cw and px[x + w, y] == c:
                    w += 1
                h = 0
                while y + h < cy + ch and px[x, y + h] == c:
                    h += 1
                return x, y, w, h
    return None


def inside(border):
    x, y, w, h = border
    return x + 1, y + 1, x + w - 1, y + h - 1


def stored_view(ini_path):
    ini = configparser.ConfigParser(interpolation=None)
    ini.optionxform = str
    ini.read(ini_path, encoding="utf-8")
    view = [ini.get("Disp", k, fallback=None) for k in ("DispX0", "DispY0", "DispX1", "DispY1", "Ex_Level")]
    return view, ini.get("MainWindow", "Maximised", fallback=None)


def scenario(s, exe, work):
    data = os.path.join(work, "data")
    os.makedirs(data)
    km.write_sheets(data)
    km.write_towns(os.path.join(data, "Town.csv"), [])
    config = os.path.join(work, "config")
    os.makedirs(os.path.join(config, "Kumoro"))
    ini_path = os.path.join(config, "Kumoro", "Kumoro.ini")
    # The view lies on one sheet, maximised too: no pixel of it is cyan.
    with open(ini_path, "w") as f:
        f.write("[Kumoro]\nMapDir=%s/\nInitReadData=0\nTownDataFile=%s\n"
                "[Disp]\nEx_Level=4\nDispX0=9600000\nDispY0=160000\n"
                % (data, os.path.join(data, "Town.csv")))

    s.start_xvfb()
    s.start_wm()
    s.start_app(exe, config)
    main = main_window(s)
    first = settle(s, main, "the first window did not settle")
    shot = s.screenshot()
    border0 = view_border(shot, first)
    if border0 is None or border0[2:] != (401, 401):
        raise Failure("the first-run view is not 401 x 401 with its border: %s (%s)"
                      % (border0, s.save_shot(shot, "first")))

    # A user's double-click on the title bar maximises the window.
    fx, fy, _, _ = s.geometry(main, frame=True)
    s.xdo("mousemove", fx + 60, fy + 8)
    s.xdo("click", "--repeat", "2", "--delay", "80", "1")
    big = settle(s, main, "the window did not maximise", lambda g: g[2] > 1000 and g[3] > 800)
    shot = s.screenshot()
    border = view_border(shot, big)
    outer = s.geometry(main, frame=True)
    want = tuple(401 + max(0, got - size) for got, size in zip(outer[2:], FIRST_RUN_SIZE))
    if border is None or (border[0] - big[0], border[1] - big[1]) != (border0[0] - first[0], border0[1] - first[1]) \
            or border[2:] != want:
        raise Failure("maximised, the view %s does not fill the client area %s left of the tool column "
                      "(want %d x %d) (%s)" % (border, big, want[0], want[1], s.save_shot(shot, "maximised")))
    px = shot.load()
    x0, y0, x1, y1 = inside(border)
    cyan = sum(1 for y in range(y0, y1, 7) for x in range(x0, x1, 7) if px[x, y] == CYAN)
    if cyan:
        raise Failure("%d sampled pixels of the maximised view are cyan (%s)" % (cyan, s.save_shot(shot, "cyan")))
    picture = shot.crop(inside(border))
    print("maximised: the view is %d x %d, the tool column beside it" % (want[0] - 2, want[1] - 2))

    s.exit_by_menu(main)
    view, maximised = stored_view(ini_path)
    if maximised != "-1":
        raise Failure("Kumoro.ini does not record the maximised window")
    # Maximising kept the centre of the first view (399 pixels at 4), to
    # within the sheet pixel the scroll bars snap to.
    x0, y0, x1, y1 = (int(v) for v in view[:4])
    if abs((x0 + x1) / 2 - (9600000 + 399 * 720 / 8)) > 720 or abs((y0 + y1) / 2 - (160000 - 399 * 30 / 8)) > 30:
        raise Failure("maximising moved the map's centre: the stored view is %s" % view)

    # Restart: maximised again, the same picture.
    s.start_app(exe, config)
    main = main_window(s)
    again = settle(s, main, "the restarted window did not maximise", lambda g: g[2:] == big[2:])
    deadline = time.time() + WAIT
    while True:
        shot = s.screenshot()
        border = view_border(shot, again)
        if border is not None and shot.crop(inside(border)) == picture:
            break
        if time.time() > deadline:
            raise Failure("the restarted view differs from the one at Exit (%s, %s)"
                          % (s.save_shot(picture, "at-exit"), s.save_shot(shot, "restarted")))
        time.sleep(0.3)
    s.exit_by_menu(main)
    after, _ = stored_view(ini_path)
    if after != view:
        raise Failure("the restart moved the stored view: %s, was %s" % (after, view))
    print("restarted maximised with the same view %s" % view)


def main():
    return run_main(__doc__, lambda exe, artefacts, session: run(exe, artefacts, True, scenario),
                    "e2e-maximise-artefacts")


if __name__ == "__main__":
    sys.exit(main())

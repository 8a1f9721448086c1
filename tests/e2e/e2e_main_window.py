#!/usr/bin/env python3
"""End-to-end test of the built program in a real X window.

Usage: e2e_main_window.py KUMORO_EXECUTABLE [ARTEFACT_DIR] [--session]

Starts its own Xvfb display, writes a fixture data set (sheets whose pixels
encode sheet, column and row; CP932 town and mountain files) and a Kumoro.ini
in a fresh XDG_CONFIG_HOME, starts the program and drives it with xdotool as
a user would: scroll bar arrows, tool buttons, the zoom frame under the
mouse, hovering a marker (the name label goes when the pointer leaves the
map) and clicking it, marking it climbed in the detail window, the check
box, the extraction dialog, menus by their access keys, and Exit; then
starts it again to see the climb log kept and extracted, finds a mountain
by its reading, turns the wheel one notch, drags the map and exits again.
After every step it polls screenshots
(ImageMagick import) until the view shows, pixel for pixel, what the
placement rules give (kumoro_model), and fails with a saved screenshot when
it does not within the time limit. After Exit it checks every key of
Kumoro.ini.

With --session the same runs as in a user's desktop session: under a
window manager (openbox) that frames the windows, with LANG=ja_JP.UTF-8. It
then also checks that the title bars lie on the screen, that the read
command's file dialog speaks Japanese, that full-width digits typed into
the extraction dialog count, and that five more Exit-and-start cycles
(each opening the detail window) leave the geometry keys unchanged.

Exit status 0 on success, 1 on failure, 77 when Xvfb is not installed.
Needs Xvfb, xdotool, xmodmap, ImageMagick's import, xwininfo and PIL.
"""
import configparser
import io
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kumoro_model as km  # noqa: E402

SKIP = 77
WAIT = 20.0   # seconds to wait for any one expected state


class Failure(Exception):
    pass


class Session:
    def __init__(self, work, artefacts, session=False):
        self.work = work
        self.artefacts = artefacts
        self.session = session
        self.xvfb = None
        self.wm = None
        self.app = None
        self.display = None
        self.shots = 0

    # --- X server and tools -------------------------------------------------

    def start_xvfb(self):
        r, w = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(w), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(w)
        number = b""
        deadline = time.time() + WAIT
        while not number.endswith(b"\n") and time.time() < deadline:
            chunk = os.read(r, 16)
            if not chunk:
                break
            number += chunk
        os.close(r)
        if not number.strip():
            raise Failure("Xvfb did not report a display number")
        self.display = ":" + number.decode().strip()

    def start_wm(self):
        """openbox, ready once it has announced itself on the root window."""
        self.wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env(),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.time() + WAIT
        while "window id" not in self.x("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False):
            if time.time() > deadline or self.wm.poll() is not None:
                raise Failure("openbox did not start")
            time.sleep(0.1)

    def map_full_width_keys(self):
        """Full-width digits on free key codes, as a Japanese keyboard's
        input method would produce them (xdotool's own temporary mapping
        races with the program reading the new keymap)."""
        free = [line.split()[1] for line in self.x("xmodmap", "-pke").splitlines()
                if line.startswith("keycode") and line.split("=")[1].strip() == ""]
        if len(free) < 10:
            raise Failure("fewer than ten free key codes for the full-width digits")
        for code, digit in zip(free, range(10)):
            self.x("xmodmap", "-e", "keycode %s = UFF1%d" % (code, digit))

    def type_full_width(self, text):
        self.xdo("key", "--delay", "50", *["U%04X" % ord(c) for c in text])

    def env(self):
        e = dict(os.environ)
        e["DISPLAY"] = self.display
        return e

    def x(self, *args, check=True, timeout=WAIT):
        p = subprocess.run(list(args), env=self.env(), capture_output=True, text=True, timeout=timeout)
        if check and p.returncode != 0:
            raise Failure("%s failed (%d): %s" % (" ".join(args), p.returncode, p.stderr.strip()))
        return p.stdout

    def xdo(self, *args, **kw):
        return self.x("xdotool", *[str(a) for a in args], **kw)

    def find_windows(self, title):
        out = self.xdo("search", "--onlyvisible", "--name", title, check=False)
        return [int(w) for w in out.split()]

    def wait_window(self, title, what):
        # xdotool's name match ignores case; the helper window "kumoro" is
        # never mapped, so --onlyvisible leaves the real ones.
        deadline = time.time() + WAIT
        while time.time() < deadline:
            ids = [w for w in self.find_windows(title) if self.window_name(w) == title.strip("^$")]
            if ids:
                return ids[0]
            self.check_app_alive()
            time.sleep(0.1)
        path = self.save_shot(self.screenshot(), "no-window")
        self.save_windows()
        raise Failure("%s: no window titled %s appeared (%s, windows.txt)" % (what, title, path))

    def window_name(self, wid):
        return self.xdo("getwindowname", wid, check=False).rstrip("\n")

    def geometry(self, wid, frame=False):
        """The client area's place and size, or with frame=True the outer
        frame's (the same on a display without a window manager)."""
        out = self.x("xwininfo", "-id", str(wid))
        v = {}
        for line in out.splitlines():
            line = line.strip()
            for key, name in (("Absolute upper-left X:", "x"), ("Absolute upper-left Y:", "y"),
                              ("Width:", "w"), ("Height:", "h")):
                if line.startswith(key):
                    v[name] = int(line.split(":")[1])
        x, y, w, h = v["x"], v["y"], v["w"], v["h"]
        if frame:
            left, right, top, bottom = self.frame_extents(wid)
            x, y, w, h = x - left, y - top, w + left + right, h + top + bottom
        return x, y, w, h

    def frame_extents(self, wid):
        """The window manager's frame around the window: left, right, top,
        bottom (_NET_FRAME_EXTENTS; none without a window manager)."""
        out = self.x("xprop", "-id", str(wid), "_NET_FRAME_EXTENTS", check=False)
        if "=" not in out:
            return 0, 0, 0, 0
        return tuple(int(n) for n in out.split("=")[1].split(","))

    def map_keys(self, text):
        """Gives each character of text a key of its own before the program
        starts. xdotool would otherwise remap one spare key per character
        while typing, and a character can be lost when the program reads
        the changed keyboard map late."""
        free = []
        for line in self.x("xmodmap", "-pke").splitlines():
            parts = line.split("=")
            if len(parts) == 2 and not parts[1].strip():
                free.append(int(parts[0].split()[1]))
        chars = sorted(set(text))
        if len(free) < len(chars):
            raise Failure("no free key codes for %r" % text)
        for code, ch in zip(reversed(free), chars):
            keysym = "U%04X" % ord(ch)
            self.x("xmodmap", "-e", "keycode %d = %s %s" % (code, keysym, keysym))

    def save_windows(self):
        """The window tree and the pointer, for the artefacts of a failure."""
        with open(os.path.join(self.artefacts, "windows.txt"), "w") as f:
            f.write(self.x("xwininfo", "-root", "-tree", check=False))
            f.write(self.xdo("getmouselocation", check=False))

    def screenshot(self):
        from PIL import Image
        data = subprocess.run(["import", "-window", "root", "png:-"], env=self.env(),
                              capture_output=True, timeout=WAIT, check=True).stdout
        return Image.open(io.BytesIO(data)).convert("RGB")

    def save_shot(self, img, name):
        self.shots += 1
        path = os.path.join(self.artefacts, "%02d-%s.png" % (self.shots, name))
        img.save(path)
        return path

    # --- The program --------------------------------------------------------

    def start_app(self, exe, config_home):
        e = self.env()
        e["XDG_CONFIG_HOME"] = config_home
        e["XDG_DATA_HOME"] = os.path.join(self.work, "data-home")
        runtime = os.path.join(self.work, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        e["XDG_RUNTIME_DIR"] = runtime
        e["QT_QPA_PLATFORM"] = "xcb"
        if self.session:
            e["LANG"] = "ja_JP.UTF-8"
            e.pop("LC_ALL", None)
            e.pop("LANGUAGE", None)
        self.app_log = open(os.path.join(self.artefacts, "kumoro.log"), "a")
        self.app = subprocess.Popen([exe], env=e, cwd=self.work, stdout=self.app_log, stderr=subprocess.STDOUT)

    def exit_by_menu(self, main, check_status=True):
        """ﾌｧｲﾙ > 終了 by its access keys, tried again when a key was lost;
        the program must end (with status 0 when check_status)."""
        for _ in range(3):
            self.xdo("windowfocus", "--sync", main)
            self.xdo("key", "alt+f")
            time.sleep(0.4)
            self.xdo("key", "x")
            try:
                self.app.wait(WAIT / 4)
                break
            except subprocess.TimeoutExpired:
                self.xdo("key", "Escape")
                self.xdo("key", "Escape")
        else:
            raise Failure("Exit did not end the program (%s)" % self.save_shot(self.screenshot(), "exit"))
        if check_status and self.app.returncode != 0:
            raise Failure("the program ended with status %d after Exit" % self.app.returncode)

    def check_app_alive(self):
        if self.app is not None and self.app.poll() is not None:
            raise Failure("the program ended unexpectedly with status %d" % self.app.returncode)

    def stop(self):
        for p in (self.app, self.wm, self.xvfb):
            if p is not None and p.poll() is None:
                p.send_signal(signal.SIGTERM)
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()


class ViewChecker:
    """Finds the view on the screen and compares it with an expected image."""

    def __init__(self, session):
        self.s = session
        self.origin = None   # screen position of drawing-area pixel (0, 0)

    def locate(self, shot, expected):
        """The drawing area's top-left: the one place where the expected
        corner pixels all appear."""
        px = shot.load()
        probe = [(x, y, expected[y][x]) for x, y in ((0, 0), (1, 0), (0, 1), (7, 3), (3, 7), (20, 20))
                 if expected[y][x] is not None]
        if not probe:
            raise Failure("the expected view has no known corner pixel")
        width, height = shot.size
        for oy in range(0, min(height - 399, 300)):
            for ox in range(0, min(width - 399, 300)):
                if all(px[ox + x, oy + y] == c for x, y, c in probe):
                    return ox, oy
        return None

    def mismatches(self, shot, expected):
        px = shot.load()
        ox, oy = self.origin
        bad = []
        for y, row in enumerate(expected):
            for x, c in enumerate(row):
                if c is not None and px[ox + x, oy + y] != c:
                    bad.append((x, y, c, px[ox + x, oy + y]))
        return bad

    def wait_view(self, expected, what):
        """Polls screenshots until the view equals the expected image."""
        deadline = time.time() + WAIT
        bad = []
        shot = None
        while time.time() < deadline:
            self.s.check_app_alive()
            shot = self.s.screenshot()
            if self.origin is None:
                self.origin = self.locate(shot, expected)
                if self.origin is None:
                    time.sleep(0.1)
                    continue
            bad = self.mismatches(shot, expected)
            if not bad:
                return shot
            time.sleep(0.1)
        path = self.s.save_shot(shot, what.replace(" ", "-"))
        self.s.save_windows()
        if self.origin is None:
            raise Failure("%s: the view's corner pixels never appeared on the screen (%s)" % (what, path))
        sample = ", ".join("(%d,%d) expected %s got %s" % b for b in bad[:8])
        raise Failure("%s: %d of the view's pixels differ from the placement rules, e.g. %s (%s)"
                      % (what, len(bad), sample, path))

    def screen(self, x, y):
        """Screen position of drawing-area pixel (x, y)."""
        return self.origin[0] + x, self.origin[1] + y

    def client(self, x, y):
        """Screen position of a point of the main window's client area (the
        view's outer top-left corner is the client origin)."""
        return self.origin[0] - 1 + x, self.origin[1] - 1 + y


def yellow_box(shot, origin):
    """Bounding box of the yellow pixels inside the drawing area, or None."""
    px = shot.load()
    ox, oy = origin
    xs, ys = [], []
    for y in range(399):
        for x in range(399):
            if px[ox + x, oy + y] == km.YELLOW:
                xs.append(x)
                ys.append(y)
    if not xs:
        return None
    return min(xs), min(ys), max(xs), max(ys)


def run(exe, artefacts, session=False, play=None):
    """Runs a scenario (this file's unless another is given) in a fresh
    work directory and display; session: under openbox in Japanese."""
    work = tempfile.mkdtemp(prefix="kumoro-e2e-")
    s = Session(work, artefacts, session)
    try:
        return (play or scenario)(s, exe, work)
    finally:
        s.stop()
        shutil.rmtree(work, ignore_errors=True)


def scenario(s, exe, work):
    # --- Fixture ---------------------------------------------------------
    data = os.path.join(work, "data")
    os.makedirs(data)
    km.write_sheets(data)

    # Start view at magnification 1 over sheets 2, 3, 4 and 5; the view
    # after one arrow click on each scroll bar; the zoom 4 and 16 views.
    r0 = km.Rect(9162000, 139800, 9449280, 127830)
    r1 = km.vscroll(km.hscroll(r0, (r0.x0 - km.WORLD_X0) // 60 + 72, 1), (km.WORLD_Y0 - r0.y0) // 60 + 3, 1)
    zoom1_at = (94, 254)          # the corner of sheets 4 and 5 and the bare sea
    r4 = km.zoom_in_rect(r1, *zoom1_at)
    r16 = km.zoom_in_rect(r4, 200, 200)
    r4b = km.zoom_out_rect(r16)

    mountains = []
    for name, yomi, hyoko, meizan, fx, fy in (
            ("富士山", "ふじさん", 2100, 1, 0.53, 0.47),   # in the zoom 16 view too
            ("二の峰", "にのみね", 1500, 0, 0.25, 0.75),
            ("三ツ山", "みつやま", 900, 2, 0.78, 0.20)):
        lat, lon = km.world_at(r4, fx, fy)
        mountains.append(dict(name=name, yomi=yomi, hyoko=hyoko, meizan=meizan, lat=lat, lon=lon))
    # Found by its reading: outside every view until then, a famous one so
    # that the extraction keeps it.
    lat, lon = km.world_at(r1, 0.85, 0.15)
    mountains.append(dict(name="槍ヶ岳", yomi="やりがたけ", hyoko=3180, meizan=1, lat=lat, lon=lon))
    towns = [("甲町",) + km.world_at(r1, 0.75, 0.25) + (1,),    # shown at every magnification
             ("乙村",) + km.world_at(r4, 0.80, 0.83) + (2,),    # from magnification 4
             ("丙市",) + km.world_at(r16, 0.25, 0.75) + (3,)]   # only at 16
    km.write_towns(os.path.join(data, "Town.csv"), towns)
    km.write_mountains(os.path.join(data, "Yamdat.csv"), mountains)

    config = os.path.join(work, "config")
    os.makedirs(os.path.join(config, "Kumoro"))
    ini_path = os.path.join(config, "Kumoro", "Kumoro.ini")
    start = {
        "Kumoro": {"MapDir": data + "/", "MtDataFile": os.path.join(data, "Yamdat.csv"),
                   "InitReadData": "-1", "TownDataFile": os.path.join(data, "Town.csv")},
        "Window": {"Kumoro_Top": "240", "Kumoro_Left": "360", "Kumoro_Height": "5688", "Kumoro_Width": "6696",
                   "MtDat_Top": "0", "MtDat_Left": "7800", "MtDat_Height": "4668", "MtDat_Width": "6096"},
        "Disp": {"Disp": "1", "Shukushaku1": "0", "Shukushaku4": "-1", "Shukushaku16": "-1", "Ex_Level": "1",
                 "DispX0": str(r0.x0), "DispY0": str(r0.y0), "DispX1": str(r0.x1), "DispY1": str(r0.y1)},
    }
    with open(ini_path, "w") as f:
        for section, keys in start.items():
            f.write("[%s]\n" % section)
            for k, v in keys.items():
                f.write("%s=%s\n" % (k, v))
            f.write("\n")

    climbed = set()   # record indices marked climbed

    def view(r, level, with_towns=True, shown=None):
        img = km.compose(r, level)
        if with_towns:
            km.draw_towns(img, r, level, towns)
        plots = []
        if shown is not None:
            # Extracted mountains in ascending record order; plot entries
            # carry the record index.
            drawn = km.draw_mountains(img, r, level, [dict(mountains[i], climbed=i in climbed) for i in shown])
            plots = [(shown[i], x, y) for i, x, y in drawn]
        return img, plots

    everyone = [0, 1, 2]

    def title_bar_shown(wid, what):
        # A framed window whose frame, title bar included, starts on the screen.
        deadline = time.time() + WAIT
        while True:
            fx, fy, _, _ = s.geometry(wid, frame=True)
            cx, cy, _, _ = s.geometry(wid)
            if fx >= 0 and fy >= 0 and cy > fy:
                return
            if time.time() > deadline:
                break
            time.sleep(0.1)
        raise Failure("%s: frame at %d,%d, client area at %d,%d: the title bar is not on the screen (%s)"
                          % (what, fx, fy, cx, cy, s.save_shot(s.screenshot(), "title-bar")))

    def yellow_gone(what):
        deadline = time.time() + WAIT
        while True:
            shot = s.screenshot()
            if yellow_box(shot, v.origin) is None:
                return
            if time.time() > deadline:
                raise Failure("%s: the name label stays (%s)" % (what, s.save_shot(shot, "label-stays")))
            time.sleep(0.1)

    # --- Start -----------------------------------------------------------
    s.start_xvfb()
    s.map_keys("やりがたけ")
    if s.session:
        s.start_wm()
        s.map_full_width_keys()
    s.start_app(exe, config)
    main = s.wait_window("^Kumoro$", "start-up")
    v = ViewChecker(s)

    # Magnification 1 with the display flag off: towns, no markers.
    expected, _ = view(r0, 1)
    v.wait_view(expected, "first view at 1")
    print("first view at magnification 1 found at screen", v.origin)
    if s.session:
        title_bar_shown(main, "main window")

    def park():
        # Off the view, over the empty part of the client area.
        s.xdo("mousemove", *v.client(520, 420))

    def click_client(x, y):
        s.xdo("mousemove", *v.client(x, y))
        s.xdo("click", 1)

    # --- Scroll bar arrows: 6 pixels each way at magnification 1 ---------
    click_client(401 - 10, 401 + 11)     # hsbPic's right arrow
    park()
    expected, _ = view(km.hscroll(r0, (r0.x0 - km.WORLD_X0) // 60 + 72, 1), 1)
    v.wait_view(expected, "after the right arrow")
    click_client(401 + 10, 401 - 10)     # vsbPic's down arrow
    park()
    expected, _ = view(r1, 1)
    v.wait_view(expected, "after the down arrow")
    base1 = expected

    # --- Zoom frame ------------------------------------------------------
    def wait_prompt(what, timeout=WAIT, fail=True):
        # The yellow prompt over the view: the frame mode is on.
        deadline = time.time() + timeout
        while True:
            shot = s.screenshot()
            if shot.getpixel(v.screen(60, 200)) == km.YELLOW:
                return True
            if time.time() > deadline:
                if not fail:
                    return False
                raise Failure("%s: no yellow prompt over the view (%s)" % (what, s.save_shot(shot, "prompt")))
            time.sleep(0.1)

    def menu(title_key, item_key, done, what):
        """A menu command by its access keys (alt+title, then the item). On
        a loaded machine the item key can arrive before the menu is open;
        then the menu is closed and the keys are typed again."""
        for _ in range(3):
            s.xdo("windowfocus", "--sync", main)
            s.xdo("key", "alt+" + title_key)
            time.sleep(0.4)
            s.xdo("key", item_key)
            if done():
                return
            s.xdo("key", "Escape")
            s.xdo("key", "Escape")
        raise Failure("%s: the menu command had no effect (%s)" % (what, s.save_shot(s.screenshot(), "menu")))

    click_client(462, 30)                # 拡大
    wait_prompt("zoom-in button")
    for at in ((150, 120), zoom1_at):
        s.xdo("mousemove", *v.screen(*at))
        framed = km.copy_image(base1)
        km.draw_waku(framed, *km.clamp_waku(*at))
        v.wait_view(framed, "zoom frame under the mouse at %d,%d" % at)
    s.xdo("click", 1)
    park()
    expected, plots4 = view(r4, 4, shown=everyone)
    v.wait_view(expected, "zoomed in to 4")
    if sorted(i for i, _, _ in plots4) != everyone:
        raise Failure("fixture: every mountain should lie in the zoom 4 view, plotted %s" % plots4)

    # --- Hover and click on a marker ------------------------------------
    _, mx, my = plots4[0]

    def hover():
        s.xdo("mousemove", *v.screen(mx, my))
        deadline = time.time() + WAIT
        while True:
            shot = s.screenshot()
            box = yellow_box(shot, v.origin)
            if box is not None:
                return shot, box
            if time.time() > deadline:
                raise Failure("hover: no name label over the marker (%s)" % s.save_shot(shot, "hover"))
            time.sleep(0.1)

    # The label names what is under the pointer: it goes when the pointer
    # leaves the map sideways (onto the vertical scroll bar).
    hover()
    s.xdo("mousemove", *v.client(410, my))
    yellow_gone("pointer off the map")
    shot, box = hover()
    # The label's top edge is 30 pixels above the cursor (its yellow inside
    # one border pixel lower), and it is centred 5 pixels right of it.
    left, top, right, bottom = box
    if top != my - 30 + 1 or abs((left + right) / 2 - (mx + 5)) > 3 or not 8 < bottom - top < 30:
        raise Failure("hover: name label at %s, expected its top at %d and its centre near %d (%s)"
                      % (box, my - 29, mx + 5, s.save_shot(shot, "hover-place")))
    s.xdo("click", 1)
    detail = s.wait_window("^山岳データ$", "click on a marker")
    if s.session:
        title_bar_shown(detail, "detail window stored at the screen's top")
    s.xdo("windowmove", detail, 640, 40)
    deadline = time.time() + WAIT
    while s.geometry(detail)[:2] != (640, 40):
        if time.time() > deadline:
            raise Failure("the detail window did not move to 640,40")
        time.sleep(0.1)

    # --- 富士山 marked climbed in the detail window ------------------------
    # The mouse leaves the marker for an empty part of the view first (the
    # name label goes); "登頂済み" lies at (18, 358) in the window, below
    # the guide text.
    s.xdo("mousemove", *v.screen(380, 20))
    s.xdo("mousemove", 640 + 18 + 20, 40 + 358 + 14)
    s.xdo("click", 1)
    climbed.add(0)
    park()
    expected, _ = view(r4, 4, shown=everyone)
    v.wait_view(expected, "富士山 in the climbed colour")
    log_path = os.path.join(work, "data-home", "Kumoro", "climbs.csv")
    with open(log_path, encoding="utf-8") as f:
        log = f.read()
    if "富士山" not in log or km.dms(mountains[0]["lat"]) not in log:
        raise Failure("the climb log does not hold 富士山: %r" % log)

    # --- The check box "山を表示" -----------------------------------------
    click_client(440, 270)
    park()
    bare, _ = view(r4, 4, with_towns=False)
    v.wait_view(bare, "markers hidden by the check box")
    click_client(440, 270)
    park()
    expected, _ = view(r4, 4, with_towns=False, shown=everyone)
    v.wait_view(expected, "markers shown again by the check box")

    # --- Extraction dialog: the first hundred famous mountains only ------
    def extract(prepare):
        """The extraction dialog from its tool button: prepare(click) sets
        its controls (click at a point of its client area), then 抽出 and
        終了."""
        click_client(462, 150)               # 抽出
        dialog = s.wait_window("^データ抽出$", "extraction button")
        time.sleep(0.3)
        dx, dy, _, _ = s.geometry(dialog)

        def click(x, y, times=1):
            s.xdo("mousemove", dx + x, dy + y)
            s.xdo("click", "--repeat", times, 1)
            time.sleep(0.1)
        prepare(click)
        click(450 + 45, 12 + 18)             # 抽出
        click(450 + 45, 114 + 18)            # 終了
        deadline = time.time() + WAIT
        while s.find_windows("^データ抽出$"):
            if time.time() > deadline:
                raise Failure("the extraction dialog did not close on 終了")
            time.sleep(0.1)
        park()

    extract(lambda click: click(30 + 20, 18 + 15))   # 名山 (100名山 is the chosen list)
    expected, _ = view(r4, 4, shown=[0])
    v.wait_view(expected, "after extracting the famous mountains")

    # --- 表示(&V) > 地図拡大(&B) by keyboard, then a frame and a click -----
    menu("v", "b", lambda: wait_prompt("", timeout=WAIT / 4, fail=False), "表示(&V) > 地図拡大(&B)")
    # In from above: over the prompt itself the moves are the label's, and
    # the view's first move hides it.
    s.xdo("mousemove", *v.screen(200, 120))
    s.xdo("mousemove", *v.screen(200, 200))
    framed = km.copy_image(expected)
    km.draw_waku(framed, 150, 150)
    v.wait_view(framed, "zoom frame at 4")
    s.xdo("click", 1)
    park()
    expected, plots16 = view(r16, 16, shown=[0])
    v.wait_view(expected, "zoomed in to 16")
    if len(plots16) != 1:
        raise Failure("fixture: the famous mountain should lie in the zoom 16 view")

    # --- 縮小 -------------------------------------------------------------
    click_client(462, 90)
    park()
    expected, _ = view(r4b, 4, shown=[0])
    v.wait_view(expected, "zoomed out to 4")

    if s.session:
        # --- Qt's own dialog in Japanese: the read command's file dialog --
        def file_dialog():
            deadline = time.time() + WAIT / 4
            while time.time() < deadline:
                if [w for w in s.find_windows("開く") if s.window_name(w) == "開く"]:
                    return True
                time.sleep(0.1)
            return False
        menu("f", "d", file_dialog, "ﾌｧｲﾙ(&F) > ﾃﾞｰﾀ読み込み(&D) (a dialog titled 開く)")
        s.xdo("key", "Escape")
        deadline = time.time() + WAIT
        while file_dialog():
            if time.time() > deadline:
                raise Failure("the file dialog did not close on Esc")
        park()
        v.wait_view(expected, "after the cancelled file dialog")

        # --- Full-width digits, as an input method types them -----------
        def by_elevation(click):
            click(30 + 20, 18 + 15)          # 名山 off again
            click(30 + 20, 150 + 15)         # 標高 on
            for x, text in ((119 + 40, "１０００"), (276 + 40, "３０００")):   # from, to
                click(x, 150 + 15, times=3)
                s.xdo("key", "ctrl+a")
                s.type_full_width(text)
        extract(by_elevation)
        expected, _ = view(r4b, 4, shown=[0, 1])   # 2100 m and 1500 m, not 900 m
        v.wait_view(expected, "after extracting from １０００ to ３０００ m")

    # --- Exit by the File menu -------------------------------------------
    mx_, my_, mw, mh = s.geometry(main, frame=True)
    tx_, ty_, tw, th = s.geometry(detail, frame=True)

    def ended():
        try:
            s.app.wait(WAIT / 4)
            return True
        except subprocess.TimeoutExpired:
            return False
    menu("f", "x", ended, "ﾌｧｲﾙ(&F) > 終了(&X)")
    rc = s.app.returncode
    if rc != 0:
        raise Failure("the program ended with status %d after Exit" % rc)

    def read_ini():
        ini = configparser.ConfigParser(interpolation=None)
        ini.optionxform = str
        ini.read(ini_path, encoding="utf-8")
        return ini
    ini = read_ini()
    want = {
        "Kumoro": dict(start["Kumoro"]),
        "Window": {"Kumoro_Top": my_ * 12, "Kumoro_Left": mx_ * 12, "Kumoro_Height": mh * 12,
                   "Kumoro_Width": mw * 12, "MtDat_Top": ty_ * 12, "MtDat_Left": tx_ * 12,
                   "MtDat_Height": th * 12, "MtDat_Width": tw * 12},
        "Disp": {"Disp": 1, "Shukushaku1": 0, "Shukushaku4": -1, "Shukushaku16": -1, "Ex_Level": 4,
                 "DispX0": r4b.x0, "DispY0": r4b.y0, "DispX1": r4b.x1, "DispY1": r4b.y1},
    }
    if (mx_, my_, mw, mh) != (30, 20, 558, 474):
        raise Failure("main window at %s, expected the stored 30,20 558x474" % ((mx_, my_, mw, mh),))
    wrong = []
    for section, keys in want.items():
        for k, val in keys.items():
            got = ini.get(section, k, fallback=None)
            if got != str(val):
                wrong.append("%s/%s=%r (expected %r)" % (section, k, got, str(val)))
    if wrong:
        raise Failure("Kumoro.ini after Exit: " + "; ".join(wrong))
    print("Kumoro.ini after Exit holds all 21 keys as expected")

    # --- Again: the log is kept; 未登頂のみ hides 富士山 ----------------------
    s.start_app(exe, config)
    main = s.wait_window("^Kumoro$", "second start")
    v.origin = None
    expected, _ = view(r4b, 4, shown=everyone + [3])
    v.wait_view(expected, "second start: 富士山 still in the climbed colour")
    click_client(462, 150)               # 抽出
    dialog = s.wait_window("^データ抽出$", "extraction button, second run")
    time.sleep(0.3)
    dx, dy, _, _ = s.geometry(dialog)
    s.xdo("mousemove", dx + 108 + 100, dy + 352 + 17)   # 登頂
    s.xdo("click", 1)
    time.sleep(0.5)
    s.xdo("key", "Down")
    s.xdo("key", "Return")
    time.sleep(0.2)
    for x, y in ((450 + 45, 12 + 18),    # 抽出
                 (450 + 45, 114 + 18)):  # 終了
        s.xdo("mousemove", dx + x, dy + y)
        s.xdo("click", 1)
        time.sleep(0.1)
    park()
    expected, _ = view(r4b, 4, shown=[1, 2, 3])
    v.wait_view(expected, "未登頂のみ hides 富士山")
    print("second run: 富士山 kept as climbed and hidden by 未登頂のみ")

    # --- Find 槍ヶ岳 by its reading: Ctrl+F, type, Enter -------------------
    famous = [1, 2, 3]    # 未登頂のみ: 富士山 hidden
    yari = mountains[3]
    s.xdo("windowfocus", "--sync", main)
    s.xdo("key", "ctrl+f")
    time.sleep(0.3)
    s.xdo("type", "--delay", "80", "やりがたけ")
    time.sleep(0.3)
    s.xdo("key", "Return")
    h, vv = km.centre_values(4, yari["lat"], yari["lon"])
    rc = km.vscroll(km.hscroll(r4b, h, 4), vv, 4)
    expected, plots = view(rc, 4, shown=famous)
    mx, my = km.world_to_pixel(rc, 4, yari["lat"], yari["lon"])
    if abs(mx - 199) > 2 or abs(my - 199) > 4 or (3, mx, my) not in plots:
        raise Failure("model: 槍ヶ岳's marker at %d,%d after centring, plotted %s" % (mx, my, plots))
    # Its name label and the ring lie over the view around the marker.
    masked = km.copy_image(expected)
    for y in range(max(0, my - 40), min(399, my + 24)):
        for x in range(max(0, mx - 70), min(399, mx + 80)):
            masked[y][x] = None
    shot = v.wait_view(masked, "centred on 槍ヶ岳 after the search")
    box = yellow_box(shot, v.origin)
    if box is None or not (box[1] < my < box[3] + 40 and box[0] < mx + 5 < box[2]):
        raise Failure("search: no name label at the marker %d,%d (label %s, %s)"
                      % (mx, my, box, s.save_shot(shot, "search-label")))
    print("槍ヶ岳 found by typing やりがたけ: marker at %d,%d of the view" % (mx, my))

    # --- Esc closes the result list under the box --------------------------
    def list_shown():
        shot = s.screenshot()
        background = shot.getpixel(v.client(540, 100))
        covered = sum(shot.getpixel(v.client(x, y)) != background
                      for x in range(440, 540, 5) for y in range(330, 360, 3))
        return covered > 50
    if not list_shown():
        raise Failure("search: no result list under the box (%s)" % s.save_shot(s.screenshot(), "no-list"))
    s.xdo("key", "Escape")
    deadline = time.time() + WAIT
    while list_shown():
        if time.time() > deadline:
            raise Failure("Esc left the result list open (%s)" % s.save_shot(s.screenshot(), "list-open"))
        time.sleep(0.1)
    print("Esc closed the search result list")

    # --- One wheel notch towards the user: three arrow clicks down ---------
    def quiet_spot(plots):
        # A place of the view with no marker in reach, so hovering there
        # hides the name label.
        for at in ((30, 370), (370, 370), (30, 30), (370, 30), (200, 300)):
            if all(abs(at[0] - x) > 25 or abs(at[1] - y) > 25 for _, x, y in plots):
                return at
        raise Failure("fixture: no place of the view lies away from the markers")
    s.xdo("mousemove", *v.screen(*quiet_spot(plots)))
    s.xdo("click", 5)
    rw = km.vscroll(rc, vv + 3, 4)
    expected, plots = view(rw, 4, shown=famous)
    v.wait_view(expected, "one wheel notch down: three arrow clicks")

    # --- One drag: the map follows the pointer -----------------------------
    grab = quiet_spot(plots)
    by = (-60, -40) if grab[0] > 200 else (60, -40)
    if grab[1] < 200:
        by = (by[0], 40)
    s.xdo("mousemove", *v.screen(*grab))
    s.xdo("mousedown", 1)
    for k in (1, 2, 3, 4):
        s.xdo("mousemove", *v.screen(grab[0] + by[0] * k // 4, grab[1] + by[1] * k // 4))
        time.sleep(0.05)
    s.xdo("mouseup", 1)
    hd, vd = km.drag_values(h, vv + 3, by[0], by[1], 4)
    rd = km.vscroll(km.hscroll(rw, hd, 4), vd, 4)
    expected, _ = view(rd, 4, shown=famous)
    v.wait_view(expected, "after a drag by %d,%d" % by)
    print("a wheel notch and a drag moved the view as the scroll bars do")

    menu("f", "x", ended, "ﾌｧｲﾙ(&F) > 終了(&X), second run")
    if s.app.returncode != 0:
        raise Failure("the program ended with status %d after the second Exit" % s.app.returncode)
    disp = read_ini()["Disp"]
    got = tuple(int(disp[k]) for k in ("DispX0", "DispY0", "DispX1", "DispY1"))
    if got != (rd.x0, rd.y0, rd.x1, rd.y1):
        raise Failure("Kumoro.ini after the second Exit: view %s, expected the dragged %s"
                      % (got, (rd.x0, rd.y0, rd.x1, rd.y1)))
    print("the stored view follows the search, the wheel and the drag")
    final = rd
    if s.session:
        # --- Exit and start again: the stored outer frames stay put ------
        keys = dict(ini["Window"])
        cycles = int(os.environ.get("KUMORO_E2E_CYCLES", "5"))
        for cycle in range(1, cycles + 1):
            s.start_app(exe, config)
            main = s.wait_window("^Kumoro$", "start %d" % cycle)
            v = ViewChecker(s)
            expected, plots = view(final, 4, shown=everyone + [3])
            v.wait_view(expected, "view at start %d" % cycle)
            _, mx, my = plots[0]
            s.xdo("mousemove", *v.screen(mx, my))
            s.xdo("click", 1)
            detail = s.wait_window("^山岳データ$", "detail window at start %d" % cycle)
            for wid, prefix in ((main, "Kumoro_"), (detail, "MtDat_")):
                want = tuple(int(keys[prefix + k]) // 12 for k in ("Left", "Top", "Width", "Height"))
                deadline = time.time() + WAIT
                while s.geometry(wid, frame=True) != want:
                    if time.time() > deadline:
                        raise Failure("start %d: %s window's frame at %s, stored %s (%s)"
                                      % (cycle, prefix.rstrip("_"), s.geometry(wid, frame=True), want,
                                         s.save_shot(s.screenshot(), "cycle")))
                    time.sleep(0.1)
                title_bar_shown(wid, "start %d" % cycle)
            menu("f", "x", ended, "Exit %d" % cycle)
            if s.app.returncode != 0:
                raise Failure("the program ended with status %d after Exit %d" % (s.app.returncode, cycle))
            now = dict(read_ini()["Window"])
            if now != keys:
                raise Failure("after Exit %d the geometry keys changed: %s, before %s" % (cycle, now, keys))
        print("%d Exit-and-start cycles left all eight geometry keys unchanged" % cycles)
    return 0


def main():
    return run_main(__doc__, run, "e2e-artefacts")


def run_main(doc, runner, default_artefacts):
    """Command line, tool checks and outcome of an end-to-end test:
    runner(exe, artefacts, session) raises Failure when the test fails."""
    if len(sys.argv) < 2:
        print(doc)
        return 2
    args = [a for a in sys.argv[1:] if a != "--session"]
    session = "--session" in sys.argv[1:]
    exe = os.path.abspath(args[0])
    artefacts = os.path.abspath(args[1] if len(args) > 1 else default_artefacts)
    if shutil.which("Xvfb") is None:
        print("SKIPPED: Xvfb is not installed (scripts/install-deps test installs it)")
        return SKIP
    tools = ("xdotool", "xmodmap", "import", "xwininfo") + (("openbox", "xprop") if session else ())
    if session and "ja_jp.utf8" not in subprocess.run(["locale", "-a"], capture_output=True,
                                                      text=True).stdout.lower().split():
        print("FAILED: the ja_JP.UTF-8 locale is missing (scripts/install-deps test generates it)")
        return 1
    for tool in tools:
        if shutil.which(tool) is None:
            print("FAILED: %s is missing (scripts/install-deps test installs it)" % tool)
            return 1
    try:
        import PIL  # noqa: F401
    except ImportError:
        print("FAILED: Python's PIL is missing (python3-pil)")
        return 1
    shutil.rmtree(artefacts, ignore_errors=True)
    os.makedirs(artefacts)
    t0 = time.time()
    try:
        runner(exe, artefacts, session)
    except (Failure, subprocess.TimeoutExpired, subprocess.CalledProcessError) as e:
        print("FAILED:", e)
        return 1
    print("passed in %.1f s" % (time.time() - t0))
    return 0


if __name__ == "__main__":
    sys.exit(main())

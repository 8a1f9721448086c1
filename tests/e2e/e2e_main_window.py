#!/usr/bin/env python3
"""End-to-end test of the built program in a real X window.

Usage: e2e_main_window.py KUMORO_EXECUTABLE [ARTEFACT_DIR]

Starts its own Xvfb display, writes a fixture data set (sheets whose pixels
encode sheet, column and row; CP932 town and mountain files) and a Kumoro.ini
in a fresh XDG_CONFIG_HOME, starts the program and drives it with xdotool as
a user would: scroll bar arrows, tool buttons, the zoom frame under the
mouse, hovering and clicking a marker, the check box, the extraction dialog,
menus by their access keys, and Exit. After every step it polls screenshots
(ImageMagick import) until the view shows, pixel for pixel, what the
placement rules give (kumoro_model), and fails with a saved screenshot when
it does not within the time limit. After Exit it checks every key of
Kumoro.ini.

Exit status 0 on success, 1 on failure, 77 when Xvfb is not installed.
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
    def __init__(self, work, artefacts):
        self.work = work
        self.artefacts = artefacts
        self.xvfb = None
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

    def geometry(self, wid):
        out = self.x("xwininfo", "-id", str(wid))
        v = {}
        for line in out.splitlines():
            line = line.strip()
            for key, name in (("Absolute upper-left X:", "x"), ("Absolute upper-left Y:", "y"),
                              ("Width:", "w"), ("Height:", "h")):
                if line.startswith(key):
                    v[name] = int(line.split(":")[1])
        return v["x"], v["y"], v["w"], v["h"]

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
        runtime = os.path.join(self.work, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        e["XDG_RUNTIME_DIR"] = runtime
        e["QT_QPA_PLATFORM"] = "xcb"
        self.app_log = open(os.path.join(self.artefacts, "kumoro.log"), "w")
        self.app = subprocess.Popen([exe], env=e, cwd=self.work, stdout=self.app_log, stderr=subprocess.STDOUT)

    def check_app_alive(self):
        if self.app is not None and self.app.poll() is not None:
            raise Failure("the program ended unexpectedly with status %d" % self.app.returncode)

    def stop(self):
        for p in (self.app, self.xvfb):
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


def run(exe, artefacts, play=None):
    """Runs a scenario (this file's unless another is given) in a fresh
    work directory and display."""
    work = tempfile.mkdtemp(prefix="kumoro-e2e-")
    s = Session(work, artefacts)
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
            ("一の岳", "いちのたけ", 2100, 1, 0.53, 0.47),   # in the zoom 16 view too
            ("二の峰", "にのみね", 1500, 0, 0.25, 0.75),
            ("三ツ山", "みつやま", 900, 2, 0.78, 0.20)):
        lat, lon = km.world_at(r4, fx, fy)
        mountains.append(dict(name=name, yomi=yomi, hyoko=hyoko, meizan=meizan, lat=lat, lon=lon))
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

    def view(r, level, with_towns=True, shown=None):
        img = km.compose(r, level)
        if with_towns:
            km.draw_towns(img, r, level, towns)
        plots = []
        if shown is not None:
            # Extracted mountains in ascending record order; plot entries
            # carry the record index.
            drawn = km.draw_mountains(img, r, level, [mountains[i] for i in shown])
            plots = [(shown[i], x, y) for i, x, y in drawn]
        return img, plots

    everyone = [0, 1, 2]

    # --- Start -----------------------------------------------------------
    s.start_xvfb()
    s.start_app(exe, config)
    main = s.wait_window("^Kumoro$", "start-up")
    v = ViewChecker(s)

    # Magnification 1 with the display flag off: towns, no markers.
    expected, _ = view(r0, 1)
    v.wait_view(expected, "first view at 1")
    print("first view at magnification 1 found at screen", v.origin)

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
    s.xdo("mousemove", *v.screen(mx, my))
    deadline = time.time() + WAIT
    while True:
        shot = s.screenshot()
        box = yellow_box(shot, v.origin)
        if box is not None:
            break
        if time.time() > deadline:
            raise Failure("hover: no name label over the marker (%s)" % s.save_shot(shot, "hover"))
        time.sleep(0.1)
    # The label's top edge is 30 pixels above the cursor (its yellow inside
    # one border pixel lower), and it is centred 5 pixels right of it.
    left, top, right, bottom = box
    if top != my - 30 + 1 or abs((left + right) / 2 - (mx + 5)) > 3 or not 8 < bottom - top < 30:
        raise Failure("hover: name label at %s, expected its top at %d and its centre near %d (%s)"
                      % (box, my - 29, mx + 5, s.save_shot(shot, "hover-place")))
    s.xdo("click", 1)
    detail = s.wait_window("^山岳データ$", "click on a marker")
    s.xdo("windowmove", detail, 640, 40)
    deadline = time.time() + WAIT
    while s.geometry(detail)[:2] != (640, 40):
        if time.time() > deadline:
            raise Failure("the detail window did not move to 640,40")
        time.sleep(0.1)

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
    click_client(462, 150)               # 抽出
    dialog = s.wait_window("^データ抽出$", "extraction button")
    time.sleep(0.3)
    dx, dy, _, _ = s.geometry(dialog)
    for x, y in ((30 + 20, 18 + 15),     # 名山 (100名山 is the chosen list)
                 (450 + 45, 12 + 18),    # 抽出
                 (450 + 45, 114 + 18)):  # 終了
        s.xdo("mousemove", dx + x, dy + y)
        s.xdo("click", 1)
        time.sleep(0.1)
    deadline = time.time() + WAIT
    while s.find_windows("^データ抽出$"):
        if time.time() > deadline:
            raise Failure("the extraction dialog did not close on 終了")
        time.sleep(0.1)
    park()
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

    # --- Exit by the File menu -------------------------------------------
    mx_, my_, mw, mh = s.geometry(main)
    tx_, ty_, tw, th = s.geometry(detail)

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

    ini = configparser.ConfigParser(interpolation=None)
    ini.optionxform = str
    ini.read(ini_path, encoding="utf-8")
    want = {
        "Kumoro": dict(start["Kumoro"]),
        "Window": {"Kumoro_Top": my_ * 12, "Kumoro_Left": mx_ * 12, "Kumoro_Height": mh * 12,
                   "Kumoro_Width": mw * 12, "MtDat_Top": 40 * 12, "MtDat_Left": 640 * 12,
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
    return 0


def main():
    return run_main(__doc__, run, "e2e-artefacts")


def run_main(doc, runner, default_artefacts):
    """Command line, tool checks and outcome of an end-to-end test:
    runner(exe, artefacts) raises Failure when the test fails."""
    if len(sys.argv) < 2:
        print(doc)
        return 2
    exe = os.path.abspath(sys.argv[1])
    artefacts = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else default_artefacts)
    if shutil.which("Xvfb") is None:
        print("SKIPPED: Xvfb is not installed (scripts/install-deps test installs it)")
        return SKIP
    for tool in ("xdotool", "import", "xwininfo"):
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
        runner(exe, artefacts)
    except (Failure, subprocess.TimeoutExpired, subprocess.CalledProcessError) as e:
        print("FAILED:", e)
        return 1
    print("passed in %.1f s" % (time.time() - t0))
    return 0


if __name__ == "__main__":
    sys.exit(main())

"""What the map view must show, computed from world units alone.

The end-to-end test draws its own expectations with the placement rules the
program follows (sheet table, sheet selection, block copies with their
rounding, world-to-pixel mapping, marker shapes, zoom frame, Pix2Pos,
ClampWaku, ZoomOutRect), then compares them with the pixels on the screen.
It also writes the fixture: nine sheets whose pixels encode sheet, column
and row, and CP932 town and mountain files.
"""
import os

WORLD_X0, WORLD_X1, WORLD_Y0, WORLD_Y1 = 8618400, 10191600, 165600, 93600
U, V = 720.0, 30.0           # world units per sheet pixel, x and y
W = H = 399.0                # drawing area of the view
NOMINAL = 400                # PicMapWidth, PicMapHeight
CYAN = (0, 255, 255)
BLUE = (0, 0, 255)
RED = (255, 0, 0)
YELLOW = (255, 255, 0)
MAGENTA = (255, 0, 255)      # a summit of the climb log

# Sheet n: west, north, east, south edge in world units.
SHEETS = [
    (9986400, 165600, 10191600, 156000),
    (9507600, 165600, 9986400, 148800),
    (9439200, 148800, 9781200, 136800),
    (9439200, 136800, 9712800, 120000),
    (9234000, 136800, 9439200, 120000),
    (9028800, 132000, 9234000, 117600),
    (8755200, 127200, 9028800, 108000),
    (8823600, 108000, 8960400, 100800),
    (8618400, 100800, 8892000, 93600),
]


def sheet_size(n):
    x0, y0, x1, y1 = SHEETS[n]
    return round((x1 - x0) / U), round((y0 - y1) / V)


def sheet_colour(n, col, row):
    # Red is never 0 or 255, so no sheet pixel is cyan, blue, red, yellow
    # or black.
    return ((n + 1) << 4 | col >> 6, (col & 63) << 2 | row >> 8, row & 255)


def rnd(v):
    """Nearest integer, ties to even (Python's round on a double)."""
    return int(round(v))


def offset(level):
    return {1: 0, 4: 2, 16: 8}[level]


class Rect:
    def __init__(self, x0, y0, x1, y1):
        self.x0, self.y0, self.x1, self.y1 = x0, y0, x1, y1

    def tuple(self):
        return (self.x0, self.y0, self.x1, self.y1)

    def __repr__(self):
        return "Rect(%d, %d, %d, %d)" % self.tuple()


# --- Navigation -------------------------------------------------------------

def pix2pos(r, px, py):
    x = rnd(px * (r.x1 - r.x0) / NOMINAL + r.x0)
    y = rnd((NOMINAL - py) * (r.y0 - r.y1) / NOMINAL + r.y1)
    return x, y


def clamp_waku(x, y):
    def one(v):
        w = rnd(v - 50)
        if w < 0:
            w = 0
        if w + 100 >= NOMINAL:
            w = NOMINAL - 1 - 100
        return w
    return one(x), one(y)


def zoom_in_rect(r, x, y):
    wx, wy = clamp_waku(x, y)
    x0, y0 = pix2pos(r, wx, wy)
    x1, y1 = pix2pos(r, wx + 100, wy + 100)
    return Rect(x0, y0, x1, y1)


def zoom_out_rect(r):
    w = r.x1 - r.x0
    h = r.y0 - r.y1
    nx0 = rnd(r.x0 - (3 * w) / 2)
    if nx0 < WORLD_X0:
        nx0 = WORLD_X0
    nx1 = nx0 + 4 * w
    if nx1 >= WORLD_X1:
        nx1 = WORLD_X1
        nx0 = WORLD_X1 - 4 * w
    ny1 = rnd(r.y1 - (3 * h) / 2)
    if ny1 < WORLD_Y1:
        ny1 = WORLD_Y1
    ny0 = ny1 + 4 * h
    if ny0 >= WORLD_Y0:
        ny0 = WORLD_Y0
        ny1 = WORLD_Y0 - 4 * h
    return Rect(nx0, ny0, nx1, ny1)


def hscroll(r, value, level):
    x0 = WORLD_X0 + 60 * value
    if x0 % 720:
        x0 = (x0 // 720) * 720
    return Rect(x0, r.y0, rnd(x0 + W * U / level), r.y1)


def vscroll(r, value, level):
    y0 = WORLD_Y0 - 60 * value
    return Rect(r.x0, y0, r.x1, rnd(y0 - H * V / level))


def scroll_max(level):
    """The largest values of hsbPic and vsbPic (SetScroll)."""
    hmax = rnd((WORLD_X1 - WORLD_X0 - 401 * U / level) / 60)
    vmax = rnd((WORLD_Y0 - WORLD_Y1 - 401 * V / level) / 60)
    return hmax, vmax


def centre_values(level, lat, lon):
    """The scroll values that put a mountain's marker nearest the centre
    pixel 199: a whole sheet pixel horizontally, a scroll unit vertically,
    bounded by the scroll bars."""
    c = 199 - offset(level)
    x0 = lon - c * U / level
    y0 = lat + c * V / level
    h = rnd(rnd((x0 - WORLD_X0) / U) * (U / 60))
    v = rnd((WORLD_Y0 - y0) / 60)
    hmax, vmax = scroll_max(level)
    return min(max(h, 0), hmax), min(max(v, 0), vmax)


def drag_values(h0, v0, dx, dy, level):
    """The scroll values a drag by (dx, dy) view pixels asks for: the
    horizontal one nearest the pointer's wish with the west edge on a whole
    sheet pixel."""
    wish = h0 - dx * U / level / 60
    edge = rnd((WORLD_X0 + 60 * wish) / U) * U
    return rnd((edge - WORLD_X0) / 60), rnd(v0 - dy * V / level / 60)


# --- Drawing ----------------------------------------------------------------

def world_to_pixel(r, level, lat, lon):
    d = offset(level)
    px = rnd((lon - r.x0) / (r.x1 - r.x0) * W + d)
    py = rnd(H - (lat - r.y1) / (r.y0 - r.y1) * H + d)
    return px, py


def in_view(r, lat, lon):
    return r.y1 <= lat <= r.y0 and r.x0 <= lon <= r.x1


def visible_sheets(r):
    return [n for n, (x0, y0, x1, y1) in enumerate(SHEETS)
            if x0 <= r.x1 and x1 >= r.x0 and y1 <= r.y0 and y0 >= r.y1]


def compose(r, level):
    """The 399 x 399 background: cyan, then every visible sheet's block.
    A pixel whose source would lie outside its sheet is None (not checked)."""
    E = level
    size = int(W)
    img = [[CYAN] * size for _ in range(size)]
    x0, y0, x1, y1 = r.tuple()
    for n in visible_sheets(r):
        X0, Y0, X1, Y1 = SHEETS[n]
        pixw, pixh = sheet_size(n)
        if X0 > x0:
            sx, dx = 0, rnd(((X0 - x0) * E) / U)
            w = rnd((x1 - X0) / U) if X1 > x1 else rnd((X1 - X0) / U)
        elif X1 > x1:
            sx, dx, w = rnd((x0 - X0) / U), 0, rnd(W / E)
        else:
            sx, dx, w = rnd((x0 - X0) / U), 0, rnd((X1 - x0) / U)
            if sx + w > pixw:
                sx = pixw - w
        if Y0 < y0:
            sy, dy = 0, rnd(((y0 - Y0) / V) * E)
            h = rnd((Y0 - y1) / V) if Y1 < y1 else rnd((Y0 - Y1) / V)
        elif Y1 < y1:
            sy, dy, h = rnd((Y0 - y0) / V), 0, rnd(H / E)
        else:
            sy, dy, h = rnd((Y0 - y0) / V), 0, rnd((y0 - Y1) / V)
        for j in range(h):
            row = sy + j
            for i in range(w):
                col = sx + i
                c = sheet_colour(n, col, row) if 0 <= col < pixw and 0 <= row < pixh else None
                for yy in range(dy + j * E, dy + j * E + E):
                    if not 0 <= yy < size:
                        continue
                    line = img[yy]
                    for xx in range(dx + i * E, dx + i * E + E):
                        if 0 <= xx < size:
                            line[xx] = c
    return img


TOWN_FLAG = [(-3, -3, 3), (-2, -3, 3), (-1, -3, 3), (0, -3, 2), (1, -3, -3), (2, -3, -3), (3, -3, -3)]
MOUNTAIN = [(-4, 0, 0), (-3, -1, 1), (-2, -2, 2), (-1, -2, 2), (0, -3, 3), (1, -3, 3), (2, -4, 4), (3, -4, 4)]


def put_runs(img, px, py, runs, colour):
    size = len(img)
    for dy, a, b in runs:
        y = py + dy
        if 0 <= y < size:
            for x in range(px + a, px + b + 1):
                if 0 <= x < size:
                    img[y][x] = colour


def blank_box(img, x0, y0, x1, y1):
    size = len(img)
    for y in range(max(0, y0), min(size, y1 + 1)):
        for x in range(max(0, x0), min(size, x1 + 1)):
            img[y][x] = None


def town_shown(level, town_level):
    if level == 1:
        return town_level == 1
    if level == 4:
        return town_level <= 2
    return True


def draw_towns(img, r, level, towns):
    """Flags exactly; the name above each flag is not checked (its box is
    left out, generously: up to 18 pixels a character and 32 rows)."""
    for name, lat, lon, tl in towns:
        if not in_view(r, lat, lon) or not town_shown(level, tl):
            continue
        px, py = world_to_pixel(r, level, lat, lon)
        put_runs(img, px, py, TOWN_FLAG, RED)
        half = 9 * len(name) + 4
        blank_box(img, px - half, py - 34, px + half, py - 4)


def draw_mountains(img, r, level, mountains):
    """The markers in drawing order; returns the plot list [(index, x, y)]."""
    plots = []
    for i, m in enumerate(mountains):
        if not in_view(r, m["lat"], m["lon"]):
            continue
        px, py = world_to_pixel(r, level, m["lat"], m["lon"])
        put_runs(img, px, py, MOUNTAIN, MAGENTA if m.get("climbed") else BLUE)
        plots.append((i, px, py))
    return plots


def draw_waku(img, wx, wy):
    """Both red outlines; their last row and column (which may or may not
    be drawn) are left unchecked."""
    for inset in (1, 2):
        a, b = wx + inset, wy + inset
        for x in range(a, wx + 97):
            img[b][x] = RED
        for y in range(b, wy + 97):
            img[y][a] = RED
    blank_box(img, wx + 97, wy + 1, wx + 99, wy + 99)
    blank_box(img, wx + 1, wy + 97, wx + 99, wy + 99)


def copy_image(img):
    return [list(row) for row in img]


# --- Fixture files ----------------------------------------------------------

def dms(seconds):
    d, rest = divmod(seconds, 3600)
    m, s = divmod(rest, 60)
    return "%d.%02d%02d" % (d, m, s)


def world_at(r, fx, fy):
    """World position (lat, lon) at the fractions fx, fy of a view, on whole
    seconds of arc."""
    lon = r.x0 + fx * (r.x1 - r.x0)
    lat = r.y1 + (1 - fy) * (r.y0 - r.y1)
    return int(round(lat)), int(round(lon / 19)) * 19


def write_sheets(directory):
    from PIL import Image
    for n in range(9):
        w, h = sheet_size(n)
        img = Image.new("RGB", (w, h))
        img.putdata([sheet_colour(n, c, r) for r in range(h) for c in range(w)])
        img.save(os.path.join(directory, "map%02d.bmp" % n), format="BMP")


def write_towns(path, towns):
    lines = ['"%s",%s,%s,%d' % (name, dms(lat), dms(lon // 19), tl) for name, lat, lon, tl in towns]
    with open(path, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp932"))


def write_mountains(path, mountains):
    lines = []
    for m in mountains:
        items = ['"%s"' % m["name"], '"%s"' % m["yomi"], '""', '""', str(m["hyoko"]), '"テスト県"', '"*"', '"*"',
                 str(m["meizan"]), "0", '""', '""', '""', dms(m["lat"]), dms(m["lon"] // 19), '"案内"']
        lines.append(",".join(items))
    with open(path, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("cp932"))

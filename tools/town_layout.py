"""Where the program prints a town's name, and the choice of display levels.

The program draws a town as a 7x7 flag at its pixel and prints the name in
18-pixel IPAGothic centred above it, the text's bottom 5 pixels above the
pixel. Level 1 towns show at magnifications 1, 4 and 16, level 2 at 4 and
16, level 3 only at 16. The levels are chosen so that no two names or flags
shown together overlap.
"""
from PIL import ImageFont

from sheet_geometry import NORTH, PX_PER_DEG_LAT, PX_PER_DEG_LON, WEST

FONT_PATH = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"
FONT_SIZE = 18
GAP = 4  # free pixels kept around every name and flag
# A large city that is no prefectural capital joins level 1 only with this
# much room around it at magnification 1: it names an otherwise empty region
# (旭川, 郡山) and does not crowd the capitals.
WIDE_GAP = 30

_font = None


def font():
    global _font
    if _font is None:
        _font = ImageFont.truetype(FONT_PATH, FONT_SIZE)
    return _font


def text_size(name):
    return int(round(font().getlength(name))), FONT_SIZE


def boxes(town, magnification):
    """The flag's box and the name's box, in pixels of the whole map."""
    px = (town["lon"] - WEST) * PX_PER_DEG_LON * magnification
    py = (NORTH - town["lat"]) * PX_PER_DEG_LAT * magnification
    tw, th = text_size(town["name"])
    flag = (px - 3, py - 3, px + 3, py + 3)
    left, top = px - tw / 2, py - th - 5
    return [flag, (left, top, left + tw, top + th)]


def _overlaps(a, b, gap):
    return not (a[2] + gap <= b[0] or b[2] + gap <= a[0] or a[3] + gap <= b[1] or b[3] + gap <= a[1])


class Layer:
    """The boxes already placed at one magnification."""

    def __init__(self, magnification):
        self.magnification = magnification
        self.placed = []

    def fits(self, town, gap=GAP):
        mine = boxes(town, self.magnification)
        return not any(_overlaps(a, b, gap) for a in mine for b in self.placed)

    def add(self, town):
        self.placed.extend(boxes(town, self.magnification))


def assign_levels(level1, level2, level3, limit, roomy=lambda town: False):
    """Levels for three ranked candidate lists (best first).

    A level 1 candidate whose name would touch another at magnification 1
    drops to the level 2 candidates, and so on; a town that fits nowhere is
    left out. Level 1 candidates for which roomy() is true need WIDE_GAP
    around them at magnification 1. At most limit towns are kept.
    """
    layers = {m: Layer(m) for m in (1, 4, 16)}
    chosen = []

    def place(town, level):
        for m in (1, 4, 16)[level - 1:]:
            layers[m].add(town)
        chosen.append(dict(town, level=level))

    pending = list(level2)
    for town in level1:
        gap = WIDE_GAP if roomy(town) else GAP
        if layers[1].fits(town, gap) and layers[4].fits(town) and layers[16].fits(town):
            place(town, 1)
        else:
            pending.append(town)
    pending.sort(key=lambda t: -t["population"])
    rest = list(level3)
    for town in pending:
        if layers[4].fits(town) and layers[16].fits(town):
            place(town, 2)
        else:
            rest.append(town)
    rest.sort(key=lambda t: -t["population"])
    for town in rest:
        if len(chosen) >= limit:
            break
        if layers[16].fits(town):
            place(town, 3)
    return chosen

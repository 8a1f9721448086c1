"""The finished sheets in data/, put back together on the grid of the whole map."""
import os

from PIL import Image

from sheet_geometry import GRID_H, GRID_W, SHEETS, sheet_box

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def _sheet(n):
    return Image.open(os.path.join(REPO, "data", f"map{n:02d}.bmp"))


def whole_map_rgb():
    """The whole map as an RGB image, white where no sheet lies."""
    canvas = Image.new("RGB", (GRID_W, GRID_H), (255, 255, 255))
    for n in range(len(SHEETS)):
        left, top, _, _ = sheet_box(n)
        canvas.paste(_sheet(n).convert("RGB"), (left, top))
    return canvas


def whole_map_indices():
    """Palette indexes of the whole grid as rows; -1 where no sheet lies."""
    rows = [[-1] * GRID_W for _ in range(GRID_H)]
    for n in range(len(SHEETS)):
        left, top, right, bottom = sheet_box(n)
        data = list(_sheet(n).getdata())
        width = right - left
        for y in range(top, bottom):
            rows[y][left:right] = data[(y - top) * width:(y - top + 1) * width]
    return rows

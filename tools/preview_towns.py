#!/usr/bin/python3
"""Draws views of the sheets with the town names, as the program shows them.

A 399x399 view at magnification 1, 4 or 16 (pixel replication) around a
centre; the towns of the level rule with their flags and names in 18-pixel
IPAGothic. For looking at the map, not for the program.

Usage: tools/preview_towns.py OUT.png MAGNIFICATION LON LAT [Town.csv]
"""
import math
import os
import sys

from PIL import Image, ImageDraw

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sheet_geometry import NORTH, PX_PER_DEG_LAT, PX_PER_DEG_LON, WEST  # noqa: E402
from sheet_images import whole_map_rgb  # noqa: E402
from town_layout import font  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
VIEW = 399


def read_towns(path):
    towns = []
    with open(path, encoding="cp932") as f:
        for line in f:
            name, lat, lon, level = line.strip().split(",")
            towns.append((name.strip('"'), dms_degrees(lat), dms_degrees(lon), int(level)))
    return towns


def dms_degrees(text):
    d, rest = text.split(".")
    return int(d) + int(rest[:2]) / 60 + int(rest[2:4]) / 3600


def shown(level, magnification):
    return level == 1 if magnification == 1 else (level <= 2 if magnification == 4 else True)


def render(magnification, lon, lat, towns):
    cx = (lon - WEST) * PX_PER_DEG_LON
    cy = (NORTH - lat) * PX_PER_DEG_LAT
    half = VIEW / 2 / magnification
    left, top = int(cx - half), int(cy - half)
    size = math.ceil(VIEW / magnification) + 1
    view = whole_map_rgb().crop((left, top, left + size, top + size))
    view = view.resize((size * magnification, size * magnification), Image.NEAREST)
    view = view.crop((0, 0, VIEW, VIEW))
    draw = ImageDraw.Draw(view)
    for name, tlat, tlon, level in towns:
        if not shown(level, magnification):
            continue
        px = round(((tlon - WEST) * PX_PER_DEG_LON - left) * magnification)
        py = round(((NORTH - tlat) * PX_PER_DEG_LAT - top) * magnification)
        draw.rectangle((px - 3, py - 3, px + 3, py - 1), fill=(255, 0, 0))
        draw.line((px - 3, py, px + 2, py), fill=(255, 0, 0))
        draw.line((px - 3, py, px - 3, py + 3), fill=(255, 0, 0))
        tw = font().getlength(name)
        draw.text((px - tw / 2, py - 18 - 5), name, font=font(), fill=(0, 0, 0))
    return view


def main():
    out, magnification, lon, lat = sys.argv[1], int(sys.argv[2]), float(sys.argv[3]), float(sys.argv[4])
    town_file = sys.argv[5] if len(sys.argv) > 5 else os.path.join(REPO, "data", "Town.csv")
    render(magnification, lon, lat, read_towns(town_file)).save(out)


if __name__ == "__main__":
    main()

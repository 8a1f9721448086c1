"""The one palette that all nine sheets share.

Soft colours, so that the program's red town flags and names and its blue
mountain triangles stand out. Pure red and pure blue are left out on purpose.
"""
WATER = 0
COAST = 1
RIVER = 2
BOUNDARY = 3
LAND_BANDS = [4, 5, 6, 7, 8, 9, 10]

# Upper ends of the relief tint bands, metres of the resampled ETOPO5 grid.
# That grid smooths the relief and runs well below the true summit heights,
# so the bands are set low: they shade lowland, hills and mountains, they do
# not mark true heights.
HEIGHT_BANDS = [100, 250, 500, 800, 1100, 1500]

COLOURS = [
    (170, 206, 236),  # sea and lakes
    (52, 84, 140),    # coastlines and lake shores
    (96, 150, 214),   # rivers
    (150, 104, 150),  # prefecture boundaries
    (204, 228, 184),  # land below the first band
    (222, 236, 186),
    (238, 238, 190),
    (240, 224, 176),
    (230, 204, 158),
    (214, 182, 144),
    (196, 164, 136),  # highest band
]


def palette_bytes():
    """768 bytes: the colours above, then black up to 256 entries."""
    flat = [c for rgb in COLOURS for c in rgb]
    return bytes(flat + [0] * (768 - len(flat)))

"""Where the nine map sheets lie on the one pixel grid of the whole map.

One pixel is 1/95 degree of longitude by 1/120 degree (30 seconds) of
latitude; the grid starts at the map's north-west corner, 126 E 46 N.
"""
WEST, EAST, NORTH, SOUTH = 126, 149, 46, 26
PX_PER_DEG_LON = 95
PX_PER_DEG_LAT = 120
GRID_W = (EAST - WEST) * PX_PER_DEG_LON    # 2185
GRID_H = (NORTH - SOUTH) * PX_PER_DEG_LAT  # 2400

# Sheet edges in minutes of arc: west, north, east, south.
SHEETS = [
    (146 * 60, 46 * 60, 149 * 60, 43 * 60 + 20),
    (139 * 60, 46 * 60, 146 * 60, 41 * 60 + 20),
    (138 * 60, 41 * 60 + 20, 143 * 60, 38 * 60),
    (138 * 60, 38 * 60, 142 * 60, 33 * 60 + 20),
    (135 * 60, 38 * 60, 138 * 60, 33 * 60 + 20),
    (132 * 60, 36 * 60 + 40, 135 * 60, 32 * 60 + 40),
    (128 * 60, 35 * 60 + 20, 132 * 60, 30 * 60),
    (129 * 60, 30 * 60, 131 * 60, 28 * 60),
    (126 * 60, 28 * 60, 130 * 60, 26 * 60),
]


def sheet_box(n):
    """Sheet n as (left, top, right, bottom) pixels of the grid, right and bottom exclusive."""
    west, north, east, south = SHEETS[n]
    # Longitudes are whole degrees and latitudes multiples of 20': exact pixels.
    assert west % 60 == 0 and east % 60 == 0 and north % 20 == 0 and south % 20 == 0
    return ((west // 60 - WEST) * PX_PER_DEG_LON, (NORTH * 60 - north) * 2,
            (east // 60 - WEST) * PX_PER_DEG_LON, (NORTH * 60 - south) * 2)


def grid_pixel(lon, lat):
    """The grid pixel holding a position in degrees (may lie outside the grid)."""
    import math
    return (math.floor((lon - WEST) * PX_PER_DEG_LON), math.floor((NORTH - lat) * PX_PER_DEG_LAT))

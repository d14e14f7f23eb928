#!/usr/bin/env python3
"""Draws the plugin's 128 x 128 icon (Resources/Icon128.png) in the inspector panel's own look.

The panel's group-border frame in the editor's dark theme, a notice line at its top and a tile
view of asset thumbnails, the selected tile in the selection blue. Standard library only; run it
again after changing the drawing:

    python3 scripts/lib/draw-plugin-icon.py Plugins/TarnelDemoEditor/Resources/Icon128.png
"""
import struct
import sys
import zlib

SIZE = 128
SUPERSAMPLE = 4


def rgb(hex_colour):
    return tuple(int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))


# The colours of the panel's pictures.
FRAME_FILL = rgb("#242424")
FRAME_STROKE = rgb("#3A3A3A")
TILE_FILL = rgb("#2C2C2C")
TILE_STROKE = rgb("#383838")
SELECTED_FILL = rgb("#1C3A5E")
SELECTED_STROKE = rgb("#3D8EE8")
THUMBNAIL_FILL = rgb("#111111")
THUMBNAIL_SHAPE = rgb("#8C8C8C")
NOTICE_TEXT = rgb("#C0C0C0")


def rounded_box(x0, y0, x1, y1, radius):
    """A predicate for the points inside a rounded rectangle (icon units)."""
    def inside(x, y):
        if x < x0 or x > x1 or y < y0 or y > y1:
            return False
        cx = min(max(x, x0 + radius), x1 - radius)
        cy = min(max(y, y0 + radius), y1 - radius)
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2
    return inside


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r ** 2


def shapes():
    """Layers from back to front: (predicate, colour)."""
    layers = []

    def framed(x0, y0, x1, y1, radius, stroke, fill, width=2.0):
        layers.append((rounded_box(x0, y0, x1, y1, radius), stroke))
        layers.append((rounded_box(x0 + width, y0 + width, x1 - width, y1 - width, max(radius - width, 0.5)), fill))

    framed(4, 4, 124, 124, 14, FRAME_STROKE, FRAME_FILL, 3.0)
    # The notice line at the top of the panel.
    layers.append((rounded_box(16, 15, 76, 21, 3), NOTICE_TEXT))
    layers.append((rounded_box(82, 15, 100, 21, 3), THUMBNAIL_SHAPE))
    # Two rows of two thumbnail tiles; the first is selected.
    for row in range(2):
        for column in range(2):
            x0 = 16 + column * 50
            y0 = 30 + row * 47
            selected = row == 0 and column == 0
            framed(x0, y0, x0 + 46, y0 + 43, 5,
                   SELECTED_STROKE if selected else TILE_STROKE,
                   SELECTED_FILL if selected else TILE_FILL)
            layers.append((rounded_box(x0 + 6, y0 + 6, x0 + 40, y0 + 37, 3), THUMBNAIL_FILL))
            # A figure in the thumbnail: head and shoulders, as a character's asset shows.
            cx = x0 + 23
            layers.append((circle(cx, y0 + 16, 5.5), THUMBNAIL_SHAPE))
            layers.append((rounded_box(cx - 11, y0 + 24, cx + 11, y0 + 37, 5), THUMBNAIL_SHAPE))
            layers.append((rounded_box(x0 + 6, y0 + 33, x0 + 40, y0 + 37, 0.5), THUMBNAIL_FILL))
    return layers


def render():
    layers = shapes()
    step = 1.0 / SUPERSAMPLE
    rows = []
    for py in range(SIZE):
        row = bytearray([0])  # filter type: none
        for px in range(SIZE):
            red = green = blue = alpha = 0.0
            for sy in range(SUPERSAMPLE):
                for sx in range(SUPERSAMPLE):
                    x = px + (sx + 0.5) * step
                    y = py + (sy + 0.5) * step
                    colour = None
                    for inside, layer_colour in layers:
                        if inside(x, y):
                            colour = layer_colour
                    if colour is not None:
                        red += colour[0]
                        green += colour[1]
                        blue += colour[2]
                        alpha += 1.0
            samples = SUPERSAMPLE * SUPERSAMPLE
            if alpha > 0.0:
                row += bytes((round(red / alpha), round(green / alpha), round(blue / alpha), round(255 * alpha / samples)))
            else:
                row += bytes((0, 0, 0, 0))
        rows.append(bytes(row))
    return b"".join(rows)


def png(pixels):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b"")


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: draw-plugin-icon.py OUTPUT.png")
    with open(sys.argv[1], "wb") as output:
        output.write(png(render()))


if __name__ == "__main__":
    main()

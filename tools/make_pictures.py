#!/usr/bin/env python3
"""Draws the raster pictures of resources/Icons that are not hand-written SVG.

Run from the project root: python3 tools/make_pictures.py [NAME ...] (no name: every picture).
Pure Python (zlib only), so it runs wherever the build does; the output is deterministic.

The settings illustrations are schematic: a monitor with a desktop and two windows, and the effect
that a slider controls drawn onto it (a blurred or dimmed region, a visible-area rectangle with a
width or height arrow, a visible-area circle with a diameter arrow), with a legend strip below.
"""
import math
import os
import struct
import sys
import zlib

BACKGROUND = (0x15, 0x17, 0x1D)
BEZEL = (0x2B, 0x2F, 0x3A)
DESKTOP = (0x3A, 0x4A, 0x6B)
WINDOW = (0xC8, 0xCF, 0xDB)
WINDOW_TEXT = (0x8A, 0x93, 0xA6)
ACCENT = (0x7B, 0x61, 0xFF)
WHITE = (0xFF, 0xFF, 0xFF)

SCREEN = (120, 180, 960, 720)   # x0, y0, x1, y1 of the desktop inside the monitor


class Canvas:
    def __init__(self, width, height, color):
        self.width = width
        self.height = height
        self.pixels = bytearray(bytes(color) * (width * height))

    def _clip(self, x0, y0, x1, y1):
        return max(0, x0), max(0, y0), min(self.width, x1), min(self.height, y1)

    def fill(self, x0, y0, x1, y1, color):
        x0, y0, x1, y1 = self._clip(x0, y0, x1, y1)
        if x0 >= x1:
            return
        run = bytes(color) * (x1 - x0)
        for y in range(y0, y1):
            start = (y * self.width + x0) * 3
            self.pixels[start:start + len(run)] = run

    def get(self, x, y):
        i = (y * self.width + x) * 3
        return self.pixels[i], self.pixels[i + 1], self.pixels[i + 2]

    def put(self, x, y, color):
        if 0 <= x < self.width and 0 <= y < self.height:
            i = (y * self.width + x) * 3
            self.pixels[i:i + 3] = bytes(color)

    def scale_region(self, x0, y0, x1, y1, factor_at):
        """Multiplies each pixel by factor_at(x, y) (dimming)."""
        for y in range(y0, y1):
            for x in range(x0, x1):
                f = factor_at(x, y)
                if f >= 1.0:
                    continue
                r, g, b = self.get(x, y)
                self.put(x, y, (int(r * f), int(g * f), int(b * f)))

    def blur_region(self, x0, y0, x1, y1, radius, weight_at=None):
        """Box blur (three passes) of a region; weight_at(x, y) in 0..1 blends blurred over sharp."""
        w, h = x1 - x0, y1 - y0
        channels = [[[self.get(x0 + x, y0 + y)[c] for x in range(w)] for y in range(h)] for c in range(3)]

        def blur_line(line):
            out = []
            total = sum(line[0:radius + 1]) + line[0] * radius
            for i in range(len(line)):
                out.append(total / (2 * radius + 1))
                total += line[min(len(line) - 1, i + radius + 1)] - line[max(0, i - radius)]
            return out

        for c in range(3):
            grid = channels[c]
            for _ in range(3):
                grid = [blur_line(row) for row in grid]
                columns = [blur_line([grid[y][x] for y in range(h)]) for x in range(w)]
                grid = [[columns[x][y] for x in range(w)] for y in range(h)]
            channels[c] = grid
        for y in range(h):
            for x in range(w):
                blurred = [channels[c][y][x] for c in range(3)]
                weight = 1.0 if weight_at is None else weight_at(x0 + x, y0 + y)
                sharp = self.get(x0 + x, y0 + y)
                self.put(x0 + x, y0 + y, tuple(int(sharp[c] + (blurred[c] - sharp[c]) * weight) for c in range(3)))

    def ring(self, cx, cy, radius, thickness, color):
        for y in range(cy - radius - thickness, cy + radius + thickness + 1):
            for x in range(cx - radius - thickness, cx + radius + thickness + 1):
                d = math.hypot(x - cx, y - cy)
                if radius - thickness / 2 <= d <= radius + thickness / 2:
                    self.put(x, y, color)

    def outline(self, x0, y0, x1, y1, thickness, color):
        self.fill(x0, y0, x1, y0 + thickness, color)
        self.fill(x0, y1 - thickness, x1, y1, color)
        self.fill(x0, y0, x0 + thickness, y1, color)
        self.fill(x1 - thickness, y0, x1, y1, color)

    def arrow_horizontal(self, x0, x1, y, color, head=26, thickness=6):
        self.fill(x0 + head, y - thickness // 2, x1 - head, y + thickness - thickness // 2, color)
        for i in range(head):
            half = int(i * 0.6)
            self.fill(x0 + i, y - half, x0 + i + 1, y + half + 1, color)
            self.fill(x1 - i - 1, y - half, x1 - i, y + half + 1, color)

    def arrow_vertical(self, x, y0, y1, color, head=26, thickness=6):
        self.fill(x - thickness // 2, y0 + head, x + thickness - thickness // 2, y1 - head, color)
        for i in range(head):
            half = int(i * 0.6)
            self.fill(x - half, y0 + i, x + half + 1, y0 + i + 1, color)
            self.fill(x - half, y1 - i - 1, x + half + 1, y1 - i, color)

    def png(self):
        raw = bytearray()
        stride = self.width * 3
        for y in range(self.height):
            raw.append(0)
            raw += self.pixels[y * stride:(y + 1) * stride]

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + \
            chunk(b"IEND", b"")


def monitor(width=1080, height=1172):
    canvas = Canvas(width, height, BACKGROUND)
    canvas.fill(90, 150, 990, 750, BEZEL)
    canvas.fill(*SCREEN, DESKTOP)
    canvas.fill(500, 750, 580, 830, BEZEL)
    canvas.fill(380, 830, 700, 856, BEZEL)
    for (x0, y0, x1, y1) in ((170, 230, 560, 520), (480, 380, 900, 680)):
        canvas.fill(x0, y0, x1, y1, WINDOW)
        canvas.fill(x0, y0, x1, y0 + 34, ACCENT)
        for line in range(4):
            ly = y0 + 70 + line * 44
            canvas.fill(x0 + 30, ly, x1 - 30 - line * 40, ly + 16, WINDOW_TEXT)
    return canvas


def legend_steps(canvas, colors):
    """A strip of squares below the monitor, weakest effect left."""
    size, gap = 110, 30
    left = (canvas.width - (len(colors) * size + (len(colors) - 1) * gap)) // 2
    for i, color in enumerate(colors):
        x = left + i * (size + gap)
        canvas.fill(x, 960, x + size, 960 + size, color)


def legend_gradient(canvas, start, end):
    left, right = 140, canvas.width - 140
    for x in range(left, right):
        t = (x - left) / (right - left - 1)
        canvas.fill(x, 980, x + 1, 1050, tuple(int(start[c] + (end[c] - start[c]) * t) for c in range(3)))


REGION = (480, 380, 900, 680)   # the window the effect covers


def _fade(x, y, edge=90):
    x0, y0, x1, y1 = REGION
    distance = min(x - x0, x1 - 1 - x, y - y0, y1 - 1 - y)
    return max(0.0, min(1.0, distance / edge))


def blur_intensity():
    canvas = monitor()
    canvas.blur_region(*REGION, radius=9)
    legend_steps(canvas, [(0xC8, 0xCF, 0xDB), (0xB0, 0xB8, 0xC8), (0x98, 0xA2, 0xB6), (0x80, 0x8B, 0xA3),
                          (0x68, 0x75, 0x91)])
    return canvas


def blur_fade():
    canvas = monitor(width=1081)
    canvas.blur_region(*REGION, radius=9, weight_at=_fade)
    legend_gradient(canvas, WINDOW, (0x68, 0x75, 0x91))
    return canvas


def dim_intensity():
    canvas = monitor()
    canvas.scale_region(*REGION, lambda x, y: 0.35)
    legend_steps(canvas, [tuple(int(c * f) for c in WINDOW) for f in (1.0, 0.8, 0.6, 0.45, 0.3)])
    return canvas


def dim_fade():
    canvas = monitor()
    canvas.scale_region(*REGION, lambda x, y: 1.0 - 0.65 * _fade(x, y))
    legend_gradient(canvas, WINDOW, tuple(int(c * 0.35) for c in WINDOW))
    return canvas


VISIBLE = (300, 300, 780, 600)   # the visible area the rectangle sliders size


def _dim_outside_rectangle(canvas):
    x0, y0, x1, y1 = VISIBLE
    sx0, sy0, sx1, sy1 = SCREEN
    canvas.scale_region(sx0, sy0, sx1, sy1, lambda x, y: 1.0 if x0 <= x < x1 and y0 <= y < y1 else 0.35)
    canvas.outline(x0, y0, x1, y1, 6, ACCENT)


def rectangle_width():
    canvas = monitor()
    _dim_outside_rectangle(canvas)
    canvas.arrow_horizontal(VISIBLE[0], VISIBLE[2], 930, WHITE)
    canvas.fill(VISIBLE[0] - 3, 890, VISIBLE[0] + 3, 970, WHITE)
    canvas.fill(VISIBLE[2] - 3, 890, VISIBLE[2] + 3, 970, WHITE)
    return canvas


def rectangle_height():
    canvas = monitor()
    _dim_outside_rectangle(canvas)
    canvas.arrow_vertical(1030, VISIBLE[1], VISIBLE[3], WHITE)
    canvas.fill(1000, VISIBLE[1] - 3, 1060, VISIBLE[1] + 3, WHITE)
    canvas.fill(1000, VISIBLE[3] - 3, 1060, VISIBLE[3] + 3, WHITE)
    return canvas


def circle_diameter():
    canvas = monitor()
    cx, cy, r = 540, 450, 200
    sx0, sy0, sx1, sy1 = SCREEN
    canvas.scale_region(sx0, sy0, sx1, sy1, lambda x, y: 1.0 if math.hypot(x - cx, y - cy) <= r else 0.35)
    canvas.ring(cx, cy, r, 6, ACCENT)
    canvas.arrow_horizontal(cx - r, cx + r, cy, WHITE)
    return canvas


PICTURES = {
    "blur_intensity": blur_intensity,
    "blur_fade": blur_fade,
    "dim_intensity": dim_intensity,
    "dim_fade": dim_fade,
    "rectangle_width": rectangle_width,
    "rectangle_height": rectangle_height,
    "circle_diameter": circle_diameter,
}


def main(argv):
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "Icons")
    for name in argv[1:] or list(PICTURES):
        canvas = PICTURES[name]()
        path = os.path.join(root, name + ".png")
        with open(path + ".tmp", "wb") as out:
            out.write(canvas.png())
        os.replace(path + ".tmp", path)
        print(f"{name}.png {canvas.width}x{canvas.height}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
"""Draws the raster pictures of resources/Icons that are not hand-written SVG.

Run from the project root: python3 tools/make_pictures.py [NAME ...] (no name: every picture).
Pure Python (zlib only), so it runs wherever the build does; the output is deterministic.

The application icon is one Windows icon file with five 32-bit images (16, 24, 32, 48 and 256 pixels); the
animated guidance pictures are GIF89a files that loop. Both are written by the encoders below.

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



# ---- Application icon, teaser, sign-in button and animated guidance pictures ----------------------------------

def _sampled(width, height, shade, samples=4):
    """RGBA rows of shade(x, y) -> (r, g, b, a) in 0..1 coordinates, averaged over samples x samples points."""
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(samples):
                for sx in range(samples):
                    r, g, b, a = shade((x + (sx + 0.5) / samples) / width, (y + (sy + 0.5) / samples) / height)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = samples * samples
            alpha = acc[3] / n
            if alpha > 0:
                row.append((int(acc[0] / acc[3]), int(acc[1] / acc[3]), int(acc[2] / acc[3]), int(round(alpha * 255))))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def _rounded_square(x, y, radius):
    dx = max(radius - x, 0, x - (1 - radius))
    dy = max(radius - y, 0, y - (1 - radius))
    return dx * dx + dy * dy <= radius * radius


def _app_icon_shade(x, y):
    if not _rounded_square(x, y, 0.22):
        return (0, 0, 0, 0)
    # an eye: the white almond between two arcs, a dark pupil, on the accent square
    cx, cy = x - 0.5, y - 0.5
    almond = abs(cy) < 0.30 * math.cos(min(1.0, abs(cx) / 0.40) * math.pi / 2) and abs(cx) < 0.40
    if math.hypot(cx, cy) < 0.11:
        return BACKGROUND + (1,)
    if almond:
        return WHITE + (1,)
    t = y
    top, bottom = ACCENT, (0x57, 0x42, 0xC2)
    return tuple(int(top[c] + (bottom[c] - top[c]) * t) for c in range(3)) + (1,)


def _ico(sizes, shade):
    """A Windows icon file of 32-bit BGRA device-independent bitmaps with their AND masks."""
    images = []
    for size in sizes:
        rows = _sampled(size, size, shade)
        pixels = bytearray()
        for row in reversed(rows):   # bottom-up
            for r, g, b, a in row:
                pixels += bytes((b, g, r, a))
        mask_stride = ((size + 31) // 32) * 4
        mask = bytearray()
        for row in reversed(rows):
            bits = bytearray(mask_stride)
            for x, (_, _, _, a) in enumerate(row):
                if a == 0:
                    bits[x // 8] |= 0x80 >> (x % 8)
            mask += bits
        header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(pixels) + len(mask), 0, 0, 0, 0)
        images.append((size, header + pixels + mask))
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    for _, data in images:
        out += data
    return out


def icon_app():
    return _ico((16, 24, 32, 48, 256), _app_icon_shade), "5 images: 16 24 32 48 256"


def _png_rgba(rows):
    """An 8-bit RGBA PNG of rows of (r, g, b, a)."""
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for pixel in row:
            raw += bytes(pixel)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + \
        chunk(b"IEND", b"")


def installer_icon():
    """The application icon at 64 x 64: the Linux desktop notifications show it."""
    return _png_rgba(_sampled(64, 64, _app_icon_shade)), "64x64 RGBA"


def _lzw(indices, min_code_size):
    """GIF's variable-width LZW, packed into sub-blocks."""
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    table = {bytes([i]): i for i in range(clear)}
    next_code, width = end + 1, min_code_size + 1
    bits, nbits, out = 0, 0, bytearray()

    def emit(code):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += width
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    emit(clear)
    current = b""
    for index in indices:
        candidate = current + bytes([index])
        if candidate in table:
            current = candidate
            continue
        emit(table[current])
        if next_code < 4096:
            table[candidate] = next_code
            next_code += 1
            if next_code > (1 << width) and width < 12:
                width += 1
        else:
            emit(clear)
            table = {bytes([i]): i for i in range(clear)}
            next_code, width = end + 1, min_code_size + 1
        current = bytes([index])
    if current:
        emit(table[current])
    emit(end)
    if nbits:
        out.append(bits & 0xFF)
    blocks = bytearray()
    for i in range(0, len(out), 255):
        chunk_ = out[i:i + 255]
        blocks += bytes([len(chunk_)]) + chunk_
    return bytes(blocks) + b"\x00"


def _gif(width, height, palette, frames, delay_cs):
    """An endlessly looping GIF89a; frames are lists of palette indices, row by row."""
    size_bits = max(1, (len(palette) - 1).bit_length())
    table = bytearray()
    for color in palette + [(0, 0, 0)] * ((1 << size_bits) - len(palette)):
        table += bytes(color)
    out = b"GIF89a" + struct.pack("<HHBBB", width, height, 0x80 | (size_bits - 1), 0, 0) + bytes(table)
    out += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"
    min_code_size = max(2, size_bits)
    for frame in frames:
        out += b"\x21\xF9\x04" + struct.pack("<BHBB", 0x04, delay_cs, 0, 0)
        out += b"\x2C" + struct.pack("<HHHHB", 0, 0, width, height, 0)
        out += bytes([min_code_size]) + _lzw(frame, min_code_size)
    return out + b"\x3B"


class Frame:
    """A frame of palette indices with the few shapes the guidance animations need."""

    def __init__(self, width, height, index):
        self.width, self.height = width, height
        self.pixels = [index] * (width * height)

    def fill(self, x0, y0, x1, y1, index):
        for y in range(max(0, y0), min(self.height, y1)):
            for x in range(max(0, x0), min(self.width, x1)):
                self.pixels[y * self.width + x] = index

    def disc(self, cx, cy, radius, index):
        for y in range(int(cy - radius), int(cy + radius) + 1):
            for x in range(int(cx - radius), int(cx + radius) + 1):
                if 0 <= x < self.width and 0 <= y < self.height and math.hypot(x - cx, y - cy) <= radius:
                    self.pixels[y * self.width + x] = index


GIF_PALETTE = [BACKGROUND, BEZEL, DESKTOP, WINDOW, WINDOW_TEXT, ACCENT, WHITE, (0x23, 0x26, 0x2E), (0x8F, 0x7A, 0xFF),
               (0x3B, 0x7D, 0x3B), (0x6B, 0x4A, 0x2A), (0xD5, 0x32, 0x2F)]
P_BACK, P_BEZEL, P_DESKTOP, P_WINDOW, P_TEXT, P_ACCENT, P_WHITE, P_BOX, P_GLOW, P_GRASS, P_DIRT, P_RED = range(12)
GIF_W, GIF_H, GIF_FRAMES = 240, 150, 12


def _gif_of(draw):
    frames = []
    for i in range(GIF_FRAMES):
        frame = Frame(GIF_W, GIF_H, P_BACK)
        draw(frame, i / GIF_FRAMES)
        frames.append(frame.pixels)
    return _gif(GIF_W, GIF_H, GIF_PALETTE, frames, 10), f"{GIF_W}x{GIF_H}, {GIF_FRAMES} frames"


def _screen(frame):
    frame.fill(20, 10, 220, 130, P_BEZEL)
    frame.fill(26, 16, 214, 124, P_DESKTOP)


def orvel_in_tray():
    def draw(frame, t):
        _screen(frame)
        frame.fill(26, 112, 214, 124, P_BOX)   # the task bar with its tray
        for k, x in enumerate((150, 166, 182)):
            frame.fill(x, 115, x + 10, 121, P_TEXT)
        pulse = 3 + 2 * math.sin(t * 2 * math.pi)
        frame.disc(203, 118, pulse + 2, P_GLOW)
        frame.disc(203, 118, 4, P_ACCENT)
        frame.fill(150, 70, 212, 104, P_WINDOW)   # the popup pointing at it
        frame.fill(150, 70, 212, 76, P_ACCENT)
        frame.fill(156, 84, 200, 88, P_TEXT)
        frame.fill(156, 93, 190, 97, P_TEXT)
    return _gif_of(draw)


def assetto_corsa_gif():
    # 16:9, so the done step's 551 by 310 label shows it undistorted.
    width, height, count = 256, 144, 24

    def draw(frame, t):
        turn = math.sin(t * 2 * math.pi)   # the head turns, the view follows
        horizon = 67
        frame.fill(0, 0, width, horizon, P_DESKTOP)
        frame.fill(0, horizon, width, height, P_GRASS)
        vx = int(128 + 64 * turn)
        for y in range(horizon, height):
            half = int((y - horizon) * 1.1) + 2
            frame.fill(vx - half, y, vx + half, y + 1, P_BEZEL)
            if (y // 6 + int(t * 12)) % 2 == 0:
                frame.fill(vx - 1, y, vx + 1, y + 1, P_WHITE)
        frame.fill(0, 108, width, height, P_BOX)   # the dashboard
        frame.disc(128, 144, 33, P_BACK)
        frame.disc(128, 144, 27, P_BOX)
        frame.fill(126 + int(10 * turn), 119, 130 + int(10 * turn), 135, P_ACCENT)

    frames = []
    for i in range(count):
        frame = Frame(width, height, P_BACK)
        draw(frame, i / count)
        frames.append(frame.pixels)
    return _gif(width, height, GIF_PALETTE, frames, 10), f"{width}x{height}, {count} frames"


def starcraft_gif():
    def draw(frame, t):
        frame.fill(0, 0, GIF_W, GIF_H, P_DIRT)
        for k in range(14):
            frame.fill((k * 53) % 220, (k * 37) % 130, (k * 53) % 220 + 18, (k * 37) % 130 + 10, P_GRASS)
        frame.fill(8, 88, 62, 142, P_BACK)   # the minimap in its corner
        frame.fill(10, 90, 60, 140, P_BOX)
        frame.fill(14, 120, 20, 126, P_ACCENT)
        frame.fill(48, 96, 54, 102, P_RED)
        glance = (int(t * GIF_FRAMES) // 3) % 2 == 1   # the gaze goes to the minimap and back
        gx, gy = (35, 115) if glance else (150, 60)
        frame.disc(gx, gy, 9, P_GLOW)
        frame.disc(gx, gy, 5, P_WHITE)
    return _gif_of(draw)


def overlay_obs_gif():
    def draw(frame, t):
        _screen(frame)
        frame.fill(40, 26, 130, 80, P_WINDOW)
        frame.fill(40, 26, 130, 31, P_ACCENT)
        frame.fill(110, 60, 200, 114, P_WINDOW)
        frame.fill(110, 60, 200, 65, P_ACCENT)
        gx = 120 + 70 * math.cos(t * 2 * math.pi)   # the gaze bubble the viewers see
        gy = 70 + 35 * math.sin(t * 4 * math.pi)
        frame.disc(gx, gy, 12, P_GLOW)
        frame.disc(gx, gy, 7, P_ACCENT)
        frame.disc(206, 22, 4, P_RED)   # recording
    return _gif_of(draw)


def teaser_image():
    # 1920 x 1080 like the shipped teaser: the window scales it by its height. The lower half stays plain, since the
    # watch-video button and the product logo are laid over it.
    width, height = 1920, 1080
    canvas = Canvas(width, height, BACKGROUND)
    for y in range(height):
        t = y / (height - 1)
        canvas.fill(0, y, width, y + 1, tuple(int(BACKGROUND[c] + ((0x0E, 0x08, 0x24)[c] - BACKGROUND[c]) * t)
                                              for c in range(3)))
    size = 360
    left, top = (width - size) // 2, 180
    icon = _sampled(size, size, _app_icon_shade, samples=1)
    for y, row in enumerate(icon):
        for x, (r, g, b, a) in enumerate(row):
            if a:
                under = canvas.get(left + x, top + y)
                f = a / 255
                canvas.put(left + x, top + y, tuple(int(under[c] + ((r, g, b)[c] - under[c]) * f) for c in range(3)))
    return canvas


def google_sign_in_button():
    # A square icon, as the button shows it beside its text: a ring of four colours, an account-provider mark of
    # our own, on a transparent-looking white ground like the button's.
    size = 512

    def shade(x, y):
        d = math.hypot(x - 0.5, y - 0.5)
        if 0.30 <= d <= 0.46:
            angle = (math.degrees(math.atan2(y - 0.5, x - 0.5)) + 360) % 360
            return ((0x2E, 0x5A, 0xC2), (0x3B, 0x9D, 0x3B), (0xE8, 0xB0, 0x2C), (0xD5, 0x32, 0x2F))[int(angle // 90)] + (1,)
        return WHITE + (1,)

    rows = _sampled(size, size, shade, samples=1)
    canvas = Canvas(size, size, WHITE)
    for y, row in enumerate(rows):
        for x, (r, g, b, a) in enumerate(row):
            canvas.put(x, y, (r, g, b))
    return canvas

PICTURES = {
    "blur_intensity": blur_intensity,
    "blur_fade": blur_fade,
    "dim_intensity": dim_intensity,
    "dim_fade": dim_fade,
    "rectangle_width": rectangle_width,
    "rectangle_height": rectangle_height,
    "circle_diameter": circle_diameter,
    "teaser_image": teaser_image,
    "google_sign_in_button": google_sign_in_button,
}

# Pictures in other formats: name -> (extension, function answering (bytes, description)).
ENCODED = {
    "icon_app": ("ico", icon_app),
    "orvel_in_tray": ("gif", orvel_in_tray),
    "assetto_corsa_gif": ("gif", assetto_corsa_gif),
    "starcraft_gif": ("gif", starcraft_gif),
    "overlay_obs_gif": ("gif", overlay_obs_gif),
}


# Pictures that live outside resources/Icons: name -> (path below the project root, function).
ELSEWHERE = {
    "installer_icon": ("Hushlens/Variant/Tandel/Assets/Installer/app_icon_64x64.png", installer_icon),
}


def main(argv):
    project = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    root = os.path.join(project, "resources", "Icons")
    for name in argv[1:] or list(PICTURES) + list(ENCODED) + list(ELSEWHERE):
        if name in ELSEWHERE:
            relative, make = ELSEWHERE[name]
            data, description = make()
            path = os.path.join(project, relative)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path + ".tmp", "wb") as out:
                out.write(data)
            os.replace(path + ".tmp", path)
            print(f"{relative} {description}")
            continue
        if name in ENCODED:
            extension, make = ENCODED[name]
            data, description = make()
        else:
            canvas = PICTURES[name]()
            extension, data, description = "png", canvas.png(), f"{canvas.width}x{canvas.height}"
        path = os.path.join(root, name + "." + extension)
        with open(path + ".tmp", "wb") as out:
            out.write(data)
        os.replace(path + ".tmp", path)
        print(f"{name}.{extension} {description}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
"""Writes the UI's small PNG icons into assets/Sprites (white shapes; screens tint them)."""
import math, os, struct, zlib

OUT = os.path.dirname(os.path.abspath(__file__))
SIZE = 64

def png(path, w, h, rgba):
    raw = b"".join(b"\x00" + bytes(rgba[y * w * 4:(y + 1) * w * 4]) for y in range(h))
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))

def seg_dist(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)

def strokes(segments, width):
    return lambda x, y: min(seg_dist(x, y, *s) for s in segments) <= width / 2

def raster(inside):
    px = []
    for y in range(SIZE):
        for x in range(SIZE):
            cov = sum(inside(x + (i + .5) / 4, y + (j + .5) / 4) for i in range(4) for j in range(4)) / 16
            px += [255, 255, 255, round(cov * 255)]
    return px

def lock(x, y):
    body = 14 <= x <= 50 and 30 <= y <= 56
    shackle = abs(math.hypot(x - 32, y - 30) - 12) <= 3.5 and y <= 30
    legs = (abs(x - 20) <= 3.5 or abs(x - 44) <= 3.5) and 24 <= y <= 30
    hole = math.hypot(x - 32, y - 41) <= 4 or (abs(x - 32) <= 1.8 and 41 <= y <= 50)
    return (body and not hole) or shackle or legs

ICONS = {
    "arrow_back": strokes([(16, 32, 50, 32), (16, 32, 32, 16), (16, 32, 32, 48)], 8),
    "check": strokes([(12, 34, 26, 48), (26, 48, 52, 16)], 9),
    "close": strokes([(16, 16, 48, 48), (48, 16, 16, 48)], 8),
    "plus": strokes([(32, 12, 32, 52), (12, 32, 52, 32)], 8),
    "lock": lock,
}

# Soft shapes: alpha straight from a function of the pixel centre (0..1 each way).
def soft(alpha, w=SIZE, h=SIZE):
    px = []
    for y in range(h):
        for x in range(w):
            px += [255, 255, 255, round(max(0.0, min(1.0, alpha((x + .5) / w, (y + .5) / h))) * 255)]
    return px

def glow(u, v):
    # A vertical streak, brightest in its middle, fading to both sides and towards the ends.
    across = math.exp(-((u - 0.5) / 0.18) ** 2)
    along = 1.0 - abs(v - 0.5) * 2.0
    return across * (0.35 + 0.65 * along ** 0.5)

SOFT = {
    "glow": glow,
}

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, shape in ICONS.items():
        png(os.path.join(OUT, name + ".png"), SIZE, SIZE, raster(shape))
    for name, alpha in SOFT.items():
        png(os.path.join(OUT, name + ".png"), SIZE, SIZE, soft(alpha))

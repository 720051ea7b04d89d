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

def ring(cx, cy, r, w):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) <= w / 2

def disc(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) <= r

def box(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1

def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)

def minus(a, b):
    return lambda x, y: a(x, y) and not b(x, y)

def lock_open(x, y):
    body = 14 <= x <= 50 and 30 <= y <= 56
    shackle = abs(math.hypot(x - 44, y - 24) - 12) <= 3.5 and y <= 24
    leg = abs(x - 56) <= 3.5 and 24 <= y <= 30
    hole = math.hypot(x - 32, y - 41) <= 4 or (abs(x - 32) <= 1.8 and 41 <= y <= 50)
    return (body and not hole) or shackle or leg

def gear(x, y):
    a = math.atan2(y - 32, x - 32)
    r = math.hypot(x - 32, y - 32)
    tooth = 0.5 + 0.5 * math.cos(8 * a)
    outer = 19 + (6 if tooth > 0.55 else 0)
    return r <= outer and r >= 8

def trophy(x, y):
    cup = 16 <= x <= 48 and 10 <= y <= 30 and abs(x - 32) <= 16 - max(0, y - 22) * 1.2
    handles = ring(16, 20, 6, 4)(x, y) and x < 16 or ring(48, 20, 6, 4)(x, y) and x > 48
    stem = abs(x - 32) <= 3 and 30 <= y <= 44
    base = 20 <= x <= 44 and 44 <= y <= 52
    return cup or handles or stem or base

def medal(x, y):
    ribbon = strokes([(22, 6, 32, 30), (42, 6, 32, 30)], 7)(x, y)
    return ribbon or minus(disc(32, 40, 15), ring(32, 40, 9, 2.5))(x, y)

def question(x, y):
    arc = ring(32, 22, 11, 7)(x, y) and not (x < 32 and y > 22)
    stem = strokes([(38, 31, 32, 37), (32, 37, 32, 42)], 7)(x, y)
    return arc or stem or disc(32, 52, 4.5)(x, y)

def ball(x, y):
    if math.hypot(x - 32, y - 32) > 24:
        return False
    pent = [(32 + 9 * math.cos(a), 32 + 9 * math.sin(a)) for a in [i * 2 * math.pi / 5 - math.pi / 2 for i in range(5)]]
    def inside_poly(px, py, pts):
        c = False
        for i in range(len(pts)):
            (x1, y1), (x2, y2) = pts[i], pts[i - 1]
            if (y1 > py) != (y2 > py) and px < (x2 - x1) * (py - y1) / (y2 - y1) + x1:
                c = not c
        return c
    if inside_poly(x, y, pent):
        return False
    seams = [(px, py, 32 + 22 * (px - 32) / 9, 32 + 22 * (py - 32) / 9) for px, py in pent]
    if min(seg_dist(x, y, *s) for s in seams) <= 1.6:
        return False
    return math.hypot(x - 32, y - 32) <= 24

def table(x, y):
    frame = box(10, 12, 54, 52)(x, y) and not box(14, 16, 50, 48)(x, y)
    rows = any(abs(y - r) <= 1.5 for r in (26, 36)) and 10 <= x <= 54
    col = abs(x - 24) <= 1.5 and 12 <= y <= 52
    head = box(10, 12, 54, 18)(x, y)
    return frame or rows or col or head

def bracket(x, y):
    return strokes([(8, 14, 22, 14), (8, 26, 22, 26), (22, 14, 22, 26), (22, 20, 34, 20),
                    (8, 38, 22, 38), (8, 50, 22, 50), (22, 38, 22, 50), (22, 44, 34, 44),
                    (34, 20, 34, 44), (34, 32, 50, 32)], 4)(x, y) or disc(53, 32, 5)(x, y)

def shirt(x, y):
    body = box(20, 20, 44, 54)(x, y)
    sleeves = strokes([(20, 20, 8, 30), (44, 20, 56, 30)], 10)(x, y)
    collar = disc(32, 14, 7)(x, y)
    return (body or sleeves) and not collar

def career(x, y):
    # A path of steps climbing to a star.
    steps = box(8, 46, 22, 54)(x, y) or box(22, 36, 36, 54)(x, y) or box(36, 26, 50, 54)(x, y)
    a = math.atan2(y - 14, x - 46)
    r = math.hypot(x - 46, y - 14)
    star = r <= 5 + 5 * (0.5 + 0.5 * math.cos(5 * (a + math.pi / 2)))
    return steps or star

def home(x, y):
    roof = strokes([(8, 32, 32, 10), (32, 10, 56, 32)], 7)(x, y)
    walls = box(16, 30, 48, 54)(x, y) and not box(27, 40, 37, 54)(x, y)
    return roof or walls

def speaker(x, y):
    cone = box(10, 24, 20, 40)(x, y) or (20 <= x <= 32 and abs(y - 32) <= 8 + (x - 20) * 0.9)
    waves = (ring(32, 32, 12, 4)(x, y) or ring(32, 32, 21, 4)(x, y)) and x > 36 and abs(y - 32) < (x - 32)
    return cone or waves

def note(x, y):
    return disc(20, 48, 7)(x, y) or disc(44, 42, 7)(x, y) or strokes([(26, 48, 26, 14), (50, 42, 50, 10), (26, 14, 50, 10)], 5)(x, y)

def globe(x, y):
    r = math.hypot(x - 32, y - 32)
    if r > 24:
        return False
    return r >= 20.5 or abs(x - 32) <= 1.8 or abs(y - 32) <= 1.8 or abs(y - 20) <= 1.5 or abs(y - 44) <= 1.5 \
        or abs(math.hypot((x - 32) * 2.2, y - 32) - 22) <= 2.5

def stick(x, y):
    return ring(32, 32, 20, 4)(x, y) or disc(32, 32, 9)(x, y)

def letter_disc(strokes_list):
    return lambda x, y: minus(disc(32, 32, 24), strokes(strokes_list, 5))(x, y)

ICONS = {
    "arrow_back": strokes([(16, 32, 50, 32), (16, 32, 32, 16), (16, 32, 32, 48)], 8),
    "check": strokes([(12, 34, 26, 48), (26, 48, 52, 16)], 9),
    "close": strokes([(16, 16, 48, 48), (48, 16, 16, 48)], 8),
    "plus": strokes([(32, 12, 32, 52), (12, 32, 52, 32)], 8),
    "lock": lock,
    "lock_open": lock_open,
    "gear": gear,
    "trophy": trophy,
    "medal": medal,
    "question": question,
    "ball": ball,
    "table": table,
    "bracket": bracket,
    "shirt": shirt,
    "career": career,
    "home": home,
    "speaker": speaker,
    "note": note,
    "globe": globe,
    "stick": stick,
    # The three action buttons: P, S and a star for the special move.
    "pass": letter_disc([(24, 46, 24, 18), (24, 18, 36, 18), (36, 18, 41, 23), (41, 23, 41, 27), (41, 27, 36, 32), (36, 32, 24, 32)]),
    "shoot": letter_disc([(40, 20, 26, 20), (26, 20, 24, 26), (24, 26, 40, 38), (40, 38, 38, 44), (38, 44, 24, 44)]),
    "special": lambda x, y: disc(32, 32, 24)(x, y) and not (math.hypot(x - 32, y - 32) <= 6 + 8 * (0.5 + 0.5 * math.cos(5 * (math.atan2(y - 32, x - 32) + math.pi / 2)))),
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

#!/usr/bin/env python3
"""Writes the demo's pictures for the bitmap switcher and the bitmap check box as XPM files.

Run from the repository's root after changing a design:

    python3 tools/make_bitmap_xpms.py

The switcher's discs: 60 x 60, a pixel is opaque exactly when its centre lies within 27.8
pixels of the image centre (30, 30), which gives a disc of diameter 56 in rows and columns 2
to 57, 2432 pixels; the rest is transparent.

The check box's buttons: 83 x 30 on a black ground, a rounded outline four pixels thick with a
sheen running from the top left corner, a word in a bold pixel font and a faint shadow line
under the outline. Every colour lies on a ramp from black to the button's full colour; the
ramp has as many steps as the picture has colours.

Each picture also comes at twice the pixels, for screens of scale 2, in a file of the same name
ending in _2x: the same design drawn at 2x (the disc's edge, the outline's corners and the sheen
computed anew on the finer grid), not the 1x picture doubled. Only the pixel font keeps its own
grid, each of its pixels two by two. The palettes are the 1x pictures' own.
"""

import math
import os
import sys

IMAGES = os.path.join("demo", "images")

# --- the switcher's discs -------------------------------------------------------------------

DISC_SIDE = 60
DISC_CENTRE = 30.0
DISC_RADIUS = 27.8


def disc_rows(scale):
    side = DISC_SIDE * scale
    rows = []
    for y in range(side):
        row = ""
        for x in range(side):
            inside = (math.hypot(x + 0.5 - DISC_CENTRE * scale, y + 0.5 - DISC_CENTRE * scale)
                      <= DISC_RADIUS * scale)
            row += "." if inside else " "
        rows.append(row)
    return rows


def write_disc(name, colour, scale):
    rows = disc_rows(scale)
    if scale == 1:
        assert sum(row.count(".") for row in rows) == 2432
    palette = [(" ", "None"), (".", colour)]
    write_xpm(name, DISC_SIDE * scale, DISC_SIDE * scale, palette, rows)


# --- the check box's buttons ----------------------------------------------------------------

BUTTON_WIDTH = 83
BUTTON_HEIGHT = 30

# 5 x 7 glyphs; the font is made bold by widening every stroke one pixel to the right and
# doubling every row.
GLYPHS = {
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "u": [".....", ".....", "#...#", "#...#", "#...#", "#..##", ".##.#"],
    "b": ["#....", "#....", "#.##.", "##..#", "#...#", "#...#", "####."],
    "m": [".....", ".....", "##.#.", "#.#.#", "#.#.#", "#...#", "#...#"],
    "i": ["..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###."],
    "t": [".#...", ".#...", "###..", ".#...", ".#...", ".#..#", "..##."],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "e": [".....", ".....", ".###.", "#...#", "#####", "#....", ".###."],
    "s": [".....", ".....", ".####", "#....", ".###.", "....#", "####."],
}
GLYPH_WIDTH = 6  # after widening
GLYPH_HEIGHT = 14  # after doubling
LETTER_GAP = 2

OUTLINE_INSET = 1  # the outline's outer edge, from the picture's edge
OUTLINE_THICKNESS = 4
OUTLINE_RADIUS = 7  # of the outer edge
SHADOW_ROW = BUTTON_HEIGHT - 2
SHADOW_LEVEL = 2  # a faint step of the ramp


def inside_rounded(x, y, left, top, right, bottom, radius):
    """Whether pixel (x, y) has its centre inside the rounded rectangle."""
    px, py = x + 0.5, y + 0.5
    if px < left or px > right or py < top or py > bottom:
        return False
    cx = min(max(px, left + radius), right - radius)
    cy = min(max(py, top + radius), bottom - radius)
    return math.hypot(px - cx, py - cy) <= radius


def word_pixels(word, scale):
    width = len(word) * GLYPH_WIDTH + (len(word) - 1) * LETTER_GAP
    left = (BUTTON_WIDTH - width) // 2
    top = (BUTTON_HEIGHT - 1 - GLYPH_HEIGHT) // 2
    pixels = set()
    for index, letter in enumerate(word):
        glyph = GLYPHS[letter]
        x0 = left + index * (GLYPH_WIDTH + LETTER_GAP)
        for gy, row in enumerate(glyph):
            for gx, cell in enumerate(row):
                if cell != "#":
                    continue
                for dx in (0, 1):
                    for dy in (0, 1):
                        x, y = x0 + gx + dx, top + 2 * gy + dy
                        # The font's own grid: each of its pixels scale by scale.
                        for sx in range(scale):
                            for sy in range(scale):
                                pixels.add((x * scale + sx, y * scale + sy))
    return pixels


def button_levels(word, steps, scale):
    """The ramp step of every pixel: 0 is black, steps - 1 the full colour."""
    width, height = BUTTON_WIDTH * scale, BUTTON_HEIGHT * scale
    outer = (OUTLINE_INSET * scale, OUTLINE_INSET * scale, width - OUTLINE_INSET * scale,
             height - (2 + OUTLINE_INSET) * scale)
    thickness = OUTLINE_THICKNESS * scale
    inner = (outer[0] + thickness, outer[1] + thickness,
             outer[2] - thickness, outer[3] - thickness)
    radius = OUTLINE_RADIUS * scale
    inner_radius = radius - thickness

    ring = [(x, y) for y in range(height) for x in range(width)
            if inside_rounded(x, y, *outer, radius)
            and not inside_rounded(x, y, *inner, inner_radius)]
    # The sheen: brightest at the top left, dimming along the diagonal x + 2y, spread over
    # the steps 1 to steps - 2 (the full colour is the word's).
    diagonals = [x + 2 * y for x, y in ring]
    low, high = min(diagonals), max(diagonals)
    sheen = steps - 2

    levels = [[0] * width for _ in range(height)]
    for (x, y), d in zip(ring, diagonals):
        levels[y][x] = sheen - (d - low) * sheen // (high - low + 1)
    for x in range((OUTLINE_INSET + OUTLINE_RADIUS) * scale,
                   width - (OUTLINE_INSET + OUTLINE_RADIUS) * scale):
        for y in range(SHADOW_ROW * scale, (SHADOW_ROW + 1) * scale):
            levels[y][x] = SHADOW_LEVEL
    for x, y in word_pixels(word, scale):
        levels[y][x] = steps - 1
    return levels


# One character per pixel; the ground is the space.
PIXEL_CHARS = " .+@#$%&*=-;>,')!~^/(_:<[}|1234567890abcdefghijklmnopqrstuvwxyz"


def write_button(name, word, full, steps, scale):
    levels = button_levels(word, steps, scale)
    used = sorted({level for row in levels for level in row})
    assert used == list(range(steps)), (name, used)

    palette = []
    for level in range(steps):
        colour = tuple(round(c * level / (steps - 1)) for c in full)
        palette.append((PIXEL_CHARS[level], "#%02X%02X%02X" % colour))
    assert len({c for _, c in palette}) == steps, name
    rows = ["".join(PIXEL_CHARS[level] for level in row) for row in levels]
    write_xpm(name, BUTTON_WIDTH * scale, BUTTON_HEIGHT * scale, palette, rows)


# --- output ---------------------------------------------------------------------------------

def write_xpm(name, width, height, palette, rows):
    assert len(rows) == height and all(len(row) == width for row in rows)
    lines = ['"%d %d %d 1",' % (width, height, len(palette))]
    lines += ['"%s c %s",' % (char, colour) for char, colour in palette]
    lines += ['"%s",' % row for row in rows]
    lines[-1] = lines[-1].rstrip(",")
    with open(os.path.join(IMAGES, name + ".xpm"), "w") as out:
        out.write("/* XPM */\n")
        out.write("static const char* const %s_xpm[] = {\n" % name)
        out.write("\n".join(lines))
        out.write("\n};\n")


def main():
    if not os.path.isdir(IMAGES):
        sys.exit("run from the repository's root")
    green = (0, 255, 99)
    orange = (255, 140, 0)
    for scale, suffix in ((1, ""), (2, "_2x")):
        write_disc("switcher_red" + suffix, "#FF0101", scale)
        write_disc("switcher_green" + suffix, "#25FF08", scale)
        write_disc("switcher_blue" + suffix, "#3642E8", scale)

        write_button("submit_green" + suffix, "Submit", green, 31, scale)
        write_button("reset_green" + suffix, "Reset", green, 32, scale)
        write_button("submit_orange" + suffix, "Submit", orange, 32, scale)
        write_button("reset_orange" + suffix, "Reset", orange, 35, scale)


if __name__ == "__main__":
    main()

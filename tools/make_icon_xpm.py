#!/usr/bin/env python3
"""Writes demo/images/ostrel_icon.xpm: the application icon at 32 x 32 and 16 x 16.

Three overlapping squares (red lower left, dark blue top centre, yellow right), each outlined in
black with a short white highlight bar near its left edge, on a transparent background.
Run from the repository's root after changing the design.
"""

PALETTE = [
    (' ', 'None'),
    ('.', '#000000'),
    ('r', '#E02020'),
    ('b', '#102A80'),
    ('y', '#FFD800'),
    ('w', '#FFFFFF'),
]

# Squares as (left, top, side, colour key) on a 32-pixel grid, back to front.
SQUARES_32 = [(9, 2, 15, 'b'), (2, 13, 15, 'r'), (16, 10, 14, 'y')]


def render(size):
    k = size / 32
    grid = [[' '] * size for _ in range(size)]
    for left, top, side, key in SQUARES_32:
        x0, y0 = round(left * k), round(top * k)
        s = max(4, round(side * k))
        for y in range(y0, y0 + s):
            for x in range(x0, x0 + s):
                edge = x in (x0, x0 + s - 1) or y in (y0, y0 + s - 1)
                grid[y][x] = '.' if edge else key
        bar_x = x0 + max(1, round(2 * k))
        for y in range(y0 + max(1, round(2 * k)), y0 + max(2, round(7 * k))):
            grid[y][bar_x] = 'w'
    return [''.join(row) for row in grid]


def xpm(name, rows):
    lines = [f'static const char* const {name}[] = {{',
             f'"{len(rows[0])} {len(rows)} {len(PALETTE)} 1",']
    lines += [f'"{key} c {colour}",' for key, colour in PALETTE]
    lines += [f'"{row}",' for row in rows]
    lines[-1] = lines[-1].rstrip(',')
    lines.append('};')
    return '\n'.join(lines)


with open('demo/images/ostrel_icon.xpm', 'w') as out:
    out.write('/* XPM */\n')
    out.write(xpm('ostrel_icon32_xpm', render(32)) + '\n\n')
    out.write('/* XPM */\n')
    out.write(xpm('ostrel_icon16_xpm', render(16)) + '\n')

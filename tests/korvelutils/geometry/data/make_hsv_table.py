#!/usr/bin/env python3
"""Writes hsv_table.txt: colours converted to and from HSV by Python's colorsys, the independent
reference the colour tests compare against. Inputs are rounded to single precision first and
written with nine significant digits, so the test reads back exactly the inputs the reference saw.

Lines: `rgb r g b h s v` (colour to HSV) and `hsv h s v r g b` (HSV to colour).
Run: python3 make_hsv_table.py > hsv_table.txt
"""
import colorsys
import random
import struct


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def main():
    rng = random.Random(20240611)
    steps = [0.0, 0.25, 0.5, 0.75, 1.0]
    colours = [(r, g, b) for r in steps for g in steps for b in steps]  # greys, ties, range ends
    while len(colours) < 1200:
        c = [f32(rng.random()) for _ in range(3)]
        if rng.random() < 0.2:  # ties between the two largest channels
            i, j = rng.sample(range(3), 2)
            c[j] = c[i]
        colours.append(tuple(c))
    for r, g, b in colours:
        h, s, v = colorsys.rgb_to_hsv(r, g, b)
        print(f"rgb {r:.9g} {g:.9g} {b:.9g} {h:.9g} {s:.9g} {v:.9g}")

    hsvs = [(k / 6.0, s, v) for k in range(6) for s in (0.0, 0.5, 1.0) for v in (0.0, 0.5, 1.0)]
    while len(hsvs) < 1200:
        hsvs.append(tuple(rng.random() for _ in range(3)))
    for h, s, v in hsvs:
        h, s, v = f32(h), f32(s), f32(v)
        r, g, b = colorsys.hsv_to_rgb(h, s, v)
        print(f"hsv {h:.9g} {s:.9g} {v:.9g} {r:.9g} {g:.9g} {b:.9g}")


if __name__ == "__main__":
    main()

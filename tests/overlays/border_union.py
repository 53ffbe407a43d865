#!/usr/bin/python3
"""Checks traced territory outlines against the union of their cells, worked out with shapely.

    border_union.py QUESTION.json

QUESTION.json is {"size": s, "cells": [[x, y], ...], "outlines": [[[x, y], ...], ...]} with the
outer outline first, or an array of such questions: cell (x, y) is the square from (s x, s y) to (s x + s, s y + s). The outlines
must together be the boundary of the union (every edge of it, nothing else), each closed (its
first point equal to its last) with axis-aligned edges and only corners between its two closing
points; the outer one runs clockwise (+x right, +y up), and the signed areas of all of them add
up to minus the union's area (clockwise parts, counter-clockwise holes).

Prints "ok", or one line saying what is wrong, per question, and exits 0 either way (the caller compares the
text). With --self-test it checks itself on outlines worked out by hand and exits non-zero on a
mismatch.
"""

import json
import sys

from shapely.geometry import LineString, box
from shapely.ops import unary_union


def signed_area(points):
    return sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(points, points[1:])) / 2.0


def check(size, cells, outlines):
    union = unary_union([box(size * x, size * y, size * x + size, size * y + size)
                         for x, y in cells])
    if not outlines:
        return "no outline"
    for n, line in enumerate(outlines):
        if len(line) < 5:
            return "outline %d has %d points" % (n, len(line))
        if line[0] != line[-1]:
            return "outline %d is open: %s to %s" % (n, line[0], line[-1])
        for a, b in zip(line, line[1:]):
            if a[0] != b[0] and a[1] != b[1]:
                return "outline %d has the slanted edge %s-%s" % (n, a, b)
        for i in range(1, len(line) - 1):
            before, at, after = line[i - 1], line[i], line[i + 1]
            cross = (at[0] - before[0]) * (after[1] - at[1]) - (at[1] - before[1]) * (after[0] - at[0])
            if cross == 0:
                return "outline %d: %s is no corner" % (n, at)
    if signed_area(outlines[0]) >= 0:
        return "the outer outline does not run clockwise"
    total = sum(signed_area(line) for line in outlines)
    if abs(total + union.area) > 1e-6:
        return "signed areas add up to %g, the union's area is %g" % (total, union.area)
    traced = unary_union([LineString(line) for line in outlines])
    missing = union.boundary.difference(traced).length
    extra = traced.difference(union.boundary).length
    if missing > 1e-6 or extra > 1e-6:
        return "the outlines miss %g and add %g of the union's boundary" % (missing, extra)
    return "ok"


def self_test():
    one = [[9, 0], [0, 0], [0, 18], [18, 18], [18, 0], [9, 0]]
    ring_outer = [[27, 0], [0, 0], [0, 54], [54, 54], [54, 0], [27, 0]]
    ring_inner = [[18, 27], [18, 18], [36, 18], [36, 36], [18, 36], [18, 27]]
    ring = [[x, y] for x in range(3) for y in range(3) if (x, y) != (1, 1)]
    cases = [
        ((18, [[0, 0]], [one]), "ok"),
        ((18, ring, [ring_outer, ring_inner]), "ok"),
        # The hole left out, run the wrong way round, or a corner moved off the boundary.
        ((18, ring, [ring_outer]), "signed areas add up to -2916, the union's area is 2592"),
        ((18, [[0, 0]], [one[::-1]]), "the outer outline does not run clockwise"),
        ((18, [[0, 0]], [[[9, 0], [0, 0], [0, 18], [18, 18], [18, 9], [18, 0], [9, 0]]]),
         "outline 0: [18, 9] is no corner"),
        ((18, [[0, 0]], [[[9, 0], [-9, 0], [-9, 18], [18, 18], [18, 0], [9, 0]]]),
         "signed areas add up to -486, the union's area is 324"),
        ((18, [[0, 0]], [[[9, 0], [0, 0], [0, 18], [18, 18], [18, 0], [9, 1]]]),
         "outline 0 is open: [9, 0] to [9, 1]"),
    ]
    failed = 0
    for (size, cells, outlines), expected in cases:
        got = check(size, cells, outlines)
        if got != expected:
            print("self-test: %s gave %r, expected %r" % (outlines, got, expected))
            failed += 1
    return 1 if failed else 0


def main():
    if len(sys.argv) == 2 and sys.argv[1] == "--self-test":
        sys.exit(self_test())
    with open(sys.argv[1]) as f:
        questions = json.load(f)
    for question in questions if isinstance(questions, list) else [questions]:
        print(check(question["size"], question["cells"], question["outlines"]))


if __name__ == "__main__":
    main()

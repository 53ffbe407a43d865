#!/usr/bin/python3
"""The length of the shortest route on a floor between two points around axis-aligned boxes,
each grown by the agent's radius: a visibility graph over the grown boxes' corners, searched
with Dijkstra's algorithm. Seen from above (x and z only).

    shortest_route.py '{"start": [x, z], "end": [x, z], "radius": r,
                        "floor": [x0, z0, x1, z1], "boxes": [[x0, z0, x1, z1], ...]}'

The floor (a rectangle, shrunk by the radius) bounds the route; without one the plane is open.

prints the length, or "unreachable". With --self-test it checks itself on routes worked out
by hand and exits non-zero on a mismatch.
"""

import heapq
import json
import math
import sys

EPS = 1e-6


def grown(boxes, radius):
    return [(x0 - radius, z0 - radius, x1 + radius, z1 + radius) for x0, z0, x1, z1 in boxes]


def crosses_inside(a, b, box):
    """Whether the segment a-b passes through the open inside of the box (touching its edges or
    running along them is allowed)."""
    x0, z0, x1, z1 = box
    t0, t1 = 0.0, 1.0
    dx, dz = b[0] - a[0], b[1] - a[1]
    for p, q in ((-dx, a[0] - x0), (dx, x1 - a[0]), (-dz, a[1] - z0), (dz, z1 - a[1])):
        # Shrink the box a hair so that edges and corners count as outside.
        q -= EPS
        if abs(p) < 1e-12:
            if q < 0:
                return False
            continue
        t = q / p
        if p < 0:
            t0 = max(t0, t)
        else:
            t1 = min(t1, t)
        if t0 > t1:
            return False
    return t1 - t0 > EPS


def inside(point, box):
    x0, z0, x1, z1 = box
    return x0 + EPS < point[0] < x1 - EPS and z0 + EPS < point[1] < z1 - EPS


def on_floor(point, floor):
    if floor is None:
        return True
    x0, z0, x1, z1 = floor
    return x0 - EPS <= point[0] <= x1 + EPS and z0 - EPS <= point[1] <= z1 + EPS


def shortest(start, end, boxes, radius, floor=None):
    walls = grown(boxes, radius)
    if floor is not None:
        floor = (floor[0] + radius, floor[1] + radius, floor[2] - radius, floor[3] - radius)
    if any(inside(start, w) or inside(end, w) for w in walls):
        return None
    if not on_floor(start, floor) or not on_floor(end, floor):
        return None
    # The floor is convex, so a segment between two points on it stays on it.
    nodes = [tuple(start), tuple(end)]
    for x0, z0, x1, z1 in walls:
        for corner in ((x0, z0), (x0, z1), (x1, z0), (x1, z1)):
            if on_floor(corner, floor) and not any(inside(corner, w) for w in walls):
                nodes.append(corner)
    best = {0: 0.0}
    queue = [(0.0, 0)]
    done = set()
    while queue:
        cost, i = heapq.heappop(queue)
        if i in done:
            continue
        if i == 1:
            return cost
        done.add(i)
        for j, node in enumerate(nodes):
            if j in done or any(crosses_inside(nodes[i], node, w) for w in walls):
                continue
            through = cost + math.dist(nodes[i], node)
            if through < best.get(j, math.inf):
                best[j] = through
                heapq.heappush(queue, (through, j))
    return None


def self_test():
    cases = [
        # Open floor: the straight line.
        ({"start": [0, 0], "end": [3, 4], "radius": 0.5, "boxes": []}, 5.0),
        # A wall across the line from z 0 to 10 at x 4..6, passed over its top end grown by 1.
        ({"start": [0, 5], "end": [10, 5], "radius": 1, "boxes": [[4, 0, 6, 10]]},
         2 * math.hypot(3, 6) + 4),
        # The line grazes the grown box's edge: still straight.
        ({"start": [0, 2], "end": [10, 2], "radius": 1, "boxes": [[4, 3, 6, 5]]}, 10.0),
        # A wall reaching the floor's edge: only its other end can be passed.
        ({"start": [5, 5], "end": [15, 5], "radius": 0.5, "floor": [0, 0, 30, 30],
          "boxes": [[9, 0, 11, 20]]}, 2 * math.hypot(3.5, 15.5) + 3),
        # Walled in on every side.
        ({"start": [5, 5], "end": [20, 5], "radius": 0,
          "boxes": [[0, 0, 10, 1], [0, 9, 10, 10], [0, 0, 1, 10], [9, 0, 10, 10]]}, None),
    ]
    failed = 0
    for question, expected in cases:
        got = shortest(question["start"], question["end"], question["boxes"], question["radius"],
                       question.get("floor"))
        ok = (got is None and expected is None) or (
            got is not None and expected is not None and abs(got - expected) < 1e-6)
        if not ok:
            print("FAIL", question, "expected", expected, "got", got)
            failed += 1
    print("self-test:", "failed" if failed else "passed")
    return 1 if failed else 0


def main(argv):
    if len(argv) == 2 and argv[1] == "--self-test":
        return self_test()
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    question = json.loads(argv[1])
    length = shortest(question["start"], question["end"], question.get("boxes", []),
                      question.get("radius", 0.0), question.get("floor"))
    print("unreachable" if length is None else "%.6f" % length)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/python3
"""The fogged cells nearest to a start cell on a square grid of fog cells, worked out with
networkx: the breadth-first distance from the start on the grid graph (4 neighbours, every cell
passable) picks the nearest ring that holds a fogged cell that is not expected; within that ring
the cells with the smallest squared straight-line distance to the start win.

    nearest_fog.py QUESTION.json

QUESTION.json is {"size": n, "start": [x, y], "fogged": [[x, y], ...], "expected": [[x, y], ...]}.
Prints "none" when no fogged cell outside the expected ones exists, else one line
"<ring> <squared distance> <x>,<y> ..." with every cell that wins (in x, then y order).
With --self-test it checks itself on grids worked out by hand and exits non-zero on a mismatch.
"""

import json
import sys

import networkx as nx


def nearest(size, start, fogged, expected):
    graph = nx.grid_2d_graph(size, size)
    ring = nx.single_source_shortest_path_length(graph, tuple(start))
    candidates = {tuple(c) for c in fogged} - {tuple(c) for c in expected}
    if not candidates:
        return None
    nearest_ring = min(ring[c] for c in candidates)
    in_ring = [c for c in candidates if ring[c] == nearest_ring]

    def squared(c):
        return (c[0] - start[0]) ** 2 + (c[1] - start[1]) ** 2

    best = min(squared(c) for c in in_ring)
    return nearest_ring, best, sorted(c for c in in_ring if squared(c) == best)


def answer(question):
    found = nearest(question["size"], question["start"], question["fogged"], question["expected"])
    if found is None:
        return "none"
    ring, best, cells = found
    return " ".join([str(ring), str(best)] + ["%d,%d" % c for c in cells])


def self_test():
    cases = [
        # The start cell itself, when fogged and not expected.
        ({"size": 5, "start": [2, 2], "fogged": [[2, 2], [0, 0]], "expected": []}, "0 0 2,2"),
        # Expected cells are passed over; within the ring of 4 steps, (2, 2) at 8 beats (4, 0)
        # at 16.
        ({"size": 6, "start": [0, 0], "fogged": [[1, 0], [4, 0], [2, 2]],
          "expected": [[1, 0]]}, "4 8 2,2"),
        # Two cells of one ring at one distance both win; a nearer ring beats a nearer cell:
        ({"size": 5, "start": [2, 2], "fogged": [[0, 2], [4, 2]], "expected": []},
         "2 4 0,2 4,2"),
        ({"size": 7, "start": [0, 0], "fogged": [[3, 3], [5, 0]], "expected": []}, "5 25 5,0"),
        ({"size": 4, "start": [1, 1], "fogged": [[3, 3]], "expected": [[3, 3]]}, "none"),
    ]
    failed = 0
    for question, expected in cases:
        got = answer(question)
        if got != expected:
            print("mismatch for %s: %s, expected %s" % (json.dumps(question), got, expected))
            failed += 1
    print("%d passed, %d failed" % (len(cases) - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    if len(sys.argv) == 2 and sys.argv[1] == "--self-test":
        sys.exit(self_test())
    with open(sys.argv[1]) as f:
        print(answer(json.load(f)))

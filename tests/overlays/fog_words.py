#!/usr/bin/python3
"""Writes a fog bit set as the game server sends it, for the fog tests.

    fog_words.py <out-dir> <cells> <seed>

Cells 0..cells-1 are open at random (about a third), plus the top cell of a few words, so that
some words have their highest bit set and cross to Lua as negative integers. The cells are
packed with numpy's packbits(bitorder="little") into 64-bit little-endian words.

<out-dir>/words.lua is a chunk returning the table the scripts hand to FogMgr.FogFromServerBit:
word numbers from 1, every fifth word left out, and the word numbers 0 and n + 1 (n the number
of words) carrying all-ones words that must be skipped. <out-dir>/open.txt lists the cells that
end up open (those of the words that were sent), one a line.
"""

import os
import sys

import numpy as np


def main():
    out_dir, cells, seed = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    rng = np.random.default_rng(seed)
    words = (cells + 63) // 64
    open_cells = rng.random(words * 64) < 0.33
    open_cells[63::64 * 7] = True  # the top bit of every seventh word
    open_cells[cells:] = False  # no cell past the grid
    packed = np.packbits(open_cells, bitorder="little").view("<u8")
    signed = packed.view("<i8")
    sent = [i for i in range(words) if i % 5 != 4]
    entries = [f"[{i + 1}] = {int(signed[i])}" for i in sent]
    entries.append(f"[0] = -1")
    entries.append(f"[{words + 1}] = -1")
    with open(os.path.join(out_dir, "words.lua"), "w") as lua:
        lua.write("return {" + ", ".join(entries) + "}\n")
    unsent = np.zeros(words * 64, dtype=bool)
    for i in range(words):
        if i % 5 == 4:
            unsent[i * 64:(i + 1) * 64] = True
    final = open_cells & ~unsent
    with open(os.path.join(out_dir, "open.txt"), "w") as listing:
        for cell in np.flatnonzero(final[:cells]):
            listing.write(f"{cell}\n")


if __name__ == "__main__":
    main()

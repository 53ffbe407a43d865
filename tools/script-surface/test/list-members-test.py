#!/usr/bin/python3
"""Runs list-members.py over the sample header beside this file, which holds one case of each
part of the naming rule, and compares its listing with expected.tsv line for line."""

import difflib
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.realpath(__file__))
REPO = os.path.realpath(os.path.join(HERE, "..", "..", ".."))


def main():
    with tempfile.TemporaryDirectory() as scratch:
        source = os.path.join(HERE, "src", "core", "SurfaceSample.cpp")
        commands = os.path.join(scratch, "compile_commands.json")
        with open(commands, "w") as f:
            json.dump([{"directory": scratch, "file": source,
                        "command": f"c++ -I{HERE}/src -I{REPO}/src -isystem /usr/include/lua5.3 "
                                   f"-O2 -Wall -std=c++20 -c {source}"}], f)
        listing = subprocess.run(
            [os.path.join(HERE, "..", "list-members.py"), "--source-dir", HERE,
             "--compile-commands", commands],
            capture_output=True, text=True)
    if listing.returncode != 0:
        sys.exit(listing.stderr)
    listing = listing.stdout
    with open(os.path.join(HERE, "expected.tsv")) as f:
        expected = f.read()
    if listing != expected:
        sys.stdout.writelines(difflib.unified_diff(
            expected.splitlines(True), listing.splitlines(True), "expected.tsv", "listing"))
        sys.exit(1)
    print(f"list-members: the sample's {expected.count(chr(10))} members are listed as expected")


if __name__ == "__main__":
    main()

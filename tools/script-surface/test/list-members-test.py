#!/usr/bin/python3
"""Runs list-members.py over the sample headers beside this file: src/ holds one case of each
part of the naming rule, and its listing must equal expected.tsv line for line; each tree of
REFUSED holds a header the lister must refuse with the given message."""

import difflib
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.realpath(__file__))
REPO = os.path.realpath(os.path.join(HERE, "..", "..", ".."))

# Sample trees whose headers are wrong, with the words the lister's refusal must contain.
REFUSED = {
    "marked-with-parameter": "orvessa::MarkedReader::Count is marked ORVESSA_PROPERTY but takes "
                             "parameters",
}


def list_members(tree):
    """The lister's run over the headers of the sample tree `tree` (a folder holding src/)."""
    with tempfile.TemporaryDirectory() as scratch:
        source = os.path.join(tree, "src", "core", "SurfaceSample.cpp")
        commands = os.path.join(scratch, "compile_commands.json")
        with open(commands, "w") as f:
            json.dump([{"directory": scratch, "file": source,
                        "command": f"c++ -I{tree}/src -I{REPO}/src -isystem /usr/include/lua5.3 "
                                   f"-O2 -Wall -std=c++20 -c {source}"}], f)
        return subprocess.run(
            [os.path.join(HERE, "..", "list-members.py"), "--source-dir", tree,
             "--compile-commands", commands, "--folders", "core", "ui"],
            capture_output=True, text=True)


def main():
    failures = []
    listing = list_members(HERE)
    if listing.returncode != 0:
        sys.exit(listing.stderr)
    with open(os.path.join(HERE, "expected.tsv")) as f:
        expected = f.read()
    if listing.stdout != expected:
        failures.append("".join(difflib.unified_diff(
            expected.splitlines(True), listing.stdout.splitlines(True), "expected.tsv",
            "listing")))
    for tree, message in REFUSED.items():
        run = list_members(os.path.join(HERE, tree))
        if run.returncode == 0 or message not in run.stderr:
            failures.append(f"{tree}: expected a refusal with '{message}', got exit "
                            f"{run.returncode}:\n{run.stderr}{run.stdout}")
    if failures:
        sys.exit("\n".join(failures))
    print(f"list-members: the sample's {expected.count(chr(10))} members are listed as expected, "
          f"{len(REFUSED)} wrong header(s) refused")


if __name__ == "__main__":
    main()

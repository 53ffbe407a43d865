#!/usr/bin/python3
"""Runs tools/check-layering over small trees made here, one per rule: each wrong include must be
refused under its rule, and a tree that keeps the layers must pass."""

import pathlib
import subprocess
import sys
import tempfile

CHECK = pathlib.Path(__file__).resolve().parents[3] / "tools" / "check-layering"

README = """# Sample
<!-- core-include-exceptions -->
| file | includes | why |
| --- | --- | --- |
| `core/lua/Node.h` | `resources/Spawn.h` | the node derives from the spawn behaviour |
<!-- /core-include-exceptions -->
"""

# The tree that keeps every layer: path under src/ -> its includes.
GOOD = {
    "platform/engine/Object.h": ["<string>"],
    "core/lua/Host.h": ["platform/engine/Object.h", "Near.h", "<lua.hpp>"],
    "core/lua/Near.h": [],
    "core/lua/Node.h": ["resources/Spawn.h"],
    "resources/Spawn.h": ["core/lua/Host.h"],
    "world/World.cpp": ["resources/Spawn.h"],
    "flow/Flows.cpp": ["world/World.h", "flow/Steps.h"],
    "flow/Steps.h": [],
    "world/World.h": [],
    "app/Root.cpp": ["flow/Steps.h"],
}

# Each case: what it adds to the good tree, and the rule its refusal names.
CASES = [
    ({"platform/engine/Up.h": ["core/lua/Host.h"]}, "src/platform includes headers outside"),
    ({"core/net/Frame.cpp": ["resources/Spawn.h"]}, "src/core includes a higher subsystem"),
    # The exception is a pair: the same header from another core file is refused.
    ({"core/lua/Other.h": ["resources/Spawn.h"]}, "src/core includes a higher subsystem"),
    ({"world/Start.cpp": ["flow/Steps.h"]}, "src/flow is included from below it"),
    ({"core/lua/Node.h": []}, "README.md lists a core exception that no include uses"),
]


def make_tree(root, files):
    (root / "README.md").write_text(README)
    for name, includes in files.items():
        path = root / "src" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text("".join(f"#include {i if i.startswith('<') else chr(34) + i + chr(34)}\n"
                                for i in includes))


def check(files):
    with tempfile.TemporaryDirectory() as scratch:
        make_tree(pathlib.Path(scratch), files)
        return subprocess.run([CHECK, "--root", scratch], capture_output=True, text=True)


def main():
    failures = []
    good = check(GOOD)
    if good.returncode != 0:
        failures.append(f"the good tree was refused:\n{good.stdout}{good.stderr}")
    for added, rule in CASES:
        run = check({**GOOD, **added})
        if run.returncode != 1 or rule not in run.stdout:
            failures.append(f"{sorted(added)}: expected a refusal under '{rule}', got exit "
                            f"{run.returncode}:\n{run.stdout}{run.stderr}")
    if failures:
        sys.exit("\n".join(failures))
    print(f"check-layering: the good tree passes, {len(CASES)} wrong trees refused")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Compiles every target of a configured build as one unit, syntax only, so that file-scope names two
sources of one target share show now, before a new source moves them into one unity batch.

Usage: scripts/check-unity.py [build folder, default build/dev] [jobs, default 4]
It reads the unity batches of the build's compile commands and exits non-zero when a target fails."""
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

folder = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/dev")
jobs = int(sys.argv[2]) if len(sys.argv) > 2 else 4
with open(os.path.join(folder, "compile_commands.json")) as commands_file:
    commands = json.load(commands_file)

# Each target's batched sources and the compile command of one of its batches.
targets = {}
for entry in commands:
    match = re.search(r"/CMakeFiles/([^/]+)\.dir/Unity/", entry["file"])
    if not match:
        continue
    with open(entry["file"]) as batch:
        sources = re.findall(r'^#include "([^"]+)"', batch.read(), re.M)
    target = targets.setdefault(match.group(1), {"command": entry, "sources": []})
    target["sources"].extend(sources)


def check(name, target, scratch):
    unit = os.path.join(scratch, name + ".cxx")
    with open(unit, "w") as out:
        out.writelines(f'#include "{source}"\n' for source in sorted(target["sources"]))
    arguments = shlex.split(target["command"]["command"])
    kept = []
    skip = False
    for argument in arguments:
        if skip:
            skip = False
        elif argument in ("-o", "-MF", "-MT"):
            skip = True
        elif argument not in ("-c", "-MD", "-Winvalid-pch") and argument != target["command"]["file"]:
            kept.append(argument)
    result = subprocess.run(kept + ["-fsyntax-only", unit], cwd=target["command"]["directory"],
                            capture_output=True, text=True)
    return name, result.returncode, result.stderr


failed = False
with tempfile.TemporaryDirectory() as scratch, concurrent.futures.ThreadPoolExecutor(jobs) as pool:
    for name, status, errors in pool.map(lambda item: check(item[0], item[1], scratch), targets.items()):
        print(f"{'ok  ' if status == 0 else 'FAIL'} {name}")
        if status != 0:
            failed = True
            print("\n".join(line for line in errors.splitlines() if " error: " in line))
sys.exit(1 if failed else 0)

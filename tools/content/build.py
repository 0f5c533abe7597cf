#!/usr/bin/env python3
"""Builds the game's assets from the sources in content/; docs/content.md describes those."""

import argparse
import importlib.util
import os
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SYSTEM_PYTHON = "/usr/bin/python3"


def main():
    # A private Python earlier on the PATH does not see Debian's python3-pil.
    if importlib.util.find_spec("PIL") is None and sys.executable != SYSTEM_PYTHON:
        os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON, *sys.argv])
    sys.dont_write_bytecode = True
    from builder.run import build

    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=ROOT / "build/assets", help="where the assets go")
    parser.add_argument("--source", type=Path, default=ROOT / "content", help="where the sources are")
    arguments = parser.parse_args()
    errors = build(arguments.source.resolve(), arguments.out.resolve())
    for error in errors:
        print(error, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())

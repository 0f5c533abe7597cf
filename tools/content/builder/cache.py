"""Made files, kept under a hash of what they were made from and shared by every checkout."""

import hashlib
import os
import subprocess
import tempfile
from pathlib import Path

DIRECTORY = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "tarno/content"


def digest(*parts):
    hashed = hashlib.sha256()
    for part in parts:
        hashed.update(part if isinstance(part, bytes) else str(part).encode())
        hashed.update(b"\0")
    return hashed.hexdigest()


def cached(key, suffix, make):
    """The file for `key`; on a miss `make(path)` writes it. No reader ever sees half a file."""
    path = DIRECTORY / key[:2] / (key + suffix)
    if not path.exists():
        path.parent.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory(dir=path.parent) as scratch:
            made = Path(scratch) / path.name
            make(made)
            made.replace(path)
    return path


def run_tool(command, **options):
    """Runs a program; a failure carries what it complained of."""
    result = subprocess.run([str(word) for word in command], capture_output=True, **options)
    if result.returncode != 0:
        raise RuntimeError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")

"""One run of the builder: brings an asset folder up to date with the sources."""

import fcntl
import json
import multiprocessing
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from . import catalog, pictures
from .cache import digest
from .sources import Reader

_STATE = ".content-state"
_LOCK = ".content-lock"


def _sources_digest(source):
    files = sorted(path for folder in (source, Path(__file__).parent) for path in folder.rglob("*"))
    return digest(*(part for path in files if path.is_file() for part in (path, path.read_bytes())))


def _load_state(out):
    try:
        state = json.loads((out / _STATE).read_text())
        return state["sources"], state["outputs"]
    except (OSError, ValueError, KeyError):
        return None, {}


def _save_state(out, sources, built):
    scratch = out / (_STATE + ".new")
    scratch.write_text(json.dumps({"sources": sources, "outputs": built}))
    scratch.replace(out / _STATE)


def _make(out, path):
    """Makes one output and returns its error, if any. A running game never sees half a file."""
    target = out / path
    scratch = target.with_name(".new-" + target.name)
    try:
        target.parent.mkdir(parents=True, exist_ok=True)
        catalog.outputs[path].make(scratch)
        scratch.replace(target)
    except Exception as error:
        return f"{catalog.outputs[path].origin}: error: {path}: {error}"
    return None


def _update(source, out):
    sources = _sources_digest(source)
    sources_before, built = _load_state(out)
    if sources == sources_before and all((out / path).exists() for path in built):
        return []
    errors = Reader(source).read()
    # For the test player, which looks for texts that run into each other on screen.
    catalog.write("lettering.txt", "".join(f"{path}\n" for path in sorted(pictures.lettered)))
    # After a mistake the catalog is incomplete, and tells nothing about what is stale.
    stale = [] if errors else [path for path in built if path not in catalog.outputs]
    for path in stale:
        (out / path).unlink(missing_ok=True)
        del built[path]
    due = [path for path, output in catalog.outputs.items()
           if built.get(path) != output.key or not (out / path).exists()]
    built.update(dict.fromkeys(due))
    _save_state(out, None, built)
    # Forked workers inherit the catalog, whose closures could not be sent to them.
    with ProcessPoolExecutor(mp_context=multiprocessing.get_context("fork")) as pool:
        for path, error in zip(due, pool.map(_make, [out] * len(due), due)):
            if error:
                errors.append(error)
            else:
                built[path] = catalog.outputs[path].key
    _save_state(out, None if errors else sources, built)
    print(f"content: {len(due)} made, {len(stale)} removed, {len(built)} in all")
    return errors


def build(source, out):
    """Updates `out` from `source` and returns the errors. A second run waits for the first."""
    out.mkdir(parents=True, exist_ok=True)
    with open(out / _LOCK, "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        return _update(source, out)

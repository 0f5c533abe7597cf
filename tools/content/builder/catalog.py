"""The outputs that the sources declare, and the line that declared each."""

import functools
import inspect
import shutil
from dataclasses import dataclass
from pathlib import Path, PurePosixPath
from typing import Callable

from .cache import cached, digest


class ContentError(Exception):
    """A mistake in a content source."""


@dataclass
class Output:
    """One file of the assets: `make(path)` writes it, and `key` changes whenever it would."""

    key: str
    make: Callable
    origin: str


outputs = {}
requirements = []
#: The source being read, and its line unless the Python stack tells that.
position = {"file": "", "line": None}


def origin():
    line = position["line"]
    frame = inspect.currentframe()
    while frame and position["line"] is None:
        if frame.f_code.co_filename == position["file"]:
            line = frame.f_lineno
            break
        frame = frame.f_back
    return f"{position['file']}:{line or 1}"


def declare(path, key, make):
    if PurePosixPath(path).is_absolute() or ".." in PurePosixPath(path).parts:
        raise ContentError(f"{path} lies outside the assets")
    if path in outputs:
        raise ContentError(f"{path} is already defined at {outputs[path].origin}")
    outputs[path] = Output(key, make, origin())
    return path


def declare_cached(path, key, make):
    """Declares an output that is costly to make."""
    return declare(path, key, lambda target: shutil.copyfile(cached(key, target.suffix, make), target))


def write(path, data):
    """Declares a file with the given text or bytes."""
    data = data if isinstance(data, bytes) else data.encode()
    return declare(path, digest(data), lambda target: target.write_bytes(data))


def copy(path, source):
    """Declares a copy of the file `source`."""
    return declare(path, digest(Path(source).read_bytes()), lambda target: shutil.copyfile(source, target))


@functools.cache
def _folder_digest(folder):
    return digest(*(source.read_bytes() for source in sorted(folder.glob("*.py"))))


def generate(path, make, *arguments):
    """Declares a file that `make(target, *arguments)` writes in a worker process.

    It is made again when the arguments' repr or any Python file beside `make`'s own changes.
    """
    code = _folder_digest(Path(inspect.getfile(make)).parent)
    key = digest(path, code, make.__qualname__, repr(arguments))
    return declare_cached(path, key, lambda target: make(target, *arguments))


def require(path):
    """Makes the build fail unless some source defines `path`."""
    requirements.append((path, origin()))
    return path

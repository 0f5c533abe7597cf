"""Finds the sources by their folders and reads them into the catalog."""

import contextlib
import importlib
import sys
import traceback
import types
import xml.etree.ElementTree as ET

from . import catalog, typeface
from .pictures import read_manifest_line
from .tables import xml_file

#: Recipes come first, since every other source may draw.
_PYTHON_FOLDERS = ("recipes", "pictures", "tables", "layouts", "animations", "sounds")


def _describe(error, source):
    frames = traceback.extract_tb(error.__traceback__)
    line = catalog.position["line"] or 1
    if isinstance(error, ET.ParseError):
        line = error.position[0]
    elif isinstance(error, SyntaxError) and error.filename == str(source):
        line = error.lineno
    line = next((frame.lineno for frame in reversed(frames) if frame.filename == str(source)), line)
    if isinstance(error, (catalog.ContentError, SyntaxError)):
        return f"{source}:{line}: error: {error}"
    return f"{source}:{line}: error: {error!r} (raised at {frames[-1].filename}:{frames[-1].lineno})"


class Reader:
    """Reads every source, going on after a mistake so that one run reports them all."""

    def __init__(self, root):
        self.root = root
        self.errors = []

    def read(self):
        self._read_python()
        self._read_manifests()
        self._read_tables()
        self._read_files()
        self.errors += [
            f"{origin}: error: no source defines {path}"
            for path, origin in dict.fromkeys(catalog.requirements) if path not in catalog.outputs]
        return self.errors

    @contextlib.contextmanager
    def _reading(self, source, line=None):
        catalog.position.update(file=str(source), line=line)
        try:
            yield
        except Exception as error:
            self.errors.append(_describe(error, source))

    def _find(self, pattern):
        return sorted(path for path in self.root.glob(pattern) if path.is_file())

    def _read_python(self):
        sys.modules["content"] = types.ModuleType("content")
        sys.modules["content"].__path__ = [str(self.root)]
        for folder in _PYTHON_FOLDERS:
            for source in self._find(f"{folder}/**/*.py"):
                parts = source.relative_to(self.root).with_suffix("").parts
                with self._reading(source):
                    importlib.import_module(".".join(("content", *parts)).removesuffix(".__init__"))

    def _read_manifests(self):
        for source in self._find("pictures/**/*.txt"):
            for number, line in enumerate(source.read_text("utf-8").splitlines(), 1):
                with self._reading(source, number):
                    read_manifest_line(line)

    def _read_tables(self):
        for source in self._find("tables/*.xml"):
            with self._reading(source):
                ET.parse(source)
                catalog.copy(f"config/{source.name}", source)
        joined = {}
        for source in self._find("tables/*/*.xml"):
            with self._reading(source):
                part = ET.parse(source).getroot()
                joined.setdefault(source.parent, ET.Element(part.tag, part.attrib)).extend(part)
        for folder, root in joined.items():
            with self._reading(folder):
                xml_file(f"config/{folder.name}.xml", root)

    def _read_files(self):
        for source in self._find("files/**/*"):
            with self._reading(source):
                catalog.copy(source.relative_to(self.root / "files").as_posix(), source)
        for source in self._find("accounts/*.json"):
            with self._reading(source):
                catalog.copy(f"accounts/{source.name}", source)
        with self._reading(typeface.BOLD):
            catalog.copy("fonts/main.ttf", typeface.BOLD)

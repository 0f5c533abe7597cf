"""The game-icons.net set, fetched once through npm."""

import difflib
import functools
import json
import tarfile

from .cache import cached, digest, run_tool
from .catalog import ContentError

PACKAGE = "@iconify-json/game-icons@1.2.4"


def _fetch(target):
    run_tool(["npm", "pack", "--silent", PACKAGE], cwd=target.parent)
    with tarfile.open(next(target.parent.glob("*.tgz"))) as archive:
        target.write_bytes(archive.extractfile("package/icons.json").read())


@functools.cache
def _icons_or_failure():
    # A failed fetch is kept too: retrying it for every icon would stall the build for minutes on end.
    try:
        return json.loads(cached(digest(PACKAGE), ".json", _fetch).read_bytes())["icons"], None
    except Exception as error:
        return None, f"could not fetch the icon set {PACKAGE} through npm: {error}"


def all_icons():
    icons, failure = _icons_or_failure()
    if failure:
        raise ContentError(failure)
    return icons


def icon_body(name):
    """An icon's SVG elements, on a 512 x 512 grid and with no fill of their own."""
    icons = all_icons()
    if name not in icons:
        alike = difflib.get_close_matches(name, icons, 4)
        alike += [other for other in icons if set(name.split("-")) & set(other.split("-"))][:8]
        raise ContentError(f"unknown icon '{name}'; try {', '.join(dict.fromkeys(alike)) or 'another word'}")
    return icons[name]["body"].replace(' fill="currentColor"', "")

"""Pictures: recipes that draw SVG, and the manifest lines that call them."""

import re
import shlex
import shutil
from dataclasses import dataclass

from PIL import Image

from .cache import cached, digest, run_tool
from .catalog import ContentError, declare, declare_cached
from .manifest import expand

_JPEG_QUALITY = 90
recipes = {}
#: The pictures that are nothing but a text, drawn as lettering on a clear ground.
lettered = set()


def recipe(function):
    """Registers `function(w, h, **parameters)`, which returns the SVG elements of a picture."""
    if function.__name__ in recipes:
        raise ContentError(f"the recipe '{function.__name__}' is defined twice")
    recipes[function.__name__] = function
    return function


@dataclass(frozen=True)
class Picture:
    """SVG elements on a canvas of `w` x `h` pixels, y down."""

    w: int
    h: int
    body: str
    shows_text: bool = False

    @property
    def svg(self):
        return (
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{self.w}" height="{self.h}">{self.body}</svg>'
        )

    @property
    def key(self):
        return digest(self.svg)

    def render(self):
        """The path of the picture as a PNG."""
        return cached(self.key, ".png", lambda png: run_tool(["rsvg-convert", "-o", png], input=self.svg.encode()))


def _value(text):
    if re.fullmatch(r"-?(0|[1-9]\d*)", text):
        return int(text)
    if re.fullmatch(r"-?\d*\.\d+", text):
        return float(text)
    return {"true": True, "false": False}.get(text, text)


def _draw(words, parameters):
    size = re.fullmatch(r"(\d+)(?:x(\d+))?", words[1]) if len(words) > 1 else None
    if not size or not all("=" in word for word in words[2:]):
        raise ContentError("expected: RECIPE WIDTHxHEIGHT [key=value ...]")
    if words[0] not in recipes:
        raise ContentError(f"unknown recipe '{words[0]}'; there are {', '.join(sorted(recipes))}")
    w, h = int(size[1]), int(size[2] or size[1])
    written = {key: _value(value) for key, value in (word.split("=", 1) for word in words[2:])}
    given = {**written, **parameters}
    return Picture(w, h, recipes[words[0]](w, h, **given), shows_text=words[0] == "lettering")


def draw(description, **parameters):
    """The Picture for "RECIPE WxH key=value ..." and further parameters; a Picture stays as it is."""
    return description if isinstance(description, Picture) else _draw(shlex.split(description), parameters)


def picture(path, description, **parameters):
    """Declares a PNG or JPG; the other arguments are those of `draw`."""
    drawn = draw(description, **parameters)
    if drawn.shows_text:
        lettered.add(path)
    if path.endswith(".png"):
        return declare(path, drawn.key, lambda target: shutil.copyfile(drawn.render(), target))
    if path.endswith(".jpg"):
        return declare_cached(
            path, digest(drawn.key, _JPEG_QUALITY),
            lambda target: Image.open(drawn.render()).convert("RGB").save(target, quality=_JPEG_QUALITY))
    raise ContentError(f"{path} is neither a .png nor a .jpg")


def read_manifest_line(line):
    """Declares the pictures of one line."""
    try:
        pictures = expand(line)
    except ValueError as error:
        raise ContentError(str(error)) from None
    for path, *rest in pictures:
        picture(path, _draw(rest, {}))

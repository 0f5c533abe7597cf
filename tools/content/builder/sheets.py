"""Many pictures packed into one texture, and the property lists that describe them."""

import math
import plistlib
import re
from pathlib import PurePosixPath

from PIL import Image

from .cache import digest
from .catalog import declare_cached, write
from .pictures import draw

_GAP = 2


def property_list(path, value):
    """Declares a property list holding `value`."""
    return write(path, re.sub(rb"<!DOCTYPE.*\n", b"", plistlib.dumps(value, sort_keys=False)))


def _pack(texture, pictures):
    """Declares a texture with the pictures on shelves, and returns the box of each."""
    distinct = sorted(dict.fromkeys(pictures.values()), key=lambda each: -each.h)
    area = sum((each.w + _GAP) * (each.h + _GAP) for each in distinct)
    width = max([math.ceil(math.sqrt(area) * 1.1), *(each.w for each in distinct)]) + 2 * _GAP
    boxes, x, y, bottom = {}, _GAP, _GAP, _GAP
    for each in distinct:
        if x + each.w + _GAP > width:
            x, y = _GAP, bottom
        boxes[each] = {"x": x, "y": y, "w": each.w, "h": each.h}
        x, bottom = x + each.w + _GAP, max(bottom, y + each.h + _GAP)

    def compose(target):
        canvas = Image.new("RGBA", (width, bottom))
        for each, box in boxes.items():
            canvas.paste(Image.open(each.render()).convert("RGBA"), (box["x"], box["y"]))
        canvas.save(target)

    declare_cached(texture, digest(width, *((each.key, box) for each, box in boxes.items())), compose)
    return {name: boxes[each] for name, each in pictures.items()}


def _texture_beside(path):
    return str(PurePosixPath(path).with_suffix(".png"))


def sheet(path, frames, texture=None):
    """Declares a sprite sheet and its texture; `frames` maps names to what `draw` takes."""
    texture = texture or _texture_beside(path)
    boxes = _pack(texture, {name: draw(frame) for name, frame in frames.items()})
    return property_list(path, {"texture": texture, "frames": boxes})


def bitmap_font(path, glyphs, overlap=0, texture=None):
    """Declares a font and its texture; `glyphs` maps characters to what `draw` takes."""
    texture = texture or _texture_beside(path)
    boxes = _pack(texture, {character: draw(glyph) for character, glyph in glyphs.items()})
    return property_list(path, {
        "texture": texture,
        "lineHeight": max(box["h"] for box in boxes.values()),
        "glyphs": {character: {**box, "advance": box["w"] - overlap} for character, box in boxes.items()},
    })

"""Pictures that are described where they are used, and need no name of their own."""

import functools

from builder import Picture, draw, picture, require

__all__ = ["art", "layers"]


def is_path(source):
    return isinstance(source, str) and " " not in source


@functools.cache
def _declare(drawn):
    return picture(f"ui/{drawn.key[:12]}.png", drawn)


def art(source, **parameters):
    """The path of a picture, given as a path, as "RECIPE WxH key=value ..." or as a Picture."""
    return require(source) if is_path(source) else _declare(draw(source, **parameters))


def layers(w, h, *parts):
    """A Picture of several: each part is (description, x, y), its centre from the lower left."""
    def moved(source, x, y):
        drawn = draw(source)
        return f'<g transform="translate({x - drawn.w / 2} {h - y - drawn.h / 2})">{drawn.body}</g>'

    return Picture(w, h, "".join(moved(*part) for part in parts))

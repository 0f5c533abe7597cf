"""The chat's emoticons: a round face put together from eyes, a mouth and one extra."""

from builder import recipe

from .palette import color, darker, lighter

_INK = "#3a1c0c"


def _line(d, tone=_INK, width=2.2):
    return f'<path d="{d}" fill="none" stroke="{tone}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>'


def _fill(d, tone=_INK):
    return f'<path d="{d}" fill="{tone}"/>'


def _dot(x, y, radius, tone=_INK):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{tone}"/>'


def _pair(left, right=None):
    """The left feature and the mirror image of the right one."""
    return f'{left}<g transform="translate(40) scale(-1 1)">{right or left}</g>'


_OPEN, _HAPPY = _dot(13.5, 17, 2.3), _line("M10 18q3.5-5 7 0")
_EYES = {
    "open": _pair(_OPEN), "happy": _pair(_HAPPY), "wink": _pair(_OPEN, _HAPPY),
    "shut": _pair(_line("M10 17q3.5 3.5 7 0")),
    "tight": _pair(_line("M10.5 14l6 3-6 3")),
    "wide": _pair(_dot(13.5, 16.5, 4.6, "#fff") + _dot(13.5, 16.5, 2)),
    "angry": _pair(_OPEN + _line("M9.5 11.5l8 3.5")),
    "sad": _pair(_OPEN + _line("M9.5 13.5l7-2.5", width=1.6)),
    "crossed": _pair(_line("M11 14.5l5 5m0-5l-5 5")),
    "hearts": _pair(_fill("M13 21.5c-9-6-3-11 0-7c3-4 9 1 0 7z", "#d81e3c")),
    "shades": _pair(_fill("M6 13h14v2.5h-1.5c0 8-11 8-11 0H6z")),
}
_MOUTHS = {
    "smile": _line("M12.5 25q7.5 8 15 0"), "flat": _line("M14 28h12"), "frown": _line("M13.5 30q6.5-6.5 13 0"),
    "laugh": _fill("M11 23.5h18c0 13-18 13-18 0z") + _fill("M13 24.5h14v2.5H13z", "#fff"),
    "round": _dot(20, 28.5, 3.8), "smirk": _line("M15 28.5q8 2 12-4"),
    "wobble": _line("M12 28q2-3 4 0t4 0 4 0 4 0"),
    "tongue": _fill("M17 27h8c0 10-8 10-8 0z", "#e2475c") + _line("M12.5 25.5q7.5 4 15 0"),
}
_EXTRAS = {
    None: "", "blush": _pair(_dot(8.5, 23.5, 3.2, "#f0705c")),
    "tears": _pair(_line("M10.5 21q-2 6-1.5 12", "#4fb4f2", 3.4)),
    "sweat": _fill("M33 5c7 10 3 13 0 13s-7-3 0-13z", "#4fb4f2"),
    "sleep": _line("M29 3h7l-7 7h7", "#bfe4ff"),
    "halo": '<ellipse cx="20" cy="5" rx="12" ry="3.4" fill="none" stroke="#fff6c8" stroke-width="2.4"/>',
    "horns": _pair(_fill("M6 12L4 1l10 5z", "#f3e6c4")),
}


@recipe
def emoticon(w, h, eyes="open", mouth="smile", extra=None, tone="#f7c546"):
    head = (f'<circle cx="20" cy="20" r="17.5" fill="{color(tone)}" stroke="{darker(tone, .5)}" stroke-width="1.5"/>'
            + _line("M9 11q4-5 10-5.5", lighter(tone, .6)))
    return f'<g transform="scale({w / 40} {h / 40})">{head}{_EYES[eyes]}{_MOUTHS[mouth]}{_EXTRAS[extra]}</g>'

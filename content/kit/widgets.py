"""The widgets of a layout. Each takes its name, its place, then children and attributes."""

from builder import ContentError, element, require, xml_file
from content.recipes.palette import color

from .art import art

__all__ = [
    "CX", "CY", "HEIGHT", "WIDTH", "atlas", "bar", "bitmaptext", "button", "checkbox", "field", "grid", "hidden", "image",
    "label", "layout", "listview", "pages", "panel", "scroll", "spread",
]

WIDTH, HEIGHT = 960, 540
CX, CY = WIDTH // 2, HEIGHT // 2

_COMMON = "name tag z x y w h anchorX anchorY scaleX scaleY rotation color opacity visible enabled bright touchable"
_PANEL = "fill image insets clip"
_SCROLL = _PANEL + " direction innerWidth innerHeight bounce"
_OWN = {
    "panel": _PANEL, "pages": _PANEL, "scroll": _SCROLL, "list": _SCROLL + " spacing",
    "image": "image insets contain",
    "button": "image pressed disabled insets text fontSize textColor",
    "label": "text fontSize align valign outline fit",
    "atlas": "image glyphWidth glyphHeight first text",
    "bitmaptext": "font text",
    "bar": "image insets percent reversed",
    "checkbox": "image mark selected",
    "field": "text placeholder fontSize maxLength password",
}
_CONVERSIONS = {
    **dict.fromkeys(("image", "pressed", "disabled", "mark"), art),
    **dict.fromkeys(("color", "fill", "outline", "textColor"), color),
    "font": require,
}
_ANCHORS = {"left": 0, "center": 0.5, "right": 1}


def _widget(kind, name, x, y, children, /, anchor=None, scale=None, **attributes):
    if anchor is not None:
        attributes["anchorX"], attributes["anchorY"] = anchor
    if scale is not None:
        attributes["scaleX"] = attributes["scaleY"] = scale
    unknown = attributes.keys() - f"{_COMMON} {_OWN[kind]}".split()
    if unknown:
        raise ContentError(f"{kind} '{name}' has no attribute {', '.join(sorted(unknown))}")
    if any(isinstance(child, (str, int, float)) for child in children):
        raise ContentError(f"{kind} '{name}' was given a text or number where a child belongs")
    converted = {key: _CONVERSIONS[key](value) if key in _CONVERSIONS else value
                 for key, value in attributes.items() if value is not None}
    return element(kind, *children, name=name or None, x=x, y=y, **converted)


def layout(path, *children, name="root", w=WIDTH, h=HEIGHT, **attributes):
    """Declares a layout file whose root is a panel."""
    return xml_file(path, panel(name, 0, 0, w, h, *children, **attributes))


def panel(name, x=0, y=0, w=WIDTH, h=HEIGHT, *children, **attributes):
    return _widget("panel", name, x, y, children, w=w, h=h, **attributes)


def scroll(name, x, y, w, h, *children, **attributes):
    return _widget("scroll", name, x, y, children, **{"w": w, "h": h, "clip": True, "bounce": True, **attributes})


def listview(name, x, y, w, h, *children, **attributes):
    return _widget("list", name, x, y, children, **{"w": w, "h": h, "clip": True, "bounce": True, **attributes})


def pages(name, x, y, w, h, *children, **attributes):
    return _widget("pages", name, x, y, children, **{"w": w, "h": h, "clip": True, **attributes})


def image(name, source, x=0, y=0, *children, **attributes):
    return _widget("image", name, x, y, children, image=source, **attributes)


def button(name, source, x=0, y=0, *children, **attributes):
    return _widget("button", name, x, y, children, image=source, **attributes)


def label(name, text, x=0, y=0, *children, size=20, align="center", color="cream", **attributes):
    """`align` also says whether x is the text's left end, middle or right end."""
    attributes.setdefault("anchor", (_ANCHORS[align], 0.5))
    return _widget("label", name, x, y, children, text=text, fontSize=size, align=align, color=color, **attributes)


def atlas(name, text, x=0, y=0, *children, source="common/number.png", glyph=(18, 26), first="0", **attributes):
    return _widget("atlas", name, x, y, children, text=text, image=source, glyphWidth=glyph[0], glyphHeight=glyph[1],
                   first=first, **attributes)


def bitmaptext(name, text, x=0, y=0, font="fonts/gilt.fnt", **attributes):
    return _widget("bitmaptext", name, x, y, (), text=text, font=font, **attributes)


def bar(name, source, x=0, y=0, *children, percent=100, **attributes):
    return _widget("bar", name, x, y, children, image=source, percent=percent, **attributes)


def checkbox(name, x=0, y=0, *children, source="common/check_box.png", mark="common/yes.png", **attributes):
    return _widget("checkbox", name, x, y, children, image=source, mark=mark, **attributes)


def field(name, x, y, w, h, size=20, **attributes):
    return _widget("field", name, x, y, (), w=w, h=h, fontSize=size, **attributes)


def hidden(widget, disabled=False):
    """The widget, invisible at first."""
    widget.set("visible", "false")
    if disabled:
        widget.set("enabled", "false")
    return widget


def spread(count, centre, step):
    """`count` coordinates `step` apart around `centre`; a negative step runs down the screen."""
    return [centre + step * (index - (count - 1) / 2) for index in range(count)]


def grid(columns, rows, x, y, step_x, step_y):
    """The (x, y) of cells around a centre, in reading order."""
    return [(across, down) for down in spread(rows, y, -step_y) for across in spread(columns, x, step_x)]

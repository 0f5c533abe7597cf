"""Armatures, frame animations, particles and bitmap fonts."""

import json
import math
import random
import string
from pathlib import PurePosixPath

from builder import ContentError, bitmap_font, draw, property_list, require, sheet, text_width, write
from content.recipes.palette import color

from .art import art, is_path

__all__ = [
    "armature", "bob", "bone", "fade", "flipbook", "frame_sheet", "key", "lettered_font", "movement", "particles", "pop",
    "pulse", "sparks", "spin", "sway",
]

_POSE = {"x", "y", "rotation", "scaleX", "scaleY", "opacity", "color", "picture"}


def _pose(values, also=()):
    if "scale" in values:
        values["scaleX"] = values["scaleY"] = values.pop("scale")
    unknown = values.keys() - _POSE - set(also)
    if unknown:
        raise ContentError(f"a pose has no {', '.join(sorted(unknown))}")
    if "color" in values:
        values["color"] = color(values["color"])
    return {name: round(value, 4) if isinstance(value, float) else value for name, value in values.items()}


def bone(name, *pictures, **rest):
    """A bone with its pictures, its rest pose, and `parent`, `pivot` and `additive`."""
    return {"name": name, "pictures": pictures, **_pose(rest, ("parent", "pivot", "additive"))}


def key(t, **pose):
    """A pose at `t` seconds, and the `ease` on the way to the next key."""
    return _pose({"t": t, **pose}, ("t", "ease"))


def movement(name, duration, tracks=None, /, loop=False, events=(), **more_tracks):
    """Tracks are lists of keys by bone name; events are (t, name)."""
    tracks = {bone_name: sorted(keys, key=lambda each: each["t"])
              for bone_name, keys in {**(tracks or {}), **more_tracks}.items()}
    if any(t > duration for t, _ in events):
        raise ContentError(f"an event of '{name}' comes after its end")
    return {"name": name, "duration": duration, "loop": loop, "tracks": tracks,
            "events": [{"t": t, "name": str(event)} for t, event in sorted(events, key=lambda each: each[0])]}


def armature(path, box, bones, *movements, name=None):
    """Declares an armature, by default named after its file. `box` is (x, y, w, h), or a centred (w, h)."""
    stem = PurePosixPath(path).with_suffix("")
    frames = {}

    def reference(source):
        if is_path(source):
            return require(source)
        return frames.setdefault(draw(source), f"{stem}/{len(frames)}.png")

    bones = [{**each, "pictures": [reference(source) for source in each["pictures"]]} for each in bones]
    used = {each["parent"] for each in bones if each.get("parent")}.union(*(each["tracks"] for each in movements))
    unknown = used - {each["name"] for each in bones}
    if unknown:
        raise ContentError(f"{path} has no bone {', '.join(sorted(unknown))}")
    box = box if len(box) == 4 else (-box[0] / 2, -box[1] / 2, *box)
    document = {"armatures": [{"name": name or stem.name, "box": box, "bones": bones, "movements": movements}]}
    if frames:
        document["sheet"] = sheet(f"{stem}0.plist", {frame: drawn for drawn, frame in frames.items()})
    return write(path, json.dumps(document))


def _there_and_back(duration, times, rest, peak):
    steps = 2 * times
    return [key(duration * step / steps, ease="inout", **(peak if step % 2 else rest)) for step in range(steps + 1)]


def spin(duration, turns=1):
    return [key(0, rotation=0), key(duration, rotation=360 * turns)]


def pulse(duration, low=1, high=1.12, times=1):
    return _there_and_back(duration, times, {"scale": low}, {"scale": high})


def sway(duration, degrees=6, times=1):
    return _there_and_back(duration, times, {"rotation": -degrees}, {"rotation": degrees})


def bob(duration, low=0, high=8, times=1):
    return _there_and_back(duration, times, {"y": low}, {"y": high})


def fade(start, peak, end):
    """Unseen until `start`, opaque at `peak`, gone at `end`."""
    return [key(0, opacity=0), key(start, opacity=0), key(peak, opacity=255), key(end, opacity=0)]


def pop(start, end, low=0.2, high=1.4):
    """Appears at `start`, then grows and fades until `end`."""
    before = [key(0, opacity=0, ease="step")] if start else []
    return [*before, key(start, opacity=255, scale=low, ease="out"), key(end, opacity=0, scale=high)]


def flipbook(duration, count):
    """Shows a bone's `count` pictures one after another."""
    return [key(duration * index / count, picture=index, ease="step") for index in range(count)]


def sparks(name, start, end, count=10, reach=110, x=0, y=0, source="spark 40"):
    """The (bones, tracks) of sparks that fly outwards from (x, y)."""
    chance = random.Random(name)
    bones, tracks = [], {}
    for index in range(count):
        angle, distance = 2 * math.pi * (index + chance.random()) / count, reach * chance.uniform(0.6, 1)
        keys = pop(start, end, 1.1, 0.4)
        keys[-1].update(x=round(x + distance * math.cos(angle)), y=round(y + distance * math.sin(angle)))
        bones.append(bone(f"{name}{index}", source, x=x, y=y, opacity=0, additive=True))
        tracks[f"{name}{index}"] = keys
    return bones, tracks


def frame_sheet(path, description, count, names=None, **parameters):
    """Declares a sheet of a recipe's moments, named NAME-0001.png onwards unless `names` gives a format."""
    names = names or PurePosixPath(path).stem + "-%04d.png"
    return sheet(path, {names % (index + 1): draw(description, t=index / count, **parameters) for index in range(count)})


def particles(path, source="spark 32", startColor="#ffffffff", endColor="#ffffff00", **settings):
    """Declares a particle system; by default a gentle fountain of sparks."""
    defaults = {"rate": 20, "additive": True, "life": 1.2, "lifeVariance": 0.3, "speed": 40, "speedVariance": 15,
                "angle": 90, "angleVariance": 40, "startSize": 24, "endSize": 6, "spreadX": 20, "spreadY": 5}
    return property_list(path, {"texture": art(source), "startColor": color(startColor), "endColor": color(endColor),
                                **defaults, **settings})


def lettered_font(path, size, tone="gold", characters=string.digits + string.ascii_letters + string.punctuation + " "):
    """Declares a bitmap font of outlined lettering, with its texture beside it."""
    margin = 8

    def glyph(character):
        box = f"{round(text_width(character, size)) + margin}x{round(size * 1.4)}"
        return draw(f"lettering {box}", text=character.replace("|", "¦"), tone=tone, size=size)

    return bitmap_font(path, {character: glyph(character) for character in characters}, overlap=margin - 1)

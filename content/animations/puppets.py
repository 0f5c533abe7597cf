"""Puppets moved by their joints: the breathing roles and the runners of the loading screen."""

import math

from builder import Picture
from content.art.cast import CAST
from content.art.leather import DYES
from content.art.pen import place
from content.art.puppet import FRAME, limbs
from content.kit import armature, bone, key, movement
from content.tables.texts import LOADING_RUNNERS

# Limbs are drawn larger than they are shown, so that they stay sharp when they turn.
SHARPNESS = 1.5
SAMPLES = 12
# The room around a limb's joint: left, top, right, bottom.
USUAL_ROOM = (28, 12, 28, 32)
ROOM = {"behind": (80, 122, 76, 56), "torso": (32, 54, 32, 6), "skirt": (68, 10, 46, 70), "head": (60, 80, 54, 48),
        "held": (36, 90, 36, 74), "spare": (36, 90, 36, 74), "rearLeg": (20, 4, 28, 92), "leadLeg": (20, 4, 28, 92)}

# How far each joint swings, in degrees, and how late in the cycle.
BREATHING = {"chest": (1.6, 0), "head": (2.5, .12), "leadArm": (4, .05), "leadHand": (5, .15), "held": (3, .3),
             "rearArm": (5, .5), "rearHand": (7, .62), "behind": (3.5, .25), "skirt": (1, .4)}
RUNNING = {"leadLeg": (34, 0), "rearLeg": (34, .5), "chest": (3, .25), "head": (4, .4), "leadArm": (14, .5),
           "leadHand": (10, .6), "rearArm": (24, 0), "rearHand": (16, .1), "behind": (9, .3), "skirt": (5, .1)}


def limb_bones(parts, room_of, parent):
    """A bone for each limb's joint, and under it one that carries its picture."""
    bones = []
    for part in parts:
        bones.append(bone(part.name, parent=part.parent or parent, x=part.x, y=-part.y, rotation=part.turn,
                          scale=part.scale))
        if part.drawing:
            left, top, right, bottom = room_of(part.name)
            w, h = round((left + right) * SHARPNESS), round((top + bottom) * SHARPNESS)
            hide = Picture(w, h, DYES + place(part.drawing, left * SHARPNESS, top * SHARPNESS, SHARPNESS))
            bones.append(bone(f"{part.name}Hide", hide, parent=part.name, scale=1 / SHARPNESS,
                              pivot=(left / (left + right), bottom / (top + bottom))))
    return bones


def cycle(duration, name, rest, reach, delay=0.0, times=1):
    """Keys that swing one value of a pose about its rest."""
    steps = SAMPLES * times
    return [key(duration * step / steps, **{name: rest + reach * math.sin(math.tau * (step / SAMPLES - delay))})
            for step in range(steps + 1)]


def _swings(parts, duration, swings):
    return {part.name: cycle(duration, "rotation", part.turn, *swings[part.name])
            for part in parts if part.name in swings}


def _puppet_bones(parts):
    return limb_bones(parts, lambda name: ROOM.get(name, USUAL_ROOM), "stage")


def breathing(name, who, duration=2.4):
    """The screens mirror a role's armature, so it faces left to match the still picture."""
    parts = limbs(CAST[who])
    x, y, w, h = FRAME
    tracks = _swings(parts, duration, BREATHING)
    tracks["chest"] = [{**turn, "y": rise["y"]} for turn, rise in zip(tracks["chest"], cycle(duration, "y", -.6, 1.2))]
    armature(f"roleArmature/{name}.ExportJson", (x, -y - h, w, h), [bone("stage", scaleX=-1), *_puppet_bones(parts)],
             movement(name, duration, tracks, loop=True))


def running(who, duration=0.7):
    """A puppet that runs on a cloud."""
    parts = limbs(CAST[who])
    tracks = {**_swings(parts, duration, RUNNING), "stage": cycle(duration, "y", -72, 4, times=2),
              "cloud": cycle(duration, "y", -82, 2)}
    bones = [bone("cloud", "cloud 170x64 flip=true", y=-82), bone("stage", y=-72, rotation=5), *_puppet_bones(parts)]
    armature(f"loading/{who}.ExportJson", (200, 230), bones, movement(who, duration, tracks, loop=True))


breathing("liliang", "zj_001")
breathing("minjie", "zj_002")
breathing("zhili", "zj_003")
for runner in LOADING_RUNNERS:
    running(runner)

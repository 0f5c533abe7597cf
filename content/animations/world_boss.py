"""Jiuying, the world boss. It fights from the right, so it faces left."""

from content.art.serpent import NECK_ENDS, SERPENT_FRAME, serpent_limbs
from content.kit import armature, bone, key, movement

from .puppets import cycle, limb_bones

IDLE_TIME, BITE_TIME, BREATH_TIME = 3.0, 1.0, 1.6
BITE_LANDS, BREATH_LANDS = 0.5, 1.45  # The lobby goes back to idling as the breath lands.
BITE_EVENT, BREATH_EVENT = 1, 2
HEAD_TILT = 8
HEADS = range(len(NECK_ENDS))


def _room(name):
    if name.startswith("neck"):
        x, y = NECK_ENDS[int(name.removeprefix("neck"))]
        return max(-x, 0) + 44, 14 - y, max(x, 0) + 30, 30
    return {"tail": (96, 120, 40, 30), "coils": (120, 96, 120, 10)}.get(name, (40, 44, 48, 40))


def _idle():
    tracks = {"tail": cycle(IDLE_TIME, "rotation", 0, 6), "body": cycle(IDLE_TIME, "scaleY", 1, .015)}
    for index in HEADS:
        tracks[f"neck{index}"] = cycle(IDLE_TIME, "rotation", 0, 4, index * .37)
        tracks[f"head{index}"] = cycle(IDLE_TIME, "rotation", HEAD_TILT, 8, index * .37 + .4)
    return movement("loading", IDLE_TIME, tracks, loop=True)


def _attack(name, duration, lands, event, lunge):
    """The heads rear, strike one after another and spit."""
    strike = duration * .3
    tracks = {"body": [key(0, x=0, ease="out"), key(strike, x=-16, ease="in"), key(strike + .15, x=lunge, ease="inout"),
                       key(duration, x=0)]}
    for index, (x, y) in enumerate(NECK_ENDS):
        start = strike + (lands - strike - .2) * index / len(NECK_ENDS) * .8
        for joint, rest, back, forth in ((f"neck{index}", 0, -16, 20), (f"head{index}", HEAD_TILT, -14, -6)):
            tracks[joint] = [key(0, rotation=rest, ease="out"), key(start - .1, rotation=back, ease="in"),
                             key(start, rotation=forth, ease="inout"), key(duration, rotation=rest)]
        tracks[f"spit{index}"] = [
            key(0, opacity=0, ease="step"), key(start, opacity=255, x=x + 80 + lunge, y=40 - y, scale=.4),
            key(start + .26, x=400 + index % 3 * 60, y=index * 20 - 20, scale=1.2),
            key(start + .34, opacity=0, scale=1.8)]
    return movement(name, duration, tracks, events=[(lands, event)])


_spit = [bone(f"spit{index}", f"effect 110x60 shape=comet tone={('fire', 'sky')[index % 2]}", parent="stage", opacity=0,
              rotation=14) for index in HEADS]
_left, _top, _width, _height = SERPENT_FRAME
armature("boosWorld/9/9.ExportJson", (_left, -_top - _height, _width, _height),
         [bone("stage", scaleX=-1), *limb_bones(serpent_limbs(), _room, "stage"), *_spit],
         _idle(), _attack("ATK1", BITE_TIME, BITE_LANDS, BITE_EVENT, 70),
         _attack("ATK2", BREATH_TIME, BREATH_LANDS, BREATH_EVENT, 16))

"""How a skill looks. The origin is the target's feet, and blows come from the left."""

import math
import random

from content.kit import bone, key, movement

CHEST = 62
FOOT = (0.5, 0.04)


class Show:
    """Collects the short-lived pictures of one movement."""

    def __init__(self, name, tone, icon=None):
        self.name, self.tone, self.icon = name, tone, icon
        self.bones, self.tracks = [], {}
        self.dice = random.Random(name)

    def shape(self, name, size):
        return f"effect {size} shape={name} tone={self.tone}"

    def emblem(self, size):
        return f"icon {size} name={self.icon} tone={self.tone} glow={self.tone}"

    def add(self, picture, start, first, *steps, pivot=(0.5, 0.5)):
        """A picture that appears at `start` in the pose `first`; each step is (seconds later, pose)."""
        name, now = f"{self.name}{len(self.bones)}", max(start, 0.001)
        self.bones.append(bone(name, picture, opacity=0, pivot=pivot))
        keys = [key(0, opacity=0, ease="step"), key(round(now, 3), **{"opacity": 255, "ease": "out", **first})]
        for seconds, pose in steps:
            now += seconds
            keys.append(key(round(now, 3), **{"ease": "linear", **pose}))
        self.tracks[name] = keys

    def scatter(self, at, shape="star", count=7, reach=85, size=26, x=0, y=CHEST):
        for index in range(count):
            angle, distance = math.tau * (index + self.dice.random()) / count, reach * self.dice.uniform(.6, 1)
            end = dict(x=x + distance * math.cos(angle), y=y + distance * math.sin(angle), rotation=140)
            self.add(self.shape(shape, size), at, dict(x=x, y=y), (.22, end), (.12, dict(opacity=0, scale=.4)))

    def impact(self, at, x=0, y=CHEST, size=130, sparks=5):
        self.add(self.shape("burst", size), at, dict(x=x, y=y, scale=.3, rotation=self.dice.uniform(0, 90)),
                 (.1, dict(scale=1)), (.14, dict(scale=1.15, opacity=0)))
        self.scatter(at, count=sparks, reach=size * .65, x=x, y=y)

    def ripple(self, at, x=0, y=0):
        self.add(self.shape("ring", "200x70"), at, dict(x=x, y=y, scale=.2), (.2, dict(scale=1)),
                 (.15, dict(scale=1.2, opacity=0)))

    def seal(self, until):
        self.add(self.shape("seal", "170x60"), 0, dict(scale=.2), (.2, dict(scale=1)), (until, {}),
                 (.15, dict(opacity=0)))

    def sign(self, until):
        """The skill's emblem, hanging over the target."""
        self.add(self.emblem(84), 0, dict(y=150, scale=.3), (.2, dict(y=178, scale=1)), (until - .1, dict(y=186)),
                 (.2, dict(opacity=0, scale=1.4)))

    def rise(self, at, shape, count=6, size=24):
        for index in range(count):
            x = self.dice.uniform(-48, 48)
            self.add(self.shape(shape, size), at - .2 + index * .03,
                     dict(x=x, y=self.dice.uniform(0, 40), ease="linear"),
                     (.25, dict(y=105)), (.15, dict(y=150, opacity=0, rotation=60)))

    def movement(self, events):
        duration = max(keys[-1]["t"] for keys in self.tracks.values())
        return movement(self.name, max([duration, *(at + .1 for at, _ in events)]), self.tracks, events=events)


def slash(show, at, turn):
    tilt = (-25, 150, 60, 215)[turn % 4]
    show.add(show.shape("slash", 190), at - .12, dict(y=CHEST, rotation=tilt - 90, scale=.6),
             (.16, dict(rotation=tilt + 10, scale=1)), (.16, dict(rotation=tilt + 35, opacity=0)))
    show.impact(at, size=100)


def claw(show, at, turn):
    side = -1 if turn % 2 else 1
    show.add(show.shape("claws", 160), at - .1, dict(x=-30 * side, y=CHEST + 50, scaleX=side * .6, scaleY=.3),
             (.12, dict(x=0, y=CHEST, scaleX=side, scaleY=1)), (.1, {}), (.16, dict(opacity=0)))
    show.scatter(at)


def smash(show, at, turn):
    show.add(show.emblem(150), at - .26, dict(x=-70, y=270, rotation=110, ease="in"),
             (.26, dict(x=0, y=80, rotation=185)),
             (.08, dict(y=92)), (.14, dict(opacity=0)))
    show.ripple(at)
    show.impact(at, y=30, size=170, sparks=0)
    show.scatter(at, "rock", reach=110, size=30, y=40)


def _missiles(show, at, picture, source, count):
    heading = -math.degrees(math.atan2(CHEST - source[1], -source[0]))
    for index in range(count):
        dx, dy = show.dice.uniform(-28, 28), show.dice.uniform(-30, 30)
        show.add(picture, at - .22 - index * .04, dict(x=source[0] + dx, y=source[1] + dy, rotation=heading, ease="in"),
                 (.22, dict(x=dx - 14, y=CHEST + dy)), (.08, dict(opacity=0)))
    show.impact(at)


def volley(show, at, turn):
    _missiles(show, at, show.shape("dart", "130x34"), (-280, 110), 3)


def meteor(show, at, turn):
    _missiles(show, at, show.shape("comet", "130x80"), (-150, 330), 2)
    show.ripple(at)


def throw(show, at, turn):
    show.add(show.emblem(100), at - .26, dict(x=-260, y=110, ease="linear"), (.26, dict(x=0, y=CHEST, rotation=540)),
             (.22, dict(x=-60, y=170, rotation=800, opacity=0)))
    show.impact(at)


def bolt(show, at, turn):
    show.add(show.shape("bolt", "130x260"), at - .06, dict(scaleX=-1 if turn % 2 else 1), (.06, dict(opacity=90)),
             (.04, dict(opacity=255)), (.18, dict(opacity=0)), pivot=FOOT)
    show.ripple(at)
    show.impact(at, y=24)


def _eruption(show, at, shape, places):
    for index, (x, size) in enumerate(places):
        show.add(show.shape(shape, "130x170"), at - .16 + index * .04, dict(x=x, y=-8, scaleX=size * .6, scaleY=.1),
                 (.14, dict(scale=size)), (.14, dict(scaleY=size * .9)), (.16, dict(scaleY=size * 1.1, opacity=0)),
                 pivot=FOOT)


def blaze(show, at, turn):
    _eruption(show, at, "flame", ((-44, .6), (46, .7), (0, 1)))
    show.rise(at + .1, "star")


def spikes(show, at, turn):
    _eruption(show, at, "spikes", ((-90, .4), (-52, .6), (4, .95)))
    show.scatter(at, "rock", size=18)


def flood(show, at, turn):
    show.add(show.shape("wave", "190x170"), at - .28, dict(x=-170, y=-14, scale=.4, ease="linear"),
             (.28, dict(x=-20, scale=1)), (.24, dict(x=70, scaleY=.6, opacity=0)), pivot=FOOT)
    show.scatter(at, "glow", 9, 100, 20)


def gale(show, at, turn):
    for level in range(3):
        size = .6 + level * .25
        show.add(show.shape("whirl", 130), at - .25, dict(x=-90, y=20 + level * 42, scale=.2, ease="linear"),
                 (.25, dict(x=0, rotation=-320, scale=size)), (.26, dict(x=20, rotation=-660, opacity=0)))
    show.scatter(at, "petal", reach=110)


def petals(show, at, turn):
    for index in range(10):
        angle = math.tau * index / 10
        show.add(show.shape("petal", 30), at - .26,
                 dict(x=120 * math.cos(angle), y=CHEST + 100 * math.sin(angle), ease="in"),
                 (.26, dict(x=0, y=CHEST, rotation=300)), (.02, dict(opacity=0)))
    show.impact(at, sparks=0)
    show.scatter(at, "petal", 9, 110, 30)


def drain(show, at, turn):
    show.add(show.shape("whirl", 170), at - .26, dict(y=CHEST, scale=1.2, opacity=60, ease="linear"),
             (.26, dict(rotation=300, scale=.8, opacity=255)), (.2, dict(rotation=560, scale=.1, opacity=0)))
    for index in range(5):
        show.add(show.shape("glow", 40), at + index * .03, dict(y=CHEST, ease="in"),
                 (.3, dict(x=-190, y=CHEST + show.dice.uniform(-30, 70), opacity=40)), (.02, dict(opacity=0)))


def bloom(show, at, turn):
    show.add(show.shape("glow", "130x220"), at - .26, dict(y=CHEST, opacity=0), (.26, dict(opacity=170)),
             (.4, dict(opacity=0)))
    show.add(show.shape("lotus", "150x100"), at - .26, dict(y=-18, scale=.2), (.3, dict(scale=1)), (.2, {}),
             (.2, dict(opacity=0)), pivot=FOOT)
    show.rise(at + .15, "star", 8)


def ward(show, at, turn):
    for index in range(3):
        show.add(show.shape("ring", "140x44"), at - .26 + index * .1, dict(ease="linear"), (.3, dict(y=110)),
                 (.12, dict(y=140, scale=.5, opacity=0)))
    show.rise(at + .1, "star")


# Each style plays one blow that lands at a given time.
STYLES = {style.__name__: style for style in (slash, claw, smash, volley, meteor, throw, bolt, blaze, spikes, flood,
                                              gale,
                                              petals, drain, bloom, ward)}

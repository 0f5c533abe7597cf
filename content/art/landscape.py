"""Ink-wash landscapes: a mood gives the colours, and motifs are painted over it from far to near."""

import math
import random
from dataclasses import dataclass

from content.recipes.palette import darker, lighter, mix
from content.recipes.strokes import CLOUD, CLOUD_CURLS

from .pen import around, box, disc, fill, glow, line, oval, place, polyline, taper, washed

WIDTH, HEIGHT = 960, 540
GROUND_LINE = 205  # Above the feet of the farthest row of fighters.
LOW_HORIZON = 430
VERMILION, GOLD, BONE, BARK = "#b5402e", "#e2b755", "#e6dfc8", "#46292a"


@dataclass(frozen=True)
class Mood:
    sky: str
    mist: str
    hill: str
    ink: str
    earth: str
    sun: str


MOODS = {
    "day": Mood("#e9d9b2", "#d3d8bf", "#3f6566", "#1d3a30", "#b3b184", "#c8553d"),
    "dawn": Mood("#efc4a4", "#f3e0c6", "#7a6a84", "#3b2c3c", "#b9b583", "#d9573f"),
    "dusk": Mood("#c9744f", "#ecc78f", "#5c3f52", "#2b1a22", "#a9825a", "#fbe3a4"),
    "night": Mood("#151c36", "#56668a", "#161d33", "#0b0f1c", "#414a63", "#f1ebcf"),
    "sea": Mood("#b5d3d2", "#e6ebd6", "#2c6277", "#15394a", "#d6c79b", "#e0704e"),
    "fire": Mood("#4a1715", "#e08a45", "#4a1a16", "#240c0a", "#8a4a2e", "#ffd06a"),
    "snow": Mood("#8fa9c2", "#e9eff2", "#45617f", "#23354a", "#d5e0e8", "#fbf3dc"),
    "heaven": Mood("#8fb4cf", "#fbecc8", "#7e93b5", "#4a3d55", "#e6dcc4", "#fff6d0"),
    "gloom": Mood("#221a30", "#6f7f78", "#261f36", "#100b18", "#4d4f52", "#d9533c"),
    "jade": Mood("#dde0b8", "#cddbbb", "#3a6b52", "#173525", "#9cab78", "#d9704a"),
}


def _rectangle(top, bottom=HEIGHT):
    return f"M0 {top}H{WIDTH}V{bottom}H0Z"


def pine(colour):
    crowns = "".join(fill(f"M{x - r} {y}q{r * .3} {-r * .5} {r * .7} {-r * .35}q{r * .3} {-r * .4} {r * .7} 0"
                          f"q{r * .4} {-r * .05} {r * .6} {r * .35}q{-r} {r * .2} {-2 * r} 0Z", colour)
                     for x, y, r in ((4, -92, 26), (-22, -72, 24), (30, -64, 28), (-16, -46, 19)))
    wood = taper((0, 6, 10), (6, -30, 7), (-2, -60, 5), (5, -94, 2)), taper((4, -42, 4), (18, -56, 3), (32, -66, 1))
    return "".join(fill(part, colour) for part in wood) + line("M0-60L-22-74M5-34L-16-48", colour, 2) + crowns


def roof(x, y, half, rise, colour):
    return fill(f"M{x - half} {y - rise * .45}Q{x - half * .6} {y - rise * .1} {x - half * .42} {y - rise}"
                f"H{x + half * .42}Q{x + half * .6} {y - rise * .1} {x + half} {y - rise * .45}"
                f"Q{x + half * .9} {y} {x + half * .66} {y}H{x - half * .66}Q{x - half * .9} {y} {x - half} "
                f"{y - rise * .45}Z", colour)


def tower(storeys, half, wall, tiles, window):
    """A building whose storeys narrow towards the top; its foot is the origin."""
    body, y = box(-half * .8, -4, half * 1.6, 8, tiles), -4
    for _ in range(storeys):
        body += box(-half * .6, y - 15, half * 1.2, 15, wall)
        bays = int(half // 16)
        body += "".join(box(i * 8.5 - 2, y - 11, 4, 9, window) for i in range(-bays, bays + 1))
        body += roof(0, y - 13, half, 13, tiles)
        y, half = y - 24, half * .84
    return body + fill(f"M-4 {y}L0 {y - 18}L4 {y}Z", tiles)


def cloud(paint, edge):
    """A curled, lucky cloud about 170 wide."""
    return place(fill(CLOUD, paint, stroke=edge, stroke_width=1.7) + line(CLOUD_CURLS, edge, 1.7), -85, -46, .85)


def flame(outer, inner):
    """A tongue of fire 100 high, standing on the origin."""
    outline = ("M0 0C-34 0-36-30-22-52C-20-42-16-38-12-38C-16-62-4-82 10-100C6-78 24-66 22-44C26-46 28-52 28-58"
               "C40-34 34 0 0 0Z")
    return fill(outline, outer) + place(fill(outline, inner), scale=0.55, flip=True)


class Landscape:
    """One painting. Each public method is a motif and returns its SVG."""

    def __init__(self, mood, seed, horizon):
        self.mood = MOODS[mood]
        self.dice = random.Random(f"{mood}{seed}")
        self.sun_x = self.dice.choice((270, 690, 750))
        self.horizon = horizon
        self.grounded = horizon < HEIGHT / 2
        self.far = 0.7 if self.grounded else 1.15  # The scale of things on the horizon.

    def _between(self, low, high):
        return self.dice.uniform(low, high)

    def _scatter(self, count, top, bottom):
        return [(self._between(0, WIDTH), self._between(top, bottom)) for _ in range(count)]

    def _peak(self, x, foot, half, height, colour, trees=0):
        lean, phase, drift, ridge = self._between(-.25, .25), self._between(0, 6), 0.0, []
        for step in range(61):
            u = step / 30 - 1
            drift = drift * .7 + self._between(-1, 1) * .022
            rise = (1 - u * u) ** 1.2 * (.55 + .45 * math.exp(-(u * 2.6) ** 4)) * (1 + .08 * math.sin(u * 9 + phase))
            ridge.append((x + (u + lean * rise + drift * .5) * half, foot - height * (rise + drift * rise ** .5)))
        mist = self.mood.mist
        body = washed(polyline(ridge, True), (0, colour), (.6, mix(colour, mist, .5), .95), (1, mist, 0))
        for px, py in ridge[17:44:3]:
            fall, sway = (foot - py) * self._between(.2, .55), (px - ridge[30][0]) * .3
            crease = taper((px, py + 3, 1), (px + sway * .2 - 3, py + fall * .4, self._between(2, 6)),
                           (px + sway, py + fall, 0))
            body += fill(crease, darker(colour, .4), opacity=.13)
        for px, py in self.dice.sample(ridge[20:41], trees):
            body += place(pine(mix(colour, self.mood.ink, .6)), px, py + 3, self._between(.12, .24))
        return body

    def _range(self, count, height, half, colour, drop, trees=0):
        body = ""
        for index in range(count):
            x, tall = (index + self._between(.1, .9)) * WIDTH / count, height * self._between(.6, 1.05)
            if abs(x - self.sun_x) < 70:
                tall = min(tall, self.horizon * .58 + drop)
            body += self._peak(x, self.horizon + drop, half * self._between(.9, 1.5), tall, colour, trees)
        return body

    def sky(self):
        return washed(_rectangle(0), (0, self.mood.sky), (round(self.horizon / HEIGHT, 2), self.mood.mist))

    def stars(self):
        return "".join(disc(x, y, self._between(.5, 1.5), "#fdf6dc", opacity=self._between(.3, .9))
                       for x, y in self._scatter(90, 0, self.horizon * .8))

    def sun(self):
        x, y = self.sun_x, self.horizon * .27 + 12
        return glow(x, y, 150, 150, self.mood.sun, .35) + disc(x, y, 44 * self.far, self.mood.sun)

    def hills(self):
        mood, tall = self.mood, self.horizon
        body = self._range(7, tall * 1.0, 125 * self.far, mix(mood.hill, mood.mist, .62), 30)
        body += self._range(5, tall * .72, 135 * self.far, mix(mood.hill, mood.mist, .32), 50, 2)
        body += "".join(glow(x, y, 260, 30, mood.mist, .8) for x, y in self._scatter(4, tall * .7, tall))
        return body + self._range(4, tall * .5, 170 * self.far, mood.hill, 120 if tall >= LOW_HORIZON else 30, 4)

    def birds(self):
        x, y = self._between(330, 560), self.horizon * .22
        wings = fill("M-10-4Q-4-6 0 0Q5-8 12-7Q5-4 0 3Q-4-3-10-4Z", self.mood.ink, opacity=.7)
        return "".join(place(wings, x + i * 24, y + self._between(-16, 16), self._between(.6, 1)) for i in range(5))

    def waterfall(self):
        top, foot = self.horizon * .3, self.horizon + 30
        body = self._peak(480, foot + 30, 190 * self.far, foot - top + 70, self.mood.hill, 5)
        body += washed(taper((480, top + 14, 12), (478, top + 60, 28), (480, foot, 44)), (0, "#eef4ea", 0),
                       (.15, "#eef4ea", .9), (1, "#eef4ea", .8))
        body += "".join(line(f"M{480 + dx} {top + self._between(40, 80)}L{480 + dx * 1.6} {foot}", self.mood.hill,
                             opacity=.25) for dx in range(-9, 10, 4))
        return body + glow(480, self.horizon, 130, 30, "#f4f6ea")

    def pagoda(self):
        x, y, ink = self.dice.choice((150, 820)), self.horizon * .72, mix(self.mood.ink, self.mood.hill, .3)
        return (self._peak(x, self.horizon + 90, 150 * self.far, self.horizon + 96 - y, self.mood.hill)
                + place(tower(5, 44, ink, ink, "#f0cf82"), x, y + 12, self.far * .85) + glow(x, y + 26, 110, 20,
                                                                                           self.mood.mist, .8))

    def palace(self):
        body = ""
        for x, lift, size, haze in ((130, 50, 1, .5), (830, 60, 1, .5), (300, 14, 1.2, .25), (660, 14, 1.2, .25),
                                    (480, 0, 2.2, 0)):
            wall, tiles = (mix(c, self.mood.mist, haze) for c in (VERMILION, "#c99532"))
            y = self.horizon - lift * self.far
            body += place(tower(3 if not haze else 2, 84, wall, tiles, darker(wall, .5)), x, y, size * self.far)
            body += place(cloud(lighter(self.mood.mist, .7), mix(GOLD, self.mood.mist, .4)), x - 30, y + 14, self.far)
        return body

    def flames(self):
        body = glow(WIDTH / 2, self.horizon, 700, 110, "#ff9a3c", .7)
        for x, y in self._scatter(34, self.horizon, self.horizon + 14):
            body += place(flame("#d8481f", "#ffc655"), x, y, self._between(.25, .9) * self.far, flip=x % 2 < 1,
                          opacity=.85)
        return body if self.grounded else body + washed(_rectangle(self.horizon - 8), (0, "#ff9a3c", 0),
                                                        (.15, "#b8431e"), (1, self.mood.ink))

    def sea(self):
        body, top = "", self.horizon - (48 if self.grounded else 70)
        rows = 5 if self.grounded else 10
        for row in range(rows):
            size, y = 22 + row * 6, top + row * (9 + row)
            paint = mix(lighter(self.mood.hill, .5), self.mood.hill, row / rows)
            for x in range(-(row % 2) * size, WIDTH + size, size * 2):
                crest = f"M{-size} {size * .6}Q0 {-size * .6} {size} {size * .6}"
                ripples = "".join(place(line(crest, "#eef4ea", 1.2, opacity=.6), 0, size * (1 - s) * .6, s)
                                  for s in (1, .7, .4))
                body += place(fill(crest + f"v{size}H{-size}Z", paint) + ripples, x, y)
        return body

    def ground(self):
        mood, top = self.mood, self.horizon
        edge = [(x, top + 5 * math.sin(x / 70) + self._between(-1.5, 1.5)) for x in range(0, WIDTH + 1, 12)]
        body = washed(polyline([*edge, (WIDTH, HEIGHT), (0, HEIGHT)], True), (0, mix(mood.earth, mood.mist, .6)),
                      (.35, mood.earth), (1, mix(mood.earth, mood.ink, .45)))
        body += glow(WIDTH / 2, 330, 520, 110, lighter(mood.earth, .4), .5)
        for x, y in self._scatter(46, top + 14, HEIGHT):
            reach = (y - top + 60) * self._between(.15, .5)
            body += fill(taper((x - reach, y, 0), (x, y - 2, reach / 16), (x + reach, y + 1, 0)), mood.ink, opacity=.1)
        tuft = fill("M-8 0L-13-13L-4-2L-2-19L2-2L11-15L7 0Z", mood.ink, opacity=.35)
        stone = fill("M-16 0L-11-10L1-14L12-8L17 0Z", mix(mood.earth, mood.ink, .4)) + fill(
            "M-11-10L1-14L12-8L0-7Z", lighter(mood.earth, .2))
        return body + "".join(place(stone if i % 3 == 0 else tuft, x, y, (y - top + 70) / 330)
                              for i, (x, y) in enumerate(self._scatter(30, top + 12, HEIGHT)))

    def _floor(self, top, paint):
        body = washed(_rectangle(top), (0, lighter(paint, .25)), (1, darker(paint, .35)))
        joints = "".join(f"M{480 + i * 62} {top}L{480 + i * 170} {HEIGHT}" for i in range(-8, 9))
        joints += "".join(f"M0 {top + row * (13 + row * 3.4)}H{WIDTH}" for row in range(9))
        return body + line(joints, darker(paint, .6), 1.2, opacity=.22)

    def terrace(self):
        top, stone = self.horizon, lighter(self.mood.earth, .45)
        rail = box(0, top - 24, WIDTH, 5, stone) + box(0, top - 9, WIDTH, 10, darker(stone, .12))
        rail += "".join(box(x - 4, top - 32, 8, 33, stone, stroke=darker(stone), stroke_width=.8)
                        + disc(x, top - 35, 5, GOLD) for x in range(15, WIDTH, 62))
        return self._floor(top, self.mood.earth) + rail

    def arena(self):
        top = self.horizon
        middle, depth = top + (HEIGHT - top) * .38, (HEIGHT - top) * .3
        rings = "".join(oval(480, middle, 400 * s, depth * s, "none", stroke=VERMILION, stroke_width=w, opacity=.4)
                        for s, w in ((1, 6), (.94, 1.5), (.3, 3)))
        banner = (line("M0 0V-150M-4-140H44", self.mood.ink, 3) + disc(0, -153, 4, GOLD)
                  + fill("M5-139H40Q44-100 38-52L23-64L7-50Q10-100 5-139Z", VERMILION, stroke=GOLD, stroke_width=2)
                  + disc(24, -108, 9, "none", stroke=GOLD, stroke_width=2))
        return self.terrace() + rings + "".join(place(banner, x, top, self.far * 1.3, flip=x > 480)
                                                for x in (77, 263, 697, 883))

    def hall(self):
        top, wood = self.horizon, "#3a1a14"
        lattice = "".join(f"M{x} 0V{top}" for x in (*range(0, 250, 25), *range(735, 961, 25)))
        lattice += "".join(f"M0 {y}H240M720 {y}H960" for y in range(20, top, 25))
        body = fill(f"M0 0H240V{top}H0ZM720 0H960V{top}H720Z", "#e8c88a", opacity=.85) + line(lattice, wood, 3)
        body += box(0, top - 30, WIDTH, 30, wood) + self._floor(top, "#7a4a30")
        for x in (30, 240, 720, 930):
            body += box(x - 19, 0, 38, top + 16, "#8c2b22") + box(x - 11, 0, 7, top + 16, "#c05a3e", opacity=.6)
            body += box(x - 25, top + 8, 50, 16, GOLD, rx=5, stroke=wood)
        fret = "".join(f"M{x} 30V12H{x + 20}V24H{x + 9}" for x in range(4, WIDTH, 30))
        return body + box(0, 0, WIDTH, 42, wood) + line(fret + "M0 40H960", GOLD, 2, opacity=.7)

    def lanterns(self):
        lantern = (glow(0, 0, 70, 70, "#ffb455", .45) + line("M0-140V44", GOLD, 1.5) + box(-9, -23, 18, 46, GOLD)
                   + oval(0, 0, 24, 19, "#d5432c") + oval(0, 0, 12, 19, "#f0763e") + box(-3, 30, 6, 20, VERMILION))
        return "".join(place(lantern, x, y) for x, y in ((135, 96), (330, 74), (630, 74), (825, 96)))

    def bones(self):
        top, ink = self.horizon, self.mood.ink
        limbs = (((0, 6, 14), (6, -50, 9), (-6, -96, 5), (8, -140, 0)), ((5, -48, 6), (34, -76, 4), (62, -78, 0)),
                 ((-3, -80, 5), (-32, -98, 3), (-40, -126, 0)), ((32, -74, 3), (40, -100, 2), (34, -116, 0)))
        tree = "".join(fill(taper(*limb), ink) for limb in limbs)
        ribs = "".join(fill(taper((i * 19, 0, 8), (i * 19 - 12, -38 + i * 4, 6), (i * 19 + 14, -74 + i * 9, 0)), BONE)
                       for i in range(5))
        skull = (fill("M-12-6C-20-28 20-28 12-6L7-4V2H-7V-4Z", BONE) + disc(-5, -11, 3.4, ink) + disc(5, -11, 3.4, ink)
                 + line("M-2 2V-2M2 2V-2", ink))
        body = "".join(place(tree, x, top + 12, self.far * self._between(.9, 1.5), flip=x > 480)
                       for x in (60, 350, 690, 900))
        body += place(ribs, 470, top + 12, self.far, opacity=.75) + place(ribs, 930, 530, 1.2, flip=True, opacity=.8)
        body += "".join(place(skull, x, y, .9, self._between(-25, 25), opacity=.7) for x,
                        y in self._scatter(5, 460, 530))
        return body + "".join(glow(x, y, 13, 17, "#7fe8c8", .7, "#ffffff") for x, y in self._scatter(9, top - 90, top))

    def clouds(self):
        paint, edge = lighter(self.mood.mist, .7), mix(GOLD, self.mood.mist, .3)
        high = "".join(place(cloud(paint, edge), 90 + i * 260, self._between(.15, .45) * self.horizon,
                             self._between(.45, .8), flip=i % 2, opacity=.8) for i in range(4))
        return high + "".join(place(cloud(paint, edge), x, self._between(505, 545), self._between(1.2, 1.7),
                                    flip=x > 480) for x in (480, 320, 640, 160, 800, 10, 950))

    def pines(self):
        y = self.horizon + 16 if self.grounded else HEIGHT
        return "".join(place(pine(self.mood.ink), x, y, size * self.far ** 1.3, flip=x > 480)
                       for x, size in ((36, 2.3), (120, 1.3), (925, 2)))

    def bamboo(self):
        body, leaf = "", "M0 0Q20-9 50 0Q20 7 0 0Z"
        for x, haze in ((104, .55), (868, .55), (62, .3), (905, .3), (20, 0), (944, 0)):
            paint, foot = mix(self.mood.ink, self.mood.mist,
                              haze), HEIGHT if not haze or not self.grounded else self.horizon + 20
            stalk = ""
            for y in range(0, -foot - 40, -74):
                stalk += fill(f"M-7 {y}Q-4 {y - 35} -7 {y - 70}H7Q4 {y - 35} 7 {y}Z", paint)
                if foot + y < 330 and self.dice.random() < .75:
                    spray = "".join(place(fill(leaf, paint), 14, -6, self._between(.7, 1.1), turn
                                          + self._between(-9, 9))
                                    for turn in (-18, 18, 54))
                    stalk += place(spray + line("M0 0L14-6", paint, 1.5), 0, y - 72, flip=self.dice.random() < .4)
            body += place(stalk, x, foot, 1, self._between(-2, 2), x > 480)
        return body

    def peaches(self):
        limbs = (((2, 4, 18), (12, -44, 13), (0, -84, 9), (22, -134, 1)), ((10, -50, 9), (54, -84, 6), (104, -96, 1)),
                 ((2, -76, 7), (-30, -102, 4), (-56, -108, 1)))
        body = ""
        for x, size in ((200, .6), (770, .62), (24, 1.35), (940, 1.3)):
            tree = glow(0, 8, 60, 9, self.mood.ink, .35) + glow(20, -112, 110, 56, "#f3b3b8", .9)
            tree += "".join(fill(taper(*limb), BARK) for limb in limbs) + fill("M-4-12Q-9 6-26 10H24Q12 4 14-12Z", BARK)
            for index in range(120):
                angle, reach = self._between(0, math.tau), self.dice.random() ** .5
                px, py = 22 + 88 * reach * math.cos(angle), -114 + 38 * reach * math.sin(angle)
                bloom = around(disc(0, -2.4, 1.9, ("#f8d3d2", "#ee9aa6", "#fff0e6")[index % 3]), 5) + disc(0, 0, 1,
                                                                                                           "#d5606c")
                tree += place(bloom, px, py, self._between(.55, 1.1), index * 17)
            tree += "".join(disc(px, py, 6, "#f58a62") + oval(px + 4, py - 6, 5, 2, "#4d7a45")
                            for px, py in ((-30, -88), (40, -92), (80, -80)))
            foot = self.horizon + size * (80 if self.horizon >= LOW_HORIZON else 16)
            body += place(tree, x, foot, size * self.far * 1.2, flip=x > 480)
        return body + self._flurry(30, "#f6bcc2")

    def _flurry(self, count, colour):
        return "".join(disc(x, y, self._between(1, 2.8), colour, opacity=self._between(.4, .9))
                       for x, y in self._scatter(count, 0, HEIGHT))

    def snow(self):
        return self._flurry(170, "#ffffff")

    def embers(self):
        return self._flurry(60, "#ffc060")


# In painting order.
MOTIFS = ("stars", "sun", "hills", "birds", "waterfall", "pagoda", "palace", "flames", "sea", "ground", "peaches",
          "terrace", "arena", "hall", "lanterns", "bones", "clouds", "pines", "bamboo", "snow", "embers")

SCENERIES = {
    "misty": ("day", "sun hills birds pagoda bamboo"),
    "huaguo": ("day", "sun hills birds waterfall peaches"),
    "donghai": ("sea", "sun hills birds sea"),
    "huoyan": ("fire", "sun hills flames embers"),
    "baiguling": ("night", "stars sun hills bones"),
    "kunlun": ("snow", "sun hills pagoda pines snow"),
    "tianting": ("heaven", "sun hills palace terrace clouds"),
    "garden": ("dawn", "sun hills birds pagoda peaches"),
    "grove": ("jade", "hills birds bamboo"),
    "road": ("dusk", "sun hills birds pagoda pines"),
    "arena": ("dusk", "sun hills palace arena"),
    "hall": ("day", "sun hills hall lanterns"),
    "lair": ("gloom", "stars sun hills bones embers"),
}


def landscape(scenery="misty", mood=None, motifs=None, ground=False, seed=0, horizon=None):
    """A 960 x 540 painting of a named scenery, whose mood or motifs may be replaced."""
    usual_mood, usual_motifs = SCENERIES[scenery]
    wanted = set((motifs or usual_motifs).replace(",", " ").split()) | ({"ground"} if ground else set())
    if unknown := wanted - set(MOTIFS):
        raise ValueError(f"unknown motifs: {', '.join(sorted(unknown))}")
    horizon = horizon or (GROUND_LINE if "ground" in wanted else LOW_HORIZON)
    painting = Landscape(mood or usual_mood, f"{scenery}{seed}", horizon)
    return painting.sky() + "".join(getattr(painting, motif)() for motif in MOTIFS if motif in wanted)

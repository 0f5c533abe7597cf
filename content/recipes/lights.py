"""Light and weather. A recipe with `t` draws the moment 0 <= t < 1 of a frame animation."""

import math
import random

from builder import recipe

from .palette import darker, lighter
from .strokes import (CLOUD, CLOUD_CURLS, blurred, box, disc, emblem, halo, path, placed, polar, polygon, stretched,
                      twinkle)


@recipe
def glow(w, h, tone="gold", opacity=1):
    return halo(w / 2, h / 2, w / 2, h / 2, tone, opacity)


@recipe
def aura(w, h, tone="gold", radius=10):
    """A glowing outline, to mark what is selected."""
    return (blurred(box(w, h, 8, radius, stroke=tone, line=7), 3)
            + box(w, h, 8, radius, stroke=lighter(tone, 0.7), line=2.5))


@recipe
def rays(w, h, tone="gold", count=14):
    step = 360 / count
    beams = "".join(f"M50 50L{x1:.1f} {y1:.1f}L{x2:.1f} {y2:.1f}Z" for index in range(count)
                    for (x1, y1), (x2, y2) in [(polar(50, 50, 50, step * index), polar(50, 50, 50, step * (index + 0.45)))])
    light = path(beams, [(lighter(tone, 0.7), 1), (tone, 0.55), (tone, 0)], direction="out")
    return stretched(light + halo(50, 50, 32, 32, tone), w, h)


@recipe
def ring(w, h, tone="gold", sparks=0):
    stars = "".join(twinkle(*polar(50, 50, 40, 360 * index / sparks), 10, tone) for index in range(sparks))
    return stretched(blurred(disc(50, 50, 40, stroke=tone, line=6), 2.5)
                     + disc(50, 50, 40, stroke=lighter(tone, 0.7), line=1.8) + stars, w, h)


@recipe
def spark(w, h, tone="gold"):
    return stretched(twinkle(50, 50, 50, tone), w, h)


@recipe
def spinner(w, h, tone="gold"):
    beads = "".join(disc(*polar(50, 50, 42, 30 * index), 2 + index * 0.35, lighter(tone, index / 20), opacity=(index + 1) / 12)
                    for index in range(12))
    return stretched(beads + emblem("yin-yang", 50, 50, 58), w, h)


@recipe
def cloud(w, h, tone="cream", opacity=0.92, flip=False):
    trim = darker(tone, 0.28)
    drawing = path(CLOUD, [lighter(tone), tone, darker(tone, 0.14)], stroke=trim, line=1.4)
    drawing += path(CLOUD_CURLS, stroke=trim, line=1.8)
    return stretched(placed(drawing, 200 if flip else 0, flip=flip, opacity=opacity), w, h * 200 / 90, 200)


@recipe
def burst(w, h, t=0.4, tone="gold", count=12):
    chance, reach, left = random.Random(count), 1 - (1 - t) ** 2, 1 - t * t
    stars = "".join(
        twinkle(*polar(50, 50, reach * chance.uniform(26, 44), 360 * index / count), chance.uniform(4, 9) * left, tone)
        for index in range(count))
    wave = disc(50, 50, 6 + 38 * reach, stroke=lighter(tone), line=4 * (1 - t), opacity=1 - t)
    return stretched(halo(50, 50, 20 + 28 * reach, 20 + 28 * reach, tone, 1 - t) + wave + stars, w, h)


@recipe
def flame(w, h, t=0, tone="fire"):
    def tongue(x, tall, wide, phase, paint):
        wave = 2 * math.pi * (t + phase)
        tip, top = x + 6 * math.sin(wave), 94 - tall * (1 + 0.12 * math.cos(2 * wave))
        return path(f"M{x} 94C{x - wide * 1.6} 90 {x - wide} {top + tall * 0.5:.1f} {tip:.1f} {top:.1f}"
                    f"C{x + wide * 0.4} {top + tall * 0.45:.1f} {x + wide * 1.9} 88 {x} 94Z", paint)

    outer = "".join(tongue(x, tall, 15, x / 37, [(darker(tone, 0.15), 0.7), tone])
                    for x, tall in ((30, 52), (69, 56), (50, 78)))
    return stretched(halo(50, 64, 48, 36, tone, 0.6) + blurred(outer, 0.8)
                     + blurred(tongue(50, 44, 12, 0.3, ["gold", "cream"]), 1.2), w, h)


@recipe
def orbit(w, h, t=0, tone="gold"):
    """Two comets that run round a square frame."""
    def spot(share):
        x, y = polar(0, 0, 1, 360 * share)
        reach = 39 / max(abs(x), abs(y))
        return 50 + x * reach, 50 + y * reach

    return stretched("".join(twinkle(*spot(t + start - tail / 70), 11 - tail, tone, 1 - tail / 10)
                             for start in (0, 0.5) for tail in range(9)), w, h)


@recipe
def shine(w, h, t=0.5, tone="cream"):
    """A glint that crosses from left to right."""
    return twinkle(w * (0.12 + 0.76 * t), h / 2, min(h / 2, w * 0.12) * max(0.05, math.sin(math.pi * t)), tone)


@recipe
def wisp(w, h, t=0.4, tone="sky"):
    """A spirit that rises and fades."""
    motes = "".join(halo(50 + 16 * math.sin(index * 2.1 + t * 6), 86 - 66 * t + index * 3 * t, 14 - index, 16 - index, tone,
                         math.sin(math.pi * (0.1 + 0.9 * t))) for index in range(8))
    return stretched(motes, w, h)


@recipe
def unlock(w, h, t=0, tone="gold"):
    """A padlock that shakes, opens and bursts."""
    opened = max(0, 2 * t - 1)
    lock = emblem("padlock-open" if opened else "padlock", 0, 0, min(w, h) * 0.4)
    shaken = placed(lock, w / 2, h / 2, 1 + opened / 2, 0 if opened else 14 * math.sin(t * 38), opacity=1 - opened)
    return shaken + (burst(w, h, opened, tone) if opened else "")


@recipe
def lightning(w, h, tone="cream"):
    bolt = polygon([(52, 4), (24, 54), (46, 52), (34, 96), (78, 40), (54, 42), (70, 4)], tone)
    return stretched(blurred(bolt, 3) + bolt, w, h)


@recipe
def beam(w, h, t=0.4, tone="sky"):
    """A cone of light from the top left that shoots out and fades."""
    reach, strength = min(1, 0.25 + 4 * t), min(1, 3.5 * max(0, 0.92 - t))

    def cone(heading, spread, length, paint, opacity):
        arc = [polar(8, 10, length * reach, heading + spread * step / 4) for step in range(-4, 5)]
        return polygon([(8, 10), *arc], [(paint, 0.95), (paint, 0.55), (paint, 0)], opacity=opacity * strength)

    chance = random.Random(4)
    shafts = "".join(cone(142 + 17 * math.sin(index * 1.3 + t * 5), 1.3, 92, "white", 0.8) for index in range(5))
    stars = "".join(twinkle(*polar(8, 10, 88 * ((chance.random() + t) % 1) * reach, chance.uniform(126, 160)), 3.5, tone, strength)
                    for _ in range(10))
    return stretched(blurred(cone(142, 22, 94, tone, 0.9), 1.6) + blurred(shafts, 0.4) + stars, w, h)


@recipe
def chime(w, h, t=0.4, tone="violet"):
    """Rings that spread, one behind the other, and fade."""
    def wave(lag):
        radius, strength = 10 + 36 * (1 - (1 - t) ** 2) * lag, (1 - t) * lag
        return (blurred(disc(50, 50, radius, stroke=tone, line=3, opacity=strength), 1)
                + disc(50, 50, radius, stroke=lighter(tone, 0.8), line=0.6, opacity=strength))

    return stretched(halo(50, 50, 48, 48, tone, 0.5 * (1 - t)) + "".join(map(wave, (0.5, 0.75, 1))), w, h)

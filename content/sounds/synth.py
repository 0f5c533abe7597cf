"""A small synthesiser. A voice turns (frequency, seconds) into samples; a Track mixes and encodes them."""

import array
import functools
import math
import operator
import random
import subprocess
import wave

RATE = 32000
PENTATONIC = {"1": 0, "2": 2, "3": 4, "5": 7, "6": 9}
_ECHOES = ((0.043, 0.16), (0.097, 0.13), (0.181, 0.11), (0.293, 0.08), (0.431, 0.05))
_FADE = RATE // 200
_ENCODERS = {".mp3": lambda wav, out: ["lame", "--quiet", "-b", "64", wav, out],
             ".ogg": lambda wav, out: ["oggenc", "--quiet", "--serial", "1", "-o", out, wav]}


def _times(seconds):
    return [index / RATE for index in range(int(seconds * RATE))]


def voice(function):
    """Remembers a voice's notes, and fades their ends so that they never click."""
    @functools.cache
    def play(frequency, seconds):
        samples = function(frequency, seconds)
        for index in range(_FADE):
            samples[-1 - index] *= index / _FADE
            samples[index] *= min(1, 4 * index / _FADE)
        return array.array("f", samples)
    return play


def _struck(frequency, seconds, partials):
    """Partials are (multiple of the frequency, level, how many times it halves over the note)."""
    samples = [0.0] * int(seconds * RATE)
    for multiple, level, halvings in partials:
        step, keep = math.tau * frequency * multiple / RATE, 0.5 ** (halvings / len(samples))
        if step < math.pi:
            samples = [sample + level * keep ** index * math.sin(step * index) for index, sample in enumerate(samples)]
    return samples


def _breath(seconds, pitch_at):
    """Noise through a resonance whose frequency follows `pitch_at(share of the way)`."""
    dice, low, band, samples = random.Random(1), 0.0, 0.0, []
    for t in _times(seconds):
        tuning = 2 * math.sin(math.pi * pitch_at(t / seconds) / RATE)
        low += tuning * band
        band += tuning * (dice.uniform(-1, 1) - low - 0.5 * band)
        samples.append(band)
    return samples


@voice
def zither(frequency, seconds):
    return _struck(frequency, seconds, ((1, .6, 6), (2, .32, 9), (3.003, .18, 13), (4.01, .1, 20), (6.02, .05, 34)))


@voice
def lute(frequency, seconds):
    return _struck(frequency, seconds, ((1, .45, 8), (2, .3, 9), (3, .26, 12), (5.01, .12, 18), (7.02, .06, 26)))


@voice
def bell(frequency, seconds):
    return _struck(frequency, seconds, ((1, .6, 7), (2.76, .18, 14), (5.4, .06, 26)))


@voice
def gong(frequency, seconds):
    return _struck(frequency, seconds, ((1, .5, 6), (1.01, .2, 6), (1.52, .25, 7), (2.13, .2, 8), (2.9, .12, 10),
                                        (4.2, .06, 13)))


@voice
def block(frequency, seconds):
    return _struck(frequency, seconds, ((1, .7, 10), (1.58, .3, 18), (2.6, .15, 28)))


@voice
def flute(frequency, seconds):
    samples = []
    for t in _times(seconds):
        phase = math.tau * frequency * t + min(1, t * 1.5) * frequency * .0011 * math.sin(math.tau * 5.2 * t)
        swell = min(1, t / .07, (seconds - t) / .12) * (1 - .25 * t / seconds)
        samples.append(swell * (.42 * math.sin(phase) + .1 * math.sin(2 * phase) + .05 * math.sin(3 * phase)))
    return samples


@voice
def drum(frequency, seconds):
    skin = _breath(seconds, lambda share: frequency * 9)
    return [math.exp(-7 * t / seconds) * (math.sin(math.tau * frequency * (t + .03 * (1 - math.exp(-35 * t))))
                                          + noise * math.exp(-50 * t)) for t, noise in zip(_times(seconds), skin)]


def _gust(seconds, pitch_at):
    air = _breath(seconds, pitch_at)
    return [sample * math.sin(math.pi * index / len(air)) ** 2 for index, sample in enumerate(air)]


@voice
def rush(frequency, seconds):
    """Wind that rises to the frequency."""
    return _gust(seconds, lambda share: frequency * (.25 + .75 * share))


@voice
def swish(frequency, seconds):
    """Wind that falls from the frequency."""
    return _gust(seconds, lambda share: frequency * (1 - .8 * share))


def pitch(note, tonic):
    """A note of numbered notation: 1 2 3 5 6, with ' for an octave up and , for one down."""
    return tonic * 2 ** (PENTATONIC[note[0]] / 12 + note.count("'") - note.count(","))


class Track:
    """Sound of a fixed length. In a loop, what rings past the end is heard at the start."""

    def __init__(self, seconds, loop=False):
        self.samples = [0.0] * round(seconds * RATE)
        self.loop = loop

    def add(self, start, samples, level=1.0):
        first = round(start * RATE)
        room = self.samples[first:first + len(samples)]
        self.samples[first:first + len(room)] = map(operator.add, room, (level * sample for sample in samples))
        if self.loop and len(room) < len(samples):
            self.add(0, samples[len(room):], level)

    def reverberate(self):
        dry = self.samples[:]
        for delay, level in _ECHOES:
            self.add(delay, dry, level)

    def save(self, target, peak):
        gain, count = 32767 * peak / max(map(abs, self.samples)), len(self.samples)
        tail = 1 if self.loop else 10 * _FADE
        frames = array.array("h", (int(sample * gain * min(1, (count - index) / tail))
                                   for index, sample in enumerate(self.samples)))
        wav = target.with_suffix(".wav")
        with wave.open(str(wav), "wb") as file:
            file.setparams((1, 2, RATE, count, "NONE", ""))
            file.writeframes(frames.tobytes())
        if target != wav:
            subprocess.run(_ENCODERS[target.suffix](wav, target), check=True)

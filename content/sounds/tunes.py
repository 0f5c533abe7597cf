"""The background music, in numbered notation: a sign is half a beat, "-" holds a note and "." rests."""

from dataclasses import dataclass

from builder import ContentError, generate

from .synth import Track, bell, block, drum, flute, gong, lute, pitch, zither

BAR = 8
PEAK = 0.55
SCALE = [degree + octave for octave in (",", "", "'") for degree in "12356"]
DRUMS = {"D": (drum, 68, .5, .6), "d": (drum, 110, .25, .3), "t": (block, 820, .09, .12)}


@dataclass(frozen=True)
class Tune:
    tempo: int
    tonic: float
    leads: tuple  # The melody is played once by each.
    melody: str
    roots: str  # The bass note of each bar.
    ripple: str  # One bar of the zither: steps of the scale above the root.
    beat: str = ""
    gong: bool = False


TUNES = {
    "login": Tune(66, 293.66, (flute,),
                  "3 - - 5 6 - 1' - | 6 - 5 3 5 - - - | 2 - - 3 5 - 6 5 | 3 - 2 1 2 - - - |"
                  "3 - 5 6 1' - - 2' | 3' - 2' 1' 6 - - - | 5 - 6 5 3 - 2 3 | 1 - - - - - . .",
                  "1 6 2 5 1 6 5 1", "0.357.5.", gong=True),
    "main": Tune(88, 392.0, (zither, flute),
                 "1 - 2 3 5 - 3 2 | 1 - 6, 1 2 - - - | 3 - 5 6 5 - 3 5 | 2 3 2 1 6, - - - |"
                 "5, - 6, 1 2 - 3 5 | 6 - 5 3 5 - - 3 | 2 - 3 2 1 - 6, 5, | 1 - - - - - . .",
                 "1 2 1 6 5 6 2 1", "0.3.53.3", "d...t..."),
    "crrole": Tune(76, 349.23, (bell, flute),
                   "6 - 5 6 1' - 6 5 | 3 - - 2 3 - - - | 2 - 3 5 6 - 5 3 | 2 - 1 2 6, - - -",
                   "6 1 2 6", "03568653"),
    "pve": Tune(132, 329.63, (lute, flute),
                "6, 6, 1 2 3 - 2 3 | 5 3 2 1 2 - - . | 6, 6, 1 2 3 - 5 6 | 5 3 2 5 3 - - . |"
                "6 - 6 5 6 - 1' 6 | 5 - 5 3 5 - 6 5 | 3 2 3 5 2 1 5, 1 | 6, - - - 6, . . .",
                "6 2 6 3 6 5 2 6", "0.030.53", "D.tdD.dt", gong=True),
    "jingjichang": Tune(144, 293.66, (flute, lute),
                        "2 - - 2 5 - 6 - | 2' - 1' 6 5 - 6 - | 1' - 6 5 3 5 6 3 | 2 - - - 2 3 5 6 |"
                        "2' - - 1' 2' - 3' 2' | 1' - 6 1' 5 - - 6 | 3 5 6 1' 6 5 3 1 | 2 - - - - - . .",
                        "2 5 1 2 2 1 6 2", "05030535", "D.ddD.td", gong=True),
    "zuoyao": Tune(108, 261.63, (lute, bell),
                   "3 . 3 5 3 . 2 . | 6, . 1 . 3 - - . | 6 . 5 6 3 . 2 1 | 2 . 6, . 3, - - . |"
                   "3 5 6 . 1' . 6 5 | 6 . 3 . 2 - 3 . | 1 . 2 1 6, . 5, . | 3, - - - . . . .",
                   "3 6 6 3 6 2 1 3", "0..5..3.", "D..t.dt."),
}


def _notes(melody):
    """The (first step, steps, note) of each note."""
    notes = []
    for step, sign in enumerate(melody.replace("|", " ").split()):
        if sign == "-":
            notes[-1][1] += 1
        elif sign != ".":
            notes.append([step, 1, sign])
    return notes


def _accompany(track, tune, start, step, root):
    for index, sign in enumerate(tune.ripple):
        if sign != ".":
            note = SCALE[SCALE.index(root + ",") + int(sign)]
            track.add(start + index * step, zither(pitch(note, tune.tonic / 2), 1.6), .26 if index else .4)
    for index, sign in enumerate(tune.beat):
        if sign != ".":
            instrument, frequency, seconds, level = DRUMS[sign]
            track.add(start + index * step, instrument(frequency, seconds), level)


def perform(target, name):
    tune = TUNES[name]
    step, roots = 30 / tune.tempo, tune.roots.split()
    verse = len(roots) * BAR * step
    track = Track(verse * len(tune.leads), loop=True)
    for turn, lead in enumerate(tune.leads):
        for first, steps, note in _notes(tune.melody):
            seconds = steps * step + .05 if lead is flute else 1.8
            track.add(turn * verse + first * step, lead(pitch(note, tune.tonic), seconds), .62)
        for bar, root in enumerate(roots):
            _accompany(track, tune, turn * verse + bar * BAR * step, step, root)
        if tune.gong:
            track.add(turn * verse, gong(pitch(roots[0], tune.tonic / 4), 3.5), .25)
    track.reverberate()
    track.save(target, PEAK)


for title, score in TUNES.items():
    if [len(bar.split()) for bar in score.melody.split("|")] != [BAR] * len(score.roots.split()):
        raise ContentError(f"'{title}' needs one bar of {BAR} signs for each root")
    generate(f"music/{title}.mp3", perform, title)

"""The sound effects, each a list of (start, voice, frequency, seconds, level)."""

from builder import generate

from .synth import Track, bell, block, drum, flute, gong, lute, pitch, rush, swish, zither

TONIC = 587.33
ECHO_TIME = 0.2
PEAK = 0.4


def note(instrument, frequency, seconds, at=0.0, level=1.0):
    return [(at, instrument, frequency, seconds, level)]


def run(instrument, notes, gap, seconds=0.7, at=0.0, level=1.0):
    return [(at + index * gap, instrument, pitch(sign, TONIC), seconds, level) for index,
            sign in enumerate(notes.split())]


EFFECTS = {
    "button.wav": note(block, 760, .08, level=.6),
    "open.ogg": note(rush, 1800, .16, level=.25) + run(zither, "5, 1", .06, .35, level=.5),
    "down.ogg": note(swish, 1600, .16, level=.25) + run(zither, "1 5,", .06, .3, level=.5),
    "money.ogg": run(bell, "5' 1'' 6' 2''", .05, .35, level=.7),
    "xing.wav": run(bell, "5 2'", .06, .6, level=.7),
    "upgrade.ogg": run(zither, "1, 3, 5, 1 3 5", .06) + run(bell, "1' 3'", .1, 1.1, .38),
    "taskach.ogg": run(bell, "1 3 5 1'", .11, .9),
    "sweep.ogg": note(rush, 2400, .4, level=.6) + run(zither, "6 5 3 2 1 6,", .04, at=.2),
    "artifice.ogg": note(rush, 700, .9) + run(bell, "6, 2 3 6", .12, at=.45, level=.6),
    "synthesis.ogg": run(zither, "1, 2, 3, 5, 6, 1 2 3 5 6", .08) + note(rush, 1500, 1, level=.4),
    "compound.ogg": note(gong, 196, 1.4, level=.7) + run(bell, "5 1' 2' 5'", .09, 1),
    "qiangcz.ogg": note(gong, 980, .35) + note(drum, 150, .12),
    "qiangcg.ogg": run(bell, "3 5 1'", .09, .9) + run(zither, "1,", 0, 1),
    "qiangsb.ogg": run(lute, "3, 2, 6,,", .15) + note(drum, 80, .4, .3, .6),
    "encounter.ogg": note(drum, 90, .3) + note(drum, 90, .3, .16) + note(drum, 70, .5, .32) + note(gong, 147, 1.5, .32),
    "fightVictory.ogg": (run(flute, "5, 1 2 3", .15, .2) + run(flute, "5", 0, 1.1, .6) + note(drum, 80, .5, .6, .7)
                         + run(zither, "1, 5, 1 3 5 1'", .05, 1.4, .6, .5)),
    "fightFaild.ogg": run(zither, "3 2 1 6,", .28, 1.3) + run(flute, "6,,", 0, 1.2, .84, .7)
    + note(gong, 110, 1.8, .84, .5),
    "angryFull.mp3": note(rush, 2000, .3, level=.5) + run(bell, "6 3' 6'", .06, at=.2),
    "pugong.wav": note(swish, 2800, .14, level=.6) + note(drum, 140, .16, .09, .8),
    "hit.ogg": note(drum, 120, .18, level=.8) + note(block, 330, .08, level=.5),
    "baoji.ogg": note(drum, 75, .4) + note(gong, 520, .5, level=.7),
    "eva.ogg": note(rush, 3000, .2, level=.5),
    "skill.ogg": note(rush, 2200, .35, level=.7) + note(drum, 90, .35, .28),
    "skilljian.ogg": note(swish, 4000, .16) + note(swish, 3200, .16, .17) + note(gong, 1320, .6, .26, .5),
    "skilljianqi.ogg": note(rush, 3800, .45) + run(bell, "6' 3'", .07, at=.3, level=.5),
    "skilldi.ogg": note(swish, 420, .9) + note(drum, 58, .7, .1) + note(drum, 66, .6, .32, .8),
    "xuanyun.ogg": run(bell, "6 3 5 2 6 3 5 2", .07, .3, level=.6),
    "skillxixue.ogg": note(swish, 1000, .7, level=.8) + run(flute, "3, 2, 6,,", .16, .3),
    "skillzhiliao.ogg": run(zither, "5, 6, 1 2 3 5 6 1'", .055, .9, level=.7),
    "buff.ogg": note(rush, 1200, .45, level=.4) + run(flute, "1 5", .16, .4) + run(bell, "1'", 0, at=.3, level=.5),
}


def perform(target, name):
    notes = EFFECTS[name]
    track = Track(max(start + seconds for start, _, _, seconds, _ in notes) + ECHO_TIME)
    for start, instrument, frequency, seconds, level in notes:
        track.add(start, instrument(frequency, seconds), level)
    if len(notes) > 2:
        track.reverberate()
    track.save(target, PEAK * max(level for *_, level in notes))


for file_name in EFFECTS:
    generate(f"music/{file_name}", perform, file_name)

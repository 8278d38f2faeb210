#!/usr/bin/env python3
"""Synthesises the sound effects into content/sounds/. Needs opus-tools."""

import math
import random
from itertools import accumulate
from pathlib import Path

import audio

SOUNDS_FOLDER = Path(__file__).resolve().parent.parent / "content" / "sounds"
RATE = 48000
KILOBITS = 48

# A timbre is its partials: (multiple of the pitch, strength, seconds to die to a third).
MARIMBA = [(1, 1, 0.2), (4, 0.25, 0.05), (9.9, 0.04, 0.015)]
BELL = [(1, 1, 0.4), (2, 0.3, 0.25), (3, 0.1, 0.15), (5.4, 0.04, 0.06)]
GONG = [(0.5, 0.3, 0.6), (1, 1, 0.5), (2, 0.5, 0.35), (2.76, 0.3, 0.25), (5.4, 0.08, 0.1)]
WOOD = [(1, 1, 0.014), (2.3, 0.3, 0.007)]

# The strengths of a held tone's harmonics.
PURE = [1]
HUM = [1, 0.3, 0.1]
HORN = [1, 0.6, 0.35, 0.15, 0.06]


# Building blocks


def times(seconds):
    return [index / RATE for index in range(round(seconds * RATE))]


def pitch(note):
    """The frequency of a natural note such as "C5"."""
    semitones_from_a4 = "C.D.EF.G.A.B".index(note[0]) - 9 + 12 * (int(note[1]) - 4)
    return 440 * 2 ** (semitones_from_a4 / 12)


def pluck(decay):
    """An envelope that rises at once and dies away."""
    return lambda t: min(t / 0.003, 1) * math.exp(-t / decay)


def swell(seconds):
    """An envelope that rises and falls smoothly."""
    return lambda t: math.sin(math.pi * t / seconds) ** 2


def shaped(samples, envelope):
    result = [sample * envelope(index / RATE) for index, sample in enumerate(samples)]
    return audio.faded(result, RATE, 0.002)


def tone(seconds, frequency_at, harmonics=PURE):
    phases = accumulate(math.tau * frequency_at(t) / RATE for t in times(seconds))
    return [
        sum(strength * math.sin(number * phase) for number, strength in enumerate(harmonics, 1))
        for phase in phases
    ]


def noise(seconds, centre_at, seed=0):
    """White noise through a band-pass filter whose centre may move."""
    chance = random.Random(seed)
    low = band = 0.0
    samples = []
    for t in times(seconds):
        step = 2 * math.sin(math.pi * centre_at(t) / RATE)
        low += step * band
        band += step * (chance.uniform(-1, 1) - low - 0.6 * band)
        samples.append(band)
    return samples


def mix(seconds, events):
    """Adds up (start in seconds, gain, samples) events."""
    result = audio.silence(seconds, RATE)
    for start, gain, samples in events:
        for index, sample in zip(range(round(start * RATE), len(result)), samples):
            result[index] += gain * sample
    return result


def ending(samples, seconds):
    """Lets whatever still rings die away over the last moments."""
    end = len(samples) / RATE
    return shaped(samples, lambda t: min((end - t) / seconds, 1))


# Instruments


def strike(timbre, frequency):
    def partial(multiple, decay):
        return shaped(tone(7 * decay, lambda t: frequency * multiple), pluck(decay))

    longest = max(decay for _, _, decay in timbre)
    partials = [(0, strength, partial(multiple, decay)) for multiple, strength, decay in timbre]
    return mix(7 * longest, partials)


def tune(timbre, beat, score, gain=1):
    """The events of a score, one word to a beat: "C5" is a note, "C5+E5" a chord, "." a rest."""
    return [
        (index * beat, gain, strike(timbre, pitch(note)))
        for index, chord in enumerate(score.split())
        if chord != "."
        for note in chord.split("+")
    ]


def jingle(seconds, beat, marimba="", bell=""):
    events = tune(MARIMBA, beat, marimba) + tune(BELL, beat, bell, gain=0.6)
    return ending(mix(seconds, events), seconds / 4)


def bubble(seconds, low, high):
    return shaped(tone(seconds, lambda t: low + (high - low) * t / seconds), pluck(seconds / 5))


def hum(seconds, start_note, end_note):
    start, end = pitch(start_note), pitch(end_note)
    glide = tone(seconds, lambda t: start + (end - start) * swell(2 * seconds)(t), HUM)
    return audio.faded(glide, RATE, seconds / 3)


def ribbit(frequency, pulses_per_second):
    def croak(seconds, base):
        voice = tone(seconds, lambda t: base * (1 + t), HORN)
        return shaped(shaped(voice, swell(1 / pulses_per_second)), swell(seconds))

    return mix(0.4, [(0, 1, croak(0.2, frequency)), (0.24, 0.8, croak(0.14, frequency * 1.2))])


# The sounds


def click():
    return mix(0.08, [(0, 1, strike(WOOD, 880))])


def tap():
    return bubble(0.18, 380, 1500)


def again1():
    return mix(0.8, [(0, 1, hum(0.28, "E4", "D4")), (0.32, 1, hum(0.48, "D4", "A4"))])


def frogs():
    """Each frog calls at its own pace. The loop closes in a gap between calls."""
    chance = random.Random(1)
    seconds = 8
    events = []
    # pitch, pulses a second, gain, calls
    for frequency, pulses, gain, calls in [
        (190, 28, 0.8, 4),
        (310, 38, 1.0, 6),
        (470, 50, 0.6, 7),
        (720, 62, 0.3, 9),
        (1050, 75, 0.15, 11),
    ]:
        for call in range(calls):
            start = (call + chance.uniform(0, 0.6)) * seconds / calls
            voice = ribbit(frequency * chance.uniform(0.96, 1.04), pulses)
            events.append((min(start, seconds - 0.4), gain * chance.uniform(0.7, 1), voice))
    return mix(seconds, events)


def boing():
    def spring(t):
        return (170 + 330 * t) * (1 + 0.3 * math.exp(-3 * t) * math.sin(math.tau * 15 * t))

    return ending(shaped(tone(0.6, spring, HUM), pluck(0.22)), 0.15)


def whoosh():
    return shaped(noise(0.6, lambda t: 300 + 1100 * swell(0.7)(t)), swell(0.6))


def splash():
    chance = random.Random(2)
    spray = shaped(noise(0.8, lambda t: 2200 - 1600 * t), pluck(0.16))
    drops = [
        (start, 0.4 - start / 2, bubble(0.1, chance.uniform(500, 900), chance.uniform(1300, 2200)))
        for start in (0.14, 0.22, 0.33, 0.41, 0.55)
    ]
    return ending(mix(0.8, [(0, 0.9, bubble(0.2, 180, 600)), (0.03, 1, spray), *drops]), 0.2)


def chime():
    return ending(strike(GONG, pitch("G4"))[: round(1.5 * RATE)], 0.6)


def munch():
    def bite(seed):
        crunch = shaped(noise(0.18, lambda t: 1500 - 5000 * t, seed), swell(1 / 55))
        return mix(0.18, [(0, 1, shaped(crunch, pluck(0.06))), (0, 0.2, bubble(0.15, 220, 110))])

    return ending(mix(0.66, [(0.24 * number, 1, bite(number)) for number in range(3)]), 0.03)


def rattle():
    chance = random.Random(3)
    bounces = (0, 0.06, 0.11, 0.18, 0.24, 0.32, 0.41, 0.51, 0.63, 0.76, 0.84, 0.89)
    knocks = [(at, 1 - at / 2, strike(WOOD, chance.uniform(700, 1300))) for at in bounces]
    return mix(1, knocks)


def toot():
    def blast(seconds, note):
        horn = tone(seconds, lambda t: pitch(note) * (1 - 0.05 * math.exp(-t / 0.03)), HORN)
        return audio.faded(horn, RATE, 0.04)

    rhythm, chord = [(0, 0.22), (0.3, 0.5)], ["F4", "A4"]
    return mix(0.8, [(at, 1, blast(length, note)) for at, length in rhythm for note in chord])


SOUNDS = {
    "click": click,
    "tap": tap,
    "fanfare1": lambda: jingle(
        1.8, 0.12, marimba="C5 E5 G5 C6 . G5 C4+E5+C6", bell=". . . . . . G5+E6"
    ),
    "fanfare2": lambda: jingle(
        2.0, 0.11, marimba="G4 . D5 . G4 . D5 . G4+B4", bell="G5 G5 B5 . A5 A5 D6 . B5+G6"
    ),
    "fanfare3": lambda: jingle(
        1.9, 0.08, marimba="F4 G4 A4 C5 D5 F5 G5 A5 . C6 . F4+C5", bell=". " * 11 + "A5+F6"
    ),
    "fanfare4": lambda: jingle(
        2.2, 0.13, marimba="C4 . G4 F4 . A4 G4 . C4+G4", bell="E6 C6 G5 A5 C6 F6 E6 D6 C6+E6"
    ),
    "again1": again1,
    "again2": lambda: jingle(0.85, 0.17, marimba="G4 E4 A4"),
    "frogs": frogs,
    "boing": boing,
    "whoosh": whoosh,
    "splash": splash,
    "sparkle": lambda: jingle(1.0, 0.055, bell="C6 G6 E6 A6 G6 D7 C7 E7"),
    "chime": chime,
    "munch": munch,
    "rattle": rattle,
    "toot": toot,
}
DECIBELS_UNDER_THE_VOICE = {"frogs": 12}


def main():
    SOUNDS_FOLDER.mkdir(parents=True, exist_ok=True)
    for name, synthesise in SOUNDS.items():
        level = audio.VOICE_LEVEL_DB - DECIBELS_UNDER_THE_VOICE.get(name, 0)
        samples = audio.levelled(audio.faded(synthesise(), RATE, 0.002), level)
        audio.write_opus(SOUNDS_FOLDER / f"{name}.opus", samples, RATE, KILOBITS)


if __name__ == "__main__":
    main()

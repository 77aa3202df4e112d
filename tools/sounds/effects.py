"""The effects. The tuned ones keep to C, D, E, G and A, which suit both pieces of music."""

from dataclasses import dataclass, field
from typing import Callable, Optional

from notation import (CELESTA, GLOCKENSPIEL, HARP, KALIMBA, MARIMBA, PIZZICATO, VIBRAPHONE, Part,
                      phrase)
from synth import bubble, bubbles, grainy, knock, mix, noise, shaped, struck, tone


@dataclass
class Effect:
    seconds: float
    parts: list = field(default_factory=list)
    step: float = 0.06  # seconds
    layers: Optional[Callable] = None  # gives (start, gain, signal)s; the parts peak at gain 1
    level: float = 0  # decibels from the common loudness: what is heard most often is softer
    loop: bool = False


def play(program, text, velocity=76):
    return Part(program, phrase(text), velocity, ring=6)


def loop(seconds, layers):
    return Effect(seconds, layers=layers, level=-4, loop=True)


def swish(seconds, centre, q=1.5, seed=0):
    return shaped(noise(seconds, centre, q, seed), [0.25, 1, 0.5, 0.15, 0])


def crunch(hertz):
    return mix((0, 1, struck(grainy(noise(0.16, [hertz, hertz / 2], seed=hertz), 260))),
               (0, 0.35, struck(tone(0.1, [300, 170], (1, 0.5)))))


def squeak(seconds, pitch):
    return shaped(tone(seconds, pitch, (1, 0.15)), [0, 1, 0.9, 0.6, 0])


INTERFACE = {
    "click": Effect(0.14, [play(MARIMBA, "G5")], level=-2, layers=lambda: [
        (0, 0.35, knock(784, 0.04))]),
    "click_close": Effect(0.22, [play(MARIMBA, "E5 C5")], step=0.055, level=-2),
    "popup": Effect(0.36, [play(MARIMBA, "C5 G5 C6")], step=0.045, level=-1, layers=lambda: [
        (0, 0.6, bubble(330, 0.12))]),
    "coin": Effect(0.45, [play(GLOCKENSPIEL, "G5 C6", 60), play(CELESTA, "G5 C6")], level=-1),
    "star": Effect(0.7, [play(CELESTA, "C6 E6+G6"), play(MARIMBA, "C5 G5", 66)]),
    "bling": Effect(1.2, [play(CELESTA, "G5 C6 E6 G6 C7:8"), play(VIBRAPHONE, "C5+G5:12", 60)]),
    "gift": Effect(1.5, [play(HARP, "C4 E4 G4 A4 C5 D5 E5 G5:8"),
                         play(CELESTA, "-:8 A5:2 C6+E6:10")], step=0.05),
    "win": Effect(2.1, [play(MARIMBA, "G4 C5 E5 G5:2 E5:1 A5:2 G5:1 E5+C6:6", 86),
                        play(PIZZICATO, "C3+G3:3 E3+C4 G3+D4 C3+G3+E4", 64),
                        play(CELESTA, "-:9 C6:0.5 E6 G6:6", 66)], step=0.105),
    "lose": Effect(1.6, [play(MARIMBA, "E5 D5 C5 A4:3"),
                         play(PIZZICATO, "C4:2 G3:1 A2+E3+C4:3", 58)], step=0.2),
    "warning": Effect(0.38, [play(MARIMBA, "A5 A5")], step=0.13, layers=lambda: [
        (0, 0.4, knock(880, 0.05)), (0.13, 0.4, knock(880, 0.05))]),
    "stop_time": Effect(1.5, [play(CELESTA, "E7:1 D7 A6:1.5 G6:2 E6:3 D6:8", 66),
                              play(VIBRAPHONE, "A4+E5:20", 56)], step=0.055, layers=lambda: [
        (0, 0.15, swish(0.9, [5000, 1500], 3))]),
}

PET = {
    "right": Effect(0.65, [play(MARIMBA, "E5 G5 C6"), play(CELESTA, "-:2 E6", 62)], step=0.07),
    "eat": Effect(0.6, level=-4, layers=lambda: [
        (0, 1, crunch(2200)), (0.2, 0.85, crunch(1800)), (0.4, 0.7, crunch(1500))]),
    "hungry": Effect(0.85, level=-1, layers=lambda: [
        (0, 1, shaped(grainy(tone(0.85, [150, 210, 130, 165, 105], (1, 0.9, 0.7, 0.4, 0.2)), 45),
                      [0.3, 1, 0.9, 0.3, 0.9, 0.6, 0])),
        (0.1, 0.4, bubbles(0.6, 7, 220, 420))]),
    "mouse": Effect(0.34, level=-2, layers=lambda: [
        (0, 1, squeak(0.1, [1700, 2500, 2200])), (0.15, 0.9, squeak(0.17, [1900, 2800, 2000]))]),
}

def chirp(seconds, pitch):
    """One syllable of the guide's babble: a soft, hollow glide."""
    return shaped(tone(seconds, pitch, (1, 0.45, 0.12, 0.05)), [0, 1, 0.85, 0.5, 0])


def babble(syllables, gap=0.1):
    """Syllables of (seconds, pitch curve), one after another, each a little softer."""
    return lambda: [(i * gap, 1 - 0.08 * i, chirp(seconds, pitch)) for i, (seconds, pitch) in enumerate(syllables)]


# The guide's four voices: a greeting, an explanation, a question and a cheer. They are heard once a text.
GUIDE = {
    "guide1": Effect(0.5, [play(KALIMBA, "C5", 52)], level=-3, layers=babble(
        [(0.09, [520, 700]), (0.08, [660, 600]), (0.12, [700, 880, 820])])),
    "guide2": Effect(0.55, [play(KALIMBA, "G4", 50)], level=-3, layers=babble(
        [(0.08, [600, 540]), (0.07, [560, 640]), (0.08, [620, 560]), (0.11, [660, 760])], gap=0.095)),
    "guide5": Effect(0.5, [play(KALIMBA, "E5", 52)], level=-3, layers=babble(
        [(0.08, [560, 600]), (0.08, [600, 660]), (0.14, [700, 920])], gap=0.11)),
    "guide6": Effect(0.6, [play(KALIMBA, "C5 E5 G5", 50)], step=0.1, level=-3, layers=babble(
        [(0.08, [700, 820]), (0.07, [760, 700]), (0.09, [820, 980]), (0.12, [900, 1040, 900])])),
    "dim": Effect(0.6, [play(VIBRAPHONE, "G5 C5", 58)], step=0.12, level=-4, layers=lambda: [
        (0, 0.5, swish(0.5, [2400, 700], 2))]),
}

LEVELS = {
    "croak": Effect(0.5, level=-3, layers=lambda: [
        (0, 1, shaped(grainy(tone(0.22, [150, 190, 130], (1, 0.7, 0.5, 0.3)), 70), [0, 1, 0.8, 0])),
        (0.26, 0.8, shaped(grainy(tone(0.2, [140, 180, 120], (1, 0.7, 0.5, 0.3)), 70, seed=1), [0, 1, 0.7, 0]))]),
    "splash": Effect(0.8, level=-3, layers=lambda: [
        (0, 1, struck(noise(0.8, [1800, 900, 500], 0.8))), (0.05, 0.6, bubbles(0.6, 9, 400, 1400, seed=3))]),
    "tap": Effect(0.11, level=-3, layers=lambda: [(0, 1, knock(587, 0.11))]),
    "pick": Effect(0.16, [play(KALIMBA, "D5")], level=-2, layers=lambda: [
        (0, 0.9, bubble(440, 0.08))]),
    "put": Effect(0.26, [play(MARIMBA, "C5")], level=-1, layers=lambda: [(0, 1, knock(196))]),
    "pop": Effect(0.14, level=-1, layers=lambda: [
        (0, 1, struck(tone(0.14, [300, 820, 900, 900]))), (0, 0.4, struck(noise(0.02, [1500])))]),
    "open": Effect(0.34, level=-3, layers=lambda: [
        (0, 0.5, knock(440, 0.06)), (0.02, 0.6, grainy(swish(0.3, [450, 1000], 3), 110)),
        (0.22, 0.5, knock(587, 0.1))]),
    "close": Effect(0.3, level=-2, layers=lambda: [
        (0, 0.35, shaped(grainy(noise(0.12, [900, 450], 3), 110), [0.4, 1, 0])),
        (0.09, 1, knock(196, 0.2)), (0.12, 0.35, knock(392, 0.06))]),
    "wrong": Effect(0.42, [play(MARIMBA, "E4 C4"), play(PIZZICATO, "E3 C3", 56)], step=0.11,
                    level=-1),
    "whoosh": Effect(0.42, level=-3, layers=lambda: [(0, 1, swish(0.42, [400, 1700, 600], 2))]),
    "sparkle": Effect(0.8, [play(CELESTA, "E6 A6 G6 D7 C7 E7", 62)], step=0.05, level=-2),
    "slice": Effect(0.22, level=-3, layers=lambda: [
        (0, 0.8, grainy(swish(0.12, [3600, 1600]), 300)), (0.08, 1, knock(294))]),
    "cleaning": Effect(0.7, [play(CELESTA, "-:6 G6:1 C7", 60)], level=-2, layers=lambda: [
        (0, 1.3, swish(0.2, [1300, 2600])), (0.18, 1.3, swish(0.2, [2400, 1400], seed=1)),
        (0.05, 0.6, bubbles(0.3, 5, 700, 1400))]),
}

# Every curve here ends where it starts, and a steady tone fits its loop in whole cycles.
LOOPS = {
    "stir": loop(1.6, lambda: [
        (0, 0.8, shaped(noise(1.6, [450, 950, 450, 850, 450], 2.5), [0.4, 1, 0.4, 0.9, 0.4])),
        (0, 0.5, bubbles(1.6, 22, 260, 650)),
        (0.42, 0.12, knock(1320)), (1.22, 0.09, knock(1250))]),
    "roll": loop(1.4, lambda: [
        (0, 1, shaped(grainy(noise(1.4, [230, 380, 230, 340, 230], 2.5), 60),
                      [0.4, 1, 0.4, 0.9, 0.4])),
        (0, 0.14, shaped(noise(1.4, [1000], seed=1), [0.3, 1, 0.3, 0.9, 0.3]))]),
    "scrub": loop(1.2, lambda: [
        (0, 1, shaped(grainy(noise(1.2, [1500, 2700, 1500, 2100] * 3 + [1500], 1.4), 220),
                      [0.25, 1, 0.25, 0.8] * 3 + [0.25]))]),
    "wipe": loop(1.4, lambda: [
        (0, 1, shaped(noise(1.4, [700, 1500, 700, 1200, 700], 1.2), [0.3, 1, 0.3, 0.85, 0.3])),
        (0.3, 0.07, squeak(0.12, [1100, 1500]))]),
    "water": loop(2.4, lambda: [
        (0, 0.55, grainy(noise(2.4, [2200], 0.8), 90)), (0, 1, bubbles(2.4, 210, 450, 2200))]),
    "dryer": loop(2, lambda: [
        (0, 1, noise(2, [800, 860, 800], 0.8)), (0, 0.3, noise(2, [2600], seed=1)),
        (0, 0.13, tone(2, [196], (1, 0.6, 0.3, 0.15)))]),
    "waves": loop(6, lambda: [
        (0, 1, shaped(noise(6, [320, 760, 380, 320, 700, 340, 320], 0.7), [0.25, 1, 0.4, 0.2, 0.9, 0.35, 0.25])),
        (0, 0.35, shaped(noise(6, [2400], 0.6, seed=1), [0.3, 1, 0.2, 0.3, 0.9, 0.2, 0.3]))]),
    "glaze": loop(1.8, lambda: [
        (0, 0.6, shaped(grainy(noise(1.8, [600, 900, 600], 3), 35), [0.7, 1, 0.7])),
        (0, 0.7, bubbles(1.8, 13, 170, 380, seed=2)), (0, 0.1, bubbles(1.8, 30, 900, 1800))]),
}

EFFECTS = INTERFACE | PET | GUIDE | LEVELS | LOOPS

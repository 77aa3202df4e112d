"""The notation of the scores, and its translation to MIDI.

    A4:1 C5 F5:2 -:4 | C4+E4+G4:8

A note is a pitch and, after a colon, its length in steps; without one it is as long as the note
before it. "-" is a rest, "+" joins a chord and "|" ends a bar. C4 is middle C.
"""

import random
import re
import struct
from dataclasses import dataclass

# General MIDI programs, counted from 0.
ELECTRIC_PIANO, CELESTA, GLOCKENSPIEL, VIBRAPHONE, MARIMBA = 4, 8, 9, 11, 12
GUITAR, BASS, PIZZICATO, HARP, STRINGS = 24, 32, 45, 46, 49
CLARINET, FLUTE, KALIMBA = 71, 73, 108

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
TICKS_PER_SECOND = 2000  # 1000 ticks a beat, at MIDI's default tempo


@dataclass
class Note:
    start: float  # steps
    length: float  # steps
    key: int


@dataclass
class Part:
    program: int
    notes: list
    velocity: int = 72
    pan: float = 0  # -1 is left, 1 is right
    ring: float = 0  # steps that each note sounds beyond its written length


@dataclass
class Piece:
    parts: list
    tempo: int  # beats a minute; a step is half a beat
    bar: int  # steps
    bars: int
    swing: float = 0  # steps by which the off-beats come late

    @property
    def step(self):
        return 30 / self.tempo

    @property
    def seconds(self):
        return self.bars * self.bar * self.step


def key_of(pitch):
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", pitch).groups()
    return 12 * (int(octave) + 1) + SEMITONES[letter] + ACCIDENTALS[accidental]


def _read(text):
    """Yields (start, length, names) for each note or chord of a stretch without bar lines."""
    start, length = 0, 1
    for word in text.split():
        names, _, written = word.partition(":")
        length = float(written or length)
        yield start, length, [] if names == "-" else names.split("+")
        start += length


def phrase(text):
    """Notes without bar lines."""
    return [Note(at, length, key_of(name)) for at, length, names in _read(text) for name in names]


def melody(text, bar, first_bar=1):
    """Notes in bars of `bar` steps. The first note of every bar states its length."""
    notes = []
    for number, written in enumerate(text.split("|"), first_bar - 1):
        if sum(length for _, length, _ in _read(written)) != bar:
            raise ValueError(f"not {bar} steps long: {written.strip()}")
        notes += [Note(number * bar + n.start, n.length, n.key)
                  for n in phrase(written)]
    return notes


def accompany(chords, voicings, figure, bar, first_bar=1):
    """Plays a one-bar figure over every bar of `chords`; two chords in a bar take half each.

    The figure has digits in place of pitches: 0 is the first note of the chord's voicing.
    """
    notes = []
    for number, written in enumerate(chords.split("|"), first_bar - 1):
        names = written.split()
        for at, length, digits in _read(figure):
            voicing = voicings[names[int(at * len(names) / bar)]].split()
            notes += [Note(number * bar + at, length, key_of(voicing[int(d)])) for d in digits]
    return notes


def perform(piece):
    """The piece as a player would give it: swung, leaning on the bar, never quite even."""
    chance = random.Random(1)

    def seconds(steps):
        return (steps + (piece.swing if steps % 2 == 1 else 0)) * piece.step

    def play(part, note):
        late = chance.uniform(0, 0.008)
        accent = 4 if note.start % piece.bar == 0 else -5 if note.start % 2 else 0
        return (seconds(note.start) + late, seconds(note.start + note.length + part.ring) - 0.01,
                part.velocity + accent + chance.randint(-3, 3))

    return _midi(piece.parts, play, reverb=70)


def strike(parts, step):
    """The parts exactly as written, `step` seconds a step."""
    def play(part, note):
        return note.start * step, (note.start + note.length + part.ring) * step, part.velocity

    return _midi(parts, play, reverb=25)


def _midi(parts, play, reverb, tail=4):
    """A MIDI file, one channel a part. `play` gives a note's start, end (seconds) and velocity."""
    events = []
    for channel, part in enumerate(parts):
        if channel == 9:
            raise ValueError("too many parts: the tenth channel plays drums")
        events += [(0, [0xC0 | channel, part.program]),
                   (0, [0xB0 | channel, 10, round(64 + 63 * part.pan)]),
                   (0, [0xB0 | channel, 91, reverb])]
        played = sorted((note.key, *play(part, note)) for note in part.notes)
        for (key, start, end, velocity), following in zip(played, played[1:] + [None]):
            if following and following[0] == key:
                end = min(end, following[1])  # or its release would cut the repeated note short
            events += [(start, [0x90 | channel, key, velocity]), (end, [0x80 | channel, key, 0])]
    events.sort(key=lambda event: event[0])
    events.append((events[-1][0] + tail, [0xFF, 0x2F, 0]))

    track, now = bytearray(), 0
    for seconds, message in events:
        tick = round(seconds * TICKS_PER_SECOND)
        delta, now = tick - now, tick
        track += bytes(0x80 | delta >> shift & 0x7F for shift in (21, 14, 7) if delta >> shift)
        track += bytes([delta & 0x7F, *message])
    header = struct.pack(">4sIHHH", b"MThd", 6, 0, 1, TICKS_PER_SECOND // 2)
    return header + struct.pack(">4sI", b"MTrk", len(track)) + track

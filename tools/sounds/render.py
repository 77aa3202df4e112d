#!/usr/bin/env python3
"""Renders the scores to content/sounds/, then measures the decoded files.

Needs the Debian packages fluidsynth, fluid-soundfont-gm, sox and vorbis-tools.
"""

import argparse
import json
import math
import shutil
import subprocess
import sys
import tempfile
from array import array
from concurrent.futures import ProcessPoolExecutor
from itertools import accumulate
from pathlib import Path

import notation
from effects import EFFECTS
from music import MUSIC
from synth import RATE, mix, normalised, samples, scaled, shaped, wrapped

OUTPUT = Path(__file__).resolve().parents[2] / "content" / "sounds"
SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
PACKAGES = {"fluidsynth": "fluidsynth", "sox": "sox", "oggenc": "vorbis-tools"}

MUSIC_LOUDNESS = -24  # LUFS, over the whole piece
EFFECT_LOUDNESS = -19  # LUFS, over the loudest EFFECT_WINDOW
EFFECT_WINDOW = 0.2  # seconds
K_WEIGHTING = ["highpass", "38", "treble", "4", "1500"]
AUDIBLE = 0.01  # of a sound's peak

MAX_PEAK = -3  # dBFS
MAX_LOUDNESS_ERROR = 1  # dB
MAX_LEAD = 0.005  # seconds
MAX_JOIN = 1  # see join()


def run(*command, data=None):
    return subprocess.run(list(map(str, command)), input=data, stdout=subprocess.PIPE,
                          check=True).stdout


def raw(count):
    """Tells sox of floating-point samples of `count` channels on a pipe."""
    return ["-t", "f32", "-r", RATE, "-c", count, "-"]


def split(data, count):
    interleaved = array("f", data)
    return [interleaved[i::count].tolist() for i in range(count)]


def interleave(channels):
    return array("f", (x for frame in zip(*channels) for x in frame)).tobytes()


def synthesise(midi):
    """The left and right channels of a MIDI file."""
    with tempfile.TemporaryDirectory() as folder:
        score, sound = Path(folder, "score.mid"), Path(folder, "sound.raw")
        score.write_bytes(midi)
        run("fluidsynth", "-niq", "-r", RATE, "-g", 0.5, "-C", 0,
            "-o", "synth.reverb.room-size=0.6", "-o", "synth.reverb.damp=0.5",
            "-o", "synth.reverb.width=0.8", "-T", "raw", "-O", "float", "-F", sound,
            SOUND_FONT, score)
        return split(sound.read_bytes(), 2)


def decibels(amplitude):
    return 20 * math.log10(amplitude)


def peak(channels):
    return max(max(map(abs, channel)) for channel in channels)


def loudness(channels):
    """K-weighted and ungated: all of a piece of music, or an effect's loudest moment."""
    headroom = 0.25 / peak(channels)  # sox clips at 1
    count = len(channels)
    data = interleave(scaled(channel, headroom) for channel in channels)
    weighted = array("f", run("sox", *raw(count), *raw(count), *K_WEIGHTING, data=data))
    if count == 2:
        power = sum(x * x for x in weighted) / len(channels[0])
    else:
        window = samples(EFFECT_WINDOW)
        energy = [0] * window + list(accumulate(x * x for x in weighted))
        power = max(b - a for a, b in zip(energy, energy[window:])) / window
    return 10 * math.log10(power) - 0.691 - decibels(headroom)


def lead(signal):
    """The samples before the first audible one."""
    threshold = AUDIBLE * peak([signal])
    return next(i for i, x in enumerate(signal) if abs(x) > threshold)


def join(signal):
    """The kink at a loop's join over the sharpest one within 50 ms of it: above 1, it may click."""
    reach = samples(0.05)
    near = signal[-reach:] + signal[:reach]
    kinks = [abs(a - 2 * b + c) for a, b, c in zip(near, near[1:], near[2:])]
    return max(kinks[reach - 2:reach]) / max(kinks[:reach - 2] + kinks[reach:])


def from_calmest_point(loop):
    """Turns a loop to start where it is nearest to silence: the encoder errs most at the ends."""
    reach = 16
    energy = list(accumulate(x * x for x in loop))
    start = min(range(reach, len(loop) - reach),
                key=lambda i: energy[i + reach] - energy[i - reach])
    return loop[start:] + loop[:start]


def render_music(piece):
    return [wrapped(channel, piece.seconds) for channel in synthesise(notation.perform(piece))]


def render_effect(effect):
    layers = effect.layers() if effect.layers else []
    if effect.parts:
        left, right = synthesise(notation.strike(effect.parts, effect.step))
        played = normalised([a + b for a, b in zip(left, right)])
        rest = min(note.start for part in effect.parts for note in part.notes) * effect.step
        layers.append((rest, 1, played[lead(played):]))
    signal = mix(*layers)
    if effect.loop:
        return [from_calmest_point(wrapped(signal, effect.seconds))]
    signal = signal[lead(signal):][:samples(effect.seconds)]
    rise = samples(0.001)
    return [shaped(signal[:rise], [0, 1]) + shaped(signal[rise:], [1, 1, 1, 0])]


def target_loudness(name):
    return MUSIC_LOUDNESS if name in MUSIC else EFFECT_LOUDNESS + EFFECTS[name].level


def write(name):
    channels = render_music(MUSIC[name]) if name in MUSIC else render_effect(EFFECTS[name])
    gain = 10 ** ((target_loudness(name) - loudness(channels)) / 20)
    wave = run("sox", "-V1", "-D", *raw(len(channels)), "-t", "s16", "-L", "-",
               data=interleave(scaled(channel, gain) for channel in channels))
    # The fixed serial number lets an unchanged score give an unchanged file.
    run("oggenc", "-Q", "--raw", "-R", RATE, "-C", len(channels), "-q", 3 if name in MUSIC else 5,
        "--serial", 1, "-o", OUTPUT / f"{name}.ogg", "-", data=wave)

    asset = OUTPUT / f"{name}.json"
    if not asset.exists():  # one that exists may have had its volume or pitch tuned
        kind = "Bgm" if name in MUSIC else "Sfx"
        title = name.removeprefix("bgm_").title().replace("_", "")
        fields = {"type": "SoundSO", "identifier": f"{kind}-{title}", "clip": f"sounds/{name}"}
        asset.write_text(json.dumps(fields) + "\n")


def measure(name):
    """A line of the table for the decoded file, and whether it has a fault."""
    count = 2 if name in MUSIC else 1
    channels = split(run("sox", OUTPUT / f"{name}.ogg", *raw(count)), count)
    level, top = loudness(channels), decibels(peak(channels))
    silence = lead(channels[0]) / RATE
    seam = max(map(join, channels)) if name in MUSIC or EFFECTS[name].loop else None
    faults = [fault for fault, found in {
        "LOUDNESS": abs(level - target_loudness(name)) > MAX_LOUDNESS_ERROR,
        "PEAK": top > MAX_PEAK,
        "LEAD": silence > MAX_LEAD,
        "JOIN": seam is not None and seam > MAX_JOIN,
    }.items() if found]
    line = f"{name:12}{len(channels[0]) / RATE:8.2f}{level:8.1f}{top:8.1f}{silence * 1000:8.1f}"
    if seam is not None:
        line += f"{seam:8.2f}"
    return " ".join([line, *faults]), bool(faults)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", help="the sounds to render (default: all)")
    parser.add_argument("--measure", action="store_true", help="only measure the existing files")
    arguments = parser.parse_args()
    names = arguments.names or [*MUSIC, *EFFECTS]
    if unknown := [name for name in names if name not in MUSIC and name not in EFFECTS]:
        parser.error(f"no score for {', '.join(unknown)}")

    missing = [package for program, package in PACKAGES.items() if not shutil.which(program)]
    if not SOUND_FONT.exists():
        missing.append("fluid-soundfont-gm")
    if missing:
        sys.exit(f"Packages are missing. Run: sudo apt-get install {' '.join(missing)}")

    OUTPUT.mkdir(parents=True, exist_ok=True)
    with ProcessPoolExecutor() as pool:
        if not arguments.measure:
            list(pool.map(write, names))
        lines, faults = zip(*pool.map(measure, names))
    print(f"{'':12} seconds    LUFS peak dB lead ms    join", *lines, sep="\n")
    return int(any(faults))


if __name__ == "__main__":
    sys.exit(main())

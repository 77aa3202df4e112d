"""The sounds that no instrument makes: air, rubbing, water, knocks and squeaks.

A signal is a list of samples. A curve is a list of values spread evenly over a signal's length.
Frequencies are in hertz and times in seconds.
"""

import math
import random

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def scaled(signal, gain):
    return [gain * x for x in signal]


def normalised(signal):
    return scaled(signal, 1 / max(map(abs, signal)))


def _trace(curve, count):
    """The curve's value at each of `count` samples, eased from point to point."""
    if len(curve) == 1:
        return curve * count
    places = (divmod(i * (len(curve) - 1) / count, 1) for i in range(count))
    return [curve[int(k)] + (curve[int(k) + 1] - curve[int(k)]) * t * t * (3 - 2 * t)
            for k, t in places]


def shaped(signal, curve):
    return [x * gain for x, gain in zip(signal, _trace(curve, len(signal)))]


def struck(signal):
    """A quick rise, then a decay that reaches silence at the signal's end."""
    rise, count = samples(0.002), len(signal)
    return [x * min(1, i / rise) * math.exp(-4 * i / count) * (1 - i / count)
            for i, x in enumerate(signal)]


def tone(seconds, pitch, harmonics=(1,)):
    """A tone that follows the curve `pitch`."""
    signal, phase = [], 0
    for hertz in _trace(pitch, samples(seconds)):
        signal.append(sum(gain * math.sin(n * phase) for n, gain in enumerate(harmonics, 1)))
        phase += math.tau * hertz / RATE
    return normalised(signal)


def noise(seconds, centre, q=1, seed=0):
    """A band of noise round the curve `centre`, narrower for a higher q.

    The filter runs through the same noise twice, so that the end leads into the start.
    """
    chance = random.Random(seed)
    source = [(chance.gauss(0, 1), 2 * math.sin(math.pi * hertz / RATE))
              for hertz in _trace(centre, samples(seconds))]
    low = band = smooth = 0
    signal = []
    for x, f in source * 2:
        low += f * band
        band += f * (x - low - band / q)
        smooth += f * (band - smooth)
        signal.append(smooth)
    return normalised(signal[len(source):])


def mix(*layers):
    """Adds up layers of (start, gain, signal)."""
    total = [0.0] * max(samples(start) + len(signal) for start, _, signal in layers)
    for start, gain, signal in layers:
        for i, x in enumerate(signal, samples(start)):
            total[i] += gain * x
    return total


def wrapped(signal, seconds):
    """A loop of that length: whatever rings on past the end is added onto the start."""
    count = samples(seconds)
    loop = signal[:count] + [0.0] * (count - len(signal))
    for i in range(count, len(signal)):
        loop[i % count] += signal[i]
    return loop


def knock(hertz, seconds=0.12):
    """Wood: a few modes that are no harmonics of each other, the higher dying sooner."""
    modes = [(0, gain, struck(tone(seconds / ratio ** 0.5, [hertz * ratio])))
             for ratio, gain in ((1, 1), (2.3, 0.6), (3.9, 0.3))]
    return normalised(mix(*modes, (0, 0.4, struck(noise(0.02, [hertz * 4])))))


def bubble(hertz, seconds=0.07):
    return struck(tone(seconds, [hertz, hertz * 2]))


def bubbles(seconds, count, low, high, seed=0):
    """Bubbles scattered over that time, one to each equal stretch so that no gap stands out."""
    chance = random.Random(seed)
    layers = []
    for i in range(count):
        hertz = low * (high / low) ** chance.random()
        layers.append(((i + chance.random()) * seconds / count, chance.uniform(0.3, 1),
                       bubble(hertz, 2 / hertz ** 0.5)))
    return normalised(mix(*layers))


def grainy(signal, per_second, seed=0):
    """Roughens a signal, as bristles or crumbs would."""
    chance = random.Random(seed)
    curve = [chance.uniform(0.25, 1) for _ in range(round(len(signal) / RATE * per_second))]
    return shaped(signal, curve + curve[:1])

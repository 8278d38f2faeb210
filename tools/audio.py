"""Levelling and Opus encoding, shared by the voice and the sound effects.

A sound is a list of mono samples between -1 and 1.
"""

import math
import struct
import subprocess

VOICE_LEVEL_DB = -20
# Peaks must stay under -2 dBFS once decoded, and Opus overshoots a little.
PEAK_LIMIT_DB = -3


def amplitude(decibels):
    return 10 ** (decibels / 20)


def silence(seconds, rate):
    return [0.0] * round(seconds * rate)


def levelled(samples, level_db=VOICE_LEVEL_DB):
    """Brings the RMS to this level, or as near to it as the peaks allow."""
    rms = math.hypot(*samples) / math.sqrt(len(samples))
    peak = max(map(abs, samples))
    gain = min(amplitude(level_db) / rms, amplitude(PEAK_LIMIT_DB) / peak)
    return [sample * gain for sample in samples]


def faded(samples, rate, seconds):
    """Ramps both ends to nothing, so that neither clicks."""
    result = list(samples)
    steps = min(round(seconds * rate), len(result))
    for step in range(steps):
        result[step] *= step / steps
        result[-1 - step] *= step / steps
    return result


def write_opus(path, samples, rate, kilobits, comments=()):
    """The same samples always give the same bytes, and the file appears whole or not at all."""
    command = ["opusenc", "--quiet", "--serial", "1", "--padding", "0", "--bitrate", str(kilobits)]
    command += ["--raw", "--raw-chan", "1", "--raw-rate", str(rate)]
    command += [f"--comment={comment}" for comment in comments]
    pcm = struct.pack(f"<{len(samples)}h", *(round(sample * 32767) for sample in samples))
    partial = path.with_suffix(".partial")
    try:
        subprocess.run([*command, "-", partial], input=pcm, check=True)
        partial.replace(path)
    finally:
        partial.unlink(missing_ok=True)


def opus_tags(path):
    """The comments of an Opus file, as a dictionary; empty where the file has none it can read."""
    data = path.read_bytes()[:65536]
    start = data.find(b"OpusTags")
    if start < 0:
        return {}
    position = start + 8
    vendor, = struct.unpack_from("<I", data, position)
    position += 4 + vendor
    count, = struct.unpack_from("<I", data, position)
    position += 4
    tags = {}
    for _ in range(count):
        length, = struct.unpack_from("<I", data, position)
        key, _, value = data[position + 4 : position + 4 + length].decode("utf-8").partition("=")
        tags[key.upper()] = value
        position += 4 + length
    return tags

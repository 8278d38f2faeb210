#!/usr/bin/env python3
"""Records the narrations that content/voice/ lacks and removes those that no scene uses.

Needs build/scenetool, flite and opus-tools. A recording is named after its text alone, so after
changing how a text is spoken, delete its recording to have it made again.
"""

import re
import struct
import subprocess
import sys
import tempfile
import wave
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import audio

ROOT = Path(__file__).resolve().parent.parent
VOICE_FOLDER = ROOT / "content" / "voice"
RATE = 16000
KILOBITS = 24
PAUSE_SECONDS = 0.6
SILENCE_DB = -46
MARGIN_SECONDS = 0.02

SENTENCE_END = re.compile(r"(?<=[.!?])\s+")
# A whole number that stands alone: not a part of "3:30", "1,000" or "2nd".
NUMERAL = re.compile(r"(?<!\d[:.,])\b\d{1,3}\b(?![:.,]\d)")
# Anything but words and plain punctuation, and any hyphen that is not inside a word.
DROPPED_SIGN = re.compile(r"""[^A-Za-z0-9\s.,!?:;'"‘’“”()-]|(?<![A-Za-z0-9])-|-(?![A-Za-z])""")

# Words the engine gets wrong; `flite -voice rms -ps -t TEXT -o none` shows what it would say.
# A word with two readings always gets the one our stories need: "read" as in "read the number",
# "live" as in "frogs live here", "bow" as in a ribbon.
RESPELLINGS = {
    "boing": "boyng",
    "bow": "beau",
    "bows": "beaus",
    "centimetre": "centimeter",
    "centimetres": "centimeters",
    "colouring": "coloring",
    "cuboid": "cube-oid",
    "cuboids": "cube-oids",
    "dragonflies": "dragon-flies",
    "dragonfly": "dragon-fly",
    "hmm": "hum",
    "live": "liv",
    "lives": "livs",
    "metre": "meter",
    "metres": "meters",
    "mmm": "yum",
    "neighbours": "neighbors",
    "practise": "practice",
    "pyjamas": "pajamas",
    "read": "reed",
    "shh": "shush",
    "snowmen": "snow-men",
    "takeaway": "take-away",
    "tangram": "tan-gram",
    "use": "yooz",
}

UNDER_TWENTY = """zero one two three four five six seven eight nine ten eleven twelve thirteen
    fourteen fifteen sixteen seventeen eighteen nineteen""".split()
TENS = "zero ten twenty thirty forty fifty sixty seventy eighty ninety".split()


def in_words(number):
    if number < 20:
        return UNDER_TWENTY[number]
    if number < 100:
        tens, ones = divmod(number, 10)
        return TENS[tens] + (f" {in_words(ones)}" if ones else "")
    hundreds, rest = divmod(number, 100)
    return f"{in_words(hundreds)} hundred" + (f" and {in_words(rest)}" if rest else "")


def respelled(sentence):
    """Numerals become words too, because the engine reads "12," as "one two"."""
    words = NUMERAL.sub(lambda numeral: in_words(int(numeral[0])), sentence)
    return re.sub(r"[A-Za-z]+", lambda word: RESPELLINGS.get(word[0].lower(), word[0]), words)


def speak(sentence):
    """The speech engine: one sentence as samples at RATE."""
    with tempfile.NamedTemporaryFile(suffix=".wav") as file:
        voice = ["-voice", "rms", "--setf", "duration_stretch=1.15"]
        subprocess.run(["flite", *voice, "-t", respelled(sentence), "-o", file.name], check=True)
        with wave.open(file.name) as speech:
            pcm = speech.readframes(speech.getnframes())
    return [sample / 32768 for (sample,) in struct.iter_unpack("<h", pcm)]


def trimmed(samples):
    """Cuts the silence from both ends, leaving a margin for soft first and last sounds."""
    threshold = audio.amplitude(SILENCE_DB)
    heard = [index for index, sample in enumerate(samples) if abs(sample) > threshold]
    margin = round(MARGIN_SECONDS * RATE)
    return audio.faded(samples[max(heard[0] - margin, 0) : heard[-1] + margin], RATE, 0.005)


def record(path, text):
    """The SENTENCES comment gives each sentence's start in milliseconds, to time animations by."""
    samples, starts = [], []
    for sentence in SENTENCE_END.split(text):
        if samples:
            samples += audio.silence(PAUSE_SECONDS, RATE)
        starts.append(str(len(samples) * 1000 // RATE))
        samples += audio.levelled(trimmed(speak(sentence)))
    audio.write_opus(path, samples, RATE, KILOBITS, ["SENTENCES=" + ",".join(starts)])


def narrations():
    """Every narration's text, by the path of its recording."""
    command = [ROOT / "build" / "scenetool", "lines", "--app", "content"]
    listing = subprocess.run(command, cwd=ROOT, stdout=subprocess.PIPE, encoding="utf-8")
    if listing.returncode != 0:
        sys.exit("record_voice: a scene does not load, so nothing was recorded or removed")
    rows = (line.split("\t", 1) for line in listing.stdout.splitlines())
    return {VOICE_FOLDER / f"{name}.opus": text.strip() for name, text in rows}


def faults_in(text):
    if sign := DROPPED_SIGN.search(text):
        yield f'the voice would drop "{sign[0]}", so put it in words: {text}'
    elif not all(re.search(r"\w", sentence) for sentence in SENTENCE_END.split(text)):
        yield f"a sentence has no words: {text}"


def refuse_unspeakable(texts):
    faults = [f"record_voice: {fault}" for text in texts for fault in faults_in(text)]
    if faults:
        sys.exit("\n".join(faults))


def update_recordings():
    wanted = narrations()
    refuse_unspeakable(wanted.values())
    VOICE_FOLDER.mkdir(parents=True, exist_ok=True)
    missing = {path: text for path, text in wanted.items() if not path.exists()}
    with ProcessPoolExecutor() as pool:
        list(pool.map(record, missing.keys(), missing.values()))
    unused = [path for path in VOICE_FOLDER.glob("*.opus") if path not in wanted]
    for path in unused:
        path.unlink()
    print(f"{len(wanted)} narrations: {len(missing)} recorded, {len(unused)} removed")


def main():
    try:
        update_recordings()
    except (OSError, subprocess.CalledProcessError) as error:
        sys.exit(f"record_voice: {error}")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Hears every recording with a speech recogniser and says how far it is from the words it should say.

Needs build/scenetool, opus-tools and tools/requirements.txt; the recogniser is downloaded by name from
Hugging Face the first time. Prints each line's word errors, then the worst lines and the total, and exits
with 1 when the total is 3% or more or a line other than a sound word is over 15%.

usage: tools/check_voice.py [--sample N] [--app DIR] [--model NAME]
"""

import argparse
import io
import json
import random
import re
import subprocess
import sys
import wave
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import record_voice

ROOT = Path(__file__).resolve().parent.parent
MODEL = "openai/whisper-small"
RATE = 16000
TOTAL_GOAL = 0.03
LINE_GOAL = 0.15
LEAD_SECONDS = 0.3
# Words that are sounds rather than words; a recogniser may spell them any way, or not at all.
SOUND_WORDS = {"boing", "hmm", "mmm", "mm", "shh", "ooh", "oops", "whee", "wow", "yum", "splash", "hooray"}

UNDER_TWENTY = """zero one two three four five six seven eight nine ten eleven twelve thirteen
    fourteen fifteen sixteen seventeen eighteen nineteen""".split()
TENS = "zero ten twenty thirty forty fifty sixty seventy eighty ninety".split()
# Words that sound alike: an ear cannot tell them apart.
HOMOPHONES = {"dye": "die", "sought": "sort", "too": "two"}
SIGNS = {"+": " plus ", "=": " equals ", "−": " minus ", "×": " times ", "%": " percent ", "&": " and "}


def in_words(number):
    if number < 20:
        return UNDER_TWENTY[number]
    if number < 100:
        tens, ones = divmod(number, 10)
        return TENS[tens] + (f" {in_words(ones)}" if ones else "")
    if number < 1000:
        hundreds, rest = divmod(number, 100)
        return f"{in_words(hundreds)} hundred" + (f" and {in_words(rest)}" if rest else "")
    thousands, rest = divmod(number, 1000)
    return f"{in_words(thousands)} thousand" + (f" {in_words(rest)}" if rest else "")


def words_of(text, spellings=None):
    """The words of a text as they are heard: numerals and signs in words, in one spelling, no stops."""
    text = text.lower().replace("’", "'")
    text = re.sub(r"(\d),(\d{3})", r"\1\2", text)
    text = re.sub(r"(\d):00\b", r"\1 o'clock", text)
    text = re.sub(r"\b(\d+)(st|nd|rd|th)\b", r"\1", text)
    text = re.sub(r"\b(\d+)s\b", lambda numerals: in_words(int(numerals[1])) + "s", text)
    text = re.sub(r"\d+", lambda numeral: f" {in_words(int(numeral[0]))} ", text)
    for sign, said in SIGNS.items():
        text = text.replace(sign, said)
    text = re.sub(r"(?<=\w)-(?=\w)", " ", text)
    words = re.sub(r"[^a-z' ]+", " ", text).replace("'", "").split()
    words = [(spellings or {}).get(word, word) for word in words]
    return [HOMOPHONES.get(word, word) for word in words]


def joined(words, others):
    """Writes two words as one where the other side has them as one: "lady birds" for "ladybirds"."""
    result = []
    for word in words:
        if result and result[-1] + word in others:
            result[-1] += word
        else:
            result.append(word)
    return result


def distance(said, heard):
    """The fewest words to put in, take out or change to turn one list into the other."""
    row = list(range(len(heard) + 1))
    for index, word in enumerate(said, 1):
        previous, row[0] = row[0], index
        for column, other in enumerate(heard, 1):
            previous, row[column] = row[column], min(row[column] + 1, row[column - 1] + 1,
                                                     previous + (word != other))
    return row[-1]


def samples_of(path):
    decoded = subprocess.run(["opusdec", "--quiet", "--rate", str(RATE), "--force-wav", str(path), "-"],
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=True).stdout
    import numpy

    with wave.open(io.BytesIO(decoded)) as sound:
        frames = sound.readframes(sound.getnframes())
    return numpy.frombuffer(frames, dtype="<i2").astype(numpy.float32) / 32768


def recogniser(model):
    """A function from a recording to what the model hears in it, and the model's spellings.

    The model is converted once for a faster engine, into a cache beside the downloaded one."""
    import os

    import numpy
    from ctranslate2.converters import TransformersConverter
    from faster_whisper import WhisperModel
    from huggingface_hub import hf_hub_download

    spellings = json.loads(Path(hf_hub_download(model, "normalizer.json")).read_text())
    cache = Path(os.environ.get("XDG_CACHE_HOME", Path.home() / ".cache")) / "numberpond" / model
    if not (cache / "model.bin").exists():
        files = ["tokenizer.json", "preprocessor_config.json"]
        TransformersConverter(model, copy_files=files).convert(str(cache), force=True)
    network = WhisperModel(str(cache), device="cpu", cpu_threads=max(os.cpu_count() // 2, 1), num_workers=2)

    def hear(path):
        # A line starts after a quiet moment, as it does in the app; without one the first word is often lost.
        quiet = numpy.zeros(round(LEAD_SECONDS * RATE), dtype=numpy.float32)
        sound = numpy.concatenate([quiet, samples_of(path), quiet])
        said, _ = network.transcribe(sound, language="en", beam_size=1, condition_on_previous_text=False)
        return " ".join(part.text.strip() for part in said)

    return hear, spellings


def transcripts(hear, paths):
    with ThreadPoolExecutor(2) as pool:
        yield from pool.map(hear, paths)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sample", type=int, help="hear only this many lines, picked at random")
    parser.add_argument("--app", type=Path, default=ROOT / "content", help="the scenes and their voice/")
    parser.add_argument("--model", default=MODEL)
    arguments = parser.parse_args()

    arguments.app = arguments.app.resolve()
    voice = arguments.app / "voice"
    written = record_voice.written_lines(arguments.app)
    lines = [line for line in written if (voice / f"{line[0]}.opus").exists()]
    if arguments.sample:
        lines = random.Random(1).sample(lines, min(arguments.sample, len(lines)))
    try:
        hear, spellings = recogniser(arguments.model)
    except Exception as error:  # The hub's client raises many kinds; any of them means no recogniser.
        sys.exit(f"check_voice: could not get {arguments.model}: {error}".splitlines()[0])

    paths = [voice / f"{name}.opus" for name, _, _ in lines]
    results = []
    for (_, place, text), heard in zip(lines, transcripts(hear, paths)):
        said, understood = words_of(text, spellings), words_of(heard, spellings)
        said, understood = joined(said, set(understood)), joined(understood, set(said))
        errors = distance(said, understood)
        results.append((errors / max(len(said), 1), errors, len(said), place, text, heard))
        print(f"{results[-1][0]:6.1%} {errors:3}/{len(said):<3} {place}  {text}  | heard: {heard}", flush=True)

    def excused(result):
        return bool(SOUND_WORDS & set(words_of(result[4])))

    too_far = [result for result in results if result[0] > LINE_GOAL and not excused(result)]
    total = sum(result[1] for result in results) / max(sum(result[2] for result in results), 1)
    print("\nworst lines:")
    for rate, errors, count, place, text, heard in sorted(results, reverse=True)[:15]:
        print(f"{rate:6.1%} {place}  {text}\n        heard: {heard}")
    print(f"\n{len(results)} lines, {sum(result[2] for result in results)} words: {total:.2%} word errors; "
          f"{len(too_far)} lines over {LINE_GOAL:.0%} that are not sound words")
    return 0 if total < TOTAL_GOAL and not too_far else 1


if __name__ == "__main__":
    sys.exit(main())

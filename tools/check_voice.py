#!/usr/bin/env python3
"""Hears every recording with a speech recogniser and says how far it is from the words it should say.

Needs build/scenetool, opus-tools and tools/requirements.txt; the recogniser is downloaded by name from
Hugging Face the first time. Prints each line's word errors, then the worst lines, the total and how often
each number word was heard as itself. Exits with 1 when a number word is heard as itself less than 95% of
the times it is said, or, with a Whisper model, when the total is 3% or more or a line other than a sound
word is over 15%.

usage: tools/check_voice.py [--sample N] [--app DIR] [--model NAME]
    --model facebook/wav2vec2-base-960h hears with a recogniser trained on other speech, which
    mishears more words than Whisper but must hear every number
"""

import argparse
import io
import json
import random
import re
import subprocess
import sys
import wave
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import record_voice

ROOT = Path(__file__).resolve().parent.parent
MODEL = "openai/whisper-small"
RATE = 16000
TOTAL_GOAL = 0.03
LINE_GOAL = 0.15
NUMBER_GOAL = 0.95
LEAD_SECONDS = 0.3
# Words that are sounds rather than words; a recogniser may spell them any way, or not at all.
SOUND_WORDS = {"boing", "hmm", "mmm", "mm", "shh", "ooh", "oops", "whee", "wow", "yum", "splash", "hooray"}

UNDER_TWENTY = """zero one two three four five six seven eight nine ten eleven twelve thirteen
    fourteen fifteen sixteen seventeen eighteen nineteen""".split()
TENS = "zero ten twenty thirty forty fifty sixty seventy eighty ninety".split()
NUMBER_WORDS = UNDER_TWENTY + TENS[2:]
# Words that sound alike: an ear cannot tell them apart.
HOMOPHONES = {"dear": "deer", "dye": "die", "sought": "sort", "too": "two"}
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


def aligned(said, heard):
    """Pairs each said word with the word heard in its place, or None, by the fewest words to put in, take
    out or change to turn one list into the other; of such ways, by one that keeps the most words."""

    def step(cost, word, other):
        return cost[0] + (word != other), cost[1] - (word == other)

    cost = [[(column, 0) for column in range(len(heard) + 1)]]
    for index, word in enumerate(said, 1):
        row = [(index, 0)]
        for column, other in enumerate(heard, 1):
            row.append(min(step(cost[-1][column], word, None), step(row[-1], None, other),
                           step(cost[-1][column - 1], word, other)))
        cost.append(row)
    pairs, index, column = [], len(said), len(heard)
    while index or column:
        word, other = said[index - 1] if index else None, heard[column - 1] if column else None
        if index and column and cost[index][column] == step(cost[index - 1][column - 1], word, other):
            index, column = index - 1, column - 1
            pairs.append((word, other))
        elif index and cost[index][column] == step(cost[index - 1][column], word, None):
            index -= 1
            pairs.append((word, None))
        else:
            column -= 1
            pairs.append((None, other))
    return pairs[::-1]


def errors_in(pairs):
    """The words put in, taken out or changed in an alignment: for `aligned`'s, the fewest that turn the said
    words into the heard."""
    return sum(word != other for word, other in pairs)


def number_counts(pairs):
    """For each number word said: how often, how often heard as itself, and what was heard instead."""
    heard = {word: Counter() for word in NUMBER_WORDS}
    for word, other in pairs:
        if word in heard:
            heard[word][other or "nothing"] += 1
    return {word: (sum(times.values()), times.pop(word, 0), times) for word, times in heard.items() if times}


def samples_of(path):
    decoded = subprocess.run(["opusdec", "--quiet", "--rate", str(RATE), "--force-wav", str(path), "-"],
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=True).stdout
    import numpy

    with wave.open(io.BytesIO(decoded)) as sound:
        frames = sound.readframes(sound.getnframes())
    return numpy.frombuffer(frames, dtype="<i2").astype(numpy.float32) / 32768


def with_lead(sound):
    """A line starts after a quiet moment, as it does in the app; without one the first word is often lost."""
    import numpy

    quiet = numpy.zeros(round(LEAD_SECONDS * RATE), dtype=numpy.float32)
    return numpy.concatenate([quiet, sound, quiet])


def spellings():
    """One spelling for words that English writes two ways, as Whisper's normaliser writes them."""
    from huggingface_hub import hf_hub_download

    return json.loads(Path(hf_hub_download(MODEL, "normalizer.json")).read_text())


def whisper(model):
    """A function from a recording to what the model hears in it.

    The model is converted once for a faster engine, into a cache beside the downloaded one."""
    import os

    from ctranslate2.converters import TransformersConverter
    from faster_whisper import WhisperModel

    cache = Path(os.environ.get("XDG_CACHE_HOME", Path.home() / ".cache")) / "numberpond" / model
    if not (cache / "model.bin").exists():
        files = ["tokenizer.json", "preprocessor_config.json"]
        TransformersConverter(model, copy_files=files).convert(str(cache), force=True)
    network = WhisperModel(str(cache), device="cpu", cpu_threads=max(os.cpu_count() // 2, 1), num_workers=2)

    def hear(path):
        said, _ = network.transcribe(with_lead(samples_of(path)), language="en", beam_size=1,
                                     condition_on_previous_text=False)
        return " ".join(part.text.strip() for part in said)

    return hear


def letters_model(model):
    """A function from a recording to the letters that a model like wav2vec2 hears in it, most likely first."""
    import torch
    import transformers
    from transformers import AutoModelForCTC, AutoProcessor

    # Its loader reports a weight that only training uses.
    transformers.logging.set_verbosity_error()
    processor = AutoProcessor.from_pretrained(model)
    network = AutoModelForCTC.from_pretrained(model).eval()

    def hear(path):
        sound = processor(with_lead(samples_of(path)), sampling_rate=RATE, return_tensors="pt")
        with torch.inference_mode():
            letters = network(sound.input_values).logits.argmax(-1)
        return processor.batch_decode(letters)[0].lower()

    return hear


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
    judges_words = "whisper" in arguments.model
    try:
        hear, spelling = (whisper if judges_words else letters_model)(arguments.model), spellings()
    except Exception as error:  # The hub's client raises many kinds; any of them means no recogniser.
        sys.exit(f"check_voice: could not get {arguments.model}: {error}".splitlines()[0])

    paths = [voice / f"{name}.opus" for name, _, _ in lines]
    results, pairs = [], []
    for (_, place, text), heard in zip(lines, transcripts(hear, paths)):
        said, understood = words_of(text, spelling), words_of(heard, spelling)
        said, understood = joined(said, set(understood)), joined(understood, set(said))
        line = aligned(said, understood)
        pairs += line
        errors = errors_in(line)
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
    counts = number_counts(pairs)
    print(f"\n{'number':>10} {'said':>5} {'heard':>5} share  heard instead")
    for word, (said, heard, instead) in counts.items():
        others = ", ".join(f"{other} {times}" for other, times in instead.most_common(4))
        print(f"{word:>10} {said:5} {heard:5} {heard / said:5.0%}  {others}")
    unheard = [word for word, (said, heard, _) in counts.items() if heard < NUMBER_GOAL * said]
    print(f"{len(unheard)} number words heard as themselves less than {NUMBER_GOAL:.0%} of the time")
    words_met = total < TOTAL_GOAL and not too_far or not judges_words
    return 0 if words_met and not unheard else 1


if __name__ == "__main__":
    sys.exit(main())

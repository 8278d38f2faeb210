#!/usr/bin/env python3
"""Records the narrations that content/voice/ lacks, or that another voice or spelling made, and removes
those that no scene uses.

Needs build/scenetool, opus-tools and tools/requirements.txt. The voice is downloaded by name from
Hugging Face into its usual cache the first time. Each recording keeps in its tags the voice that made it
and the words that voice was given, so a change of either records the line again.
"""

import functools
import json
import re
import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import audio

ROOT = Path(__file__).resolve().parent.parent
VOICE_FOLDER = ROOT / "content" / "voice"
KILOBITS = 40
PAUSE_SECONDS = 1.0
# After a word or two, as in counting "One. Two. Three.", a long pause would break the beat.
SHORT_PAUSE_SECONDS = 0.6
# Silence is what stays this far under the sentence's loudest sound.
SILENCE_DB = -46
MARGIN_SECONDS = 0.05

VOICE_MODELS = "rhasspy/piper-voices"
VOICE = "en_GB-cori-high"
# Slower than the voice's own pace, for children who are still learning the words.
LENGTH_SCALE = 1.35
# How freely the voice varies its sound and its timing.
NOISE_SCALE = 0.333
NOISE_W_SCALE = 0.333
VOICING = (f"{VOICE} length {LENGTH_SCALE} noise {NOISE_SCALE} {NOISE_W_SCALE}"
           f" pauses {PAUSE_SECONDS} {SHORT_PAUSE_SECONDS}")

SENTENCE_END = re.compile(r"(?<=[.!?])\s+")
# Anything but words and plain punctuation, and any hyphen that is not inside a word.
DROPPED_SIGN = re.compile(r"""[^A-Za-z0-9\s.,!?:;'"‘’“”()-]|(?<![A-Za-z0-9])-|-(?![A-Za-z])""")

# Words the voice gets wrong; `piper.PiperVoice.phonemize` shows what it would say. A word with two
# readings always gets the one our stories need: "live" as in "frogs live here", "use" as in "use the pen".
# Where no spelling says a word well, the voice is given its phonemes between double brackets.
RESPELLINGS = {
    "biscuit": "bis-kit",
    "biscuits": "bis-kits",
    "by": "bye",
    # Number words said longer, "two" with a breath after its t: the voice's own "two" is heard as "to" and
    # "eight" as "eat". And "zero" with a short first vowel, heard as "zyroh" otherwise.
    "eight": "[[ˈeɪːt]]",
    "hooray": "hurray",
    "live": "liv",
    "lives": "livs",
    "two": "[[tʰˈuːː]]",
    "use": "yooz",
    "zero": "[[zˈɪɹəʊ]]",
}
# Words said alone, as in counting "Four. Five.", where the voice says them otherwise than in a sentence: its
# lone "five" is heard as "fave", "four" as "for", and "zero" as "sero".
SAID_ALONE = {
    "five": "[[fˈaːɪv]]",
    "four": "[[fˈɔːː]]",
    "zero": "[[zˈɪɹəʊː]]",
}


def respelled(sentence):
    """What the voice is given. It mumbles a word or two that end in a full stop, but says them well aloud."""
    alone = len(sentence.split()) <= 2
    if alone:
        sentence = re.sub(r"\.$", "!", sentence)
    spellings = {**RESPELLINGS, **SAID_ALONE} if alone else RESPELLINGS

    def respell(word):
        said = spellings.get(word[1].lower(), word[1])
        # The stops after phonemes go inside their brackets: outside, the voice says them as words or drops them.
        return said[:-2] + word[2] + "]]" if said.startswith("[[") else said + word[2]

    return re.sub(r"([A-Za-z]+)([.,!?;:]*)", respell, sentence)


def sentences_of(text):
    return SENTENCE_END.split(text)


@functools.cache
def voice_model():
    """The voice's network with its noise seeded, so that the same words always give the same sound."""
    import onnx
    from huggingface_hub import hf_hub_download

    language, speaker, quality = VOICE.split("-")
    folder = f"{language.split('_')[0]}/{language}/{speaker}/{quality}"
    network = onnx.load(hf_hub_download(VOICE_MODELS, f"{folder}/{VOICE}.onnx"))
    for node in network.graph.node:
        if node.op_type.startswith("Random"):
            node.attribute.append(onnx.helper.make_attribute("seed", 1.0))
    config = json.loads(Path(hf_hub_download(VOICE_MODELS, f"{folder}/{VOICE}.onnx.json")).read_text())
    return network.SerializeToString(), config


def speak(sentences):
    """The speech engine: each sentence as samples, and their rate."""
    import onnxruntime
    from piper import PiperConfig, PiperVoice, SynthesisConfig

    network, config = voice_model()
    options = onnxruntime.SessionOptions()
    options.intra_op_num_threads = 1
    # A fresh session starts the seeded noise afresh.
    session = onnxruntime.InferenceSession(network, options, providers=["CPUExecutionProvider"])
    voice = PiperVoice(session=session, config=PiperConfig.from_dict(config))
    settings = SynthesisConfig(length_scale=LENGTH_SCALE, noise_scale=NOISE_SCALE, noise_w_scale=NOISE_W_SCALE,
                               normalize_audio=False)
    spoken = [[sample for chunk in voice.synthesize(respelled(sentence), settings) for sample in
               chunk.audio_float_array.tolist()] for sentence in sentences]
    return spoken, voice.config.sample_rate


def trimmed(samples, rate):
    """Cuts the silence from both ends, leaving a margin for soft first and last sounds."""
    threshold = audio.amplitude(SILENCE_DB) * max(map(abs, samples))
    heard = [index for index, sample in enumerate(samples) if abs(sample) > threshold]
    margin = round(MARGIN_SECONDS * rate)
    return audio.faded(samples[max(heard[0] - margin, 0) : heard[-1] + margin], rate, 0.005)


def pause_after(sentence):
    return SHORT_PAUSE_SECONDS if len(sentence.split()) <= 2 else PAUSE_SECONDS


def tags_wanted(text):
    return {"VOICE": VOICING, "SPOKEN": " ".join(map(respelled, sentences_of(text)))}


def record(path, text):
    """The SENTENCES tag gives each sentence's start in milliseconds, to time animations by."""
    sentences = sentences_of(text)
    spoken, rate = speak(sentences)
    samples, starts = [], []
    for index, sound in enumerate(spoken):
        if index:
            samples += audio.silence(pause_after(sentences[index - 1]), rate)
        starts.append(str(len(samples) * 1000 // rate))
        samples += audio.levelled(trimmed(sound, rate))
    tags = {**tags_wanted(text), "SENTENCES": ",".join(starts)}
    audio.write_opus(path, samples, rate, KILOBITS, [f"{key}={value}" for key, value in tags.items()])


def written_lines(app=ROOT / "content"):
    """Each narration that the scenes in `app` speak: its recording's name, where it is written, its words."""
    command = [ROOT / "build" / "scenetool", "lines", "--app", app]
    listing = subprocess.run(command, cwd=ROOT, stdout=subprocess.PIPE, encoding="utf-8")
    if listing.returncode != 0:
        sys.exit(f"{Path(sys.argv[0]).stem}: a scene does not load, so nothing was done")
    return [line.split("\t", 2) for line in listing.stdout.splitlines()]


def narrations():
    """Every narration, by the path of its recording: where it is first written, and its words."""
    return {VOICE_FOLDER / f"{name}.opus": (place, text.strip()) for name, place, text in written_lines()}


def faults_in(text):
    if sign := DROPPED_SIGN.search(text):
        yield f'the voice would drop "{sign[0]}", so put it in words'
    elif not all(re.search(r"[A-Za-z0-9]", sentence) for sentence in sentences_of(text)):
        yield "a sentence has no words"


def refuse_unspeakable(lines):
    faults = [f"{place}: {fault}: {text}" for place, text in lines for fault in faults_in(text)]
    if faults:
        sys.exit("\n".join(faults) + "\nrecord_voice: nothing was recorded or removed")


def is_current(path, text):
    return path.exists() and audio.opus_tags(path).items() >= tags_wanted(text).items()


def update_recordings():
    wanted = narrations()
    refuse_unspeakable(wanted.values())
    stale = {path: text for path, (_, text) in wanted.items() if not is_current(path, text)}
    if stale:
        try:
            voice_model()
        except Exception as error:  # The hub's client raises many kinds; any of them means no voice.
            sys.exit(f"record_voice: could not get the voice {VOICE}: {error}".splitlines()[0])
    VOICE_FOLDER.mkdir(parents=True, exist_ok=True)
    with ProcessPoolExecutor() as pool:
        list(pool.map(record, stale.keys(), stale.values()))
    unused = [path for path in VOICE_FOLDER.glob("*.opus") if path not in wanted]
    for path in unused:
        path.unlink()
    print(f"{len(wanted)} narrations: {len(stale)} recorded, {len(unused)} removed")


def main():
    try:
        update_recordings()
    except (OSError, subprocess.CalledProcessError) as error:
        sys.exit(f"record_voice: {error}")


if __name__ == "__main__":
    main()

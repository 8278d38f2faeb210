"""The recorder's and the voice check's handling of words, and the recordings against the scenes.
Usage: voice_test.py BUILD_FOLDER"""

import subprocess
import sys
import unittest
from unittest import mock
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BUILD = Path(sys.argv.pop(1)).resolve()
sys.path.insert(0, str(ROOT / "tools"))

import audio  # noqa: E402
import check_voice  # noqa: E402
import record_voice  # noqa: E402


class RecorderTest(unittest.TestCase):
    def test_refuses_what_the_voice_cannot_say(self):
        for text, fault in [
            ("Tap the green tick.", None),
            ("Four and four make eight. Well done!", None),
            ("A big, well-known frog: Pip.", None),
            ("Five + three", '"+"'),
            ("Eight = eight", '"="'),
            ("Count - then tap", '"-"'),
            ("Well done. ...", "no words"),
            ("!", "no words"),
        ]:
            with self.subTest(text):
                faults = list(record_voice.faults_in(text))
                if fault is None:
                    self.assertEqual(faults, [])
                else:
                    self.assertEqual(len(faults), 1)
                    self.assertIn(fault, faults[0])

    def test_a_refusal_names_the_place_and_records_nothing(self):
        lines = [("Menu4/lession1/game1.xml:3", "Tap it."), ("Menu4/lession2/game2.xml:7", "Two + two")]
        with self.assertRaises(SystemExit) as refused:
            record_voice.refuse_unspeakable(lines)
        self.assertIn('Menu4/lession2/game2.xml:7: the voice would drop "+"', str(refused.exception))
        self.assertNotIn("lession1", str(refused.exception))

    def test_respells_whole_words_and_says_a_word_or_two_aloud(self):
        for sentence, spoken in [
            ("Frogs live here, use it.", "Frogs liv here, yooz it."),
            ("Olive and lively.", "Olive and lively."),
            ("Red.", "Red!"),
            ("Well done.", "Well done!"),
            ("Three.", "Three!"),
            ("Well done?", "Well done?"),
        ]:
            with self.subTest(sentence):
                self.assertEqual(record_voice.respelled(sentence), spoken)

    def test_gives_phonemes_with_the_stops_after_them_and_some_only_to_a_word_alone(self):
        with mock.patch.dict(record_voice.RESPELLINGS, {"two": "[[tˈuːː]]"}), \
                mock.patch.dict(record_voice.SAID_ALONE, {"five": "[[fˈaːɪv]]"}):
            for sentence, spoken in [
                ("Link all two, then tap it.", "Link all [[tˈuːː,]] then tap it."),
                ("Is it two?", "Is it [[tˈuːː?]]"),
                ("Twenty-two frogs swim.", "Twenty-[[tˈuːː]] frogs swim."),
                ("Five.", "[[fˈaːɪv!]]"),
                ("Five ducks swim by.", "Five ducks swim bye."),
            ]:
                with self.subTest(sentence):
                    self.assertEqual(record_voice.respelled(sentence), spoken)

    def test_every_line_is_recorded_by_this_voice_from_its_words(self):
        listing = subprocess.run([BUILD / "scenetool", "lines", "--app", ROOT / "content"], check=True,
                                 capture_output=True, text=True).stdout
        stale = []
        for name, place, text in (line.split("\t", 2) for line in listing.splitlines()):
            recording = ROOT / "content" / "voice" / f"{name}.opus"
            if recording.exists() and not record_voice.is_current(recording, text):
                stale.append(f"{place}: {text}")
        self.assertEqual(stale, [], "recorded by another voice or from other words")


class CheckTest(unittest.TestCase):
    def test_hears_numerals_and_signs_as_words(self):
        for text, words in [
            ("It is 3:30.", "it is three thirty"),
            ("5 + 3 = 8", "five plus three equals eight"),
            ("Twenty-one frogs!", "twenty one frogs"),
            ("At 7:00, wake up", "at seven oclock wake up"),
            ("Pip's 12 stones", "pips twelve stones"),
            ("1,000 stars", "one thousand stars"),
            ("Count in 10s", "count in tens"),
            ("Roll the dye, too", "roll the die two"),
        ]:
            with self.subTest(text):
                self.assertEqual(" ".join(check_voice.words_of(text)), words)
        self.assertEqual(check_voice.words_of("Colour it", {"colour": "color"}), ["color", "it"])

    def test_joins_words_that_the_other_side_writes_as_one(self):
        said, heard = "four ladybirds hide".split(), "for lady birds hide".split()
        self.assertEqual(check_voice.joined(heard, set(said)), ["for", "ladybirds", "hide"])
        self.assertEqual(check_voice.joined(said, set(heard)), said)

    def test_counts_word_errors(self):
        for said, heard, errors in [
            ("a b c", "a b c", 0),
            ("a b c", "a c", 1),
            ("a b c", "a x c d", 2),
            ("a b", "", 2),
            ("", "a", 1),
        ]:
            with self.subTest(said=said, heard=heard):
                self.assertEqual(check_voice.errors_in(check_voice.aligned(said.split(), heard.split())), errors)

    def test_pairs_each_said_word_with_the_word_heard_in_its_place(self):
        self.assertEqual(check_voice.aligned("a b c".split(), "a x c d".split()),
                         [("a", "a"), ("b", "x"), ("c", "c"), (None, "d")])
        self.assertEqual(check_voice.aligned("a b c".split(), "b".split()), [("a", None), ("b", "b"), ("c", None)])

    def test_counts_each_number_word_said_and_heard_as_itself(self):
        said = check_voice.words_of("One. Two. Three. Four. Five. Five ducks, and four frogs.")
        heard = check_voice.words_of("1, 2, 3, for, fave. 5 ducks and frogs. Seven")
        counts = check_voice.number_counts(check_voice.aligned(said, heard))
        self.assertEqual(list(counts), ["one", "two", "three", "four", "five"])
        self.assertEqual(counts["three"], (1, 1, {}))
        self.assertEqual(counts["four"], (2, 0, {"for": 1, "nothing": 1}))
        self.assertEqual(counts["five"], (2, 1, {"fave": 1}))


class TagsTest(unittest.TestCase):
    def test_reads_the_tags_of_a_recording(self):
        some = next((ROOT / "content" / "voice").glob("*.opus"))
        tags = audio.opus_tags(some)
        self.assertEqual(tags["VOICE"], record_voice.VOICING)
        self.assertRegex(tags["SENTENCES"], r"^0(,\d+)*$")


if __name__ == "__main__":
    unittest.main()

"""Every text of the program answers what a screen reader asks of it.

A screen reader reads a text by pieces: the character, word, sentence or
line at, before or after an offset (Orca asks for the word at the caret as
Ctrl+Left moves it). Every such request on every object that carries text,
in both windows and in Qt's file dialog, for every offset from -1 to the end,
must come back within a second: a request that never comes back leaves the
program hanging with the teacher's unsaved work."""

import time
import unittest

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

import pyatspi  # noqa: E402

from heard import Program, objects_below  # noqa: E402

ANSWER_WITHIN = 1.0
BOUNDARIES = {
    "character": pyatspi.TEXT_BOUNDARY_CHAR,
    "word start": pyatspi.TEXT_BOUNDARY_WORD_START,
    "word end": pyatspi.TEXT_BOUNDARY_WORD_END,
    "sentence start": pyatspi.TEXT_BOUNDARY_SENTENCE_START,
    "sentence end": pyatspi.TEXT_BOUNDARY_SENTENCE_END,
    "line start": pyatspi.TEXT_BOUNDARY_LINE_START,
    "line end": pyatspi.TEXT_BOUNDARY_LINE_END,
}
REQUESTS = {
    "at": Atspi.Text.get_text_at_offset,
    "before": Atspi.Text.get_text_before_offset,
    "after": Atspi.Text.get_text_after_offset,
}
GRANULARITIES = {
    "character": Atspi.TextGranularity.CHAR,
    "word": Atspi.TextGranularity.WORD,
    "sentence": Atspi.TextGranularity.SENTENCE,
    "line": Atspi.TextGranularity.LINE,
    "paragraph": Atspi.TextGranularity.PARAGRAPH,
}
# The rows of a list a screen reader meets without scrolling, at most.
ROWS_ASKED = 40


def texts_of(window):
    """Every object in `window` that carries text, with its text."""
    found = []
    for accessible in objects_below(window, ROWS_ASKED):
        try:
            found.append((accessible, accessible.queryText().getText(0, -1)))
        except Exception:
            continue
    return found


def describe(accessible):
    try:
        return f"{accessible.getRoleName()} {accessible.name!r}"
    except Exception:
        return "an object"


class TextRequests(unittest.TestCase):
    def setUp(self):
        self.program = self.enterContext(Program())
        self.program.start_on_german_database()
        # A slow answer fails as slow instead of waiting for the bus's own
        # patience; a hanging program then answers nothing more.
        Atspi.set_timeout(int(ANSWER_WITHIN * 1000) + 500, -1)
        self.addCleanup(Atspi.set_timeout, 800, 15000)

    def ask(self, what, request, *arguments, refusal_answers=False):
        """Asks, and fails unless the answer comes within the time; with
        `refusal_answers`, a refusal that comes in time counts as an answer."""
        began = time.monotonic()
        answer = None
        try:
            answer = request(*arguments)
        except GLib.Error as error:
            if not refusal_answers or time.monotonic() - began >= ANSWER_WITHIN:
                self.fail(f"{what}: no answer ({error.message})")
        took = time.monotonic() - began
        self.assertLess(took, ANSWER_WITHIN, f"{what}: answered after {took:.1f} s")
        return answer

    def ask_everything_of(self, window):
        """Asks every text of `window` for every piece at every offset; returns
        the texts asked, by name."""
        asked = {}
        for accessible, text in texts_of(window):
            name = describe(accessible)
            asked[name] = text
            for offset in range(-1, len(text) + 1):
                for boundary, kind in BOUNDARIES.items():
                    for request, call in REQUESTS.items():
                        self.ask(f"{name}: the {boundary} {request} {offset} of {text!r}", call, accessible, offset,
                                 kind)
                # Qt's bridge refuses this newer request, and Orca then asks
                # for the text at the offset instead.
                for granularity, kind in GRANULARITIES.items():
                    self.ask(f"{name}: the {granularity} string at {offset} of {text!r}",
                             Atspi.Text.get_string_at_offset, accessible, offset, kind, refusal_answers=True)
        return asked

    def word_at(self, field, offset):
        answer = Atspi.Text.get_text_at_offset(field, offset, pyatspi.TEXT_BOUNDARY_WORD_START)
        return answer.content, answer.start_offset, answer.end_offset

    def first_name_field(self, window):
        return next(accessible for accessible, _ in texts_of(window) if accessible.name == "Vorname")

    def test_the_sentence_window_answers_every_request(self):
        self.program.type("Anna")
        self.program.settle()
        window = self.program.active_window()
        asked = self.ask_everything_of(window)
        self.assertEqual(asked.get("text 'Vorname'"), "Anna")
        self.assertTrue(any(role.startswith("combo box") for role in asked), asked)
        field = self.first_name_field(window)
        self.assertEqual(self.word_at(field, 2), ("Anna", 0, 4), "inside a word, Qt's answer stands")
        self.assertEqual(self.word_at(field, 4), ("", 4, 4), "behind the last word is the empty word at the end")

    def test_the_conduct_window_answers_every_request(self):
        self.program.open_new_student()
        self.program.type("Anna")
        self.program.settle()
        asked = self.ask_everything_of(self.program.active_window())
        self.assertEqual(asked.get("text 'Vorname'"), "Anna")

    def open_dialog(self, key, what):
        self.program.open_new_student()
        mark = self.program.mark()
        self.program.press(key)
        self.program.wait_for(lambda: self.program.since(mark, "window:activate"), what)
        self.program.settle()

    def test_the_file_dialog_answers_every_request(self):
        self.open_dialog("ctrl+o", "the file dialog")
        self.program.type("Anna Berg")
        self.program.settle()
        asked = self.ask_everything_of(self.program.active_window())
        self.assertIn("Anna Berg", asked.values())
        self.assertTrue(any(role.startswith("combo box") for role in asked), asked)

    def test_the_print_dialog_answers_every_request(self):
        self.open_dialog("ctrl+p", "the print dialog")
        asked = self.ask_everything_of(self.program.active_window())
        self.assertTrue(any(role.startswith("spin button") for role in asked), asked)


if __name__ == "__main__":
    unittest.main()

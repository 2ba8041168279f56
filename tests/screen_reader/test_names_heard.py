"""Every name a screen reader reads in both windows, down to the rows of
their lists, starts and ends with what is said: no blank or line break that
only places a text on the screen."""

import unittest

import pyatspi

from heard import Program

# The rows of a list a screen reader meets without scrolling, at most.
ROWS_READ = 40


def names_in(window):
    """(role, name) of every object in `window` and below it."""
    found, waiting = [], [window]
    while waiting:
        candidate = waiting.pop(0)
        try:
            found.append((candidate.getRoleName(), candidate.name or ""))
            waiting.extend(child for child in list(candidate)[:ROWS_READ] if child is not None)
        except Exception:
            continue
    return found


class NamesHeard(unittest.TestCase):
    def setUp(self):
        self.program = self.enterContext(Program())
        self.program.start_on_german_database()

    def active_window(self):
        def active():
            for application in pyatspi.Registry.getDesktop(0):
                if application is None or application.get_process_id() != self.program.process.pid:
                    continue
                for window in application:
                    if window is not None and window.getState().contains(pyatspi.STATE_ACTIVE):
                        return window
            return None

        return self.program.wait_for(active, "an active window")

    def assert_names_trimmed(self, window):
        names = names_in(window)
        self.assertGreater(len(names), 20)
        padded = [(role, name) for role, name in names if name != name.strip()]
        self.assertEqual(padded, [])

    def test_no_name_of_the_sentence_window_has_a_blank_at_its_ends(self):
        self.program.type("Anna")
        self.program.settle()
        self.assert_names_trimmed(self.active_window())

    def test_no_name_of_the_conduct_window_has_a_blank_at_its_ends(self):
        self.program.open_new_student()
        self.program.type("Anna")
        self.program.settle()
        self.assert_names_trimmed(self.active_window())


if __name__ == "__main__":
    unittest.main()

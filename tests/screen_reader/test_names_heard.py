"""Every name a screen reader reads in both windows, down to the rows of
their lists, starts and ends with what is said: no blank or line break that
only places a text on the screen."""

import unittest

from heard import Program, objects_below

# The rows of a list a screen reader meets without scrolling, at most.
ROWS_READ = 40


def names_in(window):
    """(role, name) of every object in `window` and below it."""
    found = []
    for accessible in objects_below(window, ROWS_READ):
        try:
            found.append((accessible.getRoleName(), accessible.name or ""))
        except Exception:
            continue
    return found


class NamesHeard(unittest.TestCase):
    def setUp(self):
        self.program = self.enterContext(Program())
        self.program.start_on_german_database()

    def assert_names_trimmed(self, window):
        names = names_in(window)
        self.assertGreater(len(names), 20)
        padded = [(role, name) for role, name in names if name != name.strip()]
        self.assertEqual(padded, [])

    def test_no_name_of_the_sentence_window_has_a_blank_at_its_ends(self):
        self.program.type("Anna")
        self.program.settle()
        self.assert_names_trimmed(self.program.active_window())

    def test_no_name_of_the_conduct_window_has_a_blank_at_its_ends(self):
        self.program.open_new_student()
        self.program.type("Anna")
        self.program.settle()
        self.assert_names_trimmed(self.program.active_window())


if __name__ == "__main__":
    unittest.main()

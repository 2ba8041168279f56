"""The criteria list of the conduct-grade window as a blind teacher works it:
whatever changes on the row the keyboard stands on is told by the cell the
screen reader stands on, since that is the only one it listens to."""

import unittest

from heard import Program

CRITERION = "arbeitet im Unterricht aktiv mit"
RATINGS = [("1", "plus plus"), ("2", "plus"), ("3", "o"), ("4", "minus"), ("5", "minus minus"),
           ("0", "nicht bewertet")]


class ConductListHeard(unittest.TestCase):
    def setUp(self):
        self.program = self.enterContext(Program())
        self.program.start_on_german_database()
        self.program.open_new_student()
        self.program.tab_to(lambda e: e.role == "tree" and e.name == "Kriterien", "the criteria list")
        # The first Down after the tab goes to the first row, not past it.
        self.move("Down", "Arbeitsverhalten")

    def move(self, key, name):
        """Presses a key that moves to the row of `name`."""
        mark = self.program.mark()
        self.program.press(key)
        return self.program.wait_for_focus(mark, lambda e: e.name == name, f"the row {name!r}")

    def test_a_rating_typed_is_told_in_words_with_the_weight_by_the_focused_cell(self):
        self.move("Down", "Leistungsbereitschaft")
        self.program.press("Right")
        self.move("Down", CRITERION)

        for key, said in RATINGS:
            with self.subTest(key=key):
                mark = self.program.mark()
                self.program.press(key)
                told = self.program.told_by_focus(mark, "object:property-change:accessible-description",
                                          lambda e: e.any_data and e.any_data.startswith(said + ","),
                                          f"the rating {said!r}")
                self.assertEqual(told.any_data, f"{said}, Gewichtung 1, wird übernommen")
                self.assertEqual(told.name, CRITERION)
                self.assertIn(said, Program.row_of(told), "the row reads the rating in words")
                self.program.settle(0.3)
                self.assertEqual(self.program.focused().name, CRITERION,
                                 "the screen reader stays on the row the keyboard is on")

    def test_a_mark_and_a_weight_changed_by_keyboard_are_told_by_the_focused_cell(self):
        self.move("Down", "Leistungsbereitschaft")
        self.program.press("Right")
        self.move("Down", CRITERION)
        steps = [
            (["space"], "nicht bewertet, Gewichtung 1, wird nicht übernommen"),
            (["space"], "nicht bewertet, Gewichtung 1, wird übernommen"),
            (["F2", "ctrl+a", "2", "comma", "5", "Return"], "nicht bewertet, Gewichtung 2,5, wird übernommen"),
            (["3"], "o, Gewichtung 2,5, wird übernommen"),
        ]
        for keys, said in steps:
            with self.subTest(keys=keys):
                mark = self.program.mark()
                self.program.press(*keys)
                self.program.told_by_focus(mark, "object:property-change:accessible-description",
                                           lambda e: e.any_data == said, repr(said))

    def test_a_digit_on_a_category_row_tells_nothing(self):
        self.move("Down", "Leistungsbereitschaft")
        self.program.settle(0.5)
        mark = self.program.mark()
        self.program.press("2")
        self.program.settle(1.0)
        self.assertEqual(self.program.since(mark, "object:property-change:accessible-description"), [])
        self.assertEqual(self.program.focus_events(mark), [])

    def test_opening_and_closing_the_focused_row_is_told_by_it(self):
        self.move("Down", "Leistungsbereitschaft")
        for key, expanded in [("Right", 1), ("Left", 0), ("Right", 1)]:
            with self.subTest(key=key):
                mark = self.program.mark()
                self.program.press(key)
                told = self.program.told_by_focus(mark, "object:state-changed:expanded", lambda e: e.detail1 == expanded,
                                          "expanded" if expanded else "collapsed")
                self.assertEqual(told.name, "Leistungsbereitschaft")
                self.assertEqual("expanded" in told.states, bool(expanded))


if __name__ == "__main__":
    unittest.main()

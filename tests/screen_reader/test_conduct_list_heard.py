"""The criteria list of the conduct-grade window as a blind teacher works it:
whatever changes on the row the keyboard stands on is told by the cell the
screen reader stands on, since that is the only one it listens to."""

import unittest

from heard import Program

CRITERION = "arbeitet im Unterricht aktiv mit"
WEIGHT_COLUMN = 2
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

    def move_to_row(self, key, name):
        """Presses a key that moves to the row of `name`, whichever of its
        cells the screen reader is then on."""
        mark = self.program.mark()
        self.program.press(key)
        self.program.wait_for_focus(mark, lambda e: e.role == "table cell" and Program.row_of(e)[0] == name,
                                    f"the row {name!r}")
        self.program.settle(0.3)

    def open_or_close(self, key, name, expanded):
        """Presses a key that opens or closes the row of `name`; the screen
        reader hears so from the cell it stands on, and that cell then reads
        as the row is, since its state is what the screen reader says."""
        mark = self.program.mark()
        self.program.press(key)
        told = self.program.told_by_focus(mark, "object:state-changed:expanded", lambda e: e.detail1 == expanded,
                                          f"{name!r} {'expanded' if expanded else 'collapsed'}")
        self.assertEqual(Program.row_of(told)[0], name)
        self.assertIn("expandable", told.states)
        self.assertEqual("expanded" in told.states, bool(expanded), told.states)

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

    def test_opening_and_closing_is_heard_as_what_happened_after_a_weight_edit_or_click(self):
        # The weight edit leaves the weight cell current, a cell of no row
        # that opens; a click there makes it current on a row that does.
        self.move("Down", "Leistungsbereitschaft")
        self.program.press("Right")
        self.move("Down", CRITERION)
        mark = self.program.mark()
        self.program.press("F2", "ctrl+a", "2", "Return")
        self.program.told_by_focus(mark, "object:property-change:accessible-description",
                                   lambda e: e.any_data == "nicht bewertet, Gewichtung 2, wird übernommen",
                                   "the weight 2")
        self.move_to_row("Up", "Leistungsbereitschaft")
        self.open_or_close("Left", "Leistungsbereitschaft", 0)
        self.move_to_row("Down", "Sorgfalt")
        self.open_or_close("Right", "Sorgfalt", 1)
        self.open_or_close("Left", "Sorgfalt", 0)

        mark = self.program.mark()
        self.program.click_in_row(self.program.focused(), WEIGHT_COLUMN)
        self.program.wait_for_focus(mark, lambda e: e.role == "table cell" and Program.column_of(e) == WEIGHT_COLUMN,
                                    "the weight cell of 'Sorgfalt'")
        self.program.settle(0.3)
        self.open_or_close("Right", "Sorgfalt", 1)
        self.open_or_close("Left", "Sorgfalt", 0)


if __name__ == "__main__":
    unittest.main()

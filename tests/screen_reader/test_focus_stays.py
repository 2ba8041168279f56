"""The screen reader stays where the keyboard is: lists that the program
refills take no focus from the control the teacher is working in."""

import unittest

from heard import Program


class TheFocusStaysWhereTheKeyboardIs(unittest.TestCase):

    def test_refilled_lists_send_no_focus(self):
        with Program() as program:
            program.start_on_german_database()

            # A new class refills every list of the category browser.
            program.tab_to(lambda e: e.role == "combo box" and "Klasse:" in e.labels, "the class menu")
            mark = program.mark()
            program.press("Down")
            program.settle(1.0)
            self.assertEqual([(e.container, e.name) for e in program.focus_events(mark)], [],
                             "the class menu keeps the focus while the lists are refilled")

            # Another category refills the lists to its right.
            categories = program.tab_to(lambda e: e.name == "Kategorien", "the category list")
            mark = program.mark()
            program.press("Down")
            program.wait_for_focus(mark, lambda e: e.container == categories.name, "the next category")
            program.settle(1.0)
            self.assertEqual([(e.container, e.name) for e in program.focus_events(mark)
                              if e.container != categories.name], [],
                             "only the category list tells of a focus")


if __name__ == "__main__":
    unittest.main()

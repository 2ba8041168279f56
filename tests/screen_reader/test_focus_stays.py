"""The screen reader stays where the keyboard is: lists that the program
refills, and the wait window over the orienting draft, take no focus from
the control the teacher is working in."""

import unittest

from heard import Program

WAIT_MESSAGE = "Die Liste wird aufgebaut..."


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

    def test_the_wait_window_leaves_the_focus_where_it_was(self):
        with Program() as program:
            program.start_on_german_database()
            program.tab_to(lambda e: e.role == "page tab list", "the page tabs")
            program.press("Right", "Right")
            program.wait_for_focus(0, lambda e: e.name == "Nummernliste", "the tab Nummernliste")

            mark = program.mark()
            program.press("Right")  # "Orientierungsentwurf": the list is built behind the wait window
            program.wait_for(lambda: [e for e in program.since(mark, "object:state-changed:showing")
                                      if e.name == WAIT_MESSAGE and e.detail1 == 0], "the wait window going")
            program.settle()
            self.assertEqual([(e.type, e.name) for e in program.since(mark, "window:")], [],
                             "no window is activated or deactivated")
            self.assertEqual(program.focused().name, "Orientierungsentwurf")

            # The keyboard is still at the page tabs.
            mark = program.mark()
            program.press("Left")
            program.wait_for_focus(mark, lambda e: e.name == "Nummernliste", "Left going back to Nummernliste")


if __name__ == "__main__":
    unittest.main()

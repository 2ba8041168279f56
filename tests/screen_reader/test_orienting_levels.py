"""A level typed into the orienting draft is heard as the teacher types it,
from the cell the screen reader stands on, also a second level on one row."""

import unittest

from heard import Program

WAIT_MESSAGE = "Die Liste wird aufgebaut..."


class ALevelTypedIsHeard(unittest.TestCase):

    def test_each_level_typed_is_told_by_the_focused_cell(self):
        with Program() as program:
            program.start_on_german_database()
            program.tab_to(lambda e: e.role == "page tab list", "the page tabs")
            mark = program.mark()
            program.press("Right", "Right", "Right")
            program.wait_for(lambda: [e for e in program.since(mark, "object:state-changed:showing")
                                      if e.name == WAIT_MESSAGE and e.detail1 == 0], "the orienting list built")
            program.settle()
            draft = program.tab_to(lambda e: e.name == "Orientierungsentwurf" and e.role != "page tab",
                                   "the orienting list")

            # Row by row, as the teacher rates: Down, then the level, and a
            # second thought on the same row. Every criterion of the sample's
            # first class takes 1 to 6.
            for level in ("3", "4"):
                mark = program.mark()
                program.press("Down")
                program.wait_for_focus(mark, lambda e: e.container == draft.name, "the next row")
                program.settle()
                for typed in (level, "6"):
                    mark = program.mark()
                    program.press(typed)
                    program.told_by_focus(mark, "object:property-change:accessible-description",
                                                 lambda e: e.any_data == f"Stufe {typed}", f"the level {typed}")
                    program.settle()

            # A key that is no level changes nothing, and nothing is told.
            mark = program.mark()
            program.press("x")
            program.settle()
            self.assertEqual(program.focus_events(mark), [])
            self.assertEqual(program.since(mark, "object:property-change:accessible-description"), [])


if __name__ == "__main__":
    unittest.main()

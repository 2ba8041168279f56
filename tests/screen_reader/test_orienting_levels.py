"""A level typed into the orienting draft is heard: the level cell that took
it gets the focus, so the screen reader reads it as the teacher types."""

import unittest

from heard import Program

WAIT_MESSAGE = "Die Liste wird aufgebaut..."


def column_heading(cell):
    """The heading of the column a cell stands in, as the screen reader
    finds it through the list."""
    table = cell.parent.queryTable()
    return table.getColumnHeader(table.getColumnAtIndex(cell.getIndexInParent())).name


class ALevelTypedIsHeard(unittest.TestCase):

    def test_each_level_typed_takes_the_focus_to_its_cell(self):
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

            # Row by row, as the teacher rates: Down, then the level. Every
            # criterion of the sample's first class takes 1 to 6.
            for level in ("3", "4"):
                mark = program.mark()
                program.press("Down")
                row = program.wait_for_focus(mark, lambda e: e.container == draft.name, "the next row")
                self.assertEqual(column_heading(row.source), "Kategorie", "a row is entered at its first cell")
                program.settle()

                mark = program.mark()
                program.press(level)
                told = program.wait_for_focus(mark, lambda e: e.container == draft.name, f"the level {level}")
                self.assertEqual((told.name, column_heading(told.source)), (level, "Stufe"))
                program.settle()

            # A key that is no level changes nothing, and nothing is told.
            mark = program.mark()
            program.press("x")
            program.settle()
            self.assertEqual(program.focus_events(mark), [])


if __name__ == "__main__":
    unittest.main()

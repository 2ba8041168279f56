"""A pop-up menu is heard with the item it shows, as it gets the focus and
when Up or Down chooses another: the screen reader reads the menu's text
after its label, and speaks a text put in when it finds it selected."""

import unittest

from heard import Program


class PopupMenusAreHeardWithTheirChoice(unittest.TestCase):

    def assert_heard_with_its_choice(self, program, label, key="Down"):
        menu = program.tab_to(lambda e: e.role == "combo box" and label in e.labels, f"the menu {label}")
        self.assertTrue(menu.text, f"{label} tells the item it shows as it gets the focus")

        mark = program.mark()
        program.press(key)
        told = program.wait_for(
            lambda: [e for e in program.since(mark, "object:text-changed:insert") if e.key == menu.key],
            f"{label} telling its new item")[-1]
        program.settle()
        self.assertNotEqual(told.any_data, menu.text, f"{label}: {key} chose another item")
        self.assertEqual((told.any_data, told.selected, told.text), (told.any_data,) * 3,
                         f"{label}: the item put in is all the text and selected, so it is spoken")
        self.assertEqual([e.name for e in program.focus_events(mark)], [],
                         f"{label} keeps the focus while its choice changes")

    def test_the_sentence_window_tells_sex_and_class(self):
        with Program() as program:
            program.start_on_german_database()
            for label in ("Geschlecht:", "Klasse:"):
                with self.subTest(label):
                    self.assert_heard_with_its_choice(program, label)

    def test_the_conduct_grade_window_tells_sex(self):
        with Program() as program:
            program.start_on_german_database()
            program.open_new_student()
            self.assert_heard_with_its_choice(program, "Geschlecht:")

    def test_the_preferences_tell_the_list_font_and_its_size(self):
        with Program() as program:
            program.start_on_german_database()
            program.open_preferences()
            # "System" stands last among the fonts.
            for label, key in (("Schrift für Satzliste:", "Up"), ("Schriftgröße für Satzliste", "Down")):
                with self.subTest(label):
                    self.assert_heard_with_its_choice(program, label, key)


if __name__ == "__main__":
    unittest.main()

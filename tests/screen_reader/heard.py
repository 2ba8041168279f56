"""The program as a screen reader meets it.

`Program` starts Kelvaro on a private copy of the sample databases, with
Qt's Linux accessibility bridge on, and records every event that reaches the
AT-SPI bus, as Orca receives them. Keys are pressed through the X server
(XTEST), so they take the path a teacher's keyboard takes.

Run under run_on_bus.sh, which gives the process its own X server, session
bus and accessibility bus: pyatspi connects when it is imported.
"""

import os
import shutil
import subprocess
import tempfile
import time

import pyatspi
from gi.repository import GLib

# The events a screen reader acts on while it follows the focus.
EVENT_TYPES = (
    "object:state-changed",
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:active-descendant-changed",
    "object:selection-changed",
    "object:text-changed",
    "object:text-caret-moved",
    "object:value-changed",
    "window:activate",
    "window:deactivate",
)

# How long the program may take to answer a key. Generous: a test waits for
# an event, not for this time, unless the event never comes.
PATIENCE = 20.0


def key_of(accessible):
    """What tells one object on the bus from every other: its path."""
    try:
        return (accessible.app.bus_name, accessible.path)
    except Exception:
        return None


class Heard:
    """One event as it arrived, read from its source at once, as Orca reads it."""

    def __init__(self, event):
        self.type = event.type
        self.detail1 = event.detail1
        self.any_data = event.any_data if isinstance(event.any_data, (str, int)) else None
        self.source = event.source
        self.key = key_of(event.source)
        self.role, self.name, self.description, self.states = _read(event.source)
        # What an object shows as text (a field, a pop-up menu's choice) and
        # which part of it is selected, read where the screen reader reads
        # them: when the object gains the focus and when its text changes.
        self.text = self.selected = ""
        if self.type.startswith("object:text-changed") or self.gains_focus():
            self.text, self.selected = _read_text(event.source)
        # Where an object that gains the focus stands: the labels related to
        # it (its own, the group's), and the object it is part of (the list
        # of a cell).
        self.labels, self.container = (), ""
        if self.gains_focus():
            self.labels, self.container = _read_context(event.source)

    def gains_focus(self):
        return self.type == "object:state-changed:focused" and self.detail1 == 1

    def __repr__(self):
        return f"{self.type}({self.detail1}) {self.role} {self.name!r} [{self.description!r}]"


def _read(accessible):
    def read(what, default):
        try:
            return what() or default
        except Exception:
            return default

    return (read(accessible.getRoleName, ""), read(lambda: accessible.name, ""),
            read(lambda: accessible.description, ""),
            read(lambda: {s.value_nick for s in accessible.getState().getStates()}, set()))


def _read_text(accessible):
    try:
        text = accessible.queryText()
    except Exception:
        return "", ""
    try:
        start, end = text.getSelection(0) if text.getNSelections() > 0 else (0, 0)
        return text.getText(0, -1), text.getText(start, end)
    except Exception:
        return "", ""


def _read_context(accessible):
    labels, container = [], ""
    try:
        for relation in accessible.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                labels += [relation.getTarget(i).name or "" for i in range(relation.getNTargets())]
        container = accessible.parent.name or "" if accessible.parent else ""
    except Exception:
        pass
    return tuple(labels), container


def _centre(accessible):
    extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return extents.x + extents.width // 2, extents.y + extents.height // 2


def end_process(process, patience=10):
    """Asks a process to end, and makes it end when it will not."""
    if process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(patience)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def objects_below(top, rows):
    """`top` and every object below it, as a screen reader may walk them: of
    each object's children the first `rows` only, the rows of a list it meets
    without scrolling."""
    found, waiting = [], [top]
    while waiting:
        candidate = waiting.pop(0)
        found.append(candidate)
        try:
            waiting.extend(child for child in list(candidate)[:rows] if child is not None)
        except Exception:
            continue
    return found


def _copy_sample_databases(into):
    sample = os.environ["KELVARO_SAMPLE_DATA_DIR"]
    for name in os.listdir(sample):
        if name.endswith(".rbd"):
            shutil.copy(os.path.join(sample, name), into)


class Program:
    """Kelvaro started for one test; use it with `with`."""

    def __init__(self):
        self.folder = tempfile.TemporaryDirectory(prefix="kelvaro-heard-")
        self.home = os.path.join(self.folder.name, "home")
        self.work = os.path.join(self.folder.name, "work")
        os.makedirs(self.home)
        os.makedirs(self.work)
        _copy_sample_databases(self.work)
        self.events = []
        self.process = None
        self._listening = False

    def __enter__(self):
        self._listen()
        env = dict(os.environ, HOME=self.home, QT_QPA_PLATFORM="xcb",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG="de_DE.UTF-8")
        env.pop("QT_ACCESSIBILITY", None)
        self.process = subprocess.Popen([os.environ["KELVARO_PROGRAM"]], cwd=self.work, env=env)
        return self

    def __exit__(self, *exc):
        if self.process:
            end_process(self.process)
        for event_type in EVENT_TYPES:
            pyatspi.Registry.deregisterEventListener(self._hear, event_type)
        self.folder.cleanup()
        return False

    # --- listening -----------------------------------------------------

    def _listen(self):
        for event_type in EVENT_TYPES:
            pyatspi.Registry.registerEventListener(self._hear, event_type)

    def _hear(self, event):
        self.events.append(Heard(event))

    def pump(self, seconds=0.0):
        """Lets events arrive for `seconds` (at least once)."""
        context = GLib.MainContext.default()
        end = time.monotonic() + seconds
        while True:
            while context.pending():
                context.iteration(False)
            if time.monotonic() >= end:
                return
            context.iteration(False)
            time.sleep(0.01)

    def wait_for(self, found, what, patience=PATIENCE):
        """Pumps until `found()` gives something true and returns it; fails
        with `what` when it never does."""
        end = time.monotonic() + patience
        while time.monotonic() < end:
            self.pump()
            result = found()
            if result:
                return result
            if self.process.poll() is not None:
                raise AssertionError(f"the program ended ({self.process.returncode}) while waiting for {what}")
            time.sleep(0.02)
        raise AssertionError(f"never heard {what}; last events: {self.events[-15:]}")

    def settle(self, quiet=0.5, patience=PATIENCE):
        """Waits until no event has arrived for `quiet` seconds."""
        end = time.monotonic() + patience
        count = -1
        quiet_since = time.monotonic()
        while time.monotonic() < end:
            self.pump(0.05)
            if len(self.events) != count:
                count = len(self.events)
                quiet_since = time.monotonic()
            elif time.monotonic() - quiet_since >= quiet:
                return
        raise AssertionError("the program never fell quiet")

    def mark(self):
        """A place in what was heard; `since(mark)` gives what came after it."""
        return len(self.events)

    def since(self, mark, event_type=None):
        return [e for e in self.events[mark:] if event_type is None or e.type.startswith(event_type)]

    # --- the focus -----------------------------------------------------

    def focus_events(self, mark=0):
        return [e for e in self.events[mark:] if e.gains_focus()]

    def focused(self):
        """The object the screen reader believes has the focus: the last one
        that said it gained it."""
        gained = self.focus_events()
        return gained[-1] if gained else None

    def told_by_focus(self, mark, event_type, about, what):
        """The first event of `event_type` after `mark` for which `about`
        holds and which came from the object the screen reader then stood
        on, the only one it listens to."""
        def found():
            standing_on = None
            for number, event in enumerate(self.events):
                if event.type == "object:state-changed:focused" and event.detail1 == 1:
                    standing_on = event
                elif (number >= mark and event.type == event_type and standing_on
                      and standing_on.key == event.key and about(event)):
                    return event
            return None

        return self.wait_for(found, f"{what}, told by the object the screen reader stands on")

    def wait_for_focus(self, mark, matches, what):
        return self.wait_for(lambda: next((e for e in reversed(self.focus_events(mark)) if matches(e)), None),
                             what)

    def tab_to(self, matches, what, limit=20):
        """Presses Tab until an object that `matches` gains the focus, as a
        teacher tabs through a window; returns its focus event."""
        passed = []
        for _ in range(limit):
            mark = self.mark()
            self.press("Tab")
            self.wait_for_focus(mark, lambda e: True, f"the focus moving on towards {what}")
            self.settle(0.3)
            gained = self.focus_events(mark)[-1]
            if matches(gained):
                return gained
            passed.append(f"{gained.role} {gained.name!r} {gained.labels}")
        raise AssertionError(f"Tab never reached {what}, only {passed}")

    # --- cells -----------------------------------------------------------

    @staticmethod
    def row_of(cell):
        """The words of every cell in the row of a list's cell, as a screen
        reader reads the row: through the list's table."""
        table = cell.source.parent.queryTable()
        row = table.getRowAtIndex(cell.source.getIndexInParent())
        words = []
        for column in range(table.nColumns):
            accessible = table.getAccessibleAt(row, column)
            words.append(accessible.name if accessible else "")
        return words

    @staticmethod
    def column_of(cell):
        """The column of a list's cell, as a screen reader finds it."""
        return cell.source.parent.queryTable().getColumnAtIndex(cell.source.getIndexInParent())

    def click_in_row(self, cell, column):
        """Clicks, through the X server, the middle of the cell in `column`
        of the row of a list's cell."""
        table = cell.source.parent.queryTable()
        row = table.getRowAtIndex(cell.source.getIndexInParent())
        self._click_middle_of(table.getAccessibleAt(row, column))

    # --- the keyboard --------------------------------------------------

    def press(self, *keys):
        """Presses keys, each as xdotool names them ("Tab", "ctrl+n", "F2").
        A combination is pressed as fingers press it: the modifiers held
        until the key is released, so that a screen reader, which takes the
        last key it saw for the one that moved the caret, finds the key with
        its modifiers (xdotool on its own lets go of the modifiers first)."""
        for key in keys:
            *modifiers, last = key.split("+")
            command = ["xdotool"]
            for modifier in modifiers:
                command += ["keydown", modifier]
            command += ["key", last] if modifiers else ["key", "--clearmodifiers", last]
            for modifier in reversed(modifiers):
                command += ["keyup", modifier]
            subprocess.run(command, check=True)
            self.pump()

    def click(self, role, name):
        """Clicks, through the X server, the middle of the shown object of
        the program with that role and name (a menu, a menu item)."""
        self._click_middle_of(self.wait_for(lambda: self._shown(role, name), f"the {role} {name!r} shown"))

    def _click_middle_of(self, accessible):
        x, y = _centre(accessible)
        subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"], check=True)
        self.pump()

    def _shown(self, role, name):
        # The program's windows, walked past the rows of lists and tables.
        crowded = {"list", "table", "tree", "tree table"}
        waiting = self.windows()
        while waiting:
            candidate = waiting.pop(0)
            try:
                if candidate.getRoleName() == role and candidate.name == name \
                        and candidate.getState().contains(pyatspi.STATE_SHOWING):
                    return candidate
                if candidate.getRoleName() not in crowded:
                    waiting.extend(child for child in candidate if child is not None)
            except Exception:
                continue
        return None

    # --- the windows -----------------------------------------------------

    def windows(self):
        """The program's windows as the bus holds them."""
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.get_process_id() == self.process.pid:
                return [window for window in application if window is not None]
        return []

    def active_window(self):
        """The program's window that is active, once there is one."""
        def active():
            for window in self.windows():
                try:
                    if window.getState().contains(pyatspi.STATE_ACTIVE):
                        return window
                except Exception:
                    continue
            return None

        return self.wait_for(active, "an active window")

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "20", text], check=True)
        self.pump()

    # --- getting started -----------------------------------------------

    def start_on_german_database(self):
        """Takes the first-launch choice ("Deutschland") and waits for the
        sentence window's first name field to have the focus."""
        mark = 0
        self.wait_for_focus(mark, lambda e: e.name == "Weiter", "the first-launch choice")
        mark = self.mark()
        self.press("Return")
        self.wait_for_focus(mark, lambda e: e.name == "Vorname", "the sentence window")
        self.settle()

    def open_new_student(self):
        """Ctrl+N: the conduct-grade window of a new student."""
        mark = self.mark()
        self.press("ctrl+n")
        self.wait_for(lambda: [e for e in self.since(mark, "window:activate") if "Kopfnoten" in e.name or e.name],
                      "the conduct-grade window")
        self.settle()

    def open_preferences(self):
        """"Voreinstellungen..." from the menu "Bearbeiten", clicked as a
        teacher does; waits for the dialog to have the focus."""
        mark = self.mark()
        self.click("menu item", "Bearbeiten")
        self.click("menu item", "Voreinstellungen...")
        self.wait_for(lambda: self.since(mark, "window:activate") and self.focus_events(mark),
                      "the preferences dialog")
        self.settle()

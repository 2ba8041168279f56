"""What Orca says while a teacher works Kelvaro by keyboard.

Run under tests/screen_reader/run_on_bus.sh, with KELVARO_PROGRAM and
KELVARO_SAMPLE_DATA_DIR set (tools/orca/transcript.sh does that):

    transcript.sh [--punctuation none|some|most|all] STEP...

Each STEP is a key as xdotool names it ("Tab", "ctrl+n", "F2"), "type:TEXT"
to type text, "student" for a new student's conduct-grade window, or
"preferences" for the preferences dialog (from its menu, by mouse). The
program starts on the German sample database. For each key Orca saw pressed
the tool prints what Orca spoke after it, read from Orca's debug file; Orca
speaks through a speech server that says nothing. The tool's Orca has a bus
and a process name of its own, so a screen reader already running on the
desktop, or another transcript, is left alone.
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tests", "screen_reader"))
from heard import Program, end_process  # noqa: E402

PUNCTUATION = {"all": 0, "most": 1, "some": 2, "none": 3}
# One utterance: plain, or with the voice of its kind ("'10'[{...}]").
SAID = re.compile(r"SPEECH OUTPUT: '(.*)'\s?\[?\{'established")
KEY = re.compile(r"event_string=\((.*)\)")
# Our Orca, under a name of its own: it runs beside any Orca the user runs.
ORCA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "kelvaro_orca.py")


def orca_settings(folder, punctuation):
    general = {
        "speechServerFactory": "kelvaro_silent_speech",
        "enableSpeech": True,
        "verbalizePunctuationStyle": PUNCTUATION[punctuation],
        "enableTutorialMessages": False,
        "firstStart": False,
    }
    with open(os.path.join(folder, "user-settings.conf"), "w") as settings:
        json.dump({"general": general, "pronunciations": {}, "keybindings": {},
                   "profiles": {"default": dict(general, profile=["Default", "default"])}}, settings)


class Orca:
    def __init__(self, punctuation):
        self.folder = tempfile.TemporaryDirectory(prefix="kelvaro-orca-")
        self.log = os.path.join(self.folder.name, "debug.out")
        orca_settings(self.folder.name, punctuation)
        env = dict(os.environ, PYTHONPATH=os.path.dirname(os.path.abspath(__file__)))
        self.process = subprocess.Popen([ORCA, "-u", self.folder.name, "--debug-file", self.log],
                                        env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def lines(self):
        if not os.path.exists(self.log):
            return []
        with open(self.log, encoding="utf-8", errors="replace") as log:
            return log.read().splitlines()

    def heard(self):
        """What Orca said, grouped by the key it had last seen pressed: a
        list of (key, utterances), the first key None for what came before."""
        groups = [(None, [])]
        pressed = False
        for line in self.lines():
            if "type=ATSPI_KEY_PRESSED_EVENT" in line:
                pressed = True
            elif pressed and KEY.search(line):
                groups.append((KEY.search(line).group(1), []))
                pressed = False
            elif SAID.search(line):
                groups[-1][1].append(SAID.search(line).group(1))
        return groups

    def released(self):
        """How many key releases Orca has seen."""
        return sum("type=ATSPI_KEY_RELEASED_EVENT" in line for line in self.lines())

    def wait_for_keys(self, count, patience=60):
        """Waits until Orca has seen `count` key releases in all."""
        end = time.monotonic() + patience
        while time.monotonic() < end and self.released() < count:
            time.sleep(0.2)

    def wait_until_ready(self, patience=30):
        """Orca greets the desktop once it listens."""
        end = time.monotonic() + patience
        while time.monotonic() < end:
            if any("Screen reader on" in said for _, group in self.heard() for said in group):
                return
            time.sleep(0.2)
        raise RuntimeError("Orca never started")

    def settle(self, quiet=1.5, patience=30):
        """Waits until Orca's debug file has not grown for `quiet` seconds."""
        end = time.monotonic() + patience
        size, since = -1, time.monotonic()
        while time.monotonic() < end:
            now = os.path.getsize(self.log) if os.path.exists(self.log) else 0
            if now != size:
                size, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return
            time.sleep(0.1)

    def stop(self):
        if os.environ.get("KELVARO_ORCA_LOG"):
            shutil.copy(self.log, os.environ["KELVARO_ORCA_LOG"])
        end_process(self.process, patience=5)
        self.folder.cleanup()


def keys_of(step):
    """The keys a step presses, as xdotool names them."""
    if step == "student":
        return ["ctrl+n"]
    if step.startswith("type:"):
        named = {",": "comma", ".": "period", " ": "space", "-": "minus"}
        return [named.get(character, character) for character in step[5:]]
    return [step]


def run(steps, punctuation):
    orca = Orca(punctuation)
    try:
        orca.wait_until_ready()
        with Program() as program:
            program.start_on_german_database()
            program.settle(1.0)
            orca.settle()
            for step in steps:
                if step == "preferences":
                    program.open_preferences()
                    orca.settle(quiet=2.0)
                    continue
                for key in keys_of(step):
                    # A combination is released key by key.
                    released = orca.released() + len(key.split("+"))
                    program.press(key)
                    orca.wait_for_keys(released)
                    program.settle(0.5)
                    # Orca passes over a focus event when a newer one waits.
                    orca.settle(quiet=2.0)
            orca.settle(quiet=10.0)
        for key, said in orca.heard():
            print(f"[{key or 'Start'}]")
            for utterance in said:
                print(f"    {utterance}")
    finally:
        orca.stop()


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--punctuation", choices=PUNCTUATION, default="most")
    parser.add_argument("steps", nargs="*")
    arguments = parser.parse_args()
    run(arguments.steps, arguments.punctuation)

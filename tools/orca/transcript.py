"""What Orca says while a teacher works Kelvaro by keyboard.

Run under tests/screen_reader/run_on_bus.sh, with KELVARO_PROGRAM and
KELVARO_SAMPLE_DATA_DIR set (tools/orca/transcript.sh does that):

    transcript.sh [--punctuation none|some|most|all] STEP...

Each STEP is a key as xdotool names it ("Tab", "ctrl+n", "F2"), "type:TEXT"
to type text, "student" for a new student's conduct-grade window, or
"preferences" for the preferences dialog (from its menu, by mouse). The
program starts on the German sample database. For each step the tool prints
the key and every utterance Orca spoke after it, read from Orca's debug file;
Orca speaks through a speech server that says nothing.
"""

import argparse
import json
import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tests", "screen_reader"))
from heard import Program  # noqa: E402

PUNCTUATION = {"all": 0, "most": 1, "some": 2, "none": 3}
# One utterance: plain, or with the voice of its kind ("'10'[{...}]").
SAID = re.compile(r"SPEECH OUTPUT: '(.*)'\s?\[?\{'established")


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
        self.process = subprocess.Popen(["orca", "--replace", "-u", self.folder.name, "--debug-file", self.log],
                                        env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.read = 0

    def said(self):
        """The utterances since the last call."""
        if not os.path.exists(self.log):
            return []
        with open(self.log, encoding="utf-8", errors="replace") as log:
            lines = log.read().splitlines()
        new, self.read = lines[self.read:], len(lines)
        return [m.group(1) for m in map(SAID.search, new) if m]

    def wait_until_ready(self, patience=30):
        """Orca greets the desktop once it listens."""
        end = time.monotonic() + patience
        while time.monotonic() < end:
            if any("Screen reader on" in said or "Bildschirmleser" in said for said in self.said()):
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
        self.process.terminate()
        try:
            self.process.wait(5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.folder.cleanup()


def run(steps, punctuation):
    orca = Orca(punctuation)
    try:
        orca.wait_until_ready()
        with Program() as program:
            program.start_on_german_database()
            program.settle(1.0)
            orca.settle()
            print("[start]\n    " + "\n    ".join(orca.said()))
            for step in steps:
                if step == "student":
                    program.open_new_student()
                elif step == "preferences":
                    program.open_preferences()
                elif step.startswith("type:"):
                    program.type(step[5:])
                else:
                    program.press(step)
                program.settle(0.8)
                orca.settle()
                print(f"[{step}]")
                for utterance in orca.said():
                    print(f"    {utterance}")
    finally:
        orca.stop()


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--punctuation", choices=PUNCTUATION, default="most")
    parser.add_argument("steps", nargs="*")
    arguments = parser.parse_args()
    run(arguments.steps, arguments.punctuation)

"""The Orca transcript runs beside the screen reader a blind teacher or
developer already uses: it brings up an Orca of its own, on a bus of its
own, and leaves every other process named "orca" running."""

import os
import shutil
import subprocess
import tempfile
import unittest

from heard import end_process

TRANSCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "orca", "transcript.sh")


class TheTranscriptLeavesARunningScreenReaderAlone(unittest.TestCase):

    def test_a_walk_is_heard_while_another_orca_runs(self):
        with tempfile.TemporaryDirectory(prefix="kelvaro-other-orca-") as folder:
            # Orca finds other Orcas by process name alone, so a sleeping
            # process of that name stands in for the teacher's own.
            screen_reader = os.path.join(folder, "orca")
            shutil.copy("/bin/sleep", screen_reader)
            running = subprocess.Popen([screen_reader, "600"])
            try:
                walk = subprocess.run([TRANSCRIPT, "Tab", "Tab"], capture_output=True, text=True, timeout=300)
                self.assertIsNone(running.poll(), "the screen reader already running still runs")
            finally:
                end_process(running)
        self.assertEqual(walk.returncode, 0, walk.stderr)
        self.assertRegex(walk.stdout, r"\[Tab\]\n(    .*\n)*    Geschlecht: combo box\.\n",
                         "what Orca said on tabbing to the first pop-up menu")


if __name__ == "__main__":
    unittest.main()

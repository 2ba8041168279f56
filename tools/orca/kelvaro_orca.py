#!/usr/bin/python3
"""Starts Orca beside the screen reader the user may already be running.

Orca's command takes the process name "orca" and then refuses to start
while any other process of the user bears that name, on any display; with
--replace it kills them all instead, the teacher's own screen reader among
them. Our Orca lives on a bus of its own, so neither guard protects
anything here. This launcher runs the command's own main() under the name
"kelvaro-orca", with the search for other Orcas answering that there are
none, which also turns --replace into a no-op. Under that name, an Orca the user
(re)starts with --replace leaves ours running too. The arguments are Orca's.
"""

import ctypes
import sys
import types

ORCA_COMMAND = "/usr/bin/orca"
NAME = "kelvaro-orca"
PR_SET_NAME = 15


def take_name(name):
    """The name `pgrep -x` and `pkill -x` match is the kernel's, not argv."""
    sys.argv[0] = name
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(PR_SET_NAME, ctypes.c_char_p(name.encode()), 0, 0, 0)


def orca_command():
    """The orca command as a module, loaded but not run."""
    command = types.ModuleType("orca_command")
    command.__file__ = ORCA_COMMAND
    with open(ORCA_COMMAND, encoding="utf-8") as source:
        exec(compile(source.read(), ORCA_COMMAND, "exec"), command.__dict__)
    return command


def main():
    take_name(NAME)
    command = orca_command()
    command.setProcessName = lambda name: None
    command.otherOrcas = lambda: []
    return command.main()


if __name__ == "__main__":
    sys.exit(main())

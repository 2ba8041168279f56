#!/usr/bin/env bash
# Runs a command as a screen reader's desktop would host it: its own X
# server, its own session bus, and on it the accessibility bus, which the
# session bus starts when the first client asks for it.
set -euo pipefail
export NO_AT_BRIDGE=0
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$@"

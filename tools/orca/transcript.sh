#!/usr/bin/env bash
# Prints what Orca says at each step of a keyboard walk through Kelvaro
# (see transcript.py). Needs the packages orca, python3-pyatspi and xdotool.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
export KELVARO_PROGRAM=${KELVARO_PROGRAM:-$top/build/src/kelvaro}
export KELVARO_SAMPLE_DATA_DIR=${KELVARO_SAMPLE_DATA_DIR:-$top/build/data}
exec "$top/tests/screen_reader/run_on_bus.sh" /usr/bin/python3 "$top/tools/orca/transcript.py" "$@"

#!/usr/bin/env bash
# Installs what is missing, builds, and starts Kelvaro on the bundled sample
# phrasing database. Without a display it runs under a virtual X server.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"
cd "$top/build/data"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display found: starting Kelvaro under xvfb-run."
  exec xvfb-run -a "$top/build/src/kelvaro" "$@"
fi
exec "$top/build/src/kelvaro" "$@"

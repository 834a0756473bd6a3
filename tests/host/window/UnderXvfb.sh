#!/usr/bin/env bash
# Runs the window's test on a virtual display of 1280x1024. It is skipped where Xvfb is missing, and fails without
# xdotool, which it needs to touch the window.
set -euo pipefail
for tool in Xvfb xvfb-run xauth; do
  if ! command -v "$tool" >/dev/null; then
    echo "Skipped: $tool is not installed (./test installs it)."
    exit 77
  fi
done
command -v xdotool >/dev/null || { echo "xdotool is not installed (./test installs it)." >&2; exit 1; }
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"

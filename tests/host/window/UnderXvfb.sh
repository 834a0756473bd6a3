#!/usr/bin/env bash
# Runs the window's test on a virtual display of 1280x1024. Where Xvfb or xdotool is missing it is skipped, not failed.
set -euo pipefail
for tool in xvfb-run xauth xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "Skipped: $tool is not installed (./test installs it)."
    exit 77
  fi
done
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"

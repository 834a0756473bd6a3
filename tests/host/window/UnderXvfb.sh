#!/usr/bin/env bash
# Runs a window's test on a virtual display of 1280x1024. It is skipped where Xvfb is missing, and fails without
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

# Tests that start at once would pick the same free display; a claim made with mkdir is taken by one alone.
for ((display = 99; ; display++)); do
  [[ -e /tmp/.X$display-lock ]] && continue
  mkdir "/tmp/.pellucine-display-$display" 2>/dev/null && break
done
trap 'rmdir "/tmp/.pellucine-display-$display"' EXIT
xvfb-run -n "$display" -s "-screen 0 1280x1024x24" "$@"

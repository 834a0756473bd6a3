#!/usr/bin/env bash
# Each bad start gets one line on standard error and its exit status; a refusal touches no data folder.
set -uo pipefail
pellucine=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
printf '{"buildKeys": ' >"$data/broken.json"
printf '[1, 2]' >"$data/list.json"
mkdir "$data/folder.json"

failures=0
# expected status | what the line must say | arguments
while IFS='|' read -r status says args; do
  [[ -z $status ]] && continue
  # shellcheck disable=SC2086
  error=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$pellucine" --data-dir "$data/game" $args 2>&1 >/dev/null)
  got=$?
  lines=$(grep -c '' <<<"$error")
  if [[ $got != "$status" || $lines != 1 || $error != *"$says"* ]]; then
    echo "pellucine $args: status $got, $lines lines: $error (expected status $status and \"$says\")" >&2
    failures=$((failures + 1))
  fi
  if [[ $status == 2 && -e $data/game ]]; then
    echo "pellucine $args made the data folder before refusing" >&2
    failures=$((failures + 1))
  fi
done <<EOF_CASES
2|not expected: --bogus|--bogus
2|--size: 1 required TEXT missing|--size
2|--size 10x10: expected WxH|--size 10x10
2|--size 800|--size 800
2|--size 0x-5|--size 0x-5
2|--size 1080x1920x3|--size 1080x1920x3
2|--size axb|--size axb
2|--seed twelve: expected a whole number|--seed twelve
2|cannot be read|--settings $data/missing.json
2|cannot be read|--settings $data/folder.json
2|broken.json|--settings $data/broken.json
2|list.json|--settings $data/list.json
2|--scene nowhere: there is no such scene|--scene nowhere
1|no display|
EOF_CASES

# A driver that offers only OpenGL ES 2 stands for a machine without ES 3.
error=$(MESA_GLES_VERSION_OVERRIDE=2.0 SDL_VIDEODRIVER=offscreen "$pellucine" --data-dir "$data/gl" 2>&1 >/dev/null)
got=$?
if [[ $got != 1 || $(grep -c '' <<<"$error") != 1 || $error != *"no OpenGL ES 3"* ]]; then
  echo "without OpenGL ES 3: status $got: $error" >&2
  failures=$((failures + 1))
fi
"$pellucine" --help | grep -q -- '--data-dir DIR' || { echo "--help does not list the options" >&2; failures=$((failures + 1)); }
[[ $("$pellucine" --version) == "pellucine "* ]] || { echo "--version does not name the game" >&2; failures=$((failures + 1)); }
exit $((failures > 0))

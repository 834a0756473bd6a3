#!/usr/bin/env bash
# Each file includes only its own layer and the layers it stands on, and a game includes only the shared game code and
# the games its target is built on. The layers are those of docs/architecture.md.
set -euo pipefail
src=$1

# A game's own CMakeLists.txt names the other games it stands on.
games=$(for list in "$src"/minigames/*/CMakeLists.txt; do
  game=$(basename "$(dirname "$list")")
  echo "$game $(grep -o 'minigame_[a-z]*' "$list" | sed 's/minigame_//' | tr '\n' ' ')"
done)

find "$src" \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 awk -v src="$src/" -v games="$games" '
function layer(path, top) {
  top = path; sub(/\/.*/, "", top)
  if (top == "core" || top == "screens" || top == "metagames") return "game"
  return top
}
BEGIN {
  stands["base"] = "base"
  stands["engine"] = "base engine"
  stands["services"] = "base engine services"
  stands["sdk"] = "base engine services sdk"
  stands["game"] = "base engine services sdk game"
  stands["console"] = "base engine services sdk console"
  stands["minigames"] = "base engine services sdk game minigames"
  stands["content"] = "base engine services sdk game minigames content"
  stands["host"] = "base engine services host"
  stands["app"] = "base engine services sdk game minigames content host console app"
  n = split(games, lines, "\n")
  for (i = 1; i <= n; i++) { split(lines[i], words, " "); for (w in words) built[words[1] " " words[w]] = 1 }
}
/^#include "/ {
  file = FILENAME; sub("^" src, "", file)
  included = $2; gsub(/"/, "", included)
  mine = layer(file); theirs = layer(included)
  if (!(theirs in stands)) next
  if (index(" " stands[mine] " ", " " theirs " ") == 0) {
    print file ": the " mine " layer includes " included " of the " theirs " layer"; bad++
  } else if (mine == "minigames" && theirs == "minigames") {
    split(file, a, "/"); split(included, b, "/")
    if (a[2] != b[2] && b[2] != "common" && !((a[2] " " b[2]) in built)) {
      print file ": the game " a[2] " includes " included " of the game " b[2]; bad++
    }
  }
}
END { exit bad > 0 }
'

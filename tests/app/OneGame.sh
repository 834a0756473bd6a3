#!/usr/bin/env bash
# A game holds its data folder: a second one is refused. A damaged store is set aside, and SIGTERM and SIGINT end the
# game with status 0, unless it was started ignoring SIGINT.
set -uo pipefail
pellucine=$1
data=$(mktemp -d)
first=
trap '[[ -n $first ]] && kill "$first" 2>/dev/null; rm -rf "$data"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
printf '{"coins": ' >"$data/preferences.json"

"$pellucine" --data-dir "$data" 2>"$data/first.err" &
first=$!
# The log opens just before the preferences are read, so wait for both.
for _ in $(seq 100); do
  [[ -s $data/log.txt && -f $data/preferences.json.bad ]] && break
  sleep 0.1
done

failures=0
error=$("$pellucine" --data-dir "$data" 2>&1 >/dev/null)
status=$?
if [[ $status == 0 || $error != *"another game is already running on the data folder $data"* ]]; then
  echo "the second game was not refused: status $status, $error" >&2
  failures=$((failures + 1))
fi
[[ -f $data/preferences.json.bad ]] || { echo "the damaged preferences were not kept as .bad" >&2; failures=$((failures + 1)); }

kill -TERM "$first"
wait "$first"
status=$?
first=
[[ $status == 0 ]] || { echo "SIGTERM ended the game with status $status" >&2; failures=$((failures + 1)); }
grep -q 'preferences.json is damaged' "$data/first.err" ||
  { echo "the damaged preferences were not reported: $(cat "$data/first.err")" >&2; failures=$((failures + 1)); }

# SIGINT, as from the terminal, ends it as well as SIGTERM. A script starts its background jobs deaf to SIGINT.
rm -f "$data/log.txt"
env --default-signal=INT "$pellucine" --data-dir "$data" 2>/dev/null &
first=$!
# Its first frames have run once the watchdog says it has started.
for _ in $(seq 300); do
  grep -q 'ANRDetector created' "$data/log.txt" 2>/dev/null && break
  sleep 0.1
done
kill -INT "$first"
wait "$first"
status=$?
first=
[[ $status == 0 ]] || { echo "SIGINT ended the game with status $status" >&2; failures=$((failures + 1)); }

# Started deaf to SIGINT, as this background job is, the game stays deaf to it; SIGTERM still ends it.
rm -f "$data/log.txt"
"$pellucine" --data-dir "$data" 2>/dev/null &
first=$!
for _ in $(seq 300); do
  grep -q 'ANRDetector created' "$data/log.txt" 2>/dev/null && break
  sleep 0.1
done
kill -INT "$first"
# A game that took it would be gone well within these five seconds, the sanitizers' slow exit included.
for _ in $(seq 50); do
  kill -0 "$first" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$first" 2>/dev/null || { echo "SIGINT ended a game that was started ignoring it" >&2; failures=$((failures + 1)); }
kill -TERM "$first" 2>/dev/null
wait "$first"
status=$?
first=
[[ $status == 0 ]] || { echo "SIGTERM ended the game with status $status" >&2; failures=$((failures + 1)); }
exit $((failures > 0))

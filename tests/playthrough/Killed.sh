#!/usr/bin/env bash
# Killed at random moments, the game always starts again with both stores readable and never loses progress.
# KILLS sets how many times (12 by default).
set -euo pipefail
playtest=$1
kills=${KILLS:-12}
data=$(mktemp -d)
trap '[[ $? == 0 ]] && rm -rf "$data" || echo "data kept in $data" >&2' EXIT

RANDOM=${SEED:-7}
reached=0
for ((round = 1; round <= kills; ++round)); do
    "$playtest" --data-dir "$data" --levels 64 --seed "$round" >/dev/null 2>&1 &
    victim=$!
    sleep "$((RANDOM % 3)).$((RANDOM % 1000))"
    kill -KILL "$victim" 2>/dev/null || true
    wait "$victim" 2>/dev/null || true

    # The next start must read both stores and go on from at least where the last one was seen.
    if ! next=$("$playtest" --data-dir "$data" --levels 1 2>&1); then
        echo "round $round: the game did not start again" >&2
        echo "$next" >&2
        exit 1
    fi
    if compgen -G "$data/*.bad" >/dev/null; then
        echo "round $round: a store was unreadable after the kill: $(ls "$data")" >&2
        exit 1
    fi
    index=$(grep -o '^{"index":[0-9]*' <<<"$next" | grep -o '[0-9]*$')
    if ((index < reached)); then
        echo "round $round: the level index went back from $reached to $index" >&2
        exit 1
    fi
    reached=$((index + 1))
done
echo "killed $kills times; the game went on each time and reached level index $reached"

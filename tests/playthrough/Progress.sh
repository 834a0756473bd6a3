#!/usr/bin/env bash
# Five levels from a fresh data folder are won, and a second run goes on from the sixth.
set -euo pipefail
playtest=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

first=$("$playtest" --data-dir "$data" --levels 5)
second=$("$playtest" --data-dir "$data" --levels 1)
echo "$first"
echo "$second"
[[ $(grep -c '"won":true' <<<"$first") == 5 ]] || { echo "the first run did not win five levels" >&2; exit 1; }
grep -q '^{"index":5,' <<<"$second" || { echo "the second run did not go on from the sixth level" >&2; exit 1; }

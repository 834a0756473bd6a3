#!/usr/bin/env bash
# Damaged stores and hostile remote values: the game says what it could not read, falls back to defaults and plays.
set -euo pipefail
playtest=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

keys=(LevelOrder MGConfigs PrimaryMoneyBubbleGames SecondaryMoneyBubbleGames KeyUsingGames CanShowKeySlotsOverlay
      TutorialHandGames RateUsShowInEachXCall ShowRateUsAfterLevel GameDescriptions GamesHavingToolset ShowFailScreen
      UseDelayForFailScreen IsRoseButtonRewarded InterstitialShowGap AftRewIntShowGap ConfigID
      NoTouchInterstitialEnabled IsNoConnectionPopupActive)

# Every key given the same value, written as it stands into the file.
remote() {
    local value=$1 first=1
    printf '{'
    for key in "${keys[@]}"; do
        ((first)) || printf ','
        first=0
        printf '"%s":%s' "$key" "$value"
    done
    printf '}'
}

plays() {
    local what=$1
    shift
    local out
    if ! out=$("$playtest" --levels 2 "$@" 2>&1); then
        echo "$what: the game did not play" >&2
        echo "$out" | tail -5 >&2
        exit 1
    fi
    grep -q '"levels":2,"won":2,"exceptions":0' <<<"$out" || { echo "$what: $out" >&2; exit 1; }
    echo "$what: played"
}

megabyte=$(head -c 1048576 /dev/zero | tr '\0' 'x')
deep=$(printf '%.0s[' {1..5000})$(printf '%.0s]' {1..5000})
remote 1e308 >"$work/huge.json"
remote -9223372036854775809 >"$work/negative.json"
remote '"'"$megabyte"'"' >"$work/megabyte.json"
remote "$(printf '"\xff\xfe\xc3\x28 \xed\xa0\x80"')" >"$work/utf8.json"
remote "$deep" >"$work/deep.json"
remote '{"a":[1,{"b":null}]}' >"$work/typed.json"
remote '"\"Zz\",\"99999999999999999999Ba\",\"-3Bb\",\"Ba-1\""' >"$work/order.json"
for config in huge negative megabyte utf8 deep typed order; do
    plays "remote values: $config" --remote-config "$work/$config.json"
done

# Each store damaged in turn, on a data folder that has played before.
for damage in truncated empty random typed; do
    for store in playerData.bin preferences.json; do
        data="$work/data-$damage-$store"
        "$playtest" --data-dir "$data" --levels 1 >/dev/null 2>&1
        case $damage in
            truncated) head -c "$(($(stat -c %s "$data/$store") / 2))" "$data/$store" >"$work/cut" ;;
            empty) : >"$work/cut" ;;
            random) head -c 4096 /dev/urandom >"$work/cut" ;;
            typed) printf '[1, "two", {"three": 3}]' >"$work/cut" ;;
        esac
        mv "$work/cut" "$data/$store"
        plays "$damage $store" --data-dir "$data"
    done
done

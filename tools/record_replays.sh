#!/bin/bash
# Records the sessions of tests/replays/ again, on purpose: after a change of a rule that
# alters them (the replay test then fails with "differs from the recording"). Each is the bot
# playing from a fresh save with a fixed seed, recorded with --record:
#   hide_round.rec      seed 4, one level: the player hides, the ghost grabs three props
#   hunter_round.rec    seed 4, two levels: the second one as the hunter (bought with an ad)
#   race_revive.rec     seed 4, three levels: a race with a revive, and a shop visit before it
#                       (a skin bought with gold)
#
#   tools/record_replays.sh [--exe PATH]     # default: the release build
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exe="$root/build/release/src/app/haunthide"
[ "${1:-}" = "--exe" ] && exe="$2"
[ -x "$exe" ] || { echo "no game binary at $exe (build the release preset first)" >&2; exit 2; }
export HH_ASSETS="$root/assets"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
record() {  # name seed levels what-the-log-must-show
    "$exe" --headless --bot --seed "$2" --levels "$3" --save "$work/$1.db" \
        --events "$work/$1.events" --record "$root/tests/replays/$1.rec" >"$work/$1.out" 2>&1
    grep -qE "$4" "$work/$1.events" || {
        echo "$1: the bot's run no longer shows '$4'; pick another seed" >&2; exit 1; }
    echo "$1: $(wc -c <"$root/tests/replays/$1.rec") bytes, $(grep -c . "$work/$1.events") log lines"
}
record hide_round 4 1 "stage HideStage GhostAppear"
record hunter_round 4 2 "ad rewarded RV_LevelHunter"
record race_revive 4 3 "ad rewarded RV_Revive"
grep -qE "^[0-9.]+ (skin|map) [0-9]" "$work/race_revive.events" ||
    { echo "race_revive: nothing bought or chosen in a shop" >&2; exit 1; }

#!/bin/sh
# End to end: the bot plays two hide-and-seek levels of the real game from a fresh save, and
# the event log tells the story of both levels up to their payouts.
set -u
# The arguments are the command that starts the game (an emulator may come first).
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$@" --headless --bot --seed 7 --levels 2 --save "$dir/save.db" --events - >"$dir/events" 2>"$dir/log"
rc=$?
cat "$dir/events"
fail() { echo "FAIL: $1"; grep -E '^\[(error|warning)\]' "$dir/log" | grep -v 'Sprite' | head -20; exit 1; }
[ $rc -eq 0 ] || fail "exit code $rc"
grep -q '^\[error\]' "$dir/log" && fail "error lines in the log"
grep -qE '^[0-9.]+ stage HideStage RandomChoose$' "$dir/events" || fail "no role draw"
grep -qE '^[0-9.]+ stage HideStage (Hide|SeekCountDown)$' "$dir/events" || fail "no hide or hunt"
grep -qE '^[0-9.]+ stage HideStage (HideSettlement|SeekSettlement)$' "$dir/events" || fail "no settlement"
grep -qE '^[0-9.]+ analytics levelEnd 1 Stage(Succ|Fail)$' "$dir/events" || fail "no level-end report"
grep -qE '^[0-9.]+ gold \+[0-9]+ = [0-9]+$' "$dir/events" || fail "no payout"
[ "$(grep -cE '^[0-9.]+ analytics levelStart ' "$dir/events")" -ge 2 ] || fail "fewer than two levels"
# A won level advances the counter: "level 2" follows a StageSucc of level 1.
if grep -qE 'levelEnd 1 StageSucc$' "$dir/events"; then
    grep -qE '^[0-9.]+ level 2$' "$dir/events" || fail "a win did not advance the level"
fi
echo "OK"

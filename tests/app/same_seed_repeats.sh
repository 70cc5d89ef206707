#!/bin/sh
# Two runs of the real game with one seed, each from a fresh save, played by the bot over
# four levels (hider levels and a race with its revive advertisement): the event logs are
# identical byte for byte and the runs end in the same save.
set -u
# The arguments are the command that starts the game (an emulator may come first).
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for run in a b; do
    "$@" --headless --bot --seed 4 --levels 4 --save "$dir/$run.db" \
        --events "$dir/$run.events" >"$dir/$run.log" 2>&1 &
done
wait
fail() { echo "FAIL: $1"; exit 1; }
for run in a b; do
    grep -q '^\[error\]' "$dir/$run.log" && { grep '^\[error\]' "$dir/$run.log"; fail "run $run logged errors"; }
    [ "$(grep -cE '^[0-9.]+ analytics levelStart ' "$dir/$run.events")" -ge 4 ] ||
        fail "run $run played fewer than four levels"
done
grep -qE '^[0-9.]+ stage RaceStage Settlement$' "$dir/a.events" || fail "no race was played"
if ! cmp -s "$dir/a.events" "$dir/b.events"; then
    diff "$dir/a.events" "$dir/b.events" | head -20
    fail "the event logs differ"
fi
python3 "$(dirname "$0")/same_saves.py" "$dir/a.db" "$dir/b.db" || fail "the saves differ"
echo "OK: $(wc -l <"$dir/a.events") identical event lines"

#!/bin/sh
# A headless bot run recorded with --record and played back with --replay (no bot: only the
# recorded input): the same event log and the same save, byte for byte; a damaged recording is
# refused with one line naming the file and the line.
set -u
# The arguments are the command that starts the game (an emulator may come first).
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $1"; exit 1; }
"$@" --headless --bot --seed 4 --levels 3 --save "$dir/a.db" --events "$dir/a.events" \
    --record "$dir/a.rec" >"$dir/a.out" 2>&1 || { cat "$dir/a.out"; fail "the recorded run failed"; }
"$@" --replay "$dir/a.rec" --save "$dir/b.db" --events "$dir/b.events" >"$dir/b.out" 2>&1 ||
    { cat "$dir/b.out"; fail "the replay failed or differs"; }
grep -q "the event log and the save match the recording" "$dir/b.out" || fail "no match line"
cmp "$dir/a.events" "$dir/b.events" || { diff "$dir/a.events" "$dir/b.events" | head; fail "logs differ"; }
python3 "$(dirname "$0")/same_saves.py" "$dir/a.db" "$dir/b.db" --not-empty ||
    fail "the saves differ"
# A recording cut short, and one whose rule no longer holds, say so and how.
head -n 40 "$dir/a.rec" >"$dir/cut.rec"
out=$("$@" --replay "$dir/cut.rec" 2>&1) && fail "a cut recording played"
echo "$out" | grep -q "cut.rec: the recording ends before its 'end' line" || fail "unclear: $out"
sed 's/^end \([0-9]*\) log [0-9a-f]*/end \1 log 0000000000000000/' "$dir/a.rec" >"$dir/other.rec"
"$@" --replay "$dir/other.rec" >"$dir/other.out" 2>&1
[ $? -eq 4 ] || fail "a mismatch did not exit 4"
grep -q "the event log differs from the recording (the save matches)" "$dir/other.out" ||
    fail "the mismatch was not named"
echo "recorded and replayed: same event log and save"

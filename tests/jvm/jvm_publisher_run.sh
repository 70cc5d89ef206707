#!/bin/sh
# End to end through the JNI bridge: the bot plays three levels with the publisher's Java test
# double in a JVM, and the event log matches, line for line, the run with the simulated
# publisher (same seed, fresh saves). The lines are compared without their time stamps: an
# answer that arrives while a frame runs may still be taken in that frame or only in the next
# one, with either publisher.
set -u
exe="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
run() {
    "$exe" --headless --bot --publisher "$1" --seed 7 --levels 3 --save "$dir/$1.db" \
        --events "$dir/$1.events" 2>"$dir/$1.log"
}
fail() { echo "FAIL: $1"; grep -E '^\[(error|warning)\]' "$dir/jvm.log" | head -20; exit 1; }
run jvm || fail "the jvm run exited with $?"
run simulated || fail "the simulated run exited with $?"
cat "$dir/jvm.events"
grep -q '^\[error\]' "$dir/jvm.log" && fail "error lines in the jvm run's log"
[ "$(grep -cE '^[0-9.]+ analytics levelStart ' "$dir/jvm.events")" -ge 3 ] || fail "fewer than three levels"
strip() { sed -E 's/^[0-9]+\.[0-9]+ //' "$1"; }
strip "$dir/simulated.events" >"$dir/simulated.lines"
strip "$dir/jvm.events" >"$dir/jvm.lines"
diff "$dir/simulated.lines" "$dir/jvm.lines" || fail "the event logs differ"
echo "OK: $(wc -l <"$dir/jvm.events") event lines, the same with both publishers"

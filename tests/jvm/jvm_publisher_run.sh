#!/bin/sh
# End to end through the JNI bridge: the bot plays three levels with the publisher's Java test
# double in a JVM, and the event log matches, byte for byte, the run with the simulated
# publisher (same seed, fresh saves): headless, both answer an advertisement request before it
# returns, so every answer reaches the game at the same frame.
set -u
# The arguments are the command that starts the game (an emulator may come first).
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# run PUBLISHER GAME...
run() {
    publisher="$1"
    shift
    "$@" --headless --bot --publisher "$publisher" --seed 7 --levels 3 \
        --save "$dir/$publisher.db" --events "$dir/$publisher.events" 2>"$dir/$publisher.log"
}
fail() { echo "FAIL: $1"; grep -E '^\[(error|warning)\]' "$dir/jvm.log" | head -20; exit 1; }
run jvm "$@" || fail "the jvm run exited with $?"
run simulated "$@" || fail "the simulated run exited with $?"
cat "$dir/jvm.events"
grep -q '^\[error\]' "$dir/jvm.log" && fail "error lines in the jvm run's log"
[ "$(grep -cE '^[0-9.]+ analytics levelStart ' "$dir/jvm.events")" -ge 3 ] || fail "fewer than three levels"
diff "$dir/simulated.events" "$dir/jvm.events" || fail "the event logs differ"
echo "OK: $(wc -l <"$dir/jvm.events") event lines, the same with both publishers"

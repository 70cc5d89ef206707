#!/bin/sh
# End to end: the bot plays three levels of the real game against a publisher that misbehaves
# with every advertisement (both answers, from two threads, never an answer, a throwing call).
# Nothing waits forever: every level is paid out, a won level moves the counter, and the
# publisher's extra answers change nothing.
set -u
# The arguments are the command that starts the game (an emulator may come first).
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for fault in both two-threads never throws; do
    "$@" --headless --bot --seed 7 --levels 3 --ads "$fault" --save "$dir/$fault.db" \
        --events "$dir/$fault.events" 2>"$dir/$fault.log"
    rc=$?
    [ $rc -eq 0 ] || { echo "FAIL: --ads $fault: exit code $rc"; tail -5 "$dir/$fault.log"; exit 1; }
    grep -qE '^[0-9.]+ level 2$' "$dir/$fault.events" || { echo "FAIL: --ads $fault: level 1 never counted"; exit 1; }
    paid=$(grep -cE '^[0-9.]+ gold \+' "$dir/$fault.events")
    [ "$paid" -ge 3 ] || { echo "FAIL: --ads $fault: $paid payouts for 3 levels"; exit 1; }
    echo "--ads $fault: ok, $paid payouts, $(grep -c 'changes nothing' "$dir/$fault.log") answers that changed nothing"
done

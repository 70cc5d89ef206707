#!/bin/bash
# End to end: what the game does with outputs it cannot write and with a request to stop.
#   - an event log or a screenshot on a full disk fails the run (exit code not 0) with a line;
#   - a missing folder for either is an error, and no folder is made;
#   - SIGTERM or SIGINT in a run without a window stops it at the end of a frame, closes the
#     save (no journal files stay) and ends with one line and exit code 128 + the signal.
set -u
# The arguments are the command that starts the game (an emulator may come first).
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $1"; exit 1; }

"$@" --headless --seconds 2 --save "$dir/a.db" --events /dev/full 2>"$dir/err"
rc=$?
[ $rc -ne 0 ] || fail "--events /dev/full exited 0"
grep -q "cannot be written (No space left on device)" "$dir/err" || fail "no line for the full event log"

"$@" --headless --seconds 1 --save "$dir/b.db" --events "$dir/missing/events" 2>"$dir/err"
[ $? -eq 1 ] || fail "--events in a missing folder did not exit 1"
grep -q -- "--events $dir/missing/events" "$dir/err" || fail "no line for the missing folder"
[ ! -e "$dir/missing" ] || fail "--events made a folder"

SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$@" --screenshot "$dir/missing/shot.png" --at 0 --save "$dir/c.db" 2>"$dir/err"
[ $? -eq 1 ] || fail "--screenshot in a missing folder did not exit 1"
grep -q "there is no such folder" "$dir/err" || fail "no line for the screenshot's folder"
[ ! -e "$dir/missing" ] || fail "--screenshot made a folder"

SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$@" --screenshot /dev/full --at 0 --save "$dir/d.db" >"$dir/out" 2>"$dir/err"
[ $? -ne 0 ] || fail "a screenshot on a full disk exited 0"
grep -q "wrote" "$dir/out" && fail "a screenshot on a full disk said it was written"
grep -q "No space left on device" "$dir/err" || fail "no line for the full disk"

# The game is stopped once its first event line shows that it runs.
for signal in TERM INT; do
    save="$dir/stop-$signal.db"
    coproc GAME { exec "$@" --headless --bot --seed 7 --seconds 100000 --save "$save" \
        --events - 2>"$dir/err-$signal"; }
    pid=$GAME_PID
    exec {events}<&"${GAME[0]}"  # bash forgets the coprocess's names when it ends
    read -r first <&"$events" || fail "SIG$signal: no event line"
    kill -"$signal" "$pid"
    cat <&"$events" >/dev/null
    wait "$pid"
    rc=$?
    exec {events}<&-
    want=$([ "$signal" = TERM ] && echo 143 || echo 130)
    [ $rc -eq "$want" ] || fail "SIG$signal: exit code $rc, not $want"
    grep -qE "^haunthide: stopped by SIG$signal at game time [0-9]+\.[0-9]{2} s; the save is closed$" \
        "$dir/err-$signal" || fail "SIG$signal: no closing line"
    [ -s "$save" ] || fail "SIG$signal: no save"
    for journal in "$save-wal" "$save-shm" "$save-journal"; do
        [ ! -e "$journal" ] || fail "SIG$signal: $journal was left behind"
    done
done
echo "ok"

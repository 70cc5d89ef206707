#!/bin/sh
# A window run under Xvfb, touched with xdotool as a player would (tap to start, a drag on the
# stick), recorded with --record; its replay headless gives the window run's event log and
# save, byte for byte, whatever the wall clock did to the window's frames.
#   replay_window_run.sh [EMULATOR] HAUNTHIDE   (run by ctest inside xvfb-run)
set -u
# The arguments are the command that starts the game (an emulator may come first).
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $1"; exit 1; }
# Waits for a line of the window run's event log: at most a minute, or ten through an emulator
# (a command of more than one word), where each frame drawn in software takes about twenty
# times as long and the first level starts about a minute after the tap.
patience=600
[ $# -gt 1 ] && patience=6000
wait_for() {
    n=0
    until grep -qE "$1" "$dir/w.events" 2>/dev/null; do
        n=$((n + 1))
        [ $n -gt $patience ] && { kill "$game" 2>/dev/null; fail "the window run never logged '$1'"; }
        sleep 0.1
    done
}
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$@" --seconds 25 --seed 11 --save "$dir/w.db" \
    --events "$dir/w.events" --record "$dir/w.rec" >"$dir/w.out" 2>&1 &
game=$!
# The window, within two minutes; a game that could not start ends the test at once.
win=$(timeout 120 xdotool search --sync --name "Haunt & Hide" | head -n 1)
[ -n "$win" ] || { kill "$game" 2>/dev/null; cat "$dir/w.out"; fail "no game window appeared"; }
wait_for "ad native"
xdotool mousemove --window "$win" 270 480 click 1
wait_for "analytics levelStart"
xdotool mousemove --window "$win" 270 760 mousedown 1
for x in 280 300 320 340 360; do xdotool mousemove --window "$win" "$x" 700; done
xdotool mouseup 1
wait "$game" || { cat "$dir/w.out"; fail "the window run failed"; }
[ -s "$dir/w.rec" ] || fail "no recording"
grep -q '^D ' "$dir/w.rec" || fail "the recording holds no touch"
"$@" --replay "$dir/w.rec" --save "$dir/r.db" --events "$dir/r.events" >"$dir/r.out" 2>&1 ||
    { cat "$dir/r.out"; diff "$dir/w.events" "$dir/r.events" | head; fail "the replay differs"; }
cmp "$dir/w.events" "$dir/r.events" || fail "the event logs differ"
python3 "$(dirname "$0")/same_saves.py" "$dir/w.db" "$dir/r.db" || fail "the saves differ"
echo "window run replayed headless: same event log and save ($(wc -l <"$dir/w.events") lines)"

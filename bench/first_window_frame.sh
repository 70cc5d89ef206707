#!/usr/bin/env bash
# Launch to the first frame shown in a window, on the offscreen driver: the game runs with
# --trace-startup and quits right after showing its first frame (--seconds 0). "shown" is
# the launch to the trace's "first frame shown" line (the trace gives the unix time of its
# 0 ms); "exit" is the whole process, exit included. A fresh save file every run, as at a
# first launch. The headless line is the launch to the exit of a headless run of one frame.
# usage: bench/first_window_frame.sh [build/release/src/app/haunthide] [runs]
set -euo pipefail
game=${1:-build/release/src/app/haunthide}
runs=${2:-5}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# prints "<shown ms> <exit ms>" for one run of the game with these flags
run_once() {
    rm -f "$dir"/save.db*
    local t0 t1
    t0=$(date +%s%N)
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" "$@" --trace-startup \
        --save "$dir/save.db" >/dev/null 2>"$dir/trace.txt"
    t1=$(date +%s%N)
    awk -v t0="$t0" -v t1="$t1" '
        /^startup: 0 ms is unix time/ { zero = $7 }
        /^startup: .* ms first frame shown$/ { shown = $2 }
        END {
            s = (zero != "" && shown != "") ? (zero * 1000 - t0 / 1e6) + shown : -1
            printf "%.0f %.0f\n", s, (t1 - t0) / 1e6
        }' "$dir/trace.txt"
}
# "shown" (when the run shows a frame) and "exit": the best and every run, in ms
measure() {
    local best_shown=999999 best_exit=999999 shown_all="" exit_all=""
    for ((i = 0; i < runs; i++)); do
        read -r shown total < <(run_once "$@")
        shown_all="$shown_all $shown"
        exit_all="$exit_all $total"
        ((shown >= 0 && shown < best_shown)) && best_shown=$shown
        ((total < best_exit)) && best_exit=$total
    done
    ((best_shown < 999999)) && echo -n "shown: best ${best_shown} ms (runs:${shown_all}); "
    echo "exit: best ${best_exit} ms (runs:${exit_all})"
}
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "window, launch to first frame:   $(measure --seconds 0)"
echo "headless, launch to first frame: $(measure --headless --seconds 0)"

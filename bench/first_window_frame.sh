#!/usr/bin/env bash
# Launch to the first frame shown in a window, on the offscreen driver: the game quits right
# after showing its first frame (--seconds 0), so the wall time of the process is that, plus
# its exit. The exit alone is measured by a headless run of the same length.
# usage: bench/first_window_frame.sh [build/release/src/app/haunthide] [runs]
set -euo pipefail
game=${1:-build/release/src/app/haunthide}
runs=${2:-5}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
measure() {
    local best=999999 all=""
    for ((i = 0; i < runs; i++)); do
        rm -f "$dir"/save.db*
        local t0 t1 ms
        t0=$(date +%s%N)
        SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" "$@" --save "$dir/save.db" >/dev/null 2>&1
        t1=$(date +%s%N)
        ms=$(((t1 - t0) / 1000000))
        all="$all $ms"
        ((ms < best)) && best=$ms
    done
    echo "best ${best} ms (runs:${all} ms)"
}
echo "window, launch to first frame shown and exit: $(measure --seconds 0)"
echo "headless, launch to first frame and exit:     $(measure --headless --seconds 0)"

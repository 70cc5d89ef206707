#!/bin/bash
# Plays the bot over many seeds, each from a fresh save, and checks that every run ends:
# exit 0, no error line in its output, and no race longer than a few minutes of game time.
#
#   tools/sweep_seeds.sh [--exe PATH] [--first N] [--last N] [--levels N] [--jobs N]
#                        [--max-race SECONDS]
#
# Defaults: the release build, seeds 0 to 49, 20 levels each, 4 runs at a time, races of at
# most 180 s. Prints one line per seed, then a summary; exits 1 when any seed failed. The
# event log and output of a failed seed are kept and named in its line.
set -u

root=$(cd "$(dirname "$0")/.." && pwd)
exe="$root/build/release/src/app/haunthide"
first=0
last=49
levels=20
jobs=4
max_race=180

while [ $# -gt 0 ]; do
    case "$1" in
        --exe) exe="$2"; shift 2 ;;
        --first) first="$2"; shift 2 ;;
        --last) last="$2"; shift 2 ;;
        --levels) levels="$2"; shift 2 ;;
        --jobs) jobs="$2"; shift 2 ;;
        --max-race) max_race="$2"; shift 2 ;;
        *) echo "usage: $0 [--exe PATH] [--first N] [--last N] [--levels N] [--jobs N]" \
                "[--max-race SECONDS]" >&2; exit 2 ;;
    esac
done
[ -x "$exe" ] || { echo "no game binary at $exe (build the release preset first)" >&2; exit 2; }
export HH_ASSETS="${HH_ASSETS:-$root/assets}"

work=$(mktemp -d "${TMPDIR:-/tmp}/sweep.XXXXXX")
keep=0

# One seed: writes its line to $work/<seed>.line.
run_seed() {
    seed=$1
    dir="$work/$seed"
    mkdir -p "$dir"
    "$exe" --headless --bot --seed "$seed" --levels "$levels" --save "$dir/save.db" \
        --events "$dir/events" >"$dir/output" 2>&1
    rc=$?
    errors=$(grep -c '^\[error\]' "$dir/output")
    # Longest race: from each "RaceStage Prepare" to the next "RaceStage Settlement"; a race
    # still running at the end counts up to the last line of the log.
    awk -v max="$max_race" -v seed="$seed" -v rc="$rc" -v errors="$errors" '
        { t = $1 + 0; last = t }
        $2 == "stage" && $3 == "RaceStage" && $4 == "Prepare" { start = t; open = 1; races++ }
        $2 == "stage" && $3 == "RaceStage" && $4 == "Settlement" && open {
            if (t - start > longest) longest = t - start; open = 0 }
        $2 == "level" { level = $3 }
        END {
            if (open && last - start > longest) longest = last - start
            ok = (rc == 0 && errors == 0 && longest <= max)
            printf "seed %3d: %s  exit %d, %d error lines, %d races, longest race %6.1f s, " \
                   "game time %7.1f s, level counter %s\n", seed, ok ? "ok  " : "FAIL", rc,
                   errors, races, longest, last, level == "" ? "1" : level
            exit ok ? 0 : 1
        }' "$dir/events" >"$dir.line"
    if [ $? -eq 0 ]; then
        rm -rf "$dir"
    else
        sed -i "s|\$|  (kept: $dir)|" "$dir.line"
    fi
}

for seed in $(seq "$first" "$last"); do
    # Keep at most $jobs runs going at once.
    while [ "$(jobs -pr | wc -l)" -ge "$jobs" ]; do
        wait -n
    done
    run_seed "$seed" &
done
wait

passed=0
failed=0
longest=0
longest_seed=-
for seed in $(seq "$first" "$last"); do
    line="$work/$seed.line"
    if [ ! -s "$line" ]; then
        echo "seed $seed: FAIL  no result"
        failed=$((failed + 1))
        continue
    fi
    cat "$line"
    case "$(cat "$line")" in
        *" ok "*) passed=$((passed + 1)) ;;
        *) failed=$((failed + 1)); keep=1 ;;
    esac
    race=$(sed -n 's/.*longest race *\([0-9.]*\) s.*/\1/p' "$line")
    if awk -v a="$race" -v b="$longest" 'BEGIN { exit !(a > b) }'; then
        longest=$race
        longest_seed=$seed
    fi
done

total=$((passed + failed))
echo "summary: $total seeds ($first..$last), $levels levels each: $passed passed, $failed failed;" \
     "longest race $longest s (seed $longest_seed), limit $max_race s"
[ "$keep" -eq 1 ] || rm -rf "$work"
[ "$failed" -eq 0 ]

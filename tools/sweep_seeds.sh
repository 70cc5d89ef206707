#!/bin/bash
# Plays the bot over many seeds, each from a fresh save, and checks that every run ends:
# exit 0, no error line in its output, and no race longer than a few minutes of game time.
#
#   tools/sweep_seeds.sh [--exe PATH] [--first N] [--last N] [--levels N] [--ads MODE]
#                        [--jobs N] [--max-race SECONDS]
#
# Defaults: the release build, seeds 0 to 49, 20 levels each, every advertisement earned (--ads
# takes every mode the game's --ads does: closed, unavailable, never, ...), 4 runs at a time,
# races of at most 180 s. Prints one line per seed, then a summary with the median and the
# longest race of all seeds, then how often the bot pressed each button of the result cards
# and offers; exits 1 when any seed failed. The event log and output of a failed seed are kept
# and named in its line.
set -u

root=$(cd "$(dirname "$0")/.." && pwd)
exe="$root/build/release/src/app/haunthide"
first=0
last=49
levels=20
ads=earned
jobs=4
max_race=180

usage() {
    echo "usage: $0 [--exe PATH] [--first N] [--last N] [--levels N] [--ads MODE]" \
         "[--jobs N] [--max-race SECONDS]" >&2
    exit 2
}

while [ $# -gt 0 ]; do
    [ $# -ge 2 ] || usage
    case "$1" in
        --exe) exe="$2"; shift 2 ;;
        --first) first="$2"; shift 2 ;;
        --last) last="$2"; shift 2 ;;
        --levels) levels="$2"; shift 2 ;;
        --ads) ads="$2"; shift 2 ;;
        --jobs) jobs="$2"; shift 2 ;;
        --max-race) max_race="$2"; shift 2 ;;
        *) usage ;;
    esac
done
[ -x "$exe" ] || { echo "no game binary at $exe (build the release preset first)" >&2; exit 2; }
export HH_ASSETS="${HH_ASSETS:-$root/assets}"

work=$(mktemp -d "${TMPDIR:-/tmp}/sweep.XXXXXX")
keep=0

# The game knows its advertisement modes: a run of no time takes or refuses this one.
if ! "$exe" --headless --seconds 0 --ads "$ads" --save "$work/probe.db" >"$work/probe" 2>&1; then
    echo "the game does not take --ads \"$ads\":" >&2
    grep -m 3 -e '--ads' "$work/probe" >&2
    rm -rf "$work"
    exit 2
fi
rm -f "$work"/probe*

# One seed: writes its line to $work/<seed>.line, the length of each of its races, one a line,
# to $work/<seed>.races, and each button the bot pressed on purpose to $work/<seed>.presses.
run_seed() {
    seed=$1
    dir="$work/$seed"
    mkdir -p "$dir"
    "$exe" --headless --bot --seed "$seed" --levels "$levels" --ads "$ads" \
        --save "$dir/save.db" --events "$dir/events" >"$dir/output" 2>&1
    rc=$?
    errors=$(grep -c '^\[error\]' "$dir/output")
    sed -n 's/^\[info\] The bot presses //p' "$dir/output" >"$work/$seed.presses"
    # Longest race: from each "RaceStage Prepare" to the next "RaceStage Settlement"; a race
    # still running at the end counts up to the last line of the log.
    awk -v max="$max_race" -v seed="$seed" -v rc="$rc" -v errors="$errors" \
        -v races_file="$work/$seed.races" '
        function race_ended(t) {
            printf "%.2f\n", t - start >>races_file
            if (t - start > longest) longest = t - start
            open = 0
        }
        { t = $1 + 0; last = t }
        $2 == "stage" && $3 == "RaceStage" && $4 == "Prepare" {
            if (open) race_ended(t)  # restarted before its result: a race of its own
            start = t; open = 1; races++ }
        $2 == "stage" && $3 == "RaceStage" && $4 == "Settlement" && open { race_ended(t) }
        $2 == "level" { level = $3 }
        END {
            if (open) race_ended(last)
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

# The median of every race of every seed (the mean of the middle two of an even count).
median=$(cat "$work"/*.races 2>/dev/null | sort -g | awk '
    { v[NR] = $1 }
    END {
        if (NR == 0) { printf "-"; exit }
        if (NR % 2) printf "%.1f", v[(NR + 1) / 2]
        else printf "%.1f", (v[NR / 2] + v[NR / 2 + 1]) / 2
    }')
races=$(cat "$work"/*.races 2>/dev/null | wc -l)

total=$((passed + failed))
echo "summary: $total seeds ($first..$last), $levels levels each, ads $ads: $passed passed," \
     "$failed failed; $races races, median race $median s, longest race $longest s" \
     "(seed $longest_seed), limit $max_race s"
# Which buttons of the result cards and offers the bot played, and how often.
echo "buttons the bot pressed:"
cat "$work"/*.presses 2>/dev/null | sort | uniq -c | sort -k2
[ "$keep" -eq 1 ] || rm -rf "$work"
[ "$failed" -eq 0 ]

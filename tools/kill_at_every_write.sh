#!/usr/bin/env bash
# Kills the game at every disk write of a bot run and checks what the save holds afterwards.
#
#   tools/kill_at_every_write.sh [SEED] [SECONDS]
#
# Default: seed 7, played up to a second past its second purchase (a first run finds when; for
# seed 7 the skin for 1000 gold and then the map). A run under strace counts the save's writes
# (pwrite64); then for every N the run is repeated from a fresh save and killed (SIGKILL) at its
# N-th write, and
# the save it leaves must hold a state the uninterrupted run passed through: the level, the gold
# and both bought rows of one moment, never the gold taken without the row or the row without
# the gold. A second sweep makes the N-th write fail with ENOSPC instead; the run goes on, and
# when it ends its save must hold everything the uninterrupted run's does.
#
# HH_KILL_JOBS (default 3) runs at once; HH_KILL_EXE names another build of the game (default
# the release build, build/release/src/app/haunthide). Needs strace (tools/debian-packages.txt).
# Prints one summary line per sweep; exits 1 when a save is found between two states, or is lost.
set -euo pipefail
cd "$(dirname "$0")/.."

seed=${1:-7}
seconds=${2:-}
jobs=${HH_KILL_JOBS:-3}
game=${HH_KILL_EXE:-build/release/src/app/haunthide}
[[ -x "$game" ]] || { echo "no $game: cmake --preset release && cmake --build --preset release" >&2; exit 2; }
command -v strace >/dev/null || { echo "strace is missing (tools/install-deps.sh installs it)" >&2; exit 2; }

work=$(mktemp -d)
[[ -n "${HH_KILL_KEEP:-}" ]] && echo "keeping $work"
trap '[[ -n "${HH_KILL_KEEP:-}" ]] || rm -rf "$work"' EXIT

if [[ -z "$seconds" ]]; then
  "$game" --headless --bot --seed "$seed" --seconds 1800 --save "$work/find.db" \
    --events "$work/find-events.txt" >/dev/null 2>&1 || true
  second=$(awk '$2 == "gold" && $3 ~ /^-/ { if (++n == 2) { print $1; exit } }' \
    "$work/find-events.txt")
  [[ -n "$second" ]] || { echo "seed $seed makes no second purchase in 1800 s" >&2; exit 2; }
  seconds=$(awk -v t="$second" 'BEGIN { printf "%d", t + 1 }')
fi
export game seed seconds work

# One run under strace; extra arguments go to strace. Leaves run-$1/save.db.
run() {
  local name=$1
  shift
  mkdir -p "$work/run-$name"
  # Grouped, so the shell's own "Killed" line goes where the group's errors go.
  { strace -f -qq -o /dev/null -e trace=pwrite64 "$@" \
    "$game" --headless --bot --seed "$seed" --seconds "$seconds" \
    --save "$work/run-$name/save.db" --events "$work/run-$name/events.txt" \
    >/dev/null 2>"$work/run-$name/stderr"; } 2>/dev/null || true
}
export -f run

# The save's progress as one line: LevelId Gold SkinShopItem3 SceneShopItem3 (defaults for
# missing keys; a save killed before its table was made holds none), or "unreadable" when the
# file is not a sound database.
state() {
  python3 - "$1" <<'EOF'
import sqlite3, sys
try:
    db = sqlite3.connect(sys.argv[1])
    if db.execute("PRAGMA integrity_check").fetchone()[0] != "ok":
        raise ValueError("damaged")
    made = db.execute("SELECT count(*) FROM sqlite_master WHERE name = 'prefs'").fetchone()[0]
    rows = dict(db.execute("SELECT key, value FROM prefs")) if made else {}
except Exception:
    print("unreadable")
    sys.exit(0)
print(rows.get("LevelId", 1), rows.get("Gold", 0), rows.get("SkinShopItem3", 0),
      rows.get("SceneShopItem3", 0))
EOF
}
export -f state

# Every state the uninterrupted run passed through, from its event log: each gold and level
# line moves one value, and a purchase moves the gold and its row together.
states_of() {
  python3 - "$1" <<'EOF'
import re, sys
level, gold, rows = 1, 0, {"skin": 0, "map": 0}
lines = [l.strip().split(" ", 1) for l in open(sys.argv[1]) if " " in l]
def show():
    print(level, gold, rows["skin"], rows["map"])
show()
for i, (time, line) in enumerate(lines):
    if m := re.fullmatch(r"level (\d+)", line):
        level = int(m[1])
    elif m := re.fullmatch(r"gold ([+-]\d+) = (\d+)", line):
        gold = int(m[2])
        # A purchase: the row it bought is chosen in the same tap.
        same_tap = [text for t, text in lines[i + 1:] if t == time]
        bought = [b for text in same_tap if (b := re.fullmatch(r"(skin|map) 3", text))]
        if int(m[1]) < 0 and bought:
            rows[bought[0][1]] = -int(m[1])
    else:
        continue
    show()
EOF
}

# The uninterrupted run: how many writes, and which states.
strace -f -qq -o "$work/count" -e trace=pwrite64 \
  "$game" --headless --bot --seed "$seed" --seconds "$seconds" --save "$work/ref.db" \
  --events "$work/ref-events.txt" >/dev/null 2>&1
writes=$(grep -c pwrite64 "$work/count")
states_of "$work/ref-events.txt" >"$work/states"
final=$(state "$work/ref.db")
purchases=$(grep -cE '^[0-9.]+ gold -' "$work/ref-events.txt" || true)
echo "seed $seed, $seconds s: $writes writes to the save, $purchases purchases, final state: $final"

start=$(date +%s)
check_kill() {
  run "kill-$1" -e "inject=pwrite64:signal=KILL:when=$1"
  echo "$1 $(state "$work/run-kill-$1/save.db")"
}
export -f check_kill
seq 1 "$writes" | xargs -P "$jobs" -I{} bash -c 'check_kill {}' | sort -n >"$work/kills"

check_full() {
  run "full-$1" -e "inject=pwrite64:error=ENOSPC:when=$1"
  echo "$1 $(state "$work/run-full-$1/save.db")"
}
export -f check_full
seq 1 "$writes" | xargs -P "$jobs" -I{} bash -c 'check_full {}' | sort -n >"$work/fulls"
took=$(($(date +%s) - start))

python3 - "$work/states" "$work/kills" "$work/fulls" "$final" "$writes" "$took" <<'EOF'
import sys
states_file, kills_file, fulls_file, final, writes, took = sys.argv[1:]
states = [l.strip() for l in open(states_file)]
valid = set(states)
def phase(state):
    _, _, skin, scene = state.split()
    return (skin != "0") + (scene != "0")
bad, phases = [], [0, 0, 0]
for line in open(kills_file):
    n, state = line.strip().split(" ", 1)
    if state not in valid:
        bad.append(f"kill at write {n}: {state}")
    else:
        phases[phase(state)] += 1
lost = [f"ENOSPC at write {n}: {s}" for n, s in (l.strip().split(" ", 1) for l in open(fulls_file))
        if s != final]
for line in bad + lost:
    print("  " + line)
kills = sum(phases) + len(bad)
print(f"kill at every write: {kills} kills, {sum(phases)} saves at a state of the run "
      f"({phases[0]} before the first purchase, {phases[1]} between the two, {phases[2]} after "
      f"the second), {len(bad)} between states")
print(f"ENOSPC at every write: {writes} runs, {int(writes) - len(lost)} end with the whole "
      f"progress, {len(lost)} lost something ({took} s for both sweeps)")
sys.exit(1 if bad or lost else 0)
EOF

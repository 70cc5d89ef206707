#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang and runs each for SECONDS.
#
#   tools/fuzz.sh SECONDS [TARGET...]     (default: every target)
#
# HH_FUZZ_PARALLEL (default 4) targets run at once, one core each. A target starts from its
# seeds in the assets folder (fuzz/seeds.txt) and fuzz/corpus/<target>/, and keeps what it
# finds in build/fuzz/corpus/<target>/ for the next run. A crash, a leak or a slow input is
# saved in fuzz/crashes/<target>/ and the script exits with 1; commit the input with the
# fix, and the replay test (./test) feeds it to the target from then on.
# Logs: build/fuzz/logs/<target>.log.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ $# -lt 1 || ! "$1" =~ ^[0-9]+$ ]]; then
  echo "usage: tools/fuzz.sh SECONDS [TARGET...]" >&2
  exit 2
fi
seconds=$1
shift

# The fuzzer runtime comes with clang's compiler-rt; neither is needed by ./play or ./test.
need=()
for pkg in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || need+=("$pkg")
done
if [[ ${#need[@]} -gt 0 ]]; then
  sudo=""
  [[ $(id -u) -ne 0 ]] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${need[@]}"
fi
tools/install-deps.sh

build=build/fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DHH_FUZZ=ON -DHH_BUILD_TESTS=OFF -DHH_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target fuzz_all -j "${HH_FUZZ_BUILD_JOBS:-6}"

targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
  for exe in "$build"/fuzz/fuzz_*; do
    targets+=("${exe##*/fuzz_}")
  done
fi

# Seeds: the assets listed in fuzz/seeds.txt and the checked-in corpus.
seed() {
  local target=$1 corpus=$2
  mkdir -p "$corpus"
  while read -r name folder ext; do
    [[ -z "$name" || "$name" == \#* || "$name" != "$target" ]] && continue
    while IFS= read -r -d '' file; do
      cp -n "$file" "$corpus/seed-$(sha1sum "$file" | cut -c1-16)"
    done < <(find "assets/$folder" -type f -name "*$ext" -print0)
  done < fuzz/seeds.txt
  if [[ -d "fuzz/corpus/$target" ]]; then
    cp -n fuzz/corpus/"$target"/* "$corpus"/ 2>/dev/null || true
  fi
}

mkdir -p "$build/logs"
# Scratch files (a prefab, a save) go to memory rather than to the disk when possible.
[[ -d /dev/shm && -w /dev/shm ]] && export TMPDIR=/dev/shm

run() {
  local target=$1
  local corpus="$build/corpus/$target" crashes="fuzz/crashes/$target"
  seed "$target" "$corpus"
  mkdir -p "$crashes"
  rm -f "$build/logs/$target.rc"
  set +e
  "$build/fuzz/fuzz_$target" "$corpus" -max_total_time="$seconds" -max_len=262144 \
    -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$crashes/" \
    >"$build/logs/$target.log" 2>&1
  echo $? >"$build/logs/$target.rc"
}

status=0
for target in "${targets[@]}"; do
  if [[ ! -x "$build/fuzz/fuzz_$target" ]]; then
    echo "no fuzz target '$target'" >&2
    exit 2
  fi
  while [[ $(jobs -rp | wc -l) -ge ${HH_FUZZ_PARALLEL:-4} ]]; do
    wait -n || true
  done
  echo "fuzzing $target for ${seconds}s"
  run "$target" &
done
wait
for target in "${targets[@]}"; do
  log="$build/logs/$target.log"
  if [[ "$(cat "$build/logs/$target.rc" 2>/dev/null)" == 0 ]]; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
    echo "$target: no crash in ${seconds}s (${runs:-?} runs)"
  else
    echo "$target: FAILED, see $log and fuzz/crashes/$target/"
    status=1
  fi
done
exit $status

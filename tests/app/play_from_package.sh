#!/bin/sh
# The game played from an assets package as a phone reads its files: the archive that
# tools/package_assets.sh makes, with no assets folder anywhere the game could find one. The
# bot plays a hider level and a race; the event log is the one the folder gives.
set -u
# The first argument is the repository; the rest start the game (an emulator may come first).
root="$1"
shift
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $1"; exit 1; }
"$root/tools/package_assets.sh" "$dir/game.apk" "$root/assets" >/dev/null || fail "no package"
HH_ASSETS="$root/assets" "$@" --headless --bot --seed 7 --levels 2 --save "$dir/folder.db" \
    --events "$dir/folder.events" >"$dir/folder.log" 2>&1 || fail "the folder run failed"
mkdir "$dir/run"
# The working folder has no assets/ and HH_ASSETS names a folder that does not exist.
(cd "$dir/run" && HH_ASSETS="$dir/run/no-assets" "$@" --headless --bot --seed 7 --levels 2 \
    --assets-package "$dir/game.apk" --save "$dir/package.db" --events "$dir/package.events" \
    >"$dir/package.log" 2>&1) || { cat "$dir/package.log"; fail "the package run failed"; }
[ -e "$dir/run/no-assets" ] && fail "the run made an assets folder"
grep -q '^\[error\]' "$dir/package.log" && { grep '^\[error\]' "$dir/package.log"; fail "errors"; }
grep -qE '^[0-9.]+ level 2$' "$dir/package.events" || fail "no level was played from the package"
if ! cmp -s "$dir/folder.events" "$dir/package.events"; then
    diff "$dir/folder.events" "$dir/package.events" | head -20
    fail "the event logs differ"
fi
# A package that is not one stops the run with one line naming it.
echo "not a zip" >"$dir/bad.apk"
out=$("$@" --headless --seconds 1 --assets-package "$dir/bad.apk" 2>&1) && fail "a bad package ran"
echo "$out" | grep -q "assets package '$dir/bad.apk' cannot be read" || fail "unclear error: $out"
echo "played from the package: same event log as the folder"

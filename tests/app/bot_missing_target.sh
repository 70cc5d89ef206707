#!/bin/sh
# The bot in a copy of the shipped scene whose map shop button was renamed (its list not
# regenerated): the run ends at once with exit code 3 and an error line naming the button and
# where the bot looked for it, instead of a bot that stands on the home screen.
set -u
# The first argument is the assets folder; the rest start the game (an emulator may come first).
assets="$1"
shift
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp "$assets/scenes/game.bot.json" "$assets/scenes/game.navmesh" "$dir/"
sed 's/"name": "ShopBtn"/"name": "StoreBtn"/' "$assets/scenes/game.json" >"$dir/game.json"
fail() { echo "FAIL: $1"; cat "$dir/log"; exit 1; }
grep -q '"name": "StoreBtn"' "$dir/game.json" || fail "the scene has no ShopBtn to rename"
"$@" --headless --bot --seed 7 --levels 1 --scene "$dir/game.json" --save "$dir/save.db" \
    --events "$dir/events" >"$dir/log" 2>&1
rc=$?
[ $rc -eq 3 ] || fail "exit code $rc, expected 3"
grep -qF '[error] The bot cannot find the map shop button: no Button at "Canvas/MainUI/ShopBtn" (listed in '"$dir/game.bot.json)" "$dir/log" ||
    fail "no error line naming the map shop button"
grep -q 'levelStart' "$dir/events" && fail "the bot played on"
echo "OK"

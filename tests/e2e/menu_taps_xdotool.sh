#!/usr/bin/env bash
# What a new player meets, in a real window driven by X events alone: a key starts the game from
# the splash; the onboarding's lifted career tile leaves home and ends it, so back home the
# Settings tile opens Settings; on the second start the cross-promotion window comes up, and a
# click beside it (where Settings lies under the dim) closes it without opening a store page.
# usage: menu_taps_xdotool.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v xdpyinfo >/dev/null || exit 77
tmp="$(mktemp -d)"
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$tmp/display" >/dev/null 2>&1 &
xpid=$!
trap 'kill "$xpid" 2>/dev/null || true; rm -rf "$tmp"' EXIT
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || { echo "menu_taps_xdotool: no virtual display" >&2; exit 1; }
export DISPLAY=":$(head -1 "$tmp/display")"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

fail() { echo "menu_taps_xdotool: $*" >&2; exit 1; }
trace=""
wait_for() {
  for _ in $(seq 200); do grep -q "$1" "$trace" 2>/dev/null && return 0; sleep 0.1; done
  fail "no $1 in $trace"
}
start() {
  trace="$tmp/trace$1.jsonl"
  # At the instant and seed every test run starts at: the menu shows the same day on every date.
  "$build/pitchwise" --now 1700000000 --seed 1 --data-dir "$tmp/data" --trace "$trace" >"$tmp/out$1.log" 2>&1 &
  game=$!
  wait_for '"splash_ready"'
  win="$(xdotool search --sync --name '^Pitchwise$' | tail -1)"
  [ -n "$win" ] || fail "no game window"
  sleep 0.5
}
click() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep 0.6; }
key() { xdotool key --window "$win" "$1"; sleep 0.6; }
quit() {
  key Escape; key Escape                 # the settings' back, then the quit question at home
  wait_for '"menu_quit_question"'
  sleep 0.6
  click 480 480                          # Yes
  for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game" 2>/dev/null && { kill "$game"; fail "the game did not quit"; }
  wait "$game" || fail "exit code $?"
}

# First start: a key on the splash, the onboarding left through the career tile.
start 1
[ -s "$tmp/out1.log" ] && grep -q "ads:" "$tmp/out1.log" && fail "the ads stand-in printed on stderr"
key Return
wait_for '"menu_start_done"'
sleep 0.5
click 640 200; wait_for '"step":1'        # the cover: on to the career step
click 215 420                             # the lifted career tile
wait_for '"context":"Career"'
grep -q '"step":"end"' "$trace" || fail "the onboarding did not end on leaving home"
key Escape                                # back home
sleep 0.5
click 930 545                             # the settings tile, no cover left to swallow it
wait_for '"context":"Settings"'
quit

# Second start: the promotion; a click beside it closes it and opens no store page.
start 2
key space
wait_for '"cross_promo_show"'
sleep 1
click 1000 540
wait_for '"cross_promo_cancel"'
grep -q '"event":"url_opened"' "$trace" && fail "a store page opened"
click 930 545
wait_for '"context":"Settings"'
quit
echo "menu_taps_xdotool: a key started the game, every tap went where it was aimed"

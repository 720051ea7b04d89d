#!/usr/bin/env bash
# The menu in a real window on a virtual X display, driven by X events alone (no input script):
# splash, the onboarding, the settings tile, Escape back home, Escape for the quit question, Yes.
# The run must end by itself with exit code 0, having opened the settings and quit.
# usage: menu_xdotool.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
# Skipped (77) where the virtual display or the X event tool is missing.
command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v xdpyinfo >/dev/null || exit 77
tmp="$(mktemp -d)"
# The server picks a free display itself: a guessed number could be one the other window tests
# already use, and the search below would then find their windows.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$tmp/display" >/dev/null 2>&1 &
xpid=$!
trap 'kill "$xpid" 2>/dev/null || true; rm -rf "$tmp"' EXIT
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || { echo "menu_xdotool: no virtual display" >&2; exit 1; }
export DISPLAY=":$(head -1 "$tmp/display")"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

fail() { echo "menu_xdotool: $*" >&2; exit 1; }
# At the instant and seed every test run starts at: the menu shows the same day on every date.
"$build/pitchwise" --now 1700000000 --seed 1 --data-dir "$tmp/data" --trace "$tmp/trace.jsonl" >"$tmp/out.log" 2>&1 &
game=$!
# Waits until the trace holds an event, so each input lands on the screen it is meant for.
wait_for() {
  for _ in $(seq 200); do grep -q "$1" "$tmp/trace.jsonl" 2>/dev/null && return 0; sleep 0.1; done
  fail "no $1 in the trace"
}
wait_for '"splash_started"'
# The window is looked up once the splash shows, when the game's window is the one that stays.
win="$(xdotool search --sync --name '^Pitchwise$' | tail -1)"
[ -n "$win" ] || fail "no game window"
click() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep 0.4; }
key() { xdotool key --window "$win" "$1"; sleep 0.4; }
sleep 1
click 640 360
wait_for '"menu_start_done"'
sleep 0.5
click 900 660; wait_for '"step":1'      # through the onboarding
click 900 660; wait_for '"step":2'
click 900 660; wait_for '"step":"end"' 
click 930 545                            # the settings tile
wait_for '"context":"Settings"'
key Escape                               # the settings' back: home
key Escape                               # at home: the quit question
wait_for '"menu_quit_question"'
sleep 0.6
click 480 480                            # Yes
for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && { kill "$game"; fail "the game did not quit"; }
wait "$game" || fail "exit code $?"
grep -q '"event":"menu_quit"' "$tmp/trace.jsonl" || fail "no menu_quit"
echo "menu_xdotool: settings opened and the game quit with 0"

#!/usr/bin/env bash
# Plays the sneeze game in a real window on a virtual X display and clicks it as a person would:
# the pause button pauses the round, "Continuar" resumes it, "Escolher jogo" leaves for the
# mini-game choice, and Escape pauses. Each run ends with SIGTERM (a quit request) and its report
# tells what was on screen. Usage: pause_in_window.sh path/to/hygiene
set -euo pipefail
game=${1:?usage: pause_in_window.sh path/to/hygiene}
for tool in Xvfb xdotool; do
    command -v "$tool" > /dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2> /dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A free display number, chosen by the server itself.
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1600x900x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
export SDL_AUDIODRIVER=dummy

# Where the controls are in a 1280 x 720 window, whose pixels are the layout's reference pixels:
# the pause button sits 180 from the right and 70 from the top; the panel's two buttons are 150
# either side of the centre, on the card's button row.
pause=(1100 70)
resume=(490 457)
leave=(790 457)

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# run NAME ACTIONS...: starts the game in the sneeze scene, waits for its window and the opening
# fade, does each action (click X Y, key NAME, wait SECONDS), then asks it to quit.
run() {
    local name=$1
    shift
    local report="$work/$name.json"
    "$game" --scene 4 --seed 1 --size 1280x720 --data-dir "$work/data" --report "$report" \
        > "$work/$name.log" 2>&1 &
    local pid=$!
    local window
    window=$(xdotool search --sync --onlyvisible --name "Hora da Higiene" | head -n1)
    sleep 3  # the scene builds once the window is up (slowly under a sanitizer), then its fade opens
    while [ $# -gt 0 ]; do
        case $1 in
            click) xdotool mousemove --window "$window" "$2" "$3" click 1; shift 3 ;;
            key) xdotool key --window "$window" "$2"; shift 2 ;;
            wait) sleep "$2"; shift 2 ;;
        esac
    done
    kill -TERM "$pid"
    # Stopped by SIGTERM, the game ends the run cleanly: its report is written and it exits with 0.
    local status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || fail "$name: the game exited with $status"
    [ -s "$report" ] || { fail "$name: no report"; return; }
}
shown() { grep -q "\"$2\"" "$work/$1.json"; }
clock() { grep -o '"Tempo: [0-9]* s"' "$work/$1.json" | grep -o '[0-9]*' | head -n1; }
scene() { grep -o '"final_scene": "[^"]*"' "$work/$1.json" | cut -d'"' -f4; }

# Paused for five seconds: the panel shows and the round's clock stands still (running, it would
# read 8 s or more).
run paused click "${pause[@]}" wait 5
shown paused "Jogo pausado" || fail "paused: the pause panel is not shown"
shown paused "Continuar" || fail "paused: no way to continue"
[ "$(clock paused)" -le 4 ] || fail "paused: the clock ran on to $(clock paused) s"

# Paused, then continued: the panel goes and the clock runs again (still paused, it would read
# 4 s or less).
run resumed click "${pause[@]}" wait 1 click "${resume[@]}" wait 5
shown resumed "Jogo pausado" && fail "resumed: the pause panel is still shown"
[ "$(clock resumed)" -ge 6 ] || fail "resumed: the clock stands at $(clock resumed) s"

# Paused, then left: the mini-game choice opens.
run left click "${pause[@]}" wait 1 click "${leave[@]}" wait 1.5
[ "$(scene left)" = "MenuScene2" ] || fail "left: ended in $(scene left), not the mini-game choice"
shown left "Escolha um jogo" || fail "left: the mini-game choice is not shown"

# Escape pauses.
run escape key Escape wait 5
shown escape "Jogo pausado" || fail "escape: Escape did not pause"
[ "$(clock escape)" -le 4 ] || fail "escape: the clock ran on to $(clock escape) s"

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed; the game's logs:"
    tail -n 5 "$work"/*.log
    exit 1
fi
echo "pause, continue, leave and Escape work in a real window"

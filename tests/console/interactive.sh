#!/usr/bin/env bash
# The interactive console in a tmux pane: keys sent, the pane captured, the expected texts found.
# Usage: interactive.sh GAME DATA WORK. Exit 77 (skipped) when tmux is missing.
set -uo pipefail
game=$1 data=$2 work=$3
if ! command -v tmux >/dev/null; then
    echo "tmux is not installed: the interactive console test is skipped"
    exit 77
fi
rm -rf "$work" && mkdir -p "$work/save"
socket="console-test-$$"
tmx() { tmux -L "$socket" "$@"; }
trap 'tmx kill-server 2>/dev/null' EXIT

# Waits up to 10 s for the pane to show the text (a fixed string).
expect_pane() {
    for _ in $(seq 100); do
        tmx capture-pane -p -t game | grep -qF -- "$1" && return 0
        sleep 0.1
    done
    echo "the pane never showed \"$1\"; it shows:"
    tmx capture-pane -p -t game
    exit 1
}

tmx new-session -d -s game -x 100 -y 30 \
    "'$game' --data '$data' --set PersistentDataPath='$work/save' --set TIME_SERVER_URL=127.0.0.1 \
     --set TIME_SERVER_URL2=127.0.0.1 --set TIME_SERVER_PORT=9; echo \"exit \$?\" > '$work/exit'; sleep 30"
expect_pane "  fps "
expect_pane "scale 1"

# A command typed on the command line, then an element id alone, each answered on the pane.
tmx send-keys -t game "speed 2" Enter
expect_pane "scale 2"
tmx send-keys -t game "jump" Enter
expect_pane 'error: unknown command "jump"'
tmx send-keys -t game "77" Enter
expect_pane "error: no element E77 on screen"

# Too small a terminal shows a message in place of the layout, and the layout comes back.
tmx resize-window -t game -x 40 -y 10
expect_pane "Terminal too small (40x10): need 60x16"
tmx resize-window -t game -x 100 -y 30
expect_pane "scale 2"

# Log in and start the first stage battle: the side panel shows the fighters' health bars and skills.
expect_pane "<CheckPrivacy> [ ]"
for step in "speed 1:scale 1 " "tap E4:[x]" "tap E3:MainUI" "swipe 2:E17 Button <Frame>" "tap E17:E24 Button" "tap E24:battle:"; do
    tmx send-keys -t game "${step%%:*}" Enter && expect_pane "${step#*:}" && sleep 1  # let a page settle
done
expect_pane "skill E4 "

# Ctrl-C runs the game's quit step once and ends the game cleanly.
tmx send-keys -t game C-c
for _ in $(seq 100); do [ -f "$work/exit" ] && break; sleep 0.1; done
if [ "$(cat "$work/exit" 2>/dev/null)" != "exit 0" ]; then
    echo "the game did not end cleanly on Ctrl-C: $(cat "$work/exit" 2>/dev/null || echo 'still running')"
    exit 1
fi
echo "interactive console: every expected text was shown"

#!/usr/bin/env bash
# The interactive console in a tmux pane of a UTF-8 terminal: keys and mouse clicks sent, the pane
# captured as a player sees it, the expected texts found whole.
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
pane() { tmx capture-pane -p -t game; }

fail() {
    echo "$1; the pane shows:"
    pane
    exit 1
}

# Whether the pane shows the text (a fixed string) within N tenths of a second.
shows_within() {
    for _ in $(seq "$2"); do
        pane | grep -qF -- "$1" && return 0
        sleep 0.1
    done
    return 1
}

# Waits up to 20 s for the pane to show the text.
expect_pane() {
    shows_within "$1" 200 || fail "the pane never showed \"$1\""
}

# A command line typed and Enter, then the text it should show.
run() {
    tmx send-keys -t game "$1" Enter
    expect_pane "$2"
}

# As run, but the command is typed again (up to five times) while the pane shows its error: on a
# loaded machine the first command after start-up can meet a frame where the story screen is not
# yet listed.
retry_run() {
    for _ in $(seq 5); do
        tmx send-keys -t game "$1" Enter
        shows_within "$2" 20 && return 0
        pane | grep -qF "error: " || break
    done
    expect_pane "$2"
}

# Narrow curses draws each byte of a wide character as an escape pair ("~Y~U").
no_escape_pairs() {
    if pane | grep -qE '~[][@A-Z\\^_?]'; then fail "the pane shows escape pairs"; fi
}

# A mouse click (press and release, as an xterm reports it) on the first cell showing the text.
click() {
    local at
    at=$(pane | python3 -c '
import sys, unicodedata
wanted = sys.argv[1]
for row, line in enumerate(sys.stdin.read().split("\n")):
    at = line.find(wanted)
    if at >= 0:
        column = sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in line[:at])
        print(column, row)
        break
' "$1")
    [ -n "$at" ] || fail "nothing to click: \"$1\" is not on the pane"
    local column=${at% *} row=${at#* }
    for button in 20 23; do
        tmx send-keys -t game -H 1b 5b 4d "$button" "$(printf '%x' $((33 + column)))" "$(printf '%x' $((33 + row)))"
    done
}

tmx new-session -d -s game -x 160 -y 50 \
    "LANG=C.UTF-8 LC_ALL=C.UTF-8 '$game' --data '$data' --set PersistentDataPath='$work/save' \
     --set TIME_SERVER_URL=127.0.0.1 --set TIME_SERVER_URL2=127.0.0.1 --set TIME_SERVER_PORT=9; \
     echo \"exit \$?\" > '$work/exit'; sleep 30"
expect_pane "  fps "
expect_pane "type help"

# The story screen's texts whole, as the pane shows them, and no escape pairs anywhere.
expect_pane 'E5 Button "我已阅读并同意《隐私协议》"'
expect_pane "[E3 登录]"
if pane | grep -qF '~'; then fail "the story screen shows a \"~\""; fi

# Paused, the screen does not change: two captures a moment apart are the same.
run "pause" "  paused"
sleep 0.5
first=$(pane)
sleep 0.5
[ "$first" = "$(pane)" ] || fail "two captures of a paused screen differ"
run "pause" "  fps "

# A command, a wrong one, an id alone and the help, each answered on the pane.
run "speed 2" "scale 2"
run "jump" 'error: unknown command "jump" (type help)'
run "77" "error: no element E77 on screen"
tmx send-keys -t game "?"
expect_pane "commands: tap ID|LABEL"

# The arrow keys move the highlight to the login button (after the dimmer) and Enter presses it:
# the login stand-in asks the player. Cancelled, the story screen stays.
retry_run "tap CheckPrivacy" "E4 Toggle <CheckPrivacy> [x]"
tmx send-keys -t game Down Down Enter
expect_pane "waiting: login prompt (login ok|cancel|fail)"
run "login cancel" "[E3 登录]"
for _ in $(seq 50); do pane | grep -qF "waiting: login" || break; sleep 0.1; done

# A mouse click on the login button presses it too; answered, the home hall shows.
click "[E3 登录]"
expect_pane "waiting: login prompt (login ok|cancel|fail)"
run "login ok" "== MainUI page 1 (0-4) =="
expect_pane '分解]'
expect_pane '等级：1'
no_escape_pairs

# The stage page, a label that two buttons show, the first stage's battle.
run "swipe 2" "== StageUI =="
run "tap Frame" 'error: "Frame" labels'
run "tap E17" "== StageUnitUI =="
run "tap 战斗" "== CombatUI =="
expect_pane 'Button "撤退"'
expect_pane "青石古道-林间小径"
# The side panel shows the fighters by name with their health bars, and the hero's skills.
expect_pane "battle:"
expect_pane "曜辰      ["
expect_pane "skill E4 "
no_escape_pairs

# Too small a terminal shows a message in place of the layout, and the layout comes back whole.
# The battle is paused first, so a slow machine cannot see it end while the terminal is resized.
run "pause" "  paused"
tmx resize-window -t game -x 40 -y 10
expect_pane "Terminal too small (40x10): need 60x16"
tmx resize-window -t game -x 20 -y 5
expect_pane "Terminal too small"
tmx resize-window -t game -x 160 -y 50
expect_pane 'Button "撤退"'
if pane | grep -qF "Terminal too small"; then fail "the message stays after the resize"; fi

# A terminal whose locale is not UTF-8 is told so in one line and plays line by line.
tmx new-window -d -n plain \
    "LANG=C LC_ALL=C '$game' --data '$data' --set PersistentDataPath='$work/plain' \
     --set TIME_SERVER_URL=127.0.0.1 --set TIME_SERVER_URL2=127.0.0.1 --set TIME_SERVER_PORT=9 \
     2> '$work/plain.err'; sleep 30"
for _ in $(seq 100); do grep -q "playing line by line" "$work/plain.err" 2>/dev/null && break; sleep 0.1; done
grep -qF "is not UTF-8: playing line by line" "$work/plain.err" ||
    { echo "a locale that is not UTF-8 was not told: $(cat "$work/plain.err")"; exit 1; }

# Ctrl-C runs the game's quit step once and ends the game cleanly.
tmx send-keys -t game C-c
for _ in $(seq 100); do [ -f "$work/exit" ] && break; sleep 0.1; done
if [ "$(cat "$work/exit" 2>/dev/null)" != "exit 0" ]; then
    echo "the game did not end cleanly on Ctrl-C: $(cat "$work/exit" 2>/dev/null || echo 'still running')"
    exit 1
fi
echo "interactive console: every expected text was shown"

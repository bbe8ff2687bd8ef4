# Sourced by the end-to-end tests: a desktop of their own, and a user's hands on it.
# Points are in the program's pixels, from the corner of the window that was last waited for.
# shellcheck shell=bash

set -euo pipefail
export LC_ALL=C.UTF-8

e2e=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
sandbox=$(mktemp -d)
program="$sandbox/我的 游戏/KIV 编辑器"

# The game is nobody's child, so it is found by its file.
games() {
    local process
    for process in /proc/[0-9]*; do
        [[ ! $process/exe -ef $program/test/game.exe ]] || echo "${process#/proc/}"
    done
}

clean_up() {
    # shellcheck disable=SC2046
    kill $(games) $(jobs -p) 2>/dev/null || true
    wait
    rm -rf "$sandbox"
}
trap clean_up EXIT
trap 'exit 1' INT TERM

fail() {
    echo "FAILED: $*; the active window is \"$(xdotool getactivewindow getwindowname 2>&1)\"" >&2
    exit 1
}

# Repeats a command until it succeeds.
await() {
    local deadline=$((SECONDS + 90))
    until "$@" 2>/dev/null; do
        ((SECONDS < deadline)) || fail "waited in vain for: $*"
        sleep 0.05
    done
}

# Installs the program with CMAKE from BUILD, and starts a display at the scale PERCENT, of the size SCREEN in
# the screen's own pixels (by default a 1366×768 screen, scaled).
set_up() {
    local cmake=$1 build=$2 name
    percent=${3:-100}
    screen=${4:-$(scaled 1366)x$(scaled 768)}
    "$cmake" --install "$build" --prefix "$program" --component workbench

    for name in "${!QT_@}" "${!XDG_@}" "${!KDE_@}" "${!GNOME_@}"; do unset "$name"; done
    unset WAYLAND_DISPLAY DESKTOP_SESSION SESSION_MANAGER XAUTHORITY
    export HOME=$sandbox/home XDG_RUNTIME_DIR=$sandbox/run PATH=$sandbox/bin:$PATH
    export DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=${percent}e-2
    export LSAN_OPTIONS="suppressions='$e2e/leaks.supp':print_suppressions=0"
    mkdir -m 700 "$HOME" "$XDG_RUNTIME_DIR" "$sandbox/bin"
    # shellcheck disable=SC2016
    printf '#!/bin/sh\necho "$1" >>"$HOME/opened"\n' >"$sandbox/bin/xdg-open"
    chmod +x "$sandbox/bin/xdg-open"
    cd "$HOME"

    Xvfb -displayfd 3 -noreset -screen 0 "${screen}x24" 3>"$sandbox/display" 2>/dev/null &
    await grep -q . "$sandbox/display"
    DISPLAY=:$(<"$sandbox/display")
    export DISPLAY
    openbox --startup 'touch managed' &>/dev/null &
    await test -e managed
}

start() {
    "$program/$1" "${@:2}" &
    started=$!
}

has_ended() { ! kill -0 "$1"; }

expect_clean_end() {
    await has_ended "$started"
    wait "$started" || fail "the program ended with status $?"
}

is_active() {
    # shellcheck disable=SC2053
    window=$(xdotool getactivewindow) && [[ $(xdotool getwindowname "$window") == $1 ]]
}

# Waits until the active window has a title that matches the pattern.
await_window() {
    echo "window: $1"
    await is_active "$1"
}

scaled() { echo $(($1 * percent / 100)); }
point() { xdotool mousemove --window "$window" "$(scaled "$1")" "$(scaled "$2")"; }
click() { point "$@" && xdotool click 1; }
press() { xdotool key "$@"; }
close_window() { press alt+F4; }

# Drags from X Y by DX DY, by way of the middle.
drag() {
    point "$1" "$2"
    xdotool mousedown 1
    point $(($1 + $3 / 2)) $(($2 + $4 / 2))
    point $(($1 + $3)) $(($2 + $4))
    xdotool mouseup 1
}

# Answers the file dialog TITLE with PATH.
pick() {
    await_window "$1"
    xdotool type "$2"
    press Return
}

# Double-clicks X Y and picks the picture PATH.
swap() {
    again=$SECONDS
    await opens_picker "$window" "$1" "$2"
    pick 选择图片 "$3"
}

# A busy machine can stretch a double-click into two clicks, so it is repeated now and then.
opens_picker() {
    if ((SECONDS >= again)); then
        again=$((SECONDS + 10))
        window=$1 point "$2" "$3"
        xdotool click --repeat 2 --delay 40 1
    fi
    is_active 选择图片
}

# The FIELDS of the first record of TABLE, with blanks between them.
stored() { sqlite3 -readonly -separator ' ' "$program/DB/db.sqlite" "SELECT $2 FROM $1 LIMIT 1"; }
is_stored() { [[ $(stored "$1" "$2") == "$3" ]]; }

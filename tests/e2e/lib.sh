# Shared by the end-to-end tests and tools/screenshots: a private Xvfb, the program started
# on it, windows found by caption, clicks at client coordinates, screenshots.
# Without a window manager a window's X geometry is its client area.

E2E_TMP=$(mktemp -d)
XVFB_PID=""
APP_PID=""

e2e_cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts Xvfb on a free display and exports DISPLAY.
start_xvfb() {
    exec 7<> "$E2E_TMP/display"
    Xvfb -noreset -displayfd 7 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 400); do
        [ -s "$E2E_TMP/display" ] && break
        sleep 0.05
    done
    [ -s "$E2E_TMP/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$E2E_TMP/display")"
    export QT_QPA_PLATFORM=xcb
    # On a loaded machine the server may announce its display before it takes clients.
    for _ in $(seq 200); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    fail "Xvfb does not accept connections"
}

# Starts the program and waits for its main window. Seen twice on a loaded machine: the
# program aborted at start-up before any window appeared; the attempt's output is shown and
# the start is tried once more on a fresh Xvfb, so the cause can be read in the test log.
start_app() {
    local attempt
    for attempt in 1 2; do
        "$1" >"$E2E_TMP/app.log" 2>&1 &
        APP_PID=$!
        MAIN=$(wait_window 'Интерактивный справочник "Арифмора"$') && return 0
        echo "start-up attempt $attempt: no main window; program output:" >&2
        tail -n 20 "$E2E_TMP/app.log" >&2
        kill -0 "$XVFB_PID" 2>/dev/null || echo "(Xvfb had ended)" >&2
        kill "$APP_PID" 2>/dev/null
        kill "$XVFB_PID" 2>/dev/null
        wait "$APP_PID" "$XVFB_PID" 2>/dev/null
        start_xvfb
    done
    fail "main window did not appear"
}

# Prints the id of the visible window whose caption matches the regular expression, waiting
# up to TRIES tenths of a second (default 300).
wait_window() {
    local id
    for _ in $(seq "${2:-300}"); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

# Succeeds when no visible window matches within a short while.
wait_no_window() {
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}

# "WIDTHxHEIGHT" of a window.
window_size() {
    xdotool getwindowgeometry "$1" | awk '/Geometry/ {print $2}'
}

# Clicks at client coordinates X Y of a window.
click_at() {
    xdotool windowraise "$1"
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.3
}

type_text() {
    xdotool type --delay 20 -- "$1"
    sleep 0.2
}

# Prints the text of the text control at client X Y of a window: click, select all, copy,
# and wait until the clipboard holds the copy (a loaded machine may take a while).
read_text() {
    local sentinel="e2e-clipboard-sentinel-$RANDOM" text
    printf '%s' "$sentinel" | xclip -selection clipboard -i
    click_at "$1" "$2" "$3"
    xdotool key ctrl+a ctrl+c
    for _ in $(seq 100); do
        text=$(xclip -o -selection clipboard 2>/dev/null)
        [ "$text" != "$sentinel" ] && { printf '%s\n' "$text"; return 0; }
        sleep 0.05
    done
    fail "nothing was copied from the control at $2,$3"
}

# Writes a PNG of a window (or of the whole screen with "root").
screenshot() {
    if [ "$1" = root ]; then
        import -window root "$2"
    else
        import -window "$1" "$2"
    fi
}

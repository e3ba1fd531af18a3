# Shared by the end-to-end tests and the tools that drive the program under X: a private Xvfb
# with a window manager, the program started on it, waits for a state (a window, the keyboard
# focus, a clipboard change, pixels, the program's end), clicks at client coordinates and
# screenshots.
#
# The desktop is chosen by the environment (CTest sets it per test):
#   E2E_WM      xfwm4, openbox, or none for a bare server (default none);
#   E2E_SCREEN  the screen, WIDTHxHEIGHT (default 1280x1024);
#   E2E_PANEL   the height of a panel along the screen's bottom edge that windows must keep
#               clear of, as a desktop's task bar (default none).
# Under a window manager windows are framed: a window's place on the screen comes from
# xwininfo (window_origin), its frame from _NET_FRAME_EXTENTS, and a click first brings its
# window to the front the way a pager does (_NET_ACTIVE_WINDOW). Without one a window's X
# geometry is its client area, and the keyboard focus moves only when the program activates a
# window or a test gives it one (focus_window).
#
# Every wait has a limit, and running into it fails the test: a wait never lets a test pass.
# Whatever way the script ends (a pass, a failure, a failure inside $(...), a signal), the
# program, the Xvfb and every other process started from here are ended with it. Each process
# started from here carries ARIFMORA_E2E_RUN (this script's own) and ARIFMORA_E2E_TAG (the
# build's, set by CTest), so that tests/e2e/leftovers.sh can find any that outlive their test.

E2E_MAIN=$BASHPID
E2E_TMP=$(mktemp -d)
E2E_RUN="arifmora-e2e-$$-$RANDOM$RANDOM"
export ARIFMORA_E2E_RUN=$E2E_RUN
export ARIFMORA_E2E_TAG=${ARIFMORA_E2E_TAG:-by-hand}
XVFB_PID=""
APP_PID=""
APP=""
# The program's title, the caption of its main window and message boxes, in the language it
# will speak: the first of LANGUAGE's languages, or else the locale's, that it has (Russian or
# English); Russian for a locale that names no language; English when it has none of them (as
# toolkit/Language.cpp chooses from the usual settings).
interface_language() {
    local locale=${LC_ALL:-${LC_MESSAGES:-${LANG:-C}}} listed=${LANGUAGE:-} language
    case ${locale%%[._@]*} in C | POSIX) echo ru && return ;; esac
    for language in ${listed//:/ } $locale; do
        case ${language%%[._@-]*} in ru | en) echo "${language%%[._@-]*}" && return ;; esac
    done
    echo en
}
if [ "$(interface_language)" = en ]; then
    MAIN_TITLE='Arifmora Interactive Reference Book'
else
    MAIN_TITLE='Интерактивный справочник "Арифмора"'
fi
E2E_WM=${E2E_WM:-none}
E2E_SCREEN=${E2E_SCREEN:-1280x1024}
E2E_PANEL=${E2E_PANEL:-}

# Microseconds since the epoch (EPOCHREALTIME's separator follows the locale).
now_us() { echo "${EPOCHREALTIME//[!0-9]/}"; }

# True while PID runs (a zombie that has not been waited for no longer runs).
running() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    stat=${stat##*) }
    [ "${stat%% *}" != Z ]
}

# PIDs of the processes whose environment holds exactly VAR=VALUE (this shell excluded).
tagged_pids() {
    env -u ARIFMORA_E2E_RUN -u ARIFMORA_E2E_TAG grep -lzxF -- "$1" /proc/[0-9]*/environ 2>/dev/null |
        sed 's|^/proc/\([0-9]*\)/environ$|\1|' | grep -v -x -e "$$" -e "$BASHPID"
}

# Ends a process: TERM, and KILL when it still runs 5 s later; a child of this shell is reaped.
stop_process() {
    kill -TERM "$1" 2>/dev/null || { wait "$1" 2>/dev/null; return 0; }
    for _ in $(seq 50); do
        running "$1" || break
        sleep 0.1
    done
    kill -KILL "$1" 2>/dev/null
    wait "$1" 2>/dev/null
    return 0
}

e2e_cleanup() {
    local status=$? pid
    trap - EXIT INT TERM HUP USR1
    set +e # a tool run with errexit must still end everything: a kill may find its process gone
    [ -n "$APP_PID" ] && stop_process "$APP_PID"
    [ -n "$XVFB_PID" ] && stop_process "$XVFB_PID"
    # Anything else started from here (a clipboard owner, a helper) ends with the test.
    for pid in $(tagged_pids "ARIFMORA_E2E_RUN=$E2E_RUN"); do
        stop_process "$pid"
    done
    rm -rf "$E2E_TMP"
    exit "$status"
}
trap e2e_cleanup EXIT
# A signal, or a failure inside a subshell (see fail), ends the script through the cleanup.
trap 'exit 1' INT TERM HUP USR1

# Fails the test with the end of the program's output. Called inside $(...) or ( ), it ends
# the whole script, not only the subshell.
fail() {
    echo "FAIL: $*" >&2
    # E2E_FAIL_SHOT=FILE keeps a picture of the screen as the failure found it.
    [ -n "${E2E_FAIL_SHOT:-}" ] && [ -n "${DISPLAY:-}" ] && import -window root "$E2E_FAIL_SHOT" 2>/dev/null
    if [ -s "$E2E_TMP/app.log" ]; then
        echo "--- the end of the program's output:" >&2
        tail -n 30 "$E2E_TMP/app.log" >&2
    fi
    [ "$BASHPID" != "$E2E_MAIN" ] && kill -USR1 "$E2E_MAIN" 2>/dev/null
    exit 1
}

# Runs COMMAND... every 50 ms until it succeeds; fails (returns 1) after LIMIT seconds.
wait_until() {
    local limit=$1 deadline
    shift
    deadline=$(($(now_us) + limit * 1000000))
    until "$@"; do
        [ "$(now_us)" -gt "$deadline" ] && return 1
        sleep 0.05
    done
}

# Starts Xvfb on a free display and exports DISPLAY. -noreset: without it the server resets
# when its last client leaves (the readiness probe below, say), and a program connecting
# during the reset is refused. The server is told to end if this shell is killed.
start_xvfb() {
    local display_file=$E2E_TMP/display
    : >"$display_file"
    setpriv --pdeathsig TERM Xvfb -noreset -displayfd 7 -screen 0 "${E2E_SCREEN}x24" -nolisten tcp \
        7>"$display_file" >"$E2E_TMP/xvfb.log" 2>&1 &
    XVFB_PID=$!
    wait_until 20 test -s "$display_file" || fail "Xvfb announced no display: $(cat "$E2E_TMP/xvfb.log")"
    export DISPLAY=":$(head -n1 "$display_file")"
    export QT_QPA_PLATFORM=xcb
    wait_until 20 xdpyinfo_quiet || fail "Xvfb on $DISPLAY does not accept connections"
    start_window_manager
    [ -n "$E2E_PANEL" ] && start_panel "$E2E_PANEL"
    return 0
}
xdpyinfo_quiet() { xdpyinfo >/dev/null 2>&1; }

# Starts E2E_WM on the display and waits until it manages the screen. xfwm4 needs a session
# bus (its settings come through it), so it gets a private one; the window managers' own files
# go to the test's folder, not the home.
start_window_manager() {
    case $E2E_WM in
    none) return 0 ;;
    xfwm4)
        start_session_bus
        XDG_CONFIG_HOME=$E2E_TMP/config XDG_CACHE_HOME=$E2E_TMP/cache \
            setpriv --pdeathsig TERM xfwm4 --compositor=off --sm-client-disable >"$E2E_TMP/wm.log" 2>&1 &
        ;;
    openbox)
        XDG_CONFIG_HOME=$E2E_TMP/config XDG_CACHE_HOME=$E2E_TMP/cache \
            setpriv --pdeathsig TERM openbox --sm-disable >"$E2E_TMP/wm.log" 2>&1 &
        ;;
    *) fail "unknown window manager '$E2E_WM' (E2E_WM: xfwm4, openbox or none)" ;;
    esac
    wait_until 20 window_manager_ready || fail "$E2E_WM did not take the screen: $(cat "$E2E_TMP/wm.log")"
}
# A window manager announces itself on the root window; by then it manages new windows.
window_manager_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# A private session bus for this test (and whatever it starts on demand), ended with it.
start_session_bus() {
    [ -n "${E2E_BUS_STARTED:-}" ] && return 0
    setpriv --pdeathsig TERM dbus-daemon --session --nofork --print-address=8 8>"$E2E_TMP/bus" \
        >"$E2E_TMP/bus.log" 2>&1 &
    wait_until 20 test -s "$E2E_TMP/bus" || fail "no session bus: $(cat "$E2E_TMP/bus.log")"
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$E2E_TMP/bus")
    export DBUS_SESSION_BUS_ADDRESS E2E_BUS_STARTED=1
}

# A panel of HEIGHT pixels along the bottom edge, reserved as a task bar reserves it: the
# window manager's work area, and so the screen's free area that the program sees, ends above.
start_panel() {
    local panel
    panel=$(e2e_tool e2e_panel)
    setpriv --pdeathsig TERM "$panel" "$1" >"$E2E_TMP/panel.log" 2>&1 &
    wait_until 20 panel_reserved "$1" || fail "the panel did not reserve its place: $(xprop -root _NET_WORKAREA)"
}
panel_reserved() {
    local area
    area=($(work_area))
    [ "${#area[@]}" = 4 ] && [ "$((area[1] + area[3]))" = "$((${E2E_SCREEN#*x} - $1))" ]
}

# "X Y WIDTH HEIGHT" of the window manager's work area (the whole screen without one).
work_area() {
    local area
    area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/^_NET_WORKAREA(CARDINAL) = //p' | tr -d ,)
    if [ -n "$area" ]; then
        echo "$area" | awk '{print $1, $2, $3, $4}'
    else
        echo "0 0 ${E2E_SCREEN%x*} ${E2E_SCREEN#*x}"
    fi
}

# "X Y" of a window's client area on the screen.
window_origin() {
    xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}'
}

# "LEFT RIGHT TOP BOTTOM" of the frame a window manager put around a window (0 0 0 0 without).
frame_extents() {
    local extents
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/^_NET_FRAME_EXTENTS(CARDINAL) = //p' | tr -d ,)
    echo "${extents:-0 0 0 0}"
}

# The program's windows from bottom to top, as the window manager stacks them.
stacking_order() {
    xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | sed -n 's/^.*# //p' | tr -d , |
        tr ' ' '\n' | while read -r id; do [ -n "$id" ] && echo $((id)); done
}
# Succeeds when window A is stacked above window B.
stacked_above() {
    local order a b
    order=$(stacking_order)
    a=$(echo "$order" | grep -nx "$1" | cut -d: -f1)
    b=$(echo "$order" | grep -nx "$2" | cut -d: -f1)
    [ -n "$a" ] && [ -n "$b" ] && [ "$a" -gt "$b" ]
}

# Starts the program (PATH ARG...) and waits for its main window, which then has the keyboard
# focus; MAIN is its id. A program that shows no main window fails the test with its output:
# a fault at start-up must stay visible, so the start is never tried again.
start_app() {
    APP=$1
    : >"$E2E_TMP/app.log"
    setpriv --pdeathsig TERM "$@" >>"$E2E_TMP/app.log" 2>&1 &
    APP_PID=$!
    if ! MAIN=$(wait_window "^$MAIN_TITLE\$" 60); then
        running "$APP_PID" || fail "the program ended with status $(exit_status) before its main window appeared"
        fail "the program shows no main window 60 s after its start"
    fi
    wait_focus "$MAIN"
}

# The exit status of the program once it has ended (it is waited for).
exit_status() {
    local status=0
    wait "$APP_PID" 2>/dev/null || status=$?
    APP_PID=""
    echo "$status"
}

# Waits up to LIMIT seconds (default 30) for the program to end and checks that it ended
# with status 0; WHAT says what made it end, for the failure messages.
expect_exit() {
    local what=$1 status
    wait_until "${2:-30}" program_ended || fail "the program still runs ${2:-30} s after $what"
    wait "$APP_PID" 2>/dev/null
    status=$?
    APP_PID=""
    [ "$status" = 0 ] || fail "the program ended with status $status after $what"
}
program_ended() { ! running "$APP_PID"; }

# Fails the test when the program has ended.
expect_running() {
    running "$APP_PID" || fail "the program ended with status $(exit_status) after $*"
}

# Prints the id of the visible window whose caption matches the regular expression, waiting
# up to LIMIT seconds (default 30); returns 1 when none appears, or when the program ends.
wait_window() {
    local id deadline
    deadline=$(($(now_us) + ${2:-30} * 1000000))
    while :; do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        [ -n "$APP_PID" ] && ! running "$APP_PID" && return 1
        [ "$(now_us)" -gt "$deadline" ] && return 1
        sleep 0.05
    done
}

# Succeeds once no visible window's caption matches, within LIMIT seconds (default 10).
wait_no_window() { wait_until "${2:-10}" no_window "$1"; }
no_window() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }

# Number of visible windows whose caption matches.
count_windows() { xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l; }

# Waits for COUNT visible windows whose caption matches.
wait_window_count() { wait_until "${3:-10}" has_window_count "$1" "$2"; }
has_window_count() { [ "$(count_windows "$1")" = "$2" ]; }

# Message boxes carry the program's title as caption, as the main window does.
message_boxes() {
    local id
    for id in $(xdotool search --onlyvisible --name "^$MAIN_TITLE\$" 2>/dev/null); do
        [ "$id" != "$MAIN" ] && echo "$id"
    done
}

# Waits until a window has the keyboard focus (the program gives it to a window it shows).
wait_focus() {
    wait_until "${2:-10}" has_focus "$1" ||
        fail "window $1 ('$(xdotool getwindowname "$1" 2>/dev/null)') did not get the keyboard focus"
}
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# Gives a window the keyboard focus, as a window manager does on a click, and waits for it.
focus_window() {
    bring_to_front "$1"
    [ "$E2E_WM" = none ] && xdotool windowfocus "$1" 2>/dev/null
    wait_focus "$1"
}

# Brings a window to the front: under a window manager as a pager or task bar does it, by
# asking the window manager to activate it (a frame is what it stacks, so raising the window
# itself would do nothing); without one by raising it. Returns 1 when the window is gone, or
# when the window manager activates another in its place (a modal box of the window's own).
bring_to_front() {
    if [ "$E2E_WM" = none ]; then
        xdotool windowraise "$1" 2>/dev/null
        return
    fi
    is_active "$1" && return 0
    xdotool windowactivate "$1" 2>/dev/null || return 1
    wait_until 5 is_active "$1"
}
is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# "WIDTHxHEIGHT" of a window.
window_size() {
    xdotool getwindowgeometry "$1" | awk '/Geometry/ {print $2}'
}

# Clicks at client coordinates X Y of a window. X input reaches the program in the order it
# was sent, so what follows needs no pause; a test waits for the state it needs instead.
# Coordinates are the designed (logical) pixels; on a screen scaled by QT_SCALE_FACTOR the X
# server counts more.
click_at() {
    bring_to_front "$1"
    xdotool mousemove --window "$1" "$(scaled "$2")" "$(scaled "$3")" click 1
}
scaled() { echo $(($1 * ${QT_SCALE_FACTOR:-1})); }

type_text() {
    xdotool type --delay 20 -- "$1"
}

# Prints the text of the text control at client X Y of a window: click, select all, copy,
# and wait until the clipboard holds the copy. The window must have the keyboard focus.
# xclip stays behind to own the sentinel: it must not hold this function's output, or a
# caller's $(read_text ...) would wait for it, and a failed wait could not end the test.
read_text() {
    local sentinel="e2e-clipboard-sentinel-$RANDOM$RANDOM"
    printf '%s' "$sentinel" | xclip -selection clipboard -i >/dev/null 2>&1
    click_at "$1" "$2" "$3"
    xdotool key ctrl+a ctrl+c
    wait_until 10 clipboard_differs "$sentinel" || fail "nothing was copied from the control at $2,$3"
    cat "$E2E_TMP/clipboard"
    echo
}
clipboard_differs() {
    xclip -o -selection clipboard >"$E2E_TMP/clipboard" 2>/dev/null && [ "$(cat "$E2E_TMP/clipboard")" != "$1" ]
}

# Writes a PNG of a window (or of the whole screen with "root").
screenshot() {
    import -window "$1" "$2"
}

# How many pixels of the area W x H at client X Y of a window differ from COLOUR (an
# ImageMagick colour, e.g. "rgb(255,251,240)").
pixels_unlike() {
    local win=$1 x=$2 y=$3 w=$4 h=$5 colour=$6
    import -window "$win" -crop "${w}x${h}+${x}+${y}" +repage "$E2E_TMP/area.png" 2>/dev/null || return 1
    convert "$E2E_TMP/area.png" -fill black +opaque "$colour" -fill white -opaque "$colour" \
        -format '%[fx:round((1-mean)*w*h)]' info:
}

# A helper program built beside the program (tests/e2e/*.cpp): e2e_tool NAME.
e2e_tool() {
    local dir=${E2E_TOOLS:-$(dirname "$APP")/../tests}
    [ -x "$dir/$1" ] || fail "the helper $1 is not built (looked in $dir)"
    echo "$dir/$1"
}

# ---- the program's windows ----
# Every section window by a short name: the main-menu buttons that open it (client points
# "X,Y" of the main window, pressed in turn from any state of its panels), its caption (a
# regular expression), its designed client size, and the centre of its own close button.
SECTIONS=(primes_theory primes fibonacci analysis fractal_theory fractal figured pi composite e gold lesson)
declare -A MENU_PATH=(
    [primes_theory]="125,116 328,116 527,116 722,117" [primes]="125,116 328,116 527,116 722,146"
    [fibonacci]="125,116 328,146" [analysis]="125,116 328,241" [fractal_theory]="125,116 329,210 528,146"
    [fractal]="125,116 329,210 528,116" [figured]="125,116 328,116 527,148" [pi]="125,116 328,179 568,116"
    [composite]="125,116 328,116 527,179" [e]="125,116 328,179 568,148" [gold]="125,116 328,179 568,179"
    [lesson]="125,116 329,274")
declare -A CAPTION=(
    [primes_theory]=' - Простые числа$' [primes]=' - Простые числа$' [fibonacci]=' - Числа Фибоначчи$'
    [analysis]='^Анализ числового ряда$' [fractal_theory]=' - Фрактал$' [fractal]=' - Фракталы$'
    [figured]=' - Фигурные числа$' [pi]=' - Константа Архимеда$' [composite]=' - Составные числа$'
    [e]=' - Константа Непера$' [gold]=' - Золотое Сечение$' [lesson]='^Калькулятор$' [help]='^Справка$')
declare -A DESIGNED_SIZE=(
    [primes_theory]=770x370 [primes]=624x361 [fibonacci]=583x270 [analysis]=711x318 [fractal_theory]=912x431
    [fractal]=985x603 [figured]=827x382 [pi]=908x441 [composite]=686x365 [e]=922x426 [gold]=852x414
    [lesson]=816x295 [help]=449x205 [main]=912x412)
declare -A CLOSE_BUTTON=(
    [primes_theory]="696 332" [primes]="525 340" [fibonacci]="516 252" [analysis]="645 300"
    [fractal_theory]="857 412" [fractal]="332 564" [figured]="769 364" [pi]="841 420" [composite]="612 344"
    [e]="846 395" [gold]="788 395" [lesson]="680 204" [help]="220 180")

# The designed client size of a window, in the X server's pixels.
designed_size() {
    local size=${DESIGNED_SIZE[$1]}
    echo "$(scaled "${size%x*}")x$(scaled "${size#*x}")"
}

# The main menu's "Выход из программы" button, a client point "X Y" of the main window.
EXIT_BUTTON="125 178"

# Presses the main-menu buttons that open a section (MENU_PATH), in turn.
press_menu_path() {
    local point
    for point in ${MENU_PATH[$1]}; do
        click_at "$MAIN" "${point%,*}" "${point#*,}"
    done
}

# Opens a section window through the main menu and prints its id once it has the keyboard
# focus. The two primes windows share a caption; their sizes tell them apart.
open_section() {
    local id
    press_menu_path "$1"
    wait_until 30 section_open "$1" || fail "the $1 window did not open from the main menu"
    id=$(section_shown "$1")
    wait_focus "$id"
    echo "$id"
}
section_open() { section_shown "$1" >/dev/null; }
section_shown() {
    local id
    for id in $(xdotool search --onlyvisible --name "${CAPTION[$1]}" 2>/dev/null); do
        case $1 in
        primes | primes_theory) [ "$(window_size "$id")" = "$(designed_size "$1")" ] || continue ;;
        esac
        echo "$id"
        return 0
    done
    return 1
}

# Closes a section window with its own close button and waits until it is gone.
close_section() {
    local kind=$1 id=$2
    click_at "$id" ${CLOSE_BUTTON[$kind]}
    wait_until 10 section_gone "$id" || fail "the $kind window did not close"
}
section_gone() { ! xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$1"; }

#!/usr/bin/env bash
# The program as a Wayland client, under Weston (its X11 back end, inside the test's Xvfb), where
# Qt draws the caption bars itself, with minimise, maximise and close on every window: it
# starts, opens a section, shows and closes a message box, survives every caption-bar button of
# a section, a message box and the main window (a maximised window goes back to its size at
# once, a close is the window's own close), and ends with status 0.
#
# Weston is asked where it shows each window (weston-debug's scene graph); clicks and keys are
# real input on Weston's own window in the X server.
set -u
source "$(dirname "$0")/lib.sh"
command -v weston >/dev/null || fail "weston is needed"
start_xvfb

export XDG_RUNTIME_DIR=$E2E_TMP/runtime XDG_CONFIG_HOME=$E2E_TMP/config
mkdir -m 700 "$XDG_RUNTIME_DIR"
setpriv --pdeathsig TERM weston --backend=x11-backend.so --width=1200 --height=950 --socket=arifmora-e2e \
    --idle-time=0 --debug --log="$E2E_TMP/weston.log" >/dev/null 2>&1 &
wait_until 30 test -S "$XDG_RUNTIME_DIR/arifmora-e2e" || fail "weston did not start: $(cat "$E2E_TMP/weston.log")"
export WAYLAND_DISPLAY=arifmora-e2e
output_window() { xwininfo -root -children 2>/dev/null | awk '/"Weston Compositor/ {print $1; exit}' | grep .; }
wait_until 30 output_window >/dev/null || fail "weston shows no output window"
read -r OUT_X OUT_Y < <(window_origin "$(output_window)")
# The pointer enters the output from outside, so that Weston knows where it is: a pointer that
# was there before the output appeared is at Weston's top left for it, and the first click
# would land on the panel's terminal launcher.
xdotool mousemove $((OUT_X + 1200 + 10)) $((OUT_Y + 950 + 10))
sleep 0.2
xdotool mousemove $((OUT_X + 600)) $((OUT_Y + 900))

# One line per window Weston shows: "LEFT TOP RIGHT BOTTOM CONTENT_LEFT CONTENT_TOP CONTENT_RIGHT
# CONTENT_BOTTOM CAPTION", in Weston's coordinates; the content is the window's client area,
# the rest Qt's caption bar and border.
windows() {
    weston-debug scene-graph 2>/dev/null | awk '
        /role xdg_toplevel/ {
            title = $0; sub(/^.*top-level window \x27/, "", title); sub(/\x27 of [^\x27]*$/, "", title)
            want = 1; next }
        want && /position:/ { gsub(/[(),>-]/, " "); view = $2 " " $3 " " $4 " " $5; next }
        want && /\[opaque:/ { gsub(/[][(),>:-]/, " "); print view, $2, $3, $4, $5, title; want = 0 }'
}
# The line of the window whose caption matches a regular expression and whose client area is
# WIDTHxHEIGHT (or any size without one).
window_line() {
    windows | while read -r l t r b cl ct cr cb caption; do
        [[ $caption =~ $1 ]] || continue
        [ -z "${2:-}" ] || [ "$((cr - cl))x$((cb - ct))" = "$2" ] || continue
        echo "$l $t $r $b $cl $ct $cr $cb"
        return 0
    done | grep .
}
shown() { window_line "$@" >/dev/null; }
gone() { ! shown "$@"; }
wait_shown() { wait_until 30 shown "$1" "${2:-}" || fail "$3 did not appear: $(windows)"; }

# Brings a window to the front with a click on a part of its caption bar that no other window
# covers, as a pupil would, and waits until Weston shows it on top; not needed when no other
# window covers the point X Y (on the output) that is to be clicked next.
raise_window() {
    local target above=() x y l t r b cl ct cr cb caption
    target=$(window_line "$1" "$2") || fail "no window '$1' $2 to bring to the front: $(windows)"
    while read -r l t r b cl ct cr cb caption; do
        [ "$l $t $r $b $cl $ct $cr $cb" = "$target" ] && break
        above+=("$l $t $r $b")
    done < <(windows)
    [ ${#above[@]} = 0 ] && return 0
    [ $# -ge 4 ] && ! covered "$3" "$4" "${above[@]}" && return 0
    read -r l t r b cl ct cr cb <<<"$target"
    y=$(((t + ct) / 2))
    for ((x = cl + 30; x < cr - 80; x += 10)); do
        covered "$x" "$y" "${above[@]}" && continue
        point_and_click $((OUT_X + x)) $((OUT_Y + y))
        wait_until 10 on_top "$target" || fail "a click on its caption bar did not bring '$1' to the front"
        return 0
    done
    fail "every part of the caption bar of '$1' is covered: $(windows)"
}
covered() {
    local x=$1 y=$2 rect
    shift 2
    for rect in "$@"; do
        set -- $rect
        [ "$x" -ge "$1" ] && [ "$x" -lt "$3" ] && [ "$y" -ge "$2" ] && [ "$y" -lt "$4" ] && return 0
    done
    return 1
}
on_top() { [ "$(windows | head -n1 | cut -d' ' -f1-8)" = "$1" ]; }

# Clicks at client X Y of a window brought to the front; or on one of its caption bar's buttons
# (Qt's decoration: 18 pixels wide, 5 apart, 8 from the right end of the client area, centred in
# the caption bar).
click_client() {
    local w=($(window_line "$1" "$2"))
    raise_window "$1" "$2" $((w[4] + $3)) $((w[5] + $4))
    point_and_click $((OUT_X + w[4] + $3)) $((OUT_Y + w[5] + $4))
}
click_caption_button() {
    local w=($(window_line "$1" "$2")) from_right
    case $3 in close) from_right=17 ;; maximise) from_right=40 ;; minimise) from_right=63 ;; esac
    raise_window "$1" "$2" $((w[6] - from_right)) $(((w[1] + w[5]) / 2))
    point_and_click $((OUT_X + w[6] - from_right)) $((OUT_Y + (w[1] + w[5]) / 2))
}
# The pointer is moved first and given a moment: Weston may take a click that comes with the
# motion for one at the pointer's old place.
point_and_click() {
    xdotool mousemove "$1" "$2"
    sleep 0.2
    xdotool click 1
}

MAIN_RE="^$MAIN_TITLE\$"
: >"$E2E_TMP/app.log"
QT_QPA_PLATFORM=wayland setpriv --pdeathsig TERM "$1" >>"$E2E_TMP/app.log" 2>&1 &
APP_PID=$!
wait_shown "$MAIN_RE" 912x412 "the main window"
echo "started: $(window_line "$MAIN_RE" 912x412)"

# A section, and message boxes of its own: one closed by Return, one maximised and then closed
# by its caption bar. A new window comes up in front of the others; the test works on each while
# it is, since Weston may place it under another.
click_client "$MAIN_RE" 912x412 125 116 # Разделы программы
click_client "$MAIN_RE" 912x412 328 116 # Виды чисел
click_client "$MAIN_RE" 912x412 527 116 # Простые
click_client "$MAIN_RE" 912x412 722 146 # Практикум
PRIMES=' - Простые числа$'
wait_shown "$PRIMES" 624x361 "the primes workshop"
click_client "$PRIMES" 624x361 60 80   # Является ли число простым
click_client "$PRIMES" 624x361 200 210 # the input field
boxes() { windows | grep -c "$MAIN_TITLE\$"; }
box_shown() { [ "$(boxes)" = 2 ]; }
box_gone() { [ "$(boxes)" = 1 ]; }
type_text abc
xdotool key Return
wait_until 30 box_shown || fail "no message box for abc: $(windows)"
xdotool key Return
wait_until 30 box_gone || fail "Return did not close the message box"
click_client "$PRIMES" 624x361 200 210
type_text xyz
xdotool key Return
wait_until 30 box_shown || fail "no message box for xyz: $(windows)"
box=$(windows | grep "$MAIN_TITLE\$" | while read -r l t r b cl ct cr cb rest; do
    [ "$((cr - cl))x$((cb - ct))" != 912x412 ] && echo "$((cr - cl))x$((cb - ct))"; done | head -n1)
click_caption_button "$MAIN_RE" "$box" maximise
expect_running "maximising a message box"
wait_until 30 shown "$MAIN_RE" "$box" || fail "the message box did not go back to its size"
click_caption_button "$MAIN_RE" "$box" close
wait_until 30 box_gone || fail "the message box's close button did not close it"
expect_running "a message box was closed by its caption bar"
click_client "$PRIMES" 624x361 525 340 # Закрыть окно
wait_until 30 gone "$PRIMES" 624x361 || fail "the workshop did not close"
echo "a section and its message boxes"

# Every caption-bar button of a section: maximising (the window goes back to its size at once),
# minimising, and closing, each time opened anew from the menu.
ANALYSIS='^Анализ числового ряда$'
open_analysis() {
    click_client "$MAIN_RE" 912x412 125 116 # Разделы программы
    click_client "$MAIN_RE" 912x412 328 241 # Анализ числового ряда
    wait_shown "$ANALYSIS" 711x318 "the analysis window"
}
open_analysis
click_caption_button "$ANALYSIS" 711x318 maximise
expect_running "maximising a section"
wait_until 30 shown "$ANALYSIS" 711x318 || fail "the analysis window did not go back to its size"
click_caption_button "$ANALYSIS" 711x318 minimise
wait_until 30 gone "$ANALYSIS" 711x318 || fail "the analysis window did not minimise"
expect_running "minimising a section"
open_analysis
click_caption_button "$ANALYSIS" 711x318 close
wait_until 30 gone "$ANALYSIS" 711x318 || fail "the caption bar's close did not close the analysis window"
expect_running "closing a section by its caption bar"
open_analysis

# The main window: maximised and back; its close ends the program, with status 0.
click_caption_button "$MAIN_RE" 912x412 maximise
expect_running "maximising the main window"
wait_until 30 shown "$MAIN_RE" 912x412 || fail "the main window did not go back to its size"
echo "every caption-bar button of a section, a message box and the main window"
click_caption_button "$MAIN_RE" 912x412 close
expect_exit "the main window's caption bar close"
echo PASS

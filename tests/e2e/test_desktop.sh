#!/usr/bin/env bash
# The program on a desktop with a window manager (E2E_WM: xfwm4 or openbox), as a pupil uses it:
#  - a section window that covers the main menu does not keep it covered: a click on the menu
#    brings the menu to the front, and its buttons work;
#  - a message box belongs to the window whose handler raised it, and once it is answered the
#    keyboard is back in that window, at the control that had it;
#  - the caption bars ask for no buttons (the fractal window a minimise button), offer no
#    maximising or resizing, and whatever the window manager still does from a title bar
#    (maximise, minimise, close) leaves the program running: a close is the window's own
#    close button, and on the main window it ends the program with status 0.
set -u
source "$(dirname "$0")/lib.sh"
[ "$E2E_WM" != none ] || fail "this test needs a window manager (E2E_WM)"
start_xvfb
start_app "$1"

# ---- the main menu comes to the front over a section ----
# The lesson lies over the middle of the menu, its buttons included; the menu's left edge and
# its caption bar stay in sight.
lesson=$(open_section lesson)
stacked_above "$lesson" "$MAIN" || fail "the lesson did not open above the main menu"
xdotool mousemove --window "$MAIN" 20 250 click 1 # on the menu, beside the lesson
wait_until 10 stacked_above "$MAIN" "$lesson" || fail "a click on the main menu left the lesson above it"
wait_focus "$MAIN"
# "Разделы программы" and "Ряд Фибоначчи" lay under the lesson: now they take the clicks.
xdotool mousemove --window "$MAIN" 125 116 click 1 mousemove --window "$MAIN" 328 146 click 1
fibonacci=$(wait_window "${CAPTION[fibonacci]}") || fail "the menu's buttons did not answer once it was in front"
close_section fibonacci "$fibonacci"
close_section lesson "$lesson"
echo "the main menu comes to the front over a section"

# ---- after a message box the keyboard is back where it was ----
primes=$(open_section primes)
click_at "$primes" 60 80   # Является ли число простым
click_at "$primes" 200 210 # the input field
type_text abc
xdotool key Return         # Enter in the field presses "Определить"
wait_window_count "^$MAIN_TITLE\$" 2 || fail "no message for abc"
box=$(message_boxes)
wait_focus "$box"
xprop -id "$box" WM_TRANSIENT_FOR | grep -q "# $(printf '0x%x' "$primes")\$" ||
    fail "the message box does not belong to the workshop: $(xprop -id "$box" WM_TRANSIENT_FOR)"
xdotool key Return
wait_window_count "^$MAIN_TITLE\$" 1 || fail "the message did not close"
wait_focus "$primes"
# The pupil goes on typing: into the workshop's field, not the main menu's focused button.
type_text 97
xdotool key Return
answer=$(read_text "$primes" 60 300)
[ "$answer" = "ДА" ] || fail "97 typed after the message gave '$answer', not ДА"
[ "$(section_shown primes)" = "$primes" ] || fail "the workshop was replaced"
echo "after a message box the keyboard is back in the workshop's field"

# ---- caption bars ----
motif() { xprop -id "$1" _MOTIF_WM_HINTS | sed 's/^.*= //'; }
allowed() { xprop -id "$1" _NET_WM_ALLOWED_ACTIONS; }
[ "$(motif "$MAIN")" = "0x3, 0x4, 0xa, 0x0, 0x0" ] || fail "the main window asks for $(motif "$MAIN")"
[ "$(motif "$primes")" = "0x3, 0x4, 0xa, 0x0, 0x0" ] || fail "the workshop asks for $(motif "$primes")"
fractal=$(open_section fractal)
[ "$(motif "$fractal")" = "0x3, 0xc, 0x2a, 0x0, 0x0" ] || fail "the fractal window asks for $(motif "$fractal")"
for w in "$MAIN" "$primes" "$fractal"; do
    allowed "$w" | grep -q -e MAXIMIZE -e _NET_WM_ACTION_RESIZE && fail "$E2E_WM offers $(allowed "$w")"
done

# What a title bar's buttons, a task bar or a keyboard shortcut ask the window manager for.
PING=$(e2e_tool e2e_ping)
answers() { "$PING" 1000 "$@" >/dev/null || fail "the program does not answer after $LAST"; }
LAST="maximising"
for w in "$MAIN" "$primes" "$fractal"; do
    size=$(window_size "$w")
    wmctrl -i -r "$w" -b add,maximized_vert,maximized_horz
    answers "$w"
    [ "$(window_size "$w")" = "$size" ] || fail "maximising made window $w $(window_size "$w"), not $size"
done
LAST="minimising the fractal window"
xdotool windowminimize "$fractal"
wait_until 10 section_gone "$fractal" || fail "the fractal window did not minimise"
answers "$MAIN"
focus_window "$fractal" # back from the task bar
LAST="a window manager's close of the workshop"
wmctrl -i -c "$primes"
wait_until 10 section_gone "$primes" || fail "the window manager's close did not hide the workshop"
answers "$MAIN" "$fractal"
primes=$(open_section primes) # and it opens again from the menu
close_section primes "$primes"
close_section fractal "$fractal"
echo "caption bars: no maximising, minimise and close handled"

LAST="a window manager's close of the main window"
wmctrl -i -c "$MAIN"
expect_exit "the window manager closed the main window"
echo "PASS under $E2E_WM"

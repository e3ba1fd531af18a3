#!/usr/bin/env bash
# The lesson window under real X input: keys typed into the display, a click on a key, the
# registers surviving "Выход", and the exercises: a right answer moves the lesson on to its
# next stage, the same answer there is refused with a message box.
set -u
source "$(dirname "$0")/lib.sh"
start_xvfb
start_app "$1"

read_display() { read_text "$CALC" 680 12; }

open_calculator() {
    CALC=$(open_section lesson)
}

open_calculator
[ "$(window_size "$CALC")" = 816x295 ] || fail "client size $(window_size "$CALC")"

# The display has the focus when the window opens: typing works at once.
type_text '12+3'
xdotool key Return
[ "$(read_display)" = 15 ] || fail "12+3 Enter shows '$(read_display)'"

click_at "$CALC" 776 84   # "*"
click_at "$CALC" 584 84   # "1"
click_at "$CALC" 728 124  # ","
click_at "$CALC" 608 124  # "5"
xdotool key Return        # "5" has the focus: Enter presses it again
[ "$(read_display)" = 1,55 ] || fail "after * 1 , 5 Enter on the focused key: '$(read_display)'"

# "Выход" closes the window; the accumulator survives into the next one.
click_at "$CALC" 680 204
wait_no_window '^Калькулятор$' || fail "Выход did not close the window"
open_calculator
[ "$(read_display)" = 0 ] || fail "a new window shows '$(read_display)'"
type_text '+1'
xdotool key Return
[ "$(read_display)" = 24,25 ] || fail "15 * 1,55 completed on reopening, + 1 shows '$(read_display)'"

# The first stage has no "Назад" button; the second shows it where the first has nothing but
# the window's cream background. A message box would cover the place: the picture counts only
# when no box is shown before and after it is taken.
CREAM='rgb(255,251,240)'
no_box() { [ "$(count_windows "^$MAIN_TITLE\$")" = 1 ]; }
back_shown() {
    local unlike
    no_box && unlike=$(pixels_unlike "$CALC" 300 104 96 20 "$CREAM") && no_box && [ "$unlike" -gt 100 ]
}
back_shown && fail "the first stage shows a Назад button"

# A right answer moves the lesson on without a word; the same answer in the next stage is
# wrong there, and the message box says so.
click_at "$CALC" 92 112
type_text 87654321
click_at "$CALC" 476 112
wait_until 10 back_shown || fail "the right answer of stage 1 did not lead to stage 2"
click_at "$CALC" 476 112
wait_window_count "^$MAIN_TITLE\$" 2 || fail "stage 2 did not refuse the answer of stage 1"
box=$(message_boxes)
wait_focus "$box"
xdotool key Return
wait_window_count "^$MAIN_TITLE\$" 1 || fail "the message box did not close"
expect_running "the message box was closed"
echo PASS

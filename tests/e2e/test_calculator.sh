#!/usr/bin/env bash
# The lesson window under real X input: keys typed into the display, a click on a key, the
# registers surviving "Выход", and an exercise answer.
source "$(dirname "$0")/lib.sh"
start_xvfb
start_app "$1"

read_display() { read_text "$CALC" 680 12; }

open_calculator() {
    click_at "$MAIN" 125 116
    click_at "$MAIN" 329 274
    CALC=$(wait_window '^Калькулятор$') || fail "the lesson window did not open"
}

open_calculator
[ "$(window_size "$CALC")" = 816x295 ] || fail "client size $(window_size "$CALC")"

# The display has the focus when the window opens: typing works at once.
type_text '12+3'
xdotool key Return
sleep 0.3
[ "$(read_display)" = 15 ] || fail "12+3 Enter shows '$(read_display)'"

click_at "$CALC" 776 84   # "*"
click_at "$CALC" 584 84   # "1"
click_at "$CALC" 728 124  # ","
click_at "$CALC" 608 124  # "5"
xdotool key Return        # "5" has the focus: Enter presses it again
sleep 0.3
[ "$(read_display)" = 1,55 ] || fail "after * 1 , 5 Enter on the focused key: '$(read_display)'"

# "Выход" closes the window; the accumulator survives into the next one.
click_at "$CALC" 680 204
wait_no_window '^Калькулятор$' || fail "Выход did not close the window"
open_calculator
[ "$(read_display)" = 0 ] || fail "a new window shows '$(read_display)'"
type_text '+1'
xdotool key Return
sleep 0.3
[ "$(read_display)" = 24,25 ] || fail "15 * 1,55 completed on reopening, + 1 shows '$(read_display)'"

# A right answer moves the lesson on without a word; the same answer in the next stage is
# wrong there, and the message box says so.
boxes() { xdotool search --onlyvisible --name 'Арифмора' 2>/dev/null | wc -l; }
click_at "$CALC" 92 112
type_text 87654321
click_at "$CALC" 476 112
sleep 0.5
[ "$(boxes)" = 1 ] || fail "the right answer of stage 1 was refused"
click_at "$CALC" 476 112
for _ in $(seq 50); do [ "$(boxes)" = 2 ] && break; sleep 0.1; done
[ "$(boxes)" = 2 ] || fail "stage 2 did not refuse the answer of stage 1"
xdotool key Return
for _ in $(seq 50); do [ "$(boxes)" = 1 ] && break; sleep 0.1; done
[ "$(boxes)" = 1 ] || fail "the message box did not close"
echo PASS

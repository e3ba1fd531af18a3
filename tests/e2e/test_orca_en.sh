#!/usr/bin/env bash
# The screen reader's session of test_orca.sh on an English desktop, Orca speaking English too,
# driven by the keyboard alone: the typical request heard as "YES", letters in the number field
# heard as the message, 1234 × 9 heard as 11106 and the lesson's next task, and a dragon heard
# when it is done.
set -u
app=$1
here=$(dirname "$0")
source "$here/lib.sh"
source "$here/orca.sh"
play_again_if_speech_crashed "$@"
[ "$(interface_language)" = en ] || fail "run this test on an English desktop (LANGUAGE=en)"

start_xvfb
start_orca
start_app "$app"
echo "== the main menu"
expect_speech "Program sections collapsed push button"

echo "== the typical request"
key_then space "Kinds of numbers collapsed push button"
key_then space "Prime collapsed push button"
key_then space "Theory push button"
tab_to Tab "Practice push button"
key_then space "Prime Numbers frame"
expect_speech "Is the number prime?"
key_then space "selected"
tab_to Tab "Number text"
type_heard 97
tab_to Tab "Check push button"
key_then space "'YES" # read out where it appears; the focus stays on the button

echo "== letters in the number field"
tab_to shift+Tab "Number text"
xdotool key ctrl+a
type_heard abc
tab_to Tab "Check push button"
key_then space "Enter a valid value!"
key_then Return "Prime Numbers frame" # back in the workshop
tab_to Tab "Close window push button"
key_then space "Reference Book frame"

echo "== the lesson"
tab_to shift+Tab "Calculator push button"
key_then space "Calculator frame"
expect_speech "Calculator display"
tab_to Tab "Calculator display"
forget_speech
xdotool type --delay 60 "1234*9"
expect_speech "'9."
key_then Return "'11106"
key_then x "Nothing entered"
tab_to shift+Tab "Answer to the exercise text"
xdotool key ctrl+a
type_heard 87654321
tab_to Tab "Next push button"
key_then space "Answer to the exercise" # the next stage's answer box takes the focus
expect_speech "987654321"
tab_to shift+Tab "Close push button"
key_then space "Reference Book frame"

echo "== a dragon"
tab_to shift+Tab "Program sections expanded push button" # its panel is still open
tab_to Tab "Fractals collapsed push button"
key_then space "Draw a fractal push button"
key_then space "Fractals frame"
expect_speech "Square"
key_then Down "Sierpinski triangle"
key_then Down "Dragon curve"
key_then space "selected"
tab_to Tab "Detail text"
type_heard 6
tab_to Tab "Drawing speed slider"
key_then End "100"
tab_to Tab "Coordinate 1 text"
type_heard 500
tab_to Tab "Fractal border color"
key_then Down "Dark red"
tab_to Tab "Coordinate 2 text"
type_heard 500
tab_to Tab "OK push button"
key_then space "Dragon curve: coordinate 1 is 500, coordinate 2 is 500, detail 6" 60
tab_to Tab "Close push button"
key_then space "Reference Book frame"

echo "== the end"
tab_to shift+Tab "Exit program push button"
xdotool key space
expect_exit "Exit program"
echo PASS

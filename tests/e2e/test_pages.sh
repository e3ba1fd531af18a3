#!/usr/bin/env bash
# The reference and constants pages in the real program: each opens from the main menu at
# its size and closes with its own button; on the pi page a radius typed by the keyboard
# gives the area and the length, a bad one the message with the results kept.
set -u
source "$(dirname "$0")/lib.sh"
start_xvfb
start_app "$1"

# Text of the edit box at client X Y of a window, read through the clipboard.
read_box() { read_text "$1" "$2" "$3"; }

# Opens a page by main menu clicks (each "X,Y"; the menu's panels stay as the previous
# clicks left them), checks its size, and returns its window id.
open_page() {
    local caption=$1 size=$2
    shift 2
    for point in "$@"; do
        click_at "$MAIN" "${point%,*}" "${point#*,}"
    done
    local win
    win=$(wait_window "$caption") || fail "$caption did not open"
    [ "$(window_size "$win")" = "$size" ] || fail "$caption is $(window_size "$win"), not $size"
    wait_focus "$win"
    echo "$win"
}

close_page() {
    click_at "$1" "$3" "$4"
    wait_no_window "$2" || fail "$2 did not close"
}

# Reference pages.
win=$(open_page ' - Простые числа$' 770x370 125,116 328,116 527,116 722,117)
close_page "$win" ' - Простые числа$' 696 332
win=$(open_page ' - Составные числа$' 686x365 527,179)
close_page "$win" ' - Составные числа$' 612 344
win=$(open_page ' - Фигурные числа$' 827x382 527,148)
close_page "$win" ' - Фигурные числа$' 769 364
win=$(open_page ' - Фрактал$' 912x431 329,210 528,146)
close_page "$win" ' - Фрактал$' 857 412
win=$(open_page ' - Константа Непера$' 922x426 328,179 568,148)
[ "$(read_box "$win" 450 366 | head -c 23)" = "2,7182818284 5904523536" ] || fail "e decimals"
close_page "$win" ' - Константа Непера$' 846 395
win=$(open_page ' - Золотое Сечение$' 852x414 568,179)
close_page "$win" ' - Золотое Сечение$' 788 395

# The pi page and its calculator.
pi=$(open_page ' - Константа Архимеда$' 908x441 568,116)
decimals=$(read_box "$pi" 450 391)
[ "${#decimals}" = 1101 ] || fail "pi box holds ${#decimals} characters"
[ "${decimals:0:23}" = "3,1415926535 8979323846" ] || fail "pi decimals start ${decimals:0:23}"

click_at "$pi" 252 87
type_text 999999
click_at "$pi" 331 87
[ "$(read_box "$pi" 217 111)" = "3141586370317,83" ] || fail "area of radius 999999"
[ "$(read_box "$pi" 217 138)" = "6283179,02381469" ] || fail "length of radius 999999"

# A radius with a letter: the message (a second window with the program's title), and the
# results stay.
click_at "$pi" 252 87
xdotool key ctrl+a
type_text 12a
click_at "$pi" 331 87
wait_window_count "^$MAIN_TITLE\$" 2 || fail "no message for 12a"
box=$(message_boxes)
wait_focus "$box"
xdotool key Return
wait_window_count "^$MAIN_TITLE\$" 1 || fail "the message did not close"
focus_window "$pi"
[ "$(read_box "$pi" 217 111)" = "3141586370317,83" ] || fail "area changed after a rejected radius"

close_page "$pi" ' - Константа Архимеда$' 841 420
expect_running "the pages were closed"
echo "pages: ok"

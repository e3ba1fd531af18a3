#!/usr/bin/env bash
# Every window on a small screen with a task bar (E2E_SCREEN, E2E_PANEL, and QT_SCALE_FACTOR for
# a dense one), under a window manager: each window, frame included, lies inside the work area,
# and keeps its designed size where that fits. The fractal window is too tall for these screens:
# it shows its controls in a scroll area, and its "Выход" at the very bottom is reached with
# the mouse wheel and a click, as a pupil would reach it.
set -u
source "$(dirname "$0")/lib.sh"
[ "$E2E_WM" != none ] && [ -n "$E2E_PANEL" ] || fail "this test needs a window manager and a panel"
start_xvfb
start_app "$1"
area=($(work_area))
echo "work area ${area[2]}x${area[3]} at ${area[0]},${area[1]} on $E2E_SCREEN, scale ${QT_SCALE_FACTOR:-1}"

# Fails unless the window and its frame lie inside the work area.
expect_inside() {
    local what=$1 id=$2 origin extents size
    origin=($(window_origin "$id"))
    extents=($(frame_extents "$id"))
    size=$(window_size "$id")
    local left=$((origin[0] - extents[0])) top=$((origin[1] - extents[2]))
    local right=$((origin[0] + ${size%x*} + extents[1])) bottom=$((origin[1] + ${size#*x} + extents[3]))
    [ "$left" -ge "${area[0]}" ] && [ "$top" -ge "${area[1]}" ] &&
        [ "$right" -le $((area[0] + area[2])) ] && [ "$bottom" -le $((area[1] + area[3])) ] ||
        fail "$what spans $left,$top to $right,$bottom, beyond the work area"
}

expect_inside "the main menu" "$MAIN"
for kind in "${SECTIONS[@]}"; do
    [ "$kind" = fractal ] && continue
    id=$(open_section "$kind")
    expect_inside "the $kind window" "$id"
    [ "$(window_size "$id")" = "$(designed_size "$kind")" ] ||
        fail "the $kind window is $(window_size "$id"), not its designed $(designed_size "$kind")"
    close_section "$kind" "$id"
done
echo "every window fits as designed but the fractal window"

fractal=$(open_section fractal)
expect_inside "the fractal window" "$fractal"
size=$(window_size "$fractal")
[ "${size#*x}" -lt "$(scaled 603)" ] || fail "the fractal window is $size, taller than the free area allows"
# Its help opens from the top of the page, which is in sight.
click_at "$fractal" 144 420 # "Cправка по вводу данных"
help=$(wait_window "${CAPTION[help]}") || fail "the fractal help did not open"
expect_inside "the fractal help" "$help"
close_section help "$help"

# The wheel takes the page to its bottom, where "Выход" lies 39 pixels above the page's end; the
# page's end is then the bottom of the visible area, above the horizontal scroll bar if the
# window is too narrow too (Fusion draws scroll bars 14 pixels thick).
xdotool mousemove --window "$fractal" "$(scaled 200)" "$(scaled 200)" click --repeat 40 --delay 10 5
height=${size#*x}
[ "${size%x*}" -lt "$(scaled 985)" ] && height=$((height - $(scaled 14)))
bring_to_front "$fractal"
xdotool mousemove --window "$fractal" "$(scaled 332)" $((height - $(scaled 39))) click 1
wait_until 10 section_gone "$fractal" || fail "a click where the scrolled page shows \"Выход\" did not close the window"
expect_running "the fractal window was closed"
echo "the fractal window scrolls, and its \"Выход\" is reached"

click_at "$MAIN" $EXIT_BUTTON
expect_exit '"Выход из программы" was pressed'
echo PASS

#!/usr/bin/env bash
# The fractal window on the real program: a dragon of depth 17 at top speed appears complete,
# exactly as the figure code draws it (how fast is bench_fractals' business; the time is
# printed), the drawing survives being covered by another window, and "Выход из программы"
# pressed during a slow drawing ends the program with status 0.
set -u
source "$(dirname "$0")/lib.sh"
command -v import >/dev/null || fail "ImageMagick is needed for screenshots"
start_xvfb
start_app "$1"
"$(e2e_tool e2e_reference)" "$E2E_TMP/expected.png" 500 500 17 || fail "no expected picture"

FR=$(open_section fractal)
[ "$(window_size "$FR")" = 985x603 ] || fail "fractal window is $(window_size "$FR")"

# Pixels of the drawing surface that differ from a picture (the window must be uncovered).
surface_differs_from() {
    import -window "$FR" -crop 577x577+400+8 +repage "$E2E_TMP/surface.png" 2>/dev/null || return 1
    compare -metric AE "$E2E_TMP/surface.png" "$1" null: 2>&1 || true
}
surface_is() { [ "$(surface_differs_from "$1")" = 0 ]; }
convert -size 577x577 xc:white "$E2E_TMP/white.png"
surface_is "$E2E_TMP/white.png" || fail "the surface of a fresh window is not white"

click_at "$FR" 20 368          # "Кривая дракона"
click_at "$FR" 40 506; type_text 500
click_at "$FR" 40 546; type_text 500
click_at "$FR" 40 466; type_text 17
click_at "$FR" 190 484; xdotool key End   # speed 100: no pause
start=$(now_us)
click_at "$FR" 332 420
wait_until 60 surface_is "$E2E_TMP/expected.png" ||
    fail "the dragon is not complete 60 s after the press ($(surface_differs_from "$E2E_TMP/expected.png") pixels differ)"
echo "the complete dragon was seen $((($(now_us) - start) / 1000)) ms after the press"

# The help window covers part of the surface; closing it uncovers the drawing intact.
click_at "$FR" 144 420
HELP=$(wait_window '^Справка$') || fail "help window did not appear"
wait_focus "$HELP"
xdotool key Return
wait_no_window '^Справка$' || fail "help window did not close"
focus_window "$FR"
wait_until 10 surface_is "$E2E_TMP/expected.png" ||
    fail "uncovering changed the drawing ($(surface_differs_from "$E2E_TMP/expected.png") pixels differ)"

# "Очистить" wipes the surface; then a slow dragon (99 ms per step, hours in all) is under way
# once its first segments show, and the program's exit ends it.
click_at "$FR" 332 452
wait_until 10 surface_is "$E2E_TMP/white.png" || fail "Очистить left the drawing on the surface"
click_at "$FR" 190 484; xdotool key Home
click_at "$FR" 332 420
surface_painted() { [ "$(surface_differs_from "$E2E_TMP/white.png")" -gt 0 ]; }
wait_until 20 surface_painted || fail "the slow dragon did not start"
click_at "$MAIN" $EXIT_BUTTON
expect_exit '"Выход из программы" was pressed during a drawing' 20
echo PASS

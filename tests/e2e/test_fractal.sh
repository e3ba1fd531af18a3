#!/usr/bin/env bash
# The fractal window on the real program: a dragon of depth 17 at top speed is finished
# within a second and a half even on a busy machine (bench_fractals measures it closely),
# the drawing survives being covered by another window, and "Выход из программы" pressed
# during a slow drawing ends the program at once.
source "$(dirname "$0")/lib.sh"
start_xvfb
start_app "$1"
command -v import >/dev/null || fail "ImageMagick is needed for screenshots"

click_at "$MAIN" 125 116
click_at "$MAIN" 329 210
click_at "$MAIN" 528 116
FR=$(wait_window 'Фракталы$') || fail "fractal window did not appear"
[ "$(window_size "$FR")" = 985x603 ] || fail "fractal window is $(window_size "$FR")"

# The drawing surface of a window screenshot, and the share of its painted pixels.
surface() {
    convert "$1" -crop 577x577+400+8 +repage "$2"
}
painted() {
    convert "$1" -colorspace gray -threshold 90% -format '%[fx:1-mean]' info:
}

click_at "$FR" 20 368          # "Кривая дракона"
click_at "$FR" 40 506; type_text 500
click_at "$FR" 40 546; type_text 500
click_at "$FR" 40 466; type_text 17
click_at "$FR" 190 484; xdotool key End   # speed 100: no pause
xdotool mousemove --window "$FR" 332 420 click 1
sleep 1.5
screenshot "$FR" "$E2E_TMP/a-window.png"
sleep 0.7
screenshot "$FR" "$E2E_TMP/b-window.png"
surface "$E2E_TMP/a-window.png" "$E2E_TMP/a.png"
surface "$E2E_TMP/b-window.png" "$E2E_TMP/b.png"
share=$(painted "$E2E_TMP/b.png")
awk "BEGIN { exit !($share > 0.02) }" || fail "no dragon on the surface (painted share $share)"
diff=$(compare -metric AE "$E2E_TMP/a.png" "$E2E_TMP/b.png" null: 2>&1 || true)
[ "$diff" = 0 ] || fail "dragon still growing 1.5 s after the press ($diff pixels changed)"

# The help window covers part of the surface; closing it uncovers the drawing intact.
click_at "$FR" 144 420
HELP=$(wait_window '^Справка$') || fail "help window did not appear"
xdotool key Return
wait_no_window '^Справка$' || fail "help window did not close"
sleep 0.3
screenshot "$FR" "$E2E_TMP/c-window.png"
surface "$E2E_TMP/c-window.png" "$E2E_TMP/c.png"
diff=$(compare -metric AE "$E2E_TMP/b.png" "$E2E_TMP/c.png" null: 2>&1 || true)
[ "$diff" = 0 ] || fail "uncovering changed the drawing ($diff pixels)"

# A slow dragon (99 ms per step, hours in all), then the program's exit.
click_at "$FR" 190 484; xdotool key Home
xdotool mousemove --window "$FR" 332 420 click 1
sleep 0.5
xdotool windowraise "$MAIN"
xdotool mousemove --window "$MAIN" 125 178 click 1
for _ in $(seq 20); do
    kill -0 "$APP_PID" 2>/dev/null || exit 0
    sleep 0.1
done
fail "the program still runs 2 s after the exit was pressed during a drawing"

#!/usr/bin/env bash
# Keeping a drawing on the real program: a dragon saved through the surface's context menu
# and the real file dialog gives a PNG with exactly the pixels on the screen, the name
# getting ".png" added; Ctrl+C puts the same picture on the clipboard.
source "$(dirname "$0")/lib.sh"
start_xvfb
export HOME="$E2E_TMP/home" # the dialog starts in a fresh home folder
mkdir -p "$HOME"
start_app "$1"
command -v import >/dev/null || fail "ImageMagick is needed for screenshots"

FR=$(open_section fractal)

# The drawing surface as shown on the screen.
surface() {
    screenshot "$FR" "$E2E_TMP/window.png"
    convert "$E2E_TMP/window.png" -crop 577x577+400+8 +repage "$1"
}
same() { # prints the number of differing pixels
    compare -metric AE "$1" "$2" null: 2>&1 || true
}

click_at "$FR" 20 368          # "Кривая дракона"
click_at "$FR" 40 506; type_text 500
click_at "$FR" 40 546; type_text 500
click_at "$FR" 40 466; type_text 12
click_at "$FR" 190 484; xdotool key End   # speed 100: no pause
xdotool mousemove --window "$FR" 332 420 click 1
# Finished when two screenshots a while apart agree.
settled() {
    surface "$E2E_TMP/a.png"
    sleep 0.3
    surface "$E2E_TMP/b.png"
    [ "$(same "$E2E_TMP/a.png" "$E2E_TMP/b.png")" = 0 ]
}
wait_until 30 settled || fail "the dragon is still changing 30 s after OK"
painted=$(convert "$E2E_TMP/b.png" -colorspace gray -threshold 90% -format '%[fx:1-mean]' info:)
awk "BEGIN { exit !($painted > 0.01) }" || fail "no dragon on the surface (painted share $painted)"

# Right click on the surface, the menu's first command, a name without extension typed into
# the dialog, which starts in the (empty) home folder: nothing there for the name's
# completer to offer, so one Return saves.
shown_windows() { xdotool search --onlyvisible --classname arifmora 2>/dev/null | wc -l; }
more_windows_than() { [ "$(shown_windows)" -gt "$1" ]; }
before=$(shown_windows)
xdotool mousemove --window "$FR" 700 300 click 3
wait_until 10 more_windows_than "$before" || fail "the context menu did not appear"
xdotool key Down Return
DIALOG=$(wait_window '^Сохранить рисунок$') || fail "the save dialog did not appear"
wait_focus "$DIALOG"
xdotool key ctrl+a
type_text dragon
xdotool key Return
wait_no_window '^Сохранить рисунок$' || fail "Return did not close the save dialog"
saved="$HOME/dragon.png"
wait_until 5 test -s "$saved" || fail "nothing was saved: $(ls "$HOME")"
[ "$(identify -format '%wx%h' "$saved")" = 577x577 ] || fail "saved picture is $(identify -format '%wx%h' "$saved")"
surface "$E2E_TMP/c.png"
diff=$(same "$saved" "$E2E_TMP/c.png")
[ "$diff" = 0 ] || fail "the saved file differs from the surface in $diff pixels"

# Ctrl+C with the focus on a radio button (an edit box would copy its own text).
click_at "$FR" 20 368
xdotool key ctrl+c
copied() { xclip -o -selection clipboard -t image/png >"$E2E_TMP/copied.png" 2>/dev/null && [ -s "$E2E_TMP/copied.png" ]; }
wait_until 5 copied || fail "no picture on the clipboard"
diff=$(same "$E2E_TMP/copied.png" "$E2E_TMP/c.png")
[ "$diff" = 0 ] || fail "the copied picture differs from the surface in $diff pixels"

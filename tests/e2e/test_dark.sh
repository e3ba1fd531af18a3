#!/usr/bin/env bash
# Under a dark desktop theme (GTK's Adwaita dark, through Qt's GTK platform theme, as a GNOME or
# Xfce desktop with a dark theme gives it to Qt programs) the windows look exactly as under a
# light one: the main menu, the primes workshop with a mode chosen and its message box, the pi
# page and the lesson are photographed in both and compared pixel by pixel. A text caret may
# blink differently (the theme sets its rate), so a caret's worth of pixels may differ.
set -u
source "$(dirname "$0")/lib.sh"
start_xvfb
CARET=60 # pixels: a blinking caret 1 x 15, in each edit box a window shows

# A photograph of a window with the pointer off it, so that no control shows it hovering, once
# the program has handled all input and window events so far (it has answered two pings: the
# second after the events that came with the first).
PING=$(e2e_tool e2e_ping)
photo() {
    xdotool mousemove 1 1
    "$PING" 2000 "$1" >/dev/null && "$PING" 2000 "$1" >/dev/null || fail "the program does not answer"
    import -window "$1" "$2"
}

# Photographs the windows into DIR/NAME.png.
photograph() {
    local dir=$1 w box
    mkdir -p "$dir"
    photo "$MAIN" "$dir/main.png"
    w=$(open_section primes)
    click_at "$w" 60 80 # Является ли число простым
    photo "$w" "$dir/primes.png"
    click_at "$w" 200 210
    type_text abc
    xdotool key Return
    wait_window_count "^$MAIN_TITLE\$" 2 || fail "no message for abc"
    box=$(message_boxes)
    wait_focus "$box"
    photo "$box" "$dir/box.png"
    xdotool key Return
    wait_window_count "^$MAIN_TITLE\$" 1 || fail "the message did not close"
    close_section primes "$w"
    w=$(open_section pi)
    photo "$w" "$dir/pi.png"
    close_section pi "$w"
    w=$(open_section lesson)
    photo "$w" "$dir/lesson.png"
    close_section lesson "$w"
    click_at "$MAIN" $EXIT_BUTTON
    expect_exit '"Выход из программы" was pressed'
}

start_app "$1"
photograph "$E2E_TMP/light"
QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark start_app "$1"
photograph "$E2E_TMP/dark"

# E2E_KEEP=DIR keeps the photographs.
[ -n "${E2E_KEEP:-}" ] && cp -r "$E2E_TMP/light" "$E2E_TMP/dark" "$E2E_KEEP"
for name in main primes box pi lesson; do
    differ=$(compare -metric AE "$E2E_TMP/light/$name.png" "$E2E_TMP/dark/$name.png" null: 2>&1) ||
        [ "${differ%% *}" -le "$CARET" ] 2>/dev/null ||
        fail "under a dark theme $name differs from the light one in $differ pixels"
    echo "$name: ${differ%% *} pixels differ"
done
echo PASS

#!/usr/bin/env bash
# A seeded storm of real input on the real program: random clicks inside every visible window,
# random typing into edit boxes, windows opened and replaced through the main menu, fractal
# drawings started and then stopped, cleared, left or started again, and "Выход из программы"
# at the end. Fails on a crash, a non-zero exit status, a sanitizer report or an uncaught
# exception in the program's output, or a hang (a window opened from the main menu does not
# appear within 5 s). Message boxes are answered with Enter as they appear.
#
#   ARIFMORA_MONKEY_SEED=7 ARIFMORA_MONKEY_STEPS=300 bash tests/e2e/test_monkey.sh build/app/arifmora
#   bash tests/e2e/test_monkey.sh build-asan/app/arifmora     # the sanitizer build of ./test
# The seed is printed first: the same seed replays the same storm.
set -u
source "$(dirname "$0")/lib.sh"

SEED=${ARIFMORA_MONKEY_SEED:-1}
STEPS=${ARIFMORA_MONKEY_STEPS:-40}
echo "monkey seed $SEED, $STEPS steps"
RANDOM=$SEED
# Qt and fontconfig keep caches until exit that the leak checker would report.
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1

start_xvfb
start_app "$1"
TITLE='Интерактивный справочник "Арифмора"'
LAST=""   # what the monkey did last, for the failure message
ANSWERED=0   # message boxes answered

pick() { echo $((RANDOM % $1)); }

# Fails with the end of the program's output, where a sanitizer or an uncaught error reports.
storm_fail() {
    tail -n 40 "$E2E_TMP/app.log" >&2
    fail "$@"
}

alive() {
    kill -0 "$APP_PID" 2>/dev/null || storm_fail "the program died after: $LAST (seed $SEED)"
}

# A visible window whose caption matches, within 5 s, or nothing.
window_within_5s() { wait_window "$1" 50; }

# Message boxes carry the application's title as their caption, as the main window does.
dialogs() {
    local id
    for id in $(xdotool search --onlyvisible --name "^$TITLE\$" 2>/dev/null); do
        [ "$id" != "$MAIN" ] && echo "$id"
    done
}

# Answers every message box with Enter, given to the box itself: Enter reaching the main
# window would press its first button, the program's exit.
dismiss_dialogs() {
    local id
    for _ in $(seq 20); do
        id=$(dialogs | head -n1)
        [ -z "$id" ] && return 0
        xdotool windowfocus "$id" 2>/dev/null
        sleep 0.05
        if [ "$(xdotool getwindowfocus 2>/dev/null)" = "$id" ]; then
            xdotool key Return
            ANSWERED=$((ANSWERED + 1))
        fi
        sleep 0.15
        alive
    done
    fail "a message box does not go away (seed $SEED)"
}

click() {
    xdotool windowraise "$1" mousemove --window "$1" "$2" "$3" click 1 2>/dev/null
    sleep 0.08
}

# A click anywhere inside a window, but never on the main window's exit button.
random_click() {
    local geometry w h x y
    geometry=$(xdotool getwindowgeometry "$1" 2>/dev/null | awk '/Geometry/ {print $2}')
    [ -z "$geometry" ] && return
    w=${geometry%x*}
    h=${geometry#*x}
    for _ in 1 2 3 4 5; do
        x=$(pick "$w")
        y=$(pick "$h")
        # The exit button is 169 x 25 around 125,178; a margin keeps the click well off it.
        [ "$1" = "$MAIN" ] && [ "$x" -ge 32 ] && [ "$x" -le 218 ] && [ "$y" -ge 158 ] && [ "$y" -le 198 ] && continue
        LAST="click at $x,$y in '$(xdotool getwindowname "$1" 2>/dev/null)'"
        click "$1" "$x" "$y"
        return
    done
}

random_text() {
    local chars='0123456789000111-+,,. $xEeab;' n text=""
    n=$((1 + $(pick 12)))
    for _ in $(seq "$n"); do
        text+=${chars:$(pick ${#chars}):1}
    done
    [ "$(pick 6)" = 0 ] && text+="Я"
    echo "$text"
}

# Types only when the window clicked holds the keyboard: typing into the main window could
# press its focused button, the exit.
type_into() {
    local text
    [ "$1" = "$MAIN" ] && return
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] || return
    text=$(random_text)
    LAST="typing '$text' into '$(xdotool getwindowname "$1" 2>/dev/null)'"
    xdotool type --delay 5 -- "$text" 2>/dev/null
    [ "$(pick 3)" = 0 ] && xdotool key Return
    sleep 0.05
}

section_windows() {
    xdotool search --onlyvisible --name 'Арифмора|Калькулятор|Анализ|Справка' 2>/dev/null |
        grep -v -x -F -e "$MAIN" $(dialogs | sed 's/^/-e /')
}

# Main menu paths: a panel button, then a section button in it.
MENU=("125 116 328 146" "125 116 328 179 568 116" "125 116 328 179 568 148" "125 116 328 179 568 179"
      "125 116 329 210 528 116" "125 116 329 210 528 146" "125 116 328 241" "125 116 329 274"
      "125 116 328 116 527 116 722 117" "125 116 328 116 527 116 722 146" "125 116 328 116 527 148"
      "125 116 328 116 527 179")

open_from_menu() {
    local -a path=(${MENU[$1]})
    LAST="main menu path ${MENU[$1]}"
    for ((i = 0; i < ${#path[@]}; i += 2)); do
        click "$MAIN" "${path[i]}" "${path[i + 1]}"
    done
}

# Edit boxes with known places (series, fractal fields, calculator display), each with the
# button that reads it.
EDITS=("Анализ числового ряда$|100 82|300 108" "Фракталы$|40 465|332 420" "Фракталы$|40 505|332 420"
       "Фракталы$|40 545|332 420" "^Калькулятор$|600 12|776 164")

type_into_edit() {
    local -a entry
    local id
    IFS='|' read -r -a entry <<<"${EDITS[$(pick ${#EDITS[@]})]}"
    id=$(xdotool search --onlyvisible --name "${entry[0]}" 2>/dev/null | tail -n1)
    [ -z "$id" ] && return
    click "$id" ${entry[1]}
    xdotool key ctrl+a
    type_into "$id"
    if [ "$(pick 2)" = 0 ]; then
        LAST="$LAST, then a click at ${entry[2]}"
        click "$id" ${entry[2]}
    fi
}

# A drawing with random figure and sizes, then a random control pressed while it runs.
fractal_storm() {
    local fr radio field
    fr=$(xdotool search --onlyvisible --name 'Фракталы$' 2>/dev/null | tail -n1)
    if [ -z "$fr" ]; then
        open_from_menu 4
        return
    fi
    radio=(288 320 368)
    click "$fr" 20 "${radio[$(pick 3)]}"
    for field in 465 505 545; do
        click "$fr" 40 "$field"
        xdotool key ctrl+a
        xdotool type -- "$((RANDOM % 20))$([ "$field" != 465 ] && echo $((RANDOM % 10)))" 2>/dev/null
    done
    LAST="fractal OK"
    click "$fr" 332 420
    sleep "0.$(pick 5)"
    dismiss_dialogs
    local controls=("332 420" "332 452" "332 564" "144 420" "332 420")
    local c=${controls[$(pick ${#controls[@]})]}
    LAST="fractal control at $c during a drawing"
    click "$fr" $c
}

# The event loop answers: a window opened from the main menu appears within 5 s. The analysis
# window is closed first (by its own button) so that the one that appears is new.
hang_check() {
    local an
    dismiss_dialogs
    an=$(xdotool search --onlyvisible --name '^Анализ числового ряда$' 2>/dev/null | tail -n1)
    if [ -n "$an" ]; then
        click "$an" 645 300
        for _ in $(seq 50); do
            xdotool search --onlyvisible --name '^Анализ числового ряда$' >/dev/null 2>&1 || break
            sleep 0.1
        done
        xdotool search --onlyvisible --name '^Анализ числового ряда$' >/dev/null 2>&1 &&
            storm_fail "no answer within 5 s to the analysis window's close button after: $LAST (seed $SEED)"
    fi
    click "$MAIN" 125 116
    click "$MAIN" 328 241
    window_within_5s '^Анализ числового ряда$' >/dev/null ||
        storm_fail "no answer within 5 s to the main menu after: $LAST (seed $SEED)"
}

for ((step = 1; step <= STEPS; step++)); do
    dismiss_dialogs
    alive
    kind=$(pick 20)
    if [ "$kind" -lt 4 ]; then
        open_from_menu "$(pick ${#MENU[@]})"
    elif [ "$kind" -lt 7 ]; then
        fractal_storm
    elif [ "$kind" -lt 10 ]; then
        type_into_edit
    else
        mapfile -t wins < <(section_windows)
        target=$MAIN
        [ ${#wins[@]} -gt 0 ] && [ "$(pick 4)" != 0 ] && target=${wins[$(pick ${#wins[@]})]}
        random_click "$target"
        [ "$(pick 3)" = 0 ] && type_into "$target"
    fi
    alive
    [ $((step % 15)) = 0 ] && hang_check
done
hang_check

LAST="Выход из программы"
dismiss_dialogs
click "$MAIN" 125 178
for _ in $(seq 100); do
    kill -0 "$APP_PID" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$APP_PID" 2>/dev/null && fail "the program still runs 10 s after its exit was pressed (seed $SEED)"
wait "$APP_PID"
status=$?
APP_PID=""
[ "$status" = 0 ] || storm_fail "the program exited with status $status (seed $SEED)"
if grep -E -i -n 'sanitizer|runtime error|uncaught|terminate called' "$E2E_TMP/app.log"; then
    fail "the program reported a fault (seed $SEED)"
fi
echo "PASS (seed $SEED, $STEPS steps, $ANSWERED message boxes answered)"

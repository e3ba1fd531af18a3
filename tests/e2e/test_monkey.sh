#!/usr/bin/env bash
# A seeded storm of real input on the real program. Every window is opened from the main menu
# and worked on purpose: the workshops' modes are picked and their fields filled, typed or
# pasted; fractals are drawn in every figure with the speed slider dragged and colours picked,
# and the window's controls are pressed while a drawing runs; the lesson is walked through all
# its stages with right and wrong answers and its calculator keys pressed; the π page computes.
# Between those come random clicks, drags and keys (Tab, Space, Escape, Enter, arrows, copy,
# paste) in any window, the main window included, long and foreign text on the clipboard
# (Cyrillic, CJK, emoji, NUL), message boxes answered by Enter, Space or Escape, and now and
# then "Выход из программы": the program must then end with status 0, and is started again.
#
# Fails on: a crash or any other end of the program that was not asked for, an exit status
# other than 0, a sanitizer report or an uncaught exception in the program's output, a window
# that does not answer a ping (_NET_WM_PING, answered by the event loop) within 1 s after any
# step, a window that does not open, a message box that does not go, or a right lesson answer
# that does not lead to the next stage.
#
#   ARIFMORA_MONKEY_SEED=7 ARIFMORA_MONKEY_STEPS=300 bash tests/e2e/test_monkey.sh build/app/arifmora
#   bash tests/e2e/test_monkey.sh build-asan/app/arifmora     # the sanitizer build
#   ARIFMORA_MONKEY_LONG=1 ...   the full storm: 1 MB pastes into every edit box, the lesson's
#       answer boxes included, and OK pressed without bound during drawings. Without it the
#       largest paste is 50 000 characters (a box showing a megabyte takes a few hundred
#       milliseconds per paint, which a storm of steps a few milliseconds apart turns into a
#       missed ping) and OK is pressed at most 20 times between two "Очистить".
#   ARIFMORA_MONKEY_PASTE=BYTES  the largest paste.
# The seed is printed first; the same seed replays the same storm (up to timing). Each step is
# printed as it is done.
set -u
source "$(dirname "$0")/lib.sh"

SEED=${ARIFMORA_MONKEY_SEED:-1}
STEPS=${ARIFMORA_MONKEY_STEPS:-40}
LONG=${ARIFMORA_MONKEY_LONG:-0}
PING_MS=1000
echo "monkey seed $SEED, $STEPS steps$([ "$LONG" = 1 ] && echo ", long form")"
RANDOM=$SEED
# Qt and fontconfig keep caches until exit that the leak checker would report.
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1

if [ "$LONG" = 1 ]; then
    PASTE_SIZE=1000000 NESTED_OK_LIMIT=1000000
else
    PASTE_SIZE=50000 NESTED_OK_LIMIT=20
fi
PASTE_SIZE=${ARIFMORA_MONKEY_PASTE:-$PASTE_SIZE}

command -v import >/dev/null || fail "ImageMagick is needed for screenshots"
start_xvfb
start_app "$1"
PING=$(e2e_tool e2e_ping)

LAST="the start"   # what the monkey did last, for the failure messages
MAY_EXIT=0         # whether the last step may have pressed the program's exit
STARTS=1 ANSWERED=0 PASTES=0 DRAWINGS=0 STAGES_REACHED=1
OK_SINCE_CLEAR=0   # OK presses since the drawings were last stopped by Очистить

# Random numbers come from RANDOM in this shell only: a subshell would draw its own, and the
# seed would no longer replay the storm.
chance() { [ $((RANDOM % $1)) = 0 ]; } # one in N
storm_fail() { fail "$* (seed $SEED, step ${step:-0}: $STEP_LOG)"; }
exec 3>&1 # the storm's own report, also from inside $(...)
STEP_LOG=""
did() {
    LAST=$*
    STEP_LOG+="${STEP_LOG:+; }$*"
    echo "  $*" >&3
}

# Gives a window the keyboard focus; fails (returns 1) when it is gone. Keys are sent only
# right after this: once a window closes the focus falls back to the root, and keys would
# reach whatever window lies under the pointer, the main window and its exit among them.
take_focus() {
    bring_to_front "$1"
    [ "$E2E_WM" = none ] && xdotool windowfocus "$1" 2>/dev/null
    wait_until 5 has_focus "$1"
}
keys_to() {
    local w=$1 key focused=0
    shift
    for key in "$@"; do
        [ "$focused" = 1 ] || take_focus "$w" || return 1
        focused=1
        xdotool key "$key"
        # A key that may press a button or close a box: the window may have gone with it.
        case $key in Return | space | Escape) focused=0 ;; esac
    done
}
type_to() { take_focus "$1" && xdotool type --delay 5 -- "$2"; }

# ---- windows ----

# The visible windows and their kinds as the X server lists them now: WINDOWS (ids) and
# KIND[id]. Captions repeat (both primes windows end in "Простые числа", message boxes carry the
# program's title), sizes tell them apart.
declare -A KIND=()
scan_windows() {
    local visible line id
    WINDOWS=()
    KIND=()
    # Under a window manager the program's windows are not the root's children but its frames'.
    for id in $(xdotool search --onlyvisible --classname arifmora 2>/dev/null); do
        line=$(xwininfo -id "$id" 2>/dev/null) || continue
        [[ $line == *"Override Redirect State: yes"* ]] && continue # a popup
        [[ $line =~ Width:\ ([0-9]+).*Height:\ ([0-9]+) ]] || continue
        WINDOWS+=("$id")
        KIND[$id]=$(kind_for "$id" "$(xdotool getwindowname "$id" 2>/dev/null)|${BASH_REMATCH[1]}x${BASH_REMATCH[2]}")
    done
}

kind_for() {
    case "$2" in
    "$MAIN_TITLE|912x412") [ "$1" = "$MAIN" ] && echo main || echo box ;;
    "$MAIN_TITLE|"*) echo box ;;
    *"Простые числа|624x361") echo primes ;;
    *"Простые числа|"*) echo primes_theory ;;
    *"Числа Фибоначчи|"*) echo fibonacci ;;
    "Анализ числового ряда|"*) echo analysis ;;
    *"Фракталы|"*) echo fractal ;;
    *" - Фрактал|"*) echo fractal_theory ;;
    "Справка|"*) echo help ;;
    "Калькулятор|"*) echo lesson ;;
    *"Константа Архимеда|"*) echo pi ;;
    *"Константа Непера|"*) echo e ;;
    *"Золотое Сечение|"*) echo gold ;;
    *"Фигурные числа|"*) echo figured ;;
    *"Составные числа|"*) echo composite ;;
    *) echo other ;;
    esac
}

# The kind of a window as last scanned, for the report.
kind_of() { echo "${KIND[$1]:-window $1}"; }

visible_windows() {
    scan_windows
    printf '%s\n' "${WINDOWS[@]}"
}

# W: the visible window of a kind; fails when there is none.
window_of() {
    local id
    scan_windows
    for id in "${WINDOWS[@]}"; do
        [ "${KIND[$id]}" = "$1" ] && { W=$id; return 0; }
    done
    return 1
}

# The window kinds the main menu opens (lib.sh: MENU_PATH).
KINDS=(fibonacci pi e gold fractal fractal_theory analysis lesson primes_theory primes figured composite)

# Opens a window kind through the main menu and waits for it; W is its id.
open_window() {
    close_popups
    did "open $1 from the main menu"
    press_menu_path "$1"
    wait_until 10 window_of "$1" || storm_fail "$1 did not open from the main menu"
}

# An open popup (a colour box's list, a context menu) takes the next click anywhere only to
# close itself, as on every desktop. A step whose outcome is checked (a lesson answer, a
# window opened from the menu, a message box answered, "Выход из программы") closes popups
# first, by Escape, which goes to the popup whatever window has the focus.
open_popups() {
    local id
    for id in $(xdotool search --onlyvisible --classname arifmora 2>/dev/null); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' && echo "$id"
    done
}
no_popups() { [ -z "$(open_popups)" ]; }
close_popups() {
    no_popups && return
    did "Escape for an open popup"
    xdotool key Escape
    wait_until 5 no_popups || storm_fail "a popup stays open after Escape"
}

# W: the window of a kind, opened first when it is not shown; it gets the keyboard focus.
window_for() {
    window_of "$1" || open_window "$1"
    take_focus "$W"
}

# ---- message boxes ----

# Waits until the program has handled the input sent so far, so that a message box that a
# click raises is shown by then. The event loop answers pings as it reads X events, before it
# delivers the input read with them; the second ping is answered only after that input was
# delivered (inside the nested loop of a message box, if one came up).
sync_program() {
    [ -n "$APP_PID" ] && running "$APP_PID" || return 0
    "$PING" "$PING_MS" "$MAIN" >/dev/null && "$PING" "$PING_MS" "$MAIN" >/dev/null && return 0
    running "$APP_PID" || return 0 # it ended meanwhile: check_alive judges that
    storm_fail "no answer within $PING_MS ms from: main, after: $LAST"
}

# Answers every message box, newest first, by Enter, Space or Escape given to the box itself
# (a key reaching the main window could press its exit); each must go within 5 s.
answer_boxes() {
    local box keys=(Return space Escape) key deadline
    sync_program
    deadline=$(($(now_us) + 30000000))
    while box=$(message_boxes | tail -n1) && [ -n "$box" ]; do
        [ "$(now_us)" -gt "$deadline" ] && storm_fail "message boxes do not go away after: $LAST"
        close_popups # a context menu of the box's text would take the key
        take_focus "$box" || continue
        key=${keys[$((RANDOM % (3)))]}
        xdotool key "$key" # a single key: once the box has gone, the focus is nowhere
        ANSWERED=$((ANSWERED + 1))
        wait_until 5 box_gone "$box" || storm_fail "a message box does not go away on $key after: $LAST"
    done
}
box_gone() { ! xdotool search --onlyvisible --name "^$MAIN_TITLE\$" 2>/dev/null | grep -qx "$1"; }

# ---- text ----

# TEXT: a short text for an edit box: numbers in and out of range, hexadecimal, blanks,
# commas, letters, Cyrillic.
short_text() {
    local texts=("$((RANDOM % 100))" "$((RANDOM * RANDOM))" "-$((RANDOM % 1000))" "$((RANDOM % 20))"
        "2147483647" "2147483648" "-2147483648" "\$1F" "0x7fffffff" " 42" "42 " "4,2" "4.5" "1e9" "Я"
        "1,2,3,5,8,13" "0" "00000" "+7" "-" "abc" "999983" "1000000" "1000001" "$((RANDOM % 300))")
    TEXT=${texts[$((RANDOM % (${#texts[@]})))]}
}

# Writes a text for the clipboard into FILE: long digits, a long series, or foreign text.
clipboard_text() {
    local file=$1 size=$2
    case $((RANDOM % (7))) in
    0) head -c "$size" /dev/zero | tr '\0' 7 >"$file" ;;
    1) yes 999983, | tr -d '\n' | head -c "$size" >"$file" ;;
    2) printf 'Число π ≈ 3,14; ПРОСТЫЕ числа: два, три, пять' >"$file" ;;
    3) printf '数字八十七 九十九 𝟘𝟙𝟚 ٣٤٥ שלום' >"$file" ;;
    4) printf '🙂🔢💯 87654321 👍🏽' >"$file" ;;
    5) printf '12\x0034\x00' >"$file" ;;
    6) printf '1,\t2,\r\n3, 5,\xc3\xa9\xcc\x81 8' >"$file" ;;
    esac
}

# Puts FILE on the clipboard and waits until the clipboard gives it back whole.
put_clipboard() {
    local size
    size=$(wc -c <"$1")
    xclip -selection clipboard -i "$1" 2>/dev/null
    wait_until 10 clipboard_size_is "$size" || storm_fail "the clipboard does not hold the text put there"
}
clipboard_size_is() { [ "$(xclip -o -selection clipboard 2>/dev/null | wc -c)" = "$1" ]; }

# Fills the edit box at X Y of a window: typed short text, or a paste. The window must have
# the keyboard focus. LIMIT bounds the size of a paste.
fill_box() {
    local win=$1 x=$2 y=$3 limit=${4:-$PASTE_SIZE} text
    click_at "$win" "$x" "$y"
    keys_to "$win" ctrl+a || return
    if chance 4; then
        clipboard_text "$E2E_TMP/paste" "$limit"
        # Where only short text is harmless, so is nothing unusual: no NUL.
        if [ "$(wc -c <"$E2E_TMP/paste")" -gt "$limit" ] || { [ "$limit" -lt 100 ] && grep -qaP '\x00' "$E2E_TMP/paste"; }; then
            printf '87654321x' >"$E2E_TMP/paste"
        fi
        put_clipboard "$E2E_TMP/paste"
        keys_to "$win" ctrl+v || return
        PASTES=$((PASTES + 1))
        did "paste $(wc -c <"$E2E_TMP/paste") bytes ($(head -c 12 "$E2E_TMP/paste" | tr -c '[:print:]' '?')...) at $x,$y in $(kind_of "$win")"
    else
        short_text
        text=$TEXT
        type_to "$win" "$text" || return
        did "type '$text' at $x,$y in $(kind_of "$win")"
    fi
}

# ---- the windows, worked on purpose ----

work_primes() {
    local w radios=("112 80" "144 112" "184 144" "176 176")
    window_for primes || return
    w=$W
    local mode=$((RANDOM % 4))
    did "primes: mode $mode"
    click_at "$w" ${radios[$mode]}
    fill_box "$w" 208 210
    case $((RANDOM % (4))) in
    0) did "primes: Enter"; keys_to "$w" Return ;;
    1) did "primes: memo"; click_at "$w" 88 304; keys_to "$w" ctrl+a ctrl+c Page_Down ;;
    2) did "primes: close"; click_at "$w" 525 340 ;;
    *) did "primes: the action button"; click_at "$w" 208 236 ;;
    esac
}

work_fibonacci() {
    local w
    window_for fibonacci || return
    w=$W
    if chance 2; then click_at "$w" 172 56; else click_at "$w" 124 88; fi
    fill_box "$w" 112 122
    case $((RANDOM % (5))) in
    0) did "fibonacci: Очистить"; click_at "$w" 164 148 ;;
    1) did "fibonacci: memo"; click_at "$w" 112 216; keys_to "$w" ctrl+End ctrl+a ctrl+c ;;
    2) did "fibonacci: close"; click_at "$w" 516 252 ;;
    *) did "fibonacci: Найти"; click_at "$w" 64 148 ;;
    esac
}

work_analysis() {
    local w results=("232 162" "232 186" "232 210" "232 234" "592 258" "232 258" "232 282" "592 162"
        "592 186" "592 210" "592 234")
    window_for analysis || return
    w=$W
    case $((RANDOM % (5))) in
    0) fill_box "$w" ${results[$((RANDOM % (${#results[@]})))]} ;;
    1) did "analysis: Очистить поля"; click_at "$w" 632 108 ;;
    2) did "analysis: close"; click_at "$w" 645 300 ;;
    *)
        fill_box "$w" 352 82
        did "analysis: Начать Анализ after: $LAST"
        click_at "$w" 300 108
        ;;
    esac
}

work_pi() {
    local w
    window_for pi || return
    w=$W
    case $((RANDOM % (4))) in
    0) did "pi: copy the digits"; click_at "$w" 454 391; keys_to "$w" End ctrl+a ctrl+c ;;
    1) fill_box "$w" 218 $((111 + 27 * $((RANDOM % (2))))) ;;
    *)
        fill_box "$w" 252 87
        did "pi: Найти after: $LAST"
        if chance 2; then click_at "$w" 331 87; else keys_to "$w" Tab Tab Tab space; fi
        ;;
    esac
    chance 5 && { did "pi: close"; click_at "$w" 841 420; }
}

# The pages that only show: a click somewhere, keys, or their close button.
work_page() {
    local kind=$1 w close
    declare -A CLOSE=([e]="846 395" [gold]="788 395" [figured]="769 364" [composite]="612 344"
        [primes_theory]="696 332" [fractal_theory]="857 412")
    window_for "$kind" || return
    w=$W
    if chance 2; then
        did "$kind: close"
        click_at "$w" ${CLOSE[$kind]}
    else
        random_click "$w"
        [ "$kind" = e ] && chance 2 && { did "e: copy the digits"; click_at "$w" 454 366; keys_to "$w" ctrl+a ctrl+c; }
    fi
}

CREAM='rgb(255,251,240)' # the lesson window's background

# Keypad key centres, from the lesson window's keypad table.
KEYPAD=("585 84" "633 84" "681 84" "585 124" "633 124" "681 124" "585 164" "633 164" "681 164"
    "729 164" "729 124" "729 44" "777 124" "777 84" "777 44" "777 164" "729 84" "585 44" "680 44"
    "680 204" "632 44")

# The lesson's stage, seen on the window: stage 2 and 3 show a Назад button beside Далее, 3 a
# third line of text; 4 and 5 show the two answer boxes below, 5 its praise.
lesson_stage() {
    local w=$1
    # A window raised over another shows what lay there until the program has handled the
    # exposure, which it has once it answers the second of two pings; even then the picture
    # counts only once two in a row agree.
    # Under a window manager the picture is the screen's: the lesson must be on top of every
    # other window first.
    bring_to_front "$w"
    [ "$E2E_WM" = none ] || wait_until 5 on_top "$w" || return 1
    sync_program
    import -window "$w" "$E2E_TMP/lesson.png" 2>/dev/null || return 1
    for _ in $(seq 50); do
        import -window "$w" "$E2E_TMP/lesson2.png" 2>/dev/null || return 1
        [ "$(compare -metric AE "$E2E_TMP/lesson.png" "$E2E_TMP/lesson2.png" null: 2>&1)" = 0 ] && break
        mv "$E2E_TMP/lesson2.png" "$E2E_TMP/lesson.png"
        sleep 0.1
    done
    area() { # X Y W H: pixels unlike the window's cream
        convert "$E2E_TMP/lesson.png" -crop "$3x$4+$1+$2" +repage -fill black +opaque "$CREAM" \
            -fill white -opaque "$CREAM" -format '%[fx:round((1-mean)*w*h)]' info:
    }
    if [ "$(area 4 212 176 24)" -gt 1000 ]; then
        [ "$(area 128 170 200 16)" -gt 20 ] && echo 5 || echo 4
    elif [ "$(area 300 104 96 20)" -gt 100 ]; then
        [ "$(area 0 66 300 16)" -gt 20 ] && echo 3 || echo 2
    else
        echo 1
    fi
}

on_top() { [ "$(stacking_order | tail -n1)" = "$1" ]; }

# The lesson's stage once two readings a moment apart agree: on a loaded machine a message box
# just closed may still show on the screen's picture until the window manager and the program
# have drawn what lay under it.
settled_stage() {
    local w=$1 seen again
    seen=$(lesson_stage "$w")
    for _ in $(seq 10); do
        sleep 0.3
        again=$(lesson_stage "$w")
        [ "$again" = "$seen" ] && break
        seen=$again
    done
    echo "$seen"
}

# Waits until the lesson shows stage N, with no message box in the way.
expect_stage() {
    local w=$1 n=$2 seen=""
    for _ in $(seq 40); do
        answer_boxes
        seen=$(lesson_stage "$w")
        [ "$seen" = "$n" ] && [ -z "$(message_boxes)" ] && return 0
        sleep 0.2
    done
    storm_fail "the lesson shows stage $seen, not $n, after: $LAST"
}

work_lesson() {
    local w stage k text n
    window_for lesson || return
    w=$W
    case $((RANDOM % (8))) in
    0 | 1)
        n=$((1 + RANDOM % 8))
        for ((k = 0; k < n; k++)); do
            click_at "$w" ${KEYPAD[$((RANDOM % (${#KEYPAD[@]})))]}
        done
        did "lesson: keypad clicks"
        ;;
    2)
        local chars="0123456789+-*/=,.C" text=""
        for k in $(seq 8); do text+=${chars:$((RANDOM % ${#chars})):1}; done
        did "lesson: type '$text' into the calculator"
        click_at "$w" 680 12
        type_to "$w" "$text" || return
        chance 2 && keys_to "$w" Return
        ;;
    3) did "lesson: Выход"; click_at "$w" 680 204 ;;
    *)
        # A walk through the stages: one to four answers in a row.
        n=$((1 + RANDOM % 4))
        for ((k = 0; k < n; k++)); do
            answer_boxes
            window_of lesson || return
            w=$W
            stage=$(settled_stage "$w")
            lesson_answer "$w" "$stage"
        done
        ;;
    esac
}

# One exercise step at the stage shown: mostly the right answer (the next stage must follow),
# else a wrong or pasted one, or a way back.
lesson_answer() {
    local w=$1 stage=$2 right=(0 87654321 99999999 123456789)
    close_popups
    if [ "$stage" = 5 ]; then
        did "lesson: stage 5, Назад"
        click_at "$w" 460 224
        expect_stage "$w" 3
        return
    fi
    if chance 5 && [ "$stage" -ge 2 ]; then
        did "lesson: stage $stage, Назад"
        if [ "$stage" = 4 ]; then click_at "$w" 460 224; else click_at "$w" 348 112; fi
        expect_stage "$w" $((stage == 4 ? 3 : stage - 1))
        return
    fi
    if chance 3; then
        if [ "$stage" = 4 ]; then
            fill_box "$w" 92 224
            fill_box "$w" 308 224
            click_at "$w" 460 264
        else
            fill_box "$w" 92 112
            click_at "$w" 476 112
        fi
        did "lesson: stage $stage, a wrong or odd answer after: $LAST"
        return
    fi
    did "lesson: stage $stage, the right answer"
    if [ "$stage" = 4 ]; then
        click_at "$w" 92 224; keys_to "$w" ctrl+a; type_to "$w" 1500000
        click_at "$w" 308 224; keys_to "$w" ctrl+a; type_to "$w" 10737418
        click_at "$w" 460 264
    else
        click_at "$w" 92 112; keys_to "$w" ctrl+a; type_to "$w" "${right[$stage]}"
        click_at "$w" 476 112
    fi
    expect_stage "$w" $((stage + 1))
    [ $((stage + 1)) -gt "$STAGES_REACHED" ] && STAGES_REACHED=$((stage + 1))
}

# Drags the speed slider from a random point of its groove to another; sometimes keys then.
drag_slider() {
    local w=$1 from=$((122 + $((RANDOM % (141))))) to=$((122 + $((RANDOM % (141)))))
    did "fractal: drag the speed slider from $from to $to"
    bring_to_front "$w"
    xdotool mousemove --window "$w" "$from" 484 mousedown 1 \
        mousemove --window "$w" $(((from + to) / 2)) 485 mousemove --window "$w" "$to" 484 mouseup 1
    local keys=(End Home Left Right Page_Up Page_Down)
    chance 3 && keys_to "$w" "${keys[$((RANDOM % (6)))]}"
}

# Opens a colour box and picks a colour with the keys, or leaves it with Escape.
pick_colour() {
    local w=$1 y=$2 n
    n=$((RANDOM % (16)))
    did "fractal: colour box at y $y, $n down"
    click_at "$w" 192 "$y"
    for ((k = 0; k < n; k++)); do keys_to "$w" Down || return; done
    if chance 5; then keys_to "$w" Escape; else keys_to "$w" Return; fi
}

# A fractal: a figure picked, its fields filled, speed and colours set, OK; then, while it
# draws, more of the window's controls, the main menu, or nothing.
work_fractal() {
    local w mode during
    window_for fractal || return
    w=$W
    mode=$((RANDOM % (3)))
    did "fractal: mode $mode"
    case $mode in
    0) click_at "$w" 56 288 ;;
    1) click_at "$w" 100 320 ;;
    2) click_at "$w" 64 368 ;;
    esac
    if [ "$mode" = 1 ]; then
        if chance 4; then fill_box "$w" 40 466; else fractal_value "$w" 40 466 $((1 + $((RANDOM % (10))))); fi
    else
        fractal_value "$w" 40 506 $((RANDOM % 577))
        fractal_value "$w" 40 546 $((RANDOM % 577))
        if chance 4; then fill_box "$w" 40 466; else fractal_value "$w" 40 466 $((1 + $((RANDOM % ($((mode == 0 ? 300 : 17))))))); fi
    fi
    chance 2 && drag_slider "$w"
    chance 3 && pick_colour "$w" 531
    [ "$mode" = 0 ] && chance 3 && pick_colour "$w" 571
    press_ok "$w"
    local during n=$((RANDOM % 4))
    for ((during = 0; during < n; during++)); do
        answer_boxes
        window_of fractal || return
        w=$W
        case $((RANDOM % (9))) in
        0) did "fractal: Очистить during a drawing"; click_at "$w" 332 452; OK_SINCE_CLEAR=0 ;;
        1) did "fractal: Выход during a drawing"; click_at "$w" 332 564 ;;
        2) did "fractal: Справка during a drawing"; click_at "$w" 144 420 ;;
        3) press_ok "$w" ;;
        4) did "fractal: another mode during a drawing"; click_at "$w" 56 $((288 + 32 * $((RANDOM % (3))))) ;;
        5) drag_slider "$w" ;;
        6) pick_colour "$w" 531 ;;
        7) open_window fractal ;;
        8) did "fractal: a drawing left alone"; sleep "0.$((RANDOM % (10)))" ;;
        esac
    done
}

fractal_value() {
    click_at "$1" "$2" "$3"
    keys_to "$1" ctrl+a && type_to "$1" "$4"
}

press_ok() {
    if [ "$OK_SINCE_CLEAR" -ge "$NESTED_OK_LIMIT" ]; then
        did "fractal: Очистить first ($OK_SINCE_CLEAR presses of OK since the last)"
        click_at "$1" 332 452
        OK_SINCE_CLEAR=0
    fi
    did "fractal: OK after: $LAST"
    click_at "$1" 332 420
    OK_SINCE_CLEAR=$((OK_SINCE_CLEAR + 1))
    DRAWINGS=$((DRAWINGS + 1))
}

work_help() {
    local w
    if window_of help; then
        w=$W
    else
        window_for fractal || return
        did "fractal: Справка"
        click_at "$W" 144 420
        return
    fi
    if chance 2; then did "help: OK"; click_at "$w" 220 180; else did "help: Enter"; keys_to "$w" Return; fi
}

# ---- anything, anywhere ----

# A click anywhere in a window; on the main window it may press the exit.
random_click() {
    local geometry w h x y
    geometry=$(window_size "$1" 2>/dev/null)
    [ -z "$geometry" ] && return
    w=${geometry%x*} h=${geometry#*x}
    x=$((RANDOM % w)) y=$((RANDOM % h))
    did "click at $x,$y in $(kind_of "$1")"
    [ "$1" = "$MAIN" ] && MAY_EXIT=1
    click_at "$1" "$x" "$y"
}

random_drag() {
    local geometry w h
    geometry=$(window_size "$1" 2>/dev/null)
    [ -z "$geometry" ] && return
    w=${geometry%x*} h=${geometry#*x}
    did "drag in $(kind_of "$1")"
    [ "$1" = "$MAIN" ] && MAY_EXIT=1
    bring_to_front "$1"
    xdotool mousemove --window "$1" $((RANDOM % w)) $((RANDOM % h)) mousedown 1 \
        mousemove --window "$1" $((RANDOM % w)) $((RANDOM % h)) mouseup 1
}

# Keys given to a window: Tab, Space, Escape, Enter, arrows, copy, cut, paste, undo. In the
# main window they may press the exit (the first control of its tab order).
random_keys() {
    local keys=(Tab shift+Tab space Escape Return Up Down Left Right Home End Page_Up Page_Down BackSpace
        Delete ctrl+a ctrl+c ctrl+x ctrl+v ctrl+z F1 Menu) sent=() n
    local count=$((1 + RANDOM % 5))
    for ((n = 0; n < count; n++)); do
        sent+=("${keys[$((RANDOM % (${#keys[@]})))]}")
    done
    did "keys ${sent[*]} in $(kind_of "$1")"
    [ "$1" = "$MAIN" ] && MAY_EXIT=1
    keys_to "$1" "${sent[@]}"
}

random_paste() {
    local w=$1
    clipboard_text "$E2E_TMP/paste" "$PASTE_SIZE"
    put_clipboard "$E2E_TMP/paste"
    did "ctrl+v of $(wc -c <"$E2E_TMP/paste") bytes into $(kind_of "$w")"
    [ "$w" = "$MAIN" ] && MAY_EXIT=1
    keys_to "$w" ctrl+v
    PASTES=$((PASTES + 1))
}

# ---- checks after every step ----

# The program runs; or it ended after an exit may have been pressed, with status 0 and a clean
# output, and is started again.
check_alive() {
    local status
    # A step that may have pressed the exit can leave the program between hiding its windows
    # and ending: it must then end.
    if [ "$MAY_EXIT" = 1 ] && [ -n "$APP_PID" ] && running "$APP_PID" && ! main_shown; then
        wait_until 30 program_ended || storm_fail "the main window is gone, yet the program runs 30 s later, after: $LAST"
    fi
    [ -n "$APP_PID" ] && running "$APP_PID" && return 0
    status=$(exit_status)
    [ "$MAY_EXIT" = 1 ] || storm_fail "the program ended with status $status after: $LAST"
    [ "$status" = 0 ] || storm_fail "the program ended with status $status after: $LAST"
    restart
}

main_shown() { xdotool search --onlyvisible --name "^$MAIN_TITLE\$" 2>/dev/null | grep -qx "$MAIN"; }

restart() {
    check_output
    echo "  the program ended with status 0; started again"
    mv "$E2E_TMP/app.log" "$E2E_TMP/app.$STARTS.log"
    start_app "$APP"
    STARTS=$((STARTS + 1)) OK_SINCE_CLEAR=0
}

check_output() {
    if grep -E -i -n 'sanitizer|runtime error|uncaught|terminate called|stack overflow' "$E2E_TMP/app.log" >&2; then
        storm_fail "the program reported a fault after: $LAST"
    fi
}

# Every visible window answers a ping within PING_MS.
check_answers() {
    local out id silent=""
    scan_windows
    [ ${#WINDOWS[@]} = 0 ] && return 0
    out=$("$PING" "$PING_MS" "${WINDOWS[@]}") && return 0
    running "$APP_PID" || return 0 # it ended meanwhile: check_alive judges that
    for id in $(echo "$out" | awk '/no answer/ {print $1}'); do
        silent+=" $(kind_of $((id)))"
    done
    storm_fail "no answer within $PING_MS ms from:$silent, after: $LAST"
}

# ---- the storm ----

scan_finds_windows() { scan_windows && [ "${#WINDOWS[@]}" -gt 0 ]; }

for ((step = 1; step <= STEPS; step++)); do
    echo "step $step"
    MAY_EXIT=0 STEP_LOG=""
    answer_boxes
    kind=$((RANDOM % (100)))
    if [ "$kind" -lt 8 ]; then
        open_window "${KINDS[$((RANDOM % (${#KINDS[@]})))]}"
    elif [ "$kind" -lt 14 ]; then work_primes
    elif [ "$kind" -lt 20 ]; then work_fibonacci
    elif [ "$kind" -lt 28 ]; then work_analysis
    elif [ "$kind" -lt 42 ]; then work_fractal
    elif [ "$kind" -lt 45 ]; then work_help
    elif [ "$kind" -lt 58 ]; then work_lesson
    elif [ "$kind" -lt 63 ]; then work_pi
    elif [ "$kind" -lt 68 ]; then
        pages=(e gold figured composite primes_theory fractal_theory)
        work_page "${pages[$((RANDOM % 6))]}"
    else
        # The main window is always shown; a scan that lists nothing met a window closing
        # under it (X's BadWindow) and is made again.
        wait_until 5 scan_finds_windows || storm_fail "no window of the program is listed as visible"
        target=${WINDOWS[$((RANDOM % (${#WINDOWS[@]})))]}
        case $((RANDOM % (20))) in
        0 | 1 | 2 | 3 | 4 | 5) random_click "$target" ;;
        6 | 7) random_drag "$target" ;;
        8 | 9 | 10 | 11 | 12 | 13) random_keys "$target" ;;
        14 | 15 | 16 | 17 | 18) random_paste "$target" ;;
        19)
            close_popups
            did "Выход из программы"
            MAY_EXIT=1
            click_at "$MAIN" $EXIT_BUTTON
            expect_exit '"Выход из программы" was pressed (seed '"$SEED, step $step)"
            restart
            ;;
        esac
    fi
    check_alive
    check_output
    check_answers
done

# A failed expansion in bash abandons the loop without failing the script: all steps must have run.
[ "$step" -gt "$STEPS" ] || storm_fail "the storm broke off at step $step of $STEPS"
did "Выход из программы at the end"
answer_boxes
close_popups
click_at "$MAIN" $EXIT_BUTTON
expect_exit '"Выход из программы" was pressed at the end (seed '"$SEED)"
check_output
echo "PASS (seed $SEED, $STEPS steps, $STARTS starts, $DRAWINGS OK presses, $PASTES pastes," \
    "$ANSWERED message boxes answered, lesson stage $STAGES_REACHED reached)"

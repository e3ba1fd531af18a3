#!/usr/bin/env bash
# The typical request, with real clicks on the real program: main menu -> "Разделы программы"
# -> "Виды чисел" -> "Простые" -> "Практикум" -> "Является ли число простым" -> 97 ->
# "Определить"; the memo says "ДА", and "Закрыть окно" hides the workshop again. On an English
# desktop the same clicks give "YES" and "NO".
set -u
source "$(dirname "$0")/lib.sh"
if [ "$(interface_language)" = en ]; then
    PRIMES_CAPTION=' – Prime Numbers$' YES=YES NO=NO
else
    PRIMES_CAPTION='Простые числа$' YES=ДА NO=НЕТ
fi
start_xvfb
start_app "$1"

press_menu_path primes # Разделы программы, Виды чисел, Простые, Практикум
PRIMES=$(wait_window "$PRIMES_CAPTION") || fail "the primes workshop did not open"
[ "$(window_size "$PRIMES")" = 624x361 ] || fail "workshop size $(window_size "$PRIMES")"
wait_focus "$PRIMES"

click_at "$PRIMES" 60 80   # Является ли число простым
click_at "$PRIMES" 200 210 # the input field
type_text 97
click_at "$PRIMES" 200 236 # Определить

# The memo is read back through the clipboard.
answer=$(read_text "$PRIMES" 60 300)
[ "$answer" = "$YES" ] || fail "the memo shows '$answer' instead of $YES"

# A composite number, typed over the first one, gives НЕТ in place of ДА.
click_at "$PRIMES" 200 210
xdotool key ctrl+a
type_text 91
click_at "$PRIMES" 200 236
answer=$(read_text "$PRIMES" 60 300)
[ "$answer" = "$NO" ] || fail "91: the memo shows '$answer' instead of $NO"

click_at "$PRIMES" 525 340 # Закрыть окно
wait_no_window "$PRIMES_CAPTION" || fail "the workshop stayed open"
xdotool search --onlyvisible --name "^$MAIN_TITLE\$" >/dev/null || fail "the main menu is gone"
expect_running "the workshop was closed"
echo "typical request: $YES for 97, $NO for 91"

#!/usr/bin/env bash
# The real program under Xvfb: the main menu opens a section window of the right caption
# and size by real clicks, its close button hides it, and "Выход из программы" ends the
# process with status 0.
set -u
source "$(dirname "$0")/lib.sh"
start_xvfb
start_app "$1"

[ "$(window_size "$MAIN")" = 912x412 ] || fail "main window is $(window_size "$MAIN")"

click_at "$MAIN" 125 116   # "Разделы программы"
click_at "$MAIN" 328 241   # "Анализ числового ряда"
analysis=$(wait_window '^Анализ числового ряда$') || fail "the analysis window did not open"
[ "$(window_size "$analysis")" = 711x318 ] || fail "analysis window is $(window_size "$analysis")"
# A window of its own, tied to none (a window manager keeps a transient window above the one it
# is tied to), in the program's group and class, and not modal.
xprop -id "$analysis" WM_TRANSIENT_FOR | grep -q 'not found' ||
    fail "the analysis window is tied to another: $(xprop -id "$analysis" WM_TRANSIENT_FOR)"
[ "$(xprop -id "$analysis" WM_CLASS)" = "$(xprop -id "$MAIN" WM_CLASS)" ] || fail "the analysis window has another class"
group() { xprop -id "$1" WM_HINTS | grep 'group leader'; }
[ -n "$(group "$MAIN")" ] && [ "$(group "$analysis")" = "$(group "$MAIN")" ] || fail "the windows are not one group"
xprop -id "$analysis" _NET_WM_STATE | grep -q MODAL && fail "the analysis window is modal"

click_at "$analysis" 645 300   # "Закрыть окно"
wait_no_window '^Анализ числового ряда$' || fail "the close button did not hide the window"

click_at "$MAIN" 328 146   # "Ряд Фибоначчи"
wait_window 'Числа Фибоначчи$' >/dev/null || fail "the Fibonacci window did not open"

click_at "$MAIN" 125 178   # "Выход из программы"
expect_exit '"Выход из программы" was pressed'
echo "PASS"

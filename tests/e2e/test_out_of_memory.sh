#!/usr/bin/env bash
# Memory running out, with 10 MB of "999983," pasted into the series analysis while the program
# may take only a little more address space than it holds. With 100 MB to spare the text is
# there but its layout would not fit: the paste is refused with a message and the program goes
# on. With a few megabytes to spare, reading the clipboard fails inside Qt, which cannot go on
# safely after that: the program ends at once with one line on standard error and status 1.
# Never a crash or an abort.
source "$(dirname "$0")/lib.sh"
export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 # the pupil's language, which the line is in
start_xvfb
start_app "$1"
command -v prlimit >/dev/null || fail "prlimit (util-linux) is needed"

ANALYSIS=$(open_section analysis)
yes 999983, | tr -d '\n' | head -c 10000000 >"$E2E_TMP/series.txt"
clipboard_size_is() { [ "$(xclip -o -selection clipboard 2>/dev/null | wc -c)" = "$1" ]; }
put_series() {
    xclip -selection clipboard -i "$E2E_TMP/series.txt" >/dev/null 2>&1
    wait_until 20 clipboard_size_is 10000000 || fail "the clipboard does not hold the series"
}
# Lets the program take MEGABYTES more address space than it holds now.
limit_memory() {
    local size_kb
    size_kb=$(awk '/^VmSize:/ {print $2}' "/proc/$APP_PID/status")
    prlimit --pid "$APP_PID" --as=$(((size_kb + $1 * 1024) * 1024)) || fail "could not limit the program's memory"
}
has_message_box() { [ -n "$(message_boxes)" ]; }

put_series
limit_memory 100
click_at "$ANALYSIS" 100 80
type_text 5
xdotool key ctrl+v
wait_until 30 has_message_box || { expect_running "the paste"; fail "no message about the refused paste"; }
# (its text is checked by tests/windows/tst_long_pastes.cpp)
box=$(message_boxes | head -n1)
wait_focus "$box"
xdotool key Return
wait_until 10 eval '! has_message_box' || fail "the message box did not close"
expect_running "the refused paste"
wait_focus "$ANALYSIS"
text=$(read_text "$ANALYSIS" 100 80)
[ "$text" = 5 ] || fail "the box holds $(printf %s "$text" | wc -c) bytes after the refused paste, not the 5 typed"

# Afresh, so that no memory freed by the first paste is kept in the program's heap.
stop_process "$APP_PID"
start_app "$1"
ANALYSIS=$(open_section analysis)
put_series
limit_memory 4
click_at "$ANALYSIS" 100 80
xdotool key ctrl+v
wait_until 60 program_ended || fail "the program still runs 60 s after the paste without memory for it"
status=$(exit_status)
[ "$status" = 1 ] || fail "the program ended with status $status, not 1"
grep -v '^QStandardPaths: ' "$E2E_TMP/app.log" >"$E2E_TMP/said"
expected='arifmora: не хватило памяти, программа завершена. Закройте другие программы и запустите её снова.'
[ "$(cat "$E2E_TMP/said")" = "$expected" ] || fail "the program said '$(cat "$E2E_TMP/said")', not '$expected'"

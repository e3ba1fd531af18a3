#!/usr/bin/env bash
# The command line of the real program: --help and --version answer even in a terminal
# without a display; an unknown option or an argument is refused with exit status 2 and a
# message, before any window is made and also without a display; Qt's own options are not
# taken for unknown ones.
source "$(dirname "$0")/lib.sh"
app=$1

# Runs the program with a time limit; sets rc, out and err.
run() {
    timeout 20 "$@" >"$E2E_TMP/out" 2>"$E2E_TMP/err"
    rc=$?
    out=$(cat "$E2E_TMP/out")
    err=$(grep -v '^QStandardPaths: ' "$E2E_TMP/err")
}

for option in --help -h; do
    run env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$app" "$option"
    [ "$rc" = 0 ] || fail "$option exits with $rc: $err"
    grep -q '^Usage: arifmora \[options\]' <<<"$out" || fail "$option prints no usage line: $out"
    grep -q -- '--version' <<<"$out" || fail "$option does not list --version: $out"
    [ -z "$err" ] || fail "$option writes to standard error: $err"
done
for option in --version -v; do
    run env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$app" "$option"
    [ "$rc" = 0 ] || fail "$option exits with $rc: $err"
    [[ $out =~ ^arifmora\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "$option prints '$out'"
done

# Refused before any window is made, with a display and without one (an administrator's
# terminal): the refusal never waits for Qt to find a display.
check_refused() { # EXPECTED-MESSAGE ARGUMENT...
    local expected=$1
    shift
    run env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$app" "$@"
    [ "$rc" = 2 ] || fail "$* without a display exits with $rc, not 2: $err"
    grep -qF "$expected" <<<"$err" || fail "$* without a display says '$err', not '$expected'"
    run "$app" "$@"
    [ "$rc" = 2 ] || fail "$* exits with $rc, not 2"
    [ -z "$out" ] || fail "$* writes to standard output: $out"
    grep -qF "$expected" <<<"$err" || fail "$* says '$err', not '$expected'"
    grep -qF "Try 'arifmora --help'" <<<"$err" || fail "$* does not point to --help"
}
start_xvfb
check_refused "Unknown option 'bogus'." --bogus
check_refused "Unknown option 'x'." -x
check_refused "Unexpected argument 'report.txt'." report.txt
# Qt's own options are the toolkit's and are not refused: only the unknown one is named.
check_refused "Unknown option 'bogus'." -style Fusion -reverse --bogus
check_refused "Unknown option 'bogus'." --platform=xcb -style=Fusion --bogus
# Qt's own options, given a display, start the program as usual.
start_app "$app" -style Fusion -reverse

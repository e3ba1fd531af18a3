#!/usr/bin/env bash
# The command line of the real program: --help and --version answer even in a terminal
# without a display; an unknown option or an argument is refused with exit status 2 and a
# message, before any window is made and also without a display; Qt's own options are not
# taken for unknown ones; started without a display (none named, or one that cannot be
# reached), the program says so in one line and ends with status 1, never aborting. All of it
# speaks the user's language: Russian under a Russian locale, English under any other.
source "$(dirname "$0")/lib.sh"
app=$1
# The checks below read English, whatever locale the tests run under; the table of languages
# at the end sets its own.
export LC_ALL=C.UTF-8 LANG=C.UTF-8
unset LANGUAGE LC_MESSAGES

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

# The language as Qt chooses it: the first of LANGUAGE's languages that the program has,
# else LC_ALL, LC_MESSAGES or LANG, in that order; English when none is Russian. Without a
# display, as an administrator's terminal may be.
while read -r language settings; do
    case $language in
    ru) usage='^Использование: arifmora \[параметры\]$' unknown='Неизвестный параметр «bogus».'
        hint='Справка о параметрах: arifmora --help' unexpected='Лишний аргумент «отчёт.txt».'
        missing='Не указано значение параметра «-style».'
        no_display='arifmora: не найден графический дисплей (DISPLAY: не задан, WAYLAND_DISPLAY: не задан). Запустите программу на рабочем столе.' ;;
    en) usage='^Usage: arifmora \[options\]$' unknown="Unknown option 'bogus'."
        hint="Try 'arifmora --help' for more information." unexpected="Unexpected argument 'отчёт.txt'."
        missing="Missing value after '-style'."
        no_display='arifmora: no graphical display was found (DISPLAY: not set, WAYLAND_DISPLAY: not set). Start the program on a desktop.' ;;
    esac
    # shellcheck disable=SC2206 # the settings are words on purpose
    in_locale=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG
        $settings "$app")
    run "${in_locale[@]}" --help
    [ "$rc" = 0 ] || fail "--help under $settings exits with $rc: $err"
    grep -q "$usage" <<<"$out" || fail "--help under $settings is not in the expected language ($language): $out"
    grep -q -- '-v, --version' <<<"$out" || fail "--help under $settings does not list --version: $out"
    run "${in_locale[@]}" --bogus
    [ "$rc" = 2 ] && grep -qxF "arifmora: $unknown" <<<"$err" && grep -qxF "$hint" <<<"$err" ||
        fail "--bogus under $settings is refused with $rc and '$err', not in $language"
    run "${in_locale[@]}" отчёт.txt
    [ "$rc" = 2 ] && grep -qxF "arifmora: $unexpected" <<<"$err" ||
        fail "an argument under $settings is refused with $rc and '$err', not in $language"
    run "${in_locale[@]}" -style
    [ "$rc" = 2 ] && grep -qxF "arifmora: $missing" <<<"$err" ||
        fail "a Qt option without its value under $settings is refused with $rc and '$err', not in $language"
    run "${in_locale[@]}" --version
    [[ $out =~ ^arifmora\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version under $settings prints '$out'"
    run "${in_locale[@]}"
    [ "$rc" = 1 ] && [ "$err" = "$no_display" ] && [ -z "$out" ] ||
        fail "without a display under $settings the program ends with $rc and '$err', not 1 and '$no_display'"
done <<'END'
ru LANG=ru_RU.UTF-8
ru LANG=C.UTF-8 LC_MESSAGES=ru_RU.UTF-8
ru LANG=de_DE.UTF-8 LANGUAGE=de:ru
ru LC_ALL=ru_RU.UTF-8 LANG=en_US.UTF-8
en LANG=ru_RU.UTF-8 LC_ALL=C.UTF-8
en LANG=ru_RU.UTF-8 LANGUAGE=en_GB:ru
en LANG=de_DE.UTF-8
en LANG=C.UTF-8
en LANG=C
END

# A display that is named but cannot be reached, X11's or Wayland's.
run env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:4095 "$app"
[ "$rc" = 1 ] && [ -z "$out" ] &&
    [ "$err" = "arifmora: no graphical display was found (DISPLAY: ':4095', WAYLAND_DISPLAY: not set). Start the program on a desktop." ] ||
    fail "with an unreachable X display the program ends with $rc and '$err'"
mkdir -m 700 "$E2E_TMP/runtime"
run env -u DISPLAY XDG_RUNTIME_DIR="$E2E_TMP/runtime" WAYLAND_DISPLAY=wayland-none QT_QPA_PLATFORM=wayland "$app"
[ "$rc" = 1 ] && [ -z "$out" ] &&
    [ "$err" = "arifmora: no graphical display was found (DISPLAY: not set, WAYLAND_DISPLAY: 'wayland-none'). Start the program on a desktop." ] ||
    fail "with an unreachable Wayland display the program ends with $rc and '$err'"

start_xvfb
check_refused "Unknown option 'bogus'." --bogus
check_refused "Unknown option 'x'." -x
check_refused "Unexpected argument 'report.txt'." report.txt
# Qt's own options are the toolkit's and are not refused: only the unknown one is named.
check_refused "Unknown option 'bogus'." -style Fusion -reverse --bogus
check_refused "Unknown option 'bogus'." --platform=xcb -style=Fusion --bogus
# Qt's own options, given a display, start the program as usual.
start_app "$app" -style Fusion -reverse

#!/usr/bin/env bash
# The real program as a screen reader sees it: a private session bus with the accessibility
# bus of at-spi2-core, the program started with accessibility on under Xvfb, and an AT-SPI
# client (atspi_check.py) that walks every window, makes the typical request through
# accessible actions and text, and hears the results announced. Every process started here
# is stopped again, and the test fails if one is left running.
set -u
app=$1
here=$(dirname "$0")
source "$here/lib.sh"

# The buses started here, and whatever they start in turn (the accessibility bus and its
# registry are started by D-Bus, not by us), carry this mark in their environment, so that
# none escapes the check at the end.
run_dir=$(mktemp -d)
mark="ARIFMORA_A11Y_RUN=$run_dir"
export XDG_RUNTIME_DIR=$run_dir/runtime # the accessibility bus puts its socket here
mkdir -m 700 "$XDG_RUNTIME_DIR"
SESSION_BUS_PID=""
BUS_LAUNCHER_PID=""

marked_processes() {
    grep -lzxF "$mark" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3
}

a11y_bus_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}

stop_buses() {
    local pid left
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null && wait "$APP_PID" 2>/dev/null
    APP_PID=""
    for pid in $BUS_LAUNCHER_PID $SESSION_BUS_PID; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    # The accessibility bus and its registry end with the buses they hang on.
    for _ in $(seq 50); do
        left=$(marked_processes)
        [ -z "$left" ] && break
        sleep 0.1
    done
    if [ -n "$left" ]; then
        echo "FAIL: processes left running: $(ps -o pid=,args= -p "$(echo $left | tr ' ' ,)")" >&2
        kill $left 2>/dev/null
        return 1
    fi
    rm -rf "$run_dir"
}

# lib.sh has its own clean-up on exit; ours runs first, then that one.
eval "set -- $(trap -p EXIT)"
lib_cleanup=${3:-}
trap 'status=$?; stop_buses || status=1; eval "$lib_cleanup"; exit $status' EXIT

start_xvfb

env "$mark" dbus-daemon --session --nofork --nopidfile --print-address=5 5>"$run_dir/address" \
    >"$run_dir/bus.log" 2>&1 &
SESSION_BUS_PID=$!
for _ in $(seq 100); do
    [ -s "$run_dir/address" ] && break
    sleep 0.05
done
[ -s "$run_dir/address" ] || fail "the session bus did not start"
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$run_dir/address")

# Started by us rather than on demand by D-Bus, so that its end is ours to decide.
env "$mark" /usr/libexec/at-spi-bus-launcher --launch-immediately >"$run_dir/launcher.log" 2>&1 &
BUS_LAUNCHER_PID=$!
for _ in $(seq 200); do
    a11y_bus_up && break
    sleep 0.05
done
a11y_bus_up || fail "the accessibility bus did not start: $(cat "$run_dir/launcher.log")"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
start_app "$app"

/usr/bin/python3 "$here/atspi_check.py" || fail "the accessibility check failed"

# The check ends by pressing "Выход из программы": the program ends by itself.
for _ in $(seq 100); do
    kill -0 "$APP_PID" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$APP_PID" 2>/dev/null && fail "the program is still running after its exit button"
wait "$APP_PID" || fail "the program exited with status $?"
APP_PID=""
echo "PASS"

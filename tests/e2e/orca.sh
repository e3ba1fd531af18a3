# A real screen reader for the end-to-end tests: Orca, as a blind pupil runs it, headless.
# Source after lib.sh and start_xvfb; start_orca then brings up, each private to the test:
#  - a session bus and the accessibility bus (at-spi-bus-launcher), as a desktop has them;
#  - a window manager (openbox), unless one already runs on the display;
#  - speech-dispatcher with espeak-ng, playing into ALSA's null device (with PulseAudio's
#    output Orca stalls after two sentences);
#  - Orca itself in the program's language (Russian, or English), writing its debug log line by line; every utterance is a
#    "SPEECH OUTPUT:" line of it, which is what the tests hear.
# Orca's review keys are on the numeric keypad with Num Lock off. Everything started here
# carries lib.sh's mark and ends with the test; no process is ever ended by its name.

ORCA_DIR=""
ORCA_LOG=""
ORCA_HEARD=0 # utterances already taken into account by the waits

# Starts everything; returns once Orca has started and speaks.
# Plays the whole session (this script with its arguments) in a child, and once more from the
# start when, and only when, the speech server crashed during it: speech-dispatcher now and
# then dies of a segmentation fault under load, and Orca, though it reconnects to the server
# started again, loses what it was saying at that moment. Returns in the child.
play_again_if_speech_crashed() {
    [ -n "${ORCA_SPEECH_CRASHES:-}" ] && return 0
    export ORCA_SPEECH_CRASHES=$E2E_TMP/speech-crashes
    local status
    for _ in 1 2; do
        : >"$ORCA_SPEECH_CRASHES"
        bash "$0" "$@"
        status=$?
        [ "$status" = 0 ] && exit 0
        [ -s "$ORCA_SPEECH_CRASHES" ] || exit "$status"
        echo "speech-dispatcher crashed during the session ($(paste -sd, "$ORCA_SPEECH_CRASHES"))"
    done
    exit "$status"
}

start_orca() {
    # ARIFMORA_ORCA_KEEP=DIR keeps the whole set-up there, Orca's log with it, for reading later.
    ORCA_DIR=${ARIFMORA_ORCA_KEEP:-$E2E_TMP/orca}
    rm -rf "$ORCA_DIR"
    mkdir -p "$ORCA_DIR/home" "$ORCA_DIR/prefs" "$ORCA_DIR/speechd-log"
    mkdir -m 700 "$ORCA_DIR/runtime"
    export HOME=$ORCA_DIR/home XDG_RUNTIME_DIR=$ORCA_DIR/runtime
    export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
    unset SESSION_MANAGER

    dbus-daemon --session --nofork --nopidfile --print-address=5 5>"$ORCA_DIR/bus-address" \
        >"$ORCA_DIR/bus.log" 2>&1 &
    wait_until 10 test -s "$ORCA_DIR/bus-address" || fail "the session bus did not start"
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$ORCA_DIR/bus-address")
    export DBUS_SESSION_BUS_ADDRESS
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$ORCA_DIR/launcher.log" 2>&1 &
    wait_until 10 a11y_bus_up || fail "the accessibility bus did not start: $(cat "$ORCA_DIR/launcher.log")"

    if ! window_manager_runs; then
        openbox --sm-disable >"$ORCA_DIR/openbox.log" 2>&1 &
        wait_until 10 window_manager_runs || fail "openbox did not start: $(cat "$ORCA_DIR/openbox.log")"
    fi
    numlock_off

    # Speech into the void: a copy of the system's configuration with ALSA as output.
    printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$HOME/.asoundrc"
    cp -r /etc/speech-dispatcher "$ORCA_DIR/speechd"
    printf 'AudioOutputMethod "alsa"\nDefaultModule espeak-ng\nDefaultLanguage "ru"\n' \
        >>"$ORCA_DIR/speechd/speechd.conf"
    local socket=$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock
    mkdir -p "$(dirname "$socket")"
    export SPEECHD_ADDRESS=unix_socket:$socket
    # speech-dispatcher now and then dies of a segmentation fault under load; Orca reconnects
    # to a server that is there again, so it is started again at once. The loop is a process
    # of its own, so that the test's cleanup finds it by its environment; ended, it ends its
    # server.
    # shellcheck disable=SC2016 # expanded by the loop's shell
    bash -c '
        dir=$1 socket=$2 server= status=
        trap '\''kill "$server" 2>/dev/null; exit 0'\'' TERM
        while :; do
            speech-dispatcher --run-single --timeout 0 --config-dir "$dir/speechd" \
                --communication-method unix_socket --socket-path "$socket" --log-dir "$dir/speechd-log" \
                >>"$dir/speechd.out" 2>&1 &
            server=$!
            wait "$server"
            status=$?
            echo "speech-dispatcher ended with status $status; started again" >>"$dir/speechd.out"
            # A crash, not the end that the test'\''s cleanup gives it (TERM, 143).
            [ -n "${ORCA_SPEECH_CRASHES:-}" ] && [ "$status" -gt 128 ] && [ "$status" != 143 ] &&
                echo "status $status" >>"$ORCA_SPEECH_CRASHES"
            rm -f "$socket" # ours alone (a private runtime folder), left by the server that died
            sleep 0.2
        done' speechd_loop "$ORCA_DIR" "$socket" </dev/null >/dev/null 2>&1 &
    wait_until 10 test -S "$socket" || fail "speech-dispatcher did not start: $(cat "$ORCA_DIR/speechd.out")"

    # Orca buffers its debug file; opened line-buffered, every utterance is there at once. It
    # also refuses to start beside another Orca of the same user (another test on this
    # machine, or a pupil's own): ours is private to its own buses and may.
    ORCA_LOG=$ORCA_DIR/orca.log
    cat >"$ORCA_DIR/launch_orca.py" <<'EOF'
import builtins, runpy, sys
log, prefs = sys.argv[1], sys.argv[2]
plain_open = builtins.open
def line_buffered_log(file, mode="r", buffering=-1, *args, **kwargs):
    if file == log and "w" in mode:
        buffering = 1
    return plain_open(file, mode, buffering, *args, **kwargs)
builtins.open = line_buffered_log
sys.argv = ["/usr/bin/orca", "--user-prefs", prefs, "--debug-file", log]
launcher = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")
launcher["main"].__globals__["otherOrcas"] = lambda: []
sys.exit(launcher["main"]())
EOF
    # Orca speaks the language of the program's interface, as on the pupil's desktop.
    local speech=ru_RU.UTF-8 language=ru
    [ "$(interface_language)" = en ] && speech=en_US.UTF-8 language=en
    LANG=$speech LC_ALL=$speech LANGUAGE=$language \
        /usr/bin/python3 -P "$ORCA_DIR/launch_orca.py" "$ORCA_LOG" "$ORCA_DIR/prefs" >"$ORCA_DIR/orca.out" 2>&1 &
    wait_until 60 orca_started || fail "Orca did not start: $(tail -n 20 "$ORCA_DIR/orca.out")"
    ORCA_HEARD=$(utterances | wc -l)
}

a11y_bus_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
window_manager_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
orca_started() { grep -aq 'Startup complete' "$ORCA_LOG" 2>/dev/null && utterances | grep -q .; }

# The review keys need Num Lock off (Xvfb starts with it off; a test makes sure).
numlock_off() {
    local on
    on=$(/usr/bin/python3 -c 'import gi; gi.require_version("Gdk", "3.0"); from gi.repository import Gdk
Gdk.init([]); print(Gdk.Keymap.get_for_display(Gdk.Display.get_default()).get_num_lock_state())')
    [ "$on" = True ] && xdotool key Num_Lock
    return 0
}

# Everything Orca has said, one utterance a line, as its log has it ('text' and its voice).
utterances() { grep -a 'SPEECH OUTPUT: ' "$ORCA_LOG" | sed 's/^.*SPEECH OUTPUT: //'; }

# What Orca has said since the last wait that was satisfied.
heard_since() { utterances | tail -n +$((ORCA_HEARD + 1)); }

# Waits up to LIMIT seconds (default 20) for Orca to say something containing TEXT, after what
# the last wait heard; prints the utterance, and fails the test with what Orca said instead.
expect_speech() {
    local text=$1 limit=${2:-20} deadline line
    deadline=$(($(now_us) + limit * 1000000))
    while :; do
        line=$(heard_since | grep -anF -m1 -- "$text")
        if [ -n "$line" ]; then
            ORCA_HEARD=$((ORCA_HEARD + ${line%%:*}))
            echo "  Orca: ${line#*:}"
            return 0
        fi
        [ -n "$APP_PID" ] && ! running "$APP_PID" && fail "the program ended while waiting for Orca to say «$text»"
        [ "$(now_us)" -gt "$deadline" ] && break
        sleep 0.05
    done
    echo "Orca said instead:" >&2
    heard_since | sed 's/^/  /' >&2
    fail "Orca did not say «$text» within $limit s"
}

# Forgets what Orca has said so far: a wait after this hears only what follows.
forget_speech() { ORCA_HEARD=$(utterances | wc -l); }

# Presses KEY (xdotool's names) and waits for Orca to say TEXT in answer.
key_then() {
    forget_speech
    xdotool key "$1"
    expect_speech "$2" "${3:-20}"
}

# Types TEXT as the pupil would, one key at a time, and waits until Orca has echoed its last
# character.
type_heard() {
    forget_speech
    xdotool type --delay 60 -- "$1"
    expect_speech "'${1: -1} '"
}

# Presses KEY (Tab or shift+Tab) until Orca names the newly focused control with PHRASE (the
# start of its utterance, e.g. "Далее нажимаемая кнопка"), at most 60 times (twice round the
# longest tab order, should a name come too late to be heard before the next key).
tab_to() {
    local key=$1 phrase=$2 line
    for _ in $(seq 60); do
        forget_speech
        xdotool key "$key"
        settle
        line=$(heard_since | grep -anF -m1 -- "'$phrase")
        if [ -n "$line" ]; then
            ORCA_HEARD=$((ORCA_HEARD + ${line%%:*})) # what it says after the name is still to hear
            echo "  Orca: ${line#*:}"
            return 0
        fi
    done
    fail "$key never brought the focus to «$phrase»"
}

# Waits until Orca has said more than the echo of a key, and then nothing new for a moment:
# its whole answer to the key.
settle() {
    local count now quiet
    wait_until 20 said_more_than_echo || fail "Orca said nothing but the key's echo: $(heard_since)"
    # Quiet for 0.5 s, within 5 s.
    count=$(utterances | wc -l)
    quiet=0
    for _ in $(seq 50); do
        sleep 0.1
        now=$(utterances | wc -l)
        if [ "$now" = "$count" ]; then
            quiet=$((quiet + 1))
            [ "$quiet" -ge 5 ] && return 0
        else
            quiet=0
            count=$now
        fi
    done
}
# A key's echo is the key's name with a blank, then its voice: 'табуляция ' {...}.
said_more_than_echo() { heard_since | grep -av "^'[^']* ' {" | grep -aq .; }

# Presses a review key: Orca reads a line, or says nothing where there is none. Waits for the
# one, or a moment for the other. What it reads stays to be heard (heard_since).
review_key() {
    local before
    before=$(utterances | wc -l)
    xdotool key "$1"
    for _ in $(seq 30); do
        [ "$(utterances | wc -l)" -gt "$before" ] && break
        sleep 0.1
    done
    sleep 0.3
}

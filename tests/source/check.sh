#!/usr/bin/env bash
# Rules of the source tree that no compiler checks:
#  - no product code dispatches events from inside a handler or puts the thread to sleep: the
#    fractal window's drawings are carried on by timers, and everything else returns at once;
#  - nothing uses Qt's private parts (headers, CMake targets, the -private-dev package), which
#    would tie the package to the one Qt release it was built with.
# Usage: tests/source/check.sh SOURCE-DIR
set -uo pipefail
cd "${1:?usage: tests/source/check.sh SOURCE-DIR}" || exit 2
failed=0
report() {
    echo "$1:"
    sed 's/^/  /' <<<"$2"
    failed=1
}

product=(app toolkit common workshops fractals lessons pages)
found=$(grep -rnE --include='*.cpp' --include='*.h' \
    'processEvents|ProcessMessages|msleep|usleep|sleep_for|sleep_until|nanosleep|QThread::sleep|[^_a-zA-Z]sleep\(' \
    "${product[@]}")
[ -z "$found" ] || report "events dispatched or the thread put to sleep in product code" "$found"

sources=(app toolkit common workshops fractals lessons pages tests bench tools)
found=$(grep -rnE --include='*.cpp' --include='*.h' \
    '#[[:space:]]*include[[:space:]]*[<"]([^>"]*/)?(q[a-z0-9_]*_p\.h|qpa/|private/)' "${sources[@]}")
[ -z "$found" ] || report "private Qt headers" "$found"

found=$(grep -rnE --include='CMakeLists.txt' --include='*.cmake' 'Qt6?::[A-Za-z]+Private' CMakeLists.txt "${sources[@]}" packaging)
[ -z "$found" ] || report "private Qt targets" "$found"

found=$(grep -nE -- '-private-dev|qt6-base-abi' tools/deps.sh packaging/*)
[ -z "$found" ] || report "Qt's private development package or ABI named" "$found"

[ "$failed" = 0 ] && echo "source rules hold"
exit "$failed"

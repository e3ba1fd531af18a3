#!/usr/bin/env bash
# The harness itself (lib.sh): a wait that runs out inside a command substitution fails the
# test at once, with its reason, instead of hanging until CTest's limit. A test run as a child
# reads the text of a place of the main menu where there is nothing to copy.
source "$(dirname "$0")/lib.sh"
app=$1

cat >"$E2E_TMP/child.sh" <<'END'
source "$1"
start_xvfb
start_app "$2"
text=$(read_text "$MAIN" 20 20)
echo "the child read '$text'"
END
started=$(now_us)
timeout 90 bash "$E2E_TMP/child.sh" "$(dirname "$0")/lib.sh" "$app" >"$E2E_TMP/child.out" 2>"$E2E_TMP/child.err"
status=$?
seconds=$((($(now_us) - started) / 1000000))
[ "$status" = 124 ] && fail "the child still ran 90 s later: its failed wait did not end it"
[ "$status" = 1 ] || fail "the child ended with status $status: $(cat "$E2E_TMP/child.err")"
grep -qxF 'FAIL: nothing was copied from the control at 20,20' "$E2E_TMP/child.err" ||
    fail "the child's failure does not give its reason: $(cat "$E2E_TMP/child.err")"
[ ! -s "$E2E_TMP/child.out" ] || fail "the child went on after its failure: $(cat "$E2E_TMP/child.out")"
# The wait's own limit is 10 s; starting the program takes a few more.
[ "$seconds" -lt 60 ] || fail "the child took $seconds s to fail"

#!/usr/bin/env bash
# Run after the end-to-end tests, passed or failed: fails when a process that one of them
# started (one whose environment holds ARIFMORA_E2E_TAG=TAG) still runs 10 s later, lists it
# and ends it. Usage: leftovers.sh TAG
set -u
tag=${1:?usage: leftovers.sh TAG}
left() { env -u ARIFMORA_E2E_TAG grep -lzxF -- "ARIFMORA_E2E_TAG=$tag" /proc/[0-9]*/environ 2>/dev/null |
    sed 's|^/proc/\([0-9]*\)/environ$|\1|' | grep -v -x "$$"; }
for _ in $(seq 100); do
    pids=$(left)
    [ -z "$pids" ] && { echo "no process of the end-to-end tests is left"; exit 0; }
    sleep 0.1
done
echo "FAIL: processes of the end-to-end tests still run:" >&2
ps -o pid,ppid,etime,args -p "$(echo $pids | tr ' ' ,)" >&2
kill -KILL $pids 2>/dev/null
exit 1

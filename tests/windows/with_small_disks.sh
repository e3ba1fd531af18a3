#!/usr/bin/env bash
# Runs a window test (its program and arguments) where the faults of a disk can be made: in a
# mount namespace of its own, with a small file system at ARIFMORA_TEST_SMALL_DISK (to be filled)
# and a read-only one at ARIFMORA_TEST_READ_ONLY_DISK, both gone with it; and without the
# capabilities that let root write where the file modes forbid it. Root (as in CI) makes the
# namespace itself, anyone else through a user namespace. Where neither is allowed the test runs
# as it is, and skips what needs them.
set -u
disks=$(mktemp -d)
mkdir "$disks/small" "$disks/read-only"
trap 'rmdir "$disks/small" "$disks/read-only" "$disks"' EXIT
if [ "$(id -u)" = 0 ]; then
    namespace=(unshare --mount --propagation private)
else
    namespace=(unshare --map-root-user --mount --propagation private)
fi
if ! "${namespace[@]}" mount -t tmpfs tmpfs "$disks/small" 2>/dev/null; then
    echo "with_small_disks.sh: no mount namespace here; the test runs without its disks" >&2
    "$@"
    exit
fi
# shellcheck disable=SC2016 # expanded by the inner shell
"${namespace[@]}" bash -c '
    disks=$1
    shift
    mount -t tmpfs -o size=64k tmpfs "$disks/small" &&
        mount -t tmpfs -o ro,size=64k tmpfs "$disks/read-only" || exit 1
    export ARIFMORA_TEST_SMALL_DISK=$disks/small ARIFMORA_TEST_READ_ONLY_DISK=$disks/read-only
    exec setpriv --bounding-set -dac_override,-dac_read_search -- "$@"' with_small_disks "$disks" "$@"

#!/usr/bin/env bash
# Finds the least memory in which a checker judges a case as it does unlimited, as a judge's limit would cap it: address space (ulimit -v), or with --cgroup a memory cgroup's limit (as root, where the system has a memory controller).
# Usage: bench/leastspace.sh [--cgroup] CHECKER TASK OUTPUT PARAM   (prints KiB, to 64 KiB; "none" where no cgroup can be made)
set -euo pipefail
mode=as
if [ "${1:-}" = --cgroup ]; then mode=cgroup; shift; fi
[ $# -eq 4 ] || { sed -n '3p' "$0" >&2; exit 2; }
if [ $mode = cgroup ]; then
  if [ -w /sys/fs/cgroup/memory ]; then base=/sys/fs/cgroup/memory limit=memory.limit_in_bytes
  elif grep -qw memory /sys/fs/cgroup/cgroup.controllers 2>/dev/null && [ -w /sys/fs/cgroup ]; then
    base=/sys/fs/cgroup limit=memory.max
    echo +memory > /sys/fs/cgroup/cgroup.subtree_control 2>/dev/null || true
  else echo none; exit 0; fi
  cg=$base/leastspace-$$
  trap 'rmdir "$cg" 2>/dev/null || true' EXIT
fi
# One run under a limit of KiB; the checker's report on standard output.
run() {
  if [ $mode = as ]; then
    # The limit on the checker alone, set as it starts: timeout's own
    # address space would otherwise be what is measured.
    timeout 60 prlimit --as=$(($1 * 1024)) "${@:2}" 2> /dev/null
  else
    # A cgroup of its own for each run, as a judge makes one: nothing an
    # earlier run left in the page cache is charged to it.
    mkdir "$cg"
    echo $(($1 * 1024)) > "$cg/$limit"
    timeout 60 bash -c 'echo $$ > "$0/cgroup.procs" && exec "$@"' "$cg" "${@:2}" 2> /dev/null
    local rc=$?
    rmdir "$cg"
    return $rc
  fi
}
want=$("$@")
lo=256 hi=4194304
while [ $((hi - lo)) -gt 64 ]; do
  mid=$(((lo + hi) / 2))
  # A run that takes far longer than unlimited has lost its way of replaying: no better than failing.
  if got=$(run "$mid" "$@") && [ "$got" = "$want" ]; then hi=$mid; else lo=$mid; fi
done
echo "$hi"

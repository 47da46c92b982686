#!/usr/bin/env bash
# Finds the least address space (ulimit -v, to 64 KiB) in which a checker judges a case as it does unlimited, as a judge's memory limit would cap it.
# Usage: bench/leastspace.sh CHECKER TASK OUTPUT PARAM   (prints KiB)
set -euo pipefail
[ $# -eq 4 ] || { sed -n '3p' "$0" >&2; exit 2; }
want=$("$@")
lo=256 hi=4194304
while [ $((hi - lo)) -gt 64 ]; do
  mid=$(((lo + hi) / 2))
  # A run that takes far longer than unlimited has lost its way of replaying: no better than failing.
  if got=$( (ulimit -v "$mid"; timeout 60 "$@") 2> /dev/null) && [ "$got" = "$want" ]; then hi=$mid; else lo=$mid; fi
done
echo "$hi"

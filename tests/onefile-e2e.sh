#!/usr/bin/env bash
# Builds every program from its single-file source alone, as a judge that takes one file would, and runs the end-to-end tables against the result.
# Usage: tests/onefile-e2e.sh CXX TESTPROGRAM...
set -euo pipefail
cxx=$1
shift
top=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pids=()
for prog in checker checker-icpc checker-cms checker-testlib validate-task; do
  "$top/tools/onefile.sh" "$prog" > "$work/$prog.cpp"
  "$cxx" -std=c++17 -O2 -Wall -Wextra -Werror -o "$work/$prog" "$work/$prog.cpp" &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid"; done
for t in "$@"; do CHECKER_BINDIR=$work "$t"; done

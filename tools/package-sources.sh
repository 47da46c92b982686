#!/usr/bin/env bash
# Writes the example ICPC package's validators as single-file sources, or with --check fails when the committed ones differ from what it would write.
# Usage: tools/package-sources.sh [--check]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
pkg=$top/examples/icpc/cyclesort
status=0
for pair in output_validators/cyclesort/checker-icpc input_validators/cyclesort/validate-task; do
  want=$pkg/$pair.cpp
  prog=${pair##*/}
  if [ "${1:-}" = --check ]; then
    if ! "$top/tools/onefile.sh" "$prog" | cmp -s - "$want"; then
      echo "examples/icpc/cyclesort/$pair.cpp is not what tools/onefile.sh $prog writes now: run tools/package-sources.sh"
      status=1
    fi
  else
    "$top/tools/onefile.sh" "$prog" > "$want"
  fi
done
exit $status

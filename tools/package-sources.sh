#!/usr/bin/env bash
# Writes the single-file sources the example problems hold (the ICPC package's validators, the DMOJ problem's checker), or with --check fails when the committed ones differ from what it would write.
# Usage: tools/package-sources.sh [--check]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
status=0
for file in icpc/cyclesort/output_validators/cyclesort/checker-icpc icpc/cyclesort/input_validators/cyclesort/validate-task \
    dmoj/cyclesort/checker-dmoj; do
  want=$top/examples/$file.cpp
  prog=${file##*/}
  if [ "${1:-}" = --check ]; then
    if ! "$top/tools/onefile.sh" "$prog" | cmp -s - "$want"; then
      echo "examples/$file.cpp is not what tools/onefile.sh $prog writes now: run tools/package-sources.sh"
      status=1
    fi
  else
    "$top/tools/onefile.sh" "$prog" > "$want"
  fi
done
exit $status

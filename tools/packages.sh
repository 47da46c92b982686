#!/usr/bin/env bash
# Writes the example problems as complete packages, each as its judge takes it, the single-file programs they hold written from src/: the ICPC package in the legacy layout and in the 2025-09 one, and the DMOJ problem.
# Usage: tools/packages.sh DIR   (writes DIR/icpc/cyclesort, DIR/icpc-2025-09/cyclesort and DIR/dmoj/cyclesort; needs python3 with PyYAML for the 2025-09 layout)
set -euo pipefail
[ $# = 1 ] || { sed -n '3p' "$0" >&2; exit 2; }
top=$(cd "$(dirname "$0")/.." && pwd)
out=$1
rm -rf "$out/icpc" "$out/icpc-2025-09" "$out/dmoj"
mkdir -p "$out/icpc" "$out/icpc-2025-09" "$out/dmoj"
cp -r "$top/examples/icpc/cyclesort" "$out/icpc/"
mkdir -p "$out/icpc/cyclesort/output_validators/cyclesort" "$out/icpc/cyclesort/input_validators/cyclesort"
"$top/tools/onefile.sh" checker-icpc > "$out/icpc/cyclesort/output_validators/cyclesort/checker-icpc.cpp"
"$top/tools/onefile.sh" validate-task > "$out/icpc/cyclesort/input_validators/cyclesort/validate-task.cpp"
py=
for p in python3 /usr/bin/python3; do "$p" -c 'import yaml' 2> /dev/null && { py=$p; break; }; done
[ -n "$py" ] || { echo "packages.sh: python3 with PyYAML is needed for the 2025-09 layout" >&2; exit 1; }
"$py" "$top/tools/icpc-2025-09.py" "$out/icpc/cyclesort" "$out/icpc-2025-09/cyclesort"
cp -r "$top/examples/dmoj/cyclesort" "$out/dmoj/"
"$top/tools/onefile.sh" checker-dmoj > "$out/dmoj/cyclesort/checker-dmoj.cpp"

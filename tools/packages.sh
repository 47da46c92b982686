#!/usr/bin/env bash
# Writes the example problems as complete packages, each as its judge takes it, the single-file programs they hold written from src/: the ICPC package in the legacy layout and in the 2025-09 one, the same problem pass-fail for DOMjudge, and the DMOJ problem.
# Usage: tools/packages.sh DIR   (writes DIR/icpc/cyclesort, DIR/icpc-2025-09/cyclesort, DIR/domjudge/cyclesort and DIR/dmoj/cyclesort; needs python3 with PyYAML for the 2025-09 layout)
set -euo pipefail
[ $# = 1 ] || { sed -n '3p' "$0" >&2; exit 2; }
top=$(cd "$(dirname "$0")/.." && pwd)
out=$1
rm -rf "$out/icpc" "$out/icpc-2025-09" "$out/domjudge" "$out/dmoj"
mkdir -p "$out/icpc" "$out/icpc-2025-09" "$out/domjudge" "$out/dmoj"
cp -r "$top/examples/icpc/cyclesort" "$out/icpc/"
mkdir -p "$out/icpc/cyclesort/output_validators/cyclesort" "$out/icpc/cyclesort/input_validators/cyclesort"
"$top/tools/onefile.sh" checker-icpc > "$out/icpc/cyclesort/output_validators/cyclesort/checker-icpc.cpp"
"$top/tools/onefile.sh" validate-task > "$out/icpc/cyclesort/input_validators/cyclesort/validate-task.cpp"
py=
for p in python3 /usr/bin/python3; do "$p" -c 'import yaml' 2> /dev/null && { py=$p; break; }; done
[ -n "$py" ] || { echo "packages.sh: python3 with PyYAML is needed for the 2025-09 layout" >&2; exit 1; }
"$py" "$top/tools/icpc-2025-09.py" "$out/icpc/cyclesort" "$out/icpc-2025-09/cyclesort"
# The same problem pass-fail, as every DOMjudge release judges one: an answer
# is accepted only where it scores 10 by its case's thresholds.
d=$out/domjudge/cyclesort
cp -r "$out/icpc/cyclesort" "$d"
rm -r "$d/data/sample/testdata.yaml" "$d/data/secret/testdata.yaml" "$d/submissions/partially_accepted"
printf '%s\n' "# What each case's input must be; a pass-fail problem has no score to add up." \
  "input_validator_flags: n 1 8 m 1 8 length 1 8" > "$d/data/testdata.yaml"
sed -e 's/^type: scoring$/type: pass-fail/' -e 's/^validation: custom score$/validation: custom\nvalidator_flags: accept_at 10 no_score/' \
  -e 's/^uuid: .*/uuid: 298ece3c-a281-5900-80a6-a75853f609a3/' \
  -e 's/^# An example package .*/# The example problem for DOMjudge, pass-fail: checker-icpc accepts an answer only where it scores 10./' \
  "$out/icpc/cyclesort/problem.yaml" > "$d/problem.yaml"
# A longer answer scores less than 10 somewhere, so it is a wrong answer here.
sed 's/^\/\/ @EXPECTED_SCORE@: .*/\/\/ @EXPECTED_RESULTS@: WRONG_ANSWER/' "$top/examples/icpc/cyclesort/submissions/partially_accepted/longer.cpp" \
  > "$d/submissions/wrong_answer/longer.cpp"
printf '2\n' > "$d/.timelimit"
cp -r "$top/examples/dmoj/cyclesort" "$out/dmoj/"
"$top/tools/onefile.sh" checker-dmoj > "$out/dmoj/cyclesort/checker-dmoj.cpp"

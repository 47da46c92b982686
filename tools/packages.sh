#!/usr/bin/env bash
# Writes the example problems as complete packages, each as its judge takes it, the single-file programs they hold written from src/: the ICPC package in the legacy layout and in the 2025-09 one, the same problem pass-fail for DOMjudge, the DMOJ problem, and the CMS task, Batch and OutputOnly.
# Usage: tools/packages.sh DIR [CHECKER_CMS]   (writes DIR/icpc/cyclesort, DIR/icpc-2025-09/cyclesort, DIR/domjudge/cyclesort, DIR/dmoj/cyclesort, DIR/cms/cyclesort and DIR/cms/cyclesort-output; CMS runs a built checker, CHECKER_CMS, else checker-cms built here from its single file, static; needs python3 with PyYAML for the 2025-09 layout)
set -euo pipefail
[ $# = 1 ] || [ $# = 2 ] || { sed -n '3p' "$0" >&2; exit 2; }
top=$(cd "$(dirname "$0")/.." && pwd)
out=$1
rm -rf "$out/icpc" "$out/icpc-2025-09" "$out/domjudge" "$out/dmoj" "$out/cms"
mkdir -p "$out/icpc" "$out/icpc-2025-09" "$out/domjudge" "$out/dmoj" "$out/cms"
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
# The CMS task as its italy_yaml loader reads a folder: task.yaml, the statement, the cases
# as input/inputN.txt and output/outputN.txt (the jury answers, the sample first), and the
# checker, a program CMS runs as it is.
checker=${2:-}
if [ -z "$checker" ]; then
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  checker=$scratch/checker-cms
  "$top/tools/onefile.sh" checker-cms > "$checker.cpp"
  "${CXX:-c++}" -std=c++17 -O2 -static -s -o "$checker" "$checker.cpp"
fi
cases=("$top"/examples/icpc/cyclesort/data/sample/*.in "$top"/examples/icpc/cyclesort/data/secret/*.in)
for variant in cyclesort:batch cyclesort-output:output; do
  t=$out/cms/${variant%:*}
  mkdir -p "$t/statement" "$t/input" "$t/output" "$t/check"
  cp "$top/examples/cms/${variant%:*}/task.yaml" "$t/"
  "$py" "$top/examples/cms/statement-pdf.py" "$top/examples/cms/statement.txt" "${variant#*:}" "$t/statement/statement.pdf"
  for i in "${!cases[@]}"; do
    cp "${cases[$i]}" "$t/input/input$i.txt"
    cp "${cases[$i]%.in}.ans" "$t/output/output$i.txt"
  done
  cp "$checker" "$t/check/checker"
  chmod 755 "$t/check/checker"
done
# The example's solutions, which the loader leaves alone (sol/ holds a task's graders, and
# these are none).
mkdir -p "$out/cms/cyclesort/sol"
cp "$top"/examples/icpc/cyclesort/submissions/*/*.cpp "$out/cms/cyclesort/sol/"

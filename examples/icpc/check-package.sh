#!/usr/bin/env bash
# Builds the example package's validators and submissions from their folders as a judge would, and judges every test case and every answer file.
# Usage: examples/icpc/check-package.sh [PACKAGE_DIR]
set -euo pipefail
pkg=${1:-$(dirname "$0")/cyclesort}
cxx=${CXX:-c++}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build() { "$cxx" -std=gnu++17 -O2 -o "$2" "$1"/*.cpp; }
build "$pkg/output_validators/cyclesort" "$work/output_validator"
build "$pkg/input_validators/cyclesort" "$work/input_validator"
subs="accepted partially_accepted wrong_answer"
for sub in $subs; do build "$pkg/submissions/$sub" "$work/$sub"; done
# The input validator's flags, as data/testdata.yaml gives them to every group.
read -r -a flags <<< "$(sed -n "s/^input_validator_flags: *//p" "$pkg/data/testdata.yaml")"

fail=0
expect() {  # expect STATUS WHAT COMMAND...
  local want=$1 what=$2 got=0
  shift 2
  "$@" || got=$?
  if [ "$got" != "$want" ]; then echo "FAIL: $what: exit $got, expected $want"; fail=1; fi
}
# judge NAME IN ANS OUTPUT STATUS: the output validator on one answer; the score lands in $work/score-NAME.
judge() {
  local fb=$work/feedback
  rm -rf "$fb"; mkdir "$fb"
  expect "$5" "$1 on $2" "$work/output_validator" "$2" "$3" "$fb/" < "$4"
  cat "$fb/score.txt" 2>/dev/null > "$work/score-$1" || echo 0 > "$work/score-$1"
}
partial=0
for in in "$pkg"/data/*/*.in; do
  ans=${in%.in}.ans
  expect 42 "input validator on $in" "$work/input_validator" "${flags[@]}" < "$in" > /dev/null
  # An answer file holds a jury answer, which passes as a team answer too.
  judge answer "$in" "$ans" "$ans" 42
  for sub in $subs; do
    "$work/$sub" < "$in" > "$work/out"
    want=42; [ "$sub" = wrong_answer ] && want=43
    judge "$sub" "$in" "$ans" "$work/out" $want
  done
  [ "$(cat "$work/score-accepted")" = 10 ] || { echo "FAIL: accepted on $in scored $(cat "$work/score-accepted")"; fail=1; }
  [ "$(cat "$work/score-partially_accepted")" = 10 ] || partial=1
done
[ $partial = 1 ] || { echo "FAIL: partially_accepted scored 10 on every test case"; fail=1; }
count=$(ls "$pkg"/data/*/*.in | wc -l)
if [ $fail = 0 ]; then echo "$count passed, 0 failed"; fi
exit $fail

#!/usr/bin/env bash
# Builds the example package's validators and submissions from their folders as a judge would, and judges every test case.
# Usage: examples/icpc/check-package.sh [PACKAGE_DIR]
set -euo pipefail
pkg=${1:-$(dirname "$0")/cyclesort}
cxx=${CXX:-c++}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build() { "$cxx" -std=gnu++17 -O2 -o "$2" "$1"/*.cpp; }
build "$pkg/output_validators/cyclesort" "$work/output_validator"
build "$pkg/input_validators/cyclesort" "$work/input_validator"
build "$pkg/submissions/accepted" "$work/accepted"
build "$pkg/submissions/wrong_answer" "$work/wrong_answer"

fail=0
expect() {  # expect STATUS WHAT COMMAND...
  local want=$1 what=$2 got=0
  shift 2
  "$@" || got=$?
  if [ "$got" != "$want" ]; then echo "FAIL: $what: exit $got, expected $want"; fail=1; fi
}
for in in "$pkg"/data/*/*.in; do
  ans=${in%.in}.ans
  expect 42 "input validator on $in" "$work/input_validator" < "$in" > /dev/null
  for sub in accepted wrong_answer; do
    fb=$work/feedback-$sub
    rm -rf "$fb"; mkdir "$fb"
    "$work/$sub" < "$in" > "$work/out"
    want=42; [ "$sub" = wrong_answer ] && want=43
    expect $want "$sub on $in" "$work/output_validator" "$in" "$ans" "$fb/" < "$work/out"
    if [ "$sub" = accepted ] && [ "$(cat "$fb/score.txt")" != 10 ]; then
      echo "FAIL: $sub on $in scored $(cat "$fb/score.txt"), expected 10"; fail=1
    fi
  done
done
count=$(ls "$pkg"/data/*/*.in | wc -l)
if [ $fail = 0 ]; then echo "$count passed, 0 failed"; fi
exit $fail

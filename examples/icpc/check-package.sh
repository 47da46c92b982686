#!/usr/bin/env bash
# Builds an ICPC package of this problem (its validators and C++ submissions) as a judge would, and judges every test case with every submission and every answer file.
# Usage: examples/icpc/check-package.sh [PACKAGE_DIR]   (default: the example package; CXX picks the compiler)
set -uo pipefail
pkg=${1:-$(dirname "$0")/cyclesort}
cxx=${CXX:-c++}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
problem() { echo "FAIL: $*"; fail=1; }
missing() { echo "cannot check $pkg: $*"; exit 1; }

[ -d "$pkg" ] || missing "it is not a folder"
pkg=$(cd "$pkg" && pwd)
[ -d "$pkg/data" ] || missing "it has no data/ folder of test cases"
# problem.yaml's validator_flags come before each case's output_validator_flags.
valflags=$(sed -n 's/^validator_flags: *//p' "$pkg/problem.yaml" 2>/dev/null | tr -d "'\"")

# A program from the C++ sources of a folder, or of one file.
build() {  # build OUT SOURCE...
  local out=$1
  shift
  "$cxx" -std=gnu++17 -O2 -o "$out" "$@" 2> "$out.log" || { problem "$* does not build:"; head -20 "$out.log"; return 1; }
}

# The output validator: the one folder under output_validators/ (or output_validator/).
validators=()
for d in "$pkg"/output_validators/*/ "$pkg"/output_validator/; do [ -d "$d" ] && validators+=("$d"); done
[ ${#validators[@]} -gt 0 ] || missing "no output validator: expected a folder under output_validators/ holding checker-icpc.cpp"
[ ${#validators[@]} = 1 ] || missing "${#validators[@]} output validators (${validators[*]}); a package has one"
ls "${validators[0]}"/*.cpp > /dev/null 2>&1 || missing "no C++ source in the output validator ${validators[0]}"
build "$work/output_validator" "${validators[0]}"/*.cpp || exit 1

# Input validators: every folder under input_validators/, each checking every case.
inputs=()
for d in "$pkg"/input_validators/*/; do
  [ -d "$d" ] || continue
  if ! ls "$d"*.cpp > /dev/null 2>&1; then echo "note: input validator $d has no C++ source; not run"; continue; fi
  build "$work/input_validator${#inputs[@]}" "$d"*.cpp && inputs+=("$work/input_validator${#inputs[@]}")
done
[ ${#inputs[@]} -gt 0 ] || echo "note: no input validator to run"

# Submissions: each file under submissions/VERDICT/ is one; the C++ ones are judged.
subs=()
for f in "$pkg"/submissions/*/*; do
  [ -f "$f" ] || continue
  case $f in *.cpp|*.cc) ;; *) echo "note: $f is not C++; not judged here"; continue ;; esac
  verdict=$(basename "$(dirname "$f")")
  case $verdict in
    accepted|partially_accepted|wrong_answer) ;;
    *) echo "note: $f is a $verdict submission; only accepted, partially_accepted and wrong_answer are judged"; continue ;;
  esac
  name=$verdict-$(basename "${f%.*}")
  build "$work/$name" "$f" && subs+=("$name")
done
[ ${#subs[@]} -gt 0 ] || echo "note: no C++ submission to judge"

# A case's flags: from the nearest testdata.yaml in its folder or above it, up to data/.
flagsfor() {  # flagsfor KEY CASE
  local dir
  dir=$(dirname "$2")
  while :; do
    if [ -f "$dir/testdata.yaml" ] && grep -q "^$1:" "$dir/testdata.yaml"; then
      sed -n "s/^$1: *//p" "$dir/testdata.yaml" | tr -d "'\""
      return
    fi
    [ "$dir" = "$pkg/data" ] || [ "$dir" = / ] && break
    dir=$(dirname "$dir")
  done
}

# judge IN ANS OUTPUT: the output validator's exit status in $status, its score in $score.
judge() {
  local fb=$work/feedback
  rm -rf "$fb"; mkdir "$fb"
  status=0
  # shellcheck disable=SC2086
  "$work/output_validator" "$1" "$2" "$fb/" $valflags $outflags < "$3" > /dev/null 2>&1 || status=$?
  score=$(cat "$fb/score.txt" 2>/dev/null || echo 0)
}

cases=$(find "$pkg/data" -name '*.in' | sort)
[ -n "$cases" ] || missing "no test case (*.in) under data/"
count=0
declare -A full rejected
for in in $cases; do
  count=$((count + 1))
  ans=${in%.in}.ans
  [ -f "$ans" ] || { problem "$in has no answer file $ans"; continue; }
  read -r -a inflags <<< "$(flagsfor input_validator_flags "$in")"
  outflags=$(flagsfor output_validator_flags "$in")
  for v in "${inputs[@]}"; do
    st=0; "$v" "${inflags[@]}" < "$in" > "$work/why" 2>&1 || st=$?
    [ $st = 42 ] || problem "the input validator refuses $in (exit $st): $(head -c 300 "$work/why")"
  done
  # An answer file holds a jury answer, which passes as a team answer too.
  judge "$in" "$ans" "$ans"
  [ $status = 42 ] || problem "the answer file $ans is not accepted as a team answer (exit $status)"
  for sub in "${subs[@]}"; do
    "$work/$sub" < "$in" > "$work/out" 2> /dev/null || problem "$sub fails to run on $in"
    judge "$in" "$ans" "$work/out"
    case $status in
      42) [ "$score" = 10 ] || full[$sub]=no ;;
      43) full[$sub]=no; rejected[$sub]=yes ;;
      *) problem "$sub on $in: the output validator's exit $status is a judge error"; cat "$work/feedback/judgemessage.txt" 2>/dev/null ;;
    esac
    case $sub in
      accepted-*) [ "$status $score" = "42 10" ] || problem "$sub on $in: exit $status, score $score, not accepted with 10" ;;
      partially_accepted-*) [ $status = 42 ] || problem "$sub on $in: exit $status, not accepted" ;;
    esac
  done
done
# Over all cases: a partially accepted submission scores less than 10
# somewhere, and a wrong answer is rejected somewhere.
for sub in "${subs[@]}"; do
  case $sub in
    partially_accepted-*) [ "${full[$sub]:-}" = no ] || problem "$sub scored 10 on every test case" ;;
    wrong_answer-*) [ "${rejected[$sub]:-}" = yes ] || problem "$sub was accepted on every test case" ;;
  esac
done
if [ $fail = 0 ]; then echo "$pkg: $count test cases, ${#subs[@]} submissions: every verdict as its folder says"; fi
exit $fail

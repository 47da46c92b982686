#!/usr/bin/env bash
# Judges a DMOJ problem of this puzzle (the example by default) as DMOJ does: builds the checker from its one source file as DMOJ's CPP17 does, calls it on every case with each jury answer and each answer under tests/, and checks exit status, feedback and the partial line against DMOJ's patterns and each test.yml.
# Usage: examples/dmoj/check-problem.sh [PROBLEM_DIR]   (default: the example problem; CXX picks the compiler, g++ by default)
set -euo pipefail
problem=$(cd "${1:-$(dirname "$0")/cyclesort}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The command line of DMOJ's CPP17 executor, -march=native aside.
"${CXX:-g++}" -Wall "$problem/checker-dmoj.cpp" -O2 -lm -std=c++17 -o "$work/checker"

# The cases of init.yml in order, "input answer points"; a batch's cases take its points.
mapfile -t cases < <(awk '
  /in:/ { i = $0; sub(/.*in: */, "", i); sub(/[,}].*/, "", i)
          o = $0; sub(/.*out: */, "", o); sub(/[,}].*/, "", o)
          pts = batch; if ($0 ~ /points:/) { pts = $0; sub(/.*points: */, "", pts); sub(/[,}].*/, "", pts) }
          print i, o, pts; next }
  /^- points:/ { batch = $3 }' "$problem/init.yml")
[ ${#cases[@]} -gt 0 ] || { echo "no test cases found in init.yml"; exit 1; }

fails=0
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }

# Runs the checker as bridged.py does, {input_file} {output_file} {answer_file};
# sets code (DMOJ's verdict), points and feedback as coci.py reads them.
judge() {
  local input=$1 output=$2 answer=$3 value=$4 status=0
  "$work/checker" "$input" "$output" "$answer" > "$work/out" 2> "$work/err" || status=$?
  feedback=$(head -n 1 "$work/out")
  # The verdict line, and for a rejection a line that says why.
  local lines most=1
  lines=$(wc -l < "$work/out")
  case $status in 1|3) most=2 ;; esac
  if [ "$lines" -lt 1 ] || [ "$lines" -gt "$most" ] || [ -z "$feedback" ]; then
    fail "$output on $input: the feedback is not the verdict line, and why for a rejection: $(head -c 300 "$work/out")"
  fi
  # coci.py: exit 7 takes A/B from the line ^partial ((\d+)\/(\d*[1-9]\d*))$, and
  # nothing else on standard error may look like one.
  local matches
  matches=$(grep -cE '^partial ([0-9]+)/([0-9]*[1-9][0-9]*)$' "$work/err" || true)
  case $status in
    0) code=AC points=$value ;;
    7) code=AC
       [ "$matches" = 1 ] && [ "$(wc -l < "$work/err")" = 1 ] || fail "$output on $input: exit 7 needs one partial line, not: $(cat "$work/err")"
       points=$(awk -v v="$value" -F'[ /]' '{ print v * $2 / $3 }' "$work/err") ;;
    1|2) code=WA points=0 ;;
    3) code=IE points=0 ;;
    *) code="exit $status" points=0 ;;
  esac
  if [ "$status" != 7 ] && [ -s "$work/err" ]; then fail "$output on $input: standard error holds $(cat "$work/err")"; fi
}

# Every jury answer passes as a team answer; its points are those its
# thresholds give its own length.
for c in "${cases[@]}"; do
  read -r input answer value <<< "$c"
  judge "$problem/$input" "$problem/$answer" "$problem/$answer" "$value"
  [ "$code" = AC ] || fail "$answer as a team answer on $input: $code ($feedback)"
done

# Each answer under tests/ gives, case by case, the verdict its test.yml names;
# a case DMOJ skips after a failed one in its batch (SC) is not judged.
for answerdir in "$problem"/tests/*/; do
  expect=${answerdir}test.yml
  [ -f "$expect" ] || continue
  name=$(basename "$answerdir")
  source=$answerdir$(sed -n 's/^source: *//p' "$expect")
  read -r -a want <<< "$(sed -n 's/^cases: *\[\(.*\)\]/\1/p' "$expect" | tr -d ,)"
  [ ${#want[@]} = ${#cases[@]} ] || fail "$name: test.yml names ${#want[@]} verdicts for ${#cases[@]} cases"
  for i in "${!cases[@]}"; do
    [ "${want[$i]:-}" = SC ] && continue
    read -r input answer value <<< "${cases[$i]}"
    judge "$problem/$input" "$source" "$problem/$answer" "$value"
    [ "$code" = "${want[$i]:-}" ] || fail "$name, case $((i + 1)): $code ($feedback), test.yml says ${want[$i]:-nothing}"
    score=$(sed -n 's/^score_cases: *{\(.*\)}/\1/p' "$expect" | tr ',' '\n' | sed -n "s/^ *$((i + 1)): *//p")
    [ -z "$score" ] || [ "$points" = "$score" ] || fail "$name, case $((i + 1)): $points points, test.yml says $score"
  done
done

[ "$fails" = 0 ] && echo "$problem: every case judged as its answers' test.yml say"
exit $((fails > 0))

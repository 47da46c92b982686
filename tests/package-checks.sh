#!/usr/bin/env bash
# Breaks copies of the example ICPC package and DMOJ problem in each way a judge would refuse, or a setter would want told, and checks that the project's own checks say so.
# Usage: tests/package-checks.sh   (CXX picks the compiler, as for the checks themselves)
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each row: a name, the change made to a copy, the exit status wanted and a
# line the check must print (a fixed string).
icpc=(
  "no-input-validators|rm -r input_validators|1|FAIL: no input_validators/ folder"
  "no-accepted|rm -r submissions/accepted|1|FAIL: no submission under submissions/accepted/"
  "no-problem-yaml|rm problem.yaml|1|FAIL: no problem.yaml"
  "no-secret-testdata|rm data/secret/testdata.yaml|1|FAIL: no data/secret/testdata.yaml"
  "not-scoring|sed -i 's/^type: scoring/type: pass-fail/' problem.yaml|1|FAIL: problem.yaml must say type: scoring"
  "not-custom-score|sed -i '/^validation:/d' problem.yaml|1|FAIL: problem.yaml must say validation: custom score"
  "range-kept-over-8-cases|for k in 1 2 3 4; do cp data/secret/\$k.in data/secret/1\$k.in; cp data/secret/\$k.ans data/secret/1\$k.ans; done|1|FAIL: accepted-bfs scores 80 on data/secret, outside its range 0 40"
  "falling-thresholds|printf '3\n2 1 3\n12 8 6\n' > data/secret/1.ans|0|warning: PKG/data/secret/1.ans: the thresholds fall (its thresholds: 12 8 6)"
  "thresholds-below-the-jury|printf '3\n2 1 3\n1 2 2\n' > data/secret/1.ans|1|FAIL: accepted-bfs on PKG/data/secret/1.in: exit 42, score 1, not accepted with 10 (the threshold warning for PKG/data/secret/1.ans above says why)"
  "an-answer-file-not-accepted|printf '1\n2\n' > data/secret/1.ans|1|FAIL: the answer file PKG/data/secret/1.ans is not accepted as a team answer (exit 1), so no submission is judged on it: jury answer: Wrong | jury answer: 4 of 5 slots do not hold their own number: slot 1 holds 5, slot 2 holds 1, slot 4 holds 2, slot 5 holds 4."
  "intact|true|0|accepted-bfs                                 10         40         40"
)

status=0
pids=() rows=()
for row in "${icpc[@]}"; do
  IFS='|' read -r name change want line <<< "$row"
  pkg=$work/icpc-$name
  cp -r "$top/examples/icpc/cyclesort" "$pkg"
  (cd "$pkg" && eval "$change")
  { bash "$top/examples/icpc/check-package.sh" "$pkg" > "$work/$name.out" 2>&1; echo $? > "$work/$name.status"; } &
  pids+=($!) rows+=("$row")
done
wait "${pids[@]}"
for row in "${rows[@]}"; do
  IFS='|' read -r name change want line <<< "$row"
  line=${line//PKG/$work/icpc-$name}
  got=$(cat "$work/$name.status")
  if [ "$got" != "$want" ] || ! grep -qF -- "$line" "$work/$name.out"; then
    echo "check-package.sh on a package with $name ($change): wanted exit $want and the line"
    echo "  $line"
    echo "got exit $got and:"
    sed 's/^/  /' "$work/$name.out"
    status=1
  fi
done
[ $status = 0 ] && echo "check-package.sh: ${#rows[@]} packages judged as they should be"
exit $status

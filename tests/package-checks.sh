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
  "long-cycles-in-orders-of-their-own|pairoforders data/secret/5.in|1|warning: data/secret/5.in: a solver's answer could take longer than a judge lets a checker run: about"
  "intact|true|0|accepted-bfs                                 10         40         40"
)

# init.yml's test cases in block YAML, as valid as the example's flow YAML,
# written by a python3 with PyYAML, as the checks choose one.
py=python3
"$py" -c 'import yaml' 2> /dev/null || py=/usr/bin/python3
block='$py -c "import yaml; d = yaml.safe_load(open(\"init.yml\")); open(\"init.yml\", \"w\").write(yaml.safe_dump(d, default_flow_style=False))"'
dmoj=(
  "testlib-type|sed -i 's/type: coci/type: testlib/' init.yml|1|FAIL: init.yml: the checker's type is 'testlib'"
  "standard-checker|sed -i 's/name: bridged/name: standard/' init.yml|1|FAIL: init.yml: the checker's name is 'standard'"
  "missing-file|sed -i 's/files: checker-dmoj.cpp/files: checker.cpp/' init.yml|1|FAIL: init.yml: the checker's file checker.cpp is not in"
  "cpp11|sed -i 's/lang: CPP17/lang: CPP11/' init.yml|1|FAIL: init.yml: the checker's lang is 'CPP11'"
  "not-yaml|printf 'checker: [\\n' >> init.yml|1|FAIL: init.yml: not valid YAML"
  "block-yaml|$block|0|every case judged as its answers' test.yml say"
  "python-checker|sed -i 's/name: bridged/name: checker.py/' init.yml|0|every case judged as its answers' test.yml say"
  "falling-thresholds|printf '3\n2 1 3\n12 8 6\n' > 4.out|0|warning: PKG/4.out: the thresholds fall (its thresholds: 12 8 6)"
  "thresholds-below-the-jury|printf '2\n1 1\n1 2 3\n' > 1.out|1|warning: PKG/1.out: its own 2 steps score less than 10 by the thresholds 1 2 3"
  "intact|true|0|every case judged as its answers' test.yml say"
)

# A case of 100,000 slots already in order, its jury answer no step, and
# two cycles of all of them, in order and shuffled: an answer alternating
# them makes the checker copy every slot at every step, and no way of
# replaying helps.
pairoforders() {
  awk 'BEGIN {
    n = 100000; srand(3)
    for (x = 1; x <= n; ++x) { a[x] = x; s[x] = x }
    for (x = n; x > 1; --x) { k = int(rand() * x) + 1; t = s[x]; s[x] = s[k]; s[k] = t }
    print n, 2
    for (x = 1; x <= n; ++x) printf "%d%s", x, (x < n ? " " : "\n")
    printf "%d", n; for (x = 1; x <= n; ++x) printf " %d", a[x]; print ""
    printf "%d", n; for (x = 1; x <= n; ++x) printf " %d", s[x]; print ""
  }' > "$1"
  printf '0\n' > "${1%.in}.ans"
}

status=0
pids=() rows=()
# check ROW KIND SOURCE SCRIPT: a copy of SOURCE changed as the row says, checked by SCRIPT in the background.
check() {
  local row=$1 kind=$2 name change want line
  IFS='|' read -r name change want line <<< "$row"
  local copy=$work/$kind-$name
  cp -r "$3" "$copy"
  (cd "$copy" && eval "$change")
  { bash "$4" "$copy" > "$copy.out" 2>&1; echo $? > "$copy.status"; } &
  pids+=($!) rows+=("$kind|$row")
}
for row in "${icpc[@]}"; do check "$row" icpc "$top/examples/icpc/cyclesort" "$top/examples/icpc/check-package.sh"; done
for row in "${dmoj[@]}"; do check "$row" dmoj "$top/examples/dmoj/cyclesort" "$top/examples/dmoj/check-problem.sh"; done
wait "${pids[@]}"
for row in "${rows[@]}"; do
  IFS='|' read -r kind name change want line <<< "$row"
  copy=$work/$kind-$name
  line=${line//PKG/$copy}
  got=$(cat "$copy.status")
  if [ "$got" != "$want" ] || ! grep -qF -- "$line" "$copy.out"; then
    echo "the $kind check on a copy with $name ($change): wanted exit $want and the line"
    echo "  $line"
    echo "got exit $got and:"
    sed 's/^/  /' "$copy.out"
    status=1
  fi
done
[ $status = 0 ] && echo "check-package.sh and check-problem.sh: ${#rows[@]} copies judged as they should be"
exit $status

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
  "not-scoring|sed -i 's/^type: scoring/type: pass-fail/' problem.yaml|1|FAIL: problem.yaml: a pass-fail problem's validator_flags must give accept_at S"
  "not-custom-score|sed -i '/^validation:/d' problem.yaml|1|FAIL: problem.yaml must say validation: custom score"
  "range-kept-over-8-cases|for k in 1 2 3 4; do cp data/secret/\$k.in data/secret/1\$k.in; cp data/secret/\$k.ans data/secret/1\$k.ans; done|1|FAIL: accepted-bfs scores 80 on data/secret, outside its range 0 40"
  "falling-thresholds|printf '3\n2 1 3\n12 8 6\n' > data/secret/1.ans|0|warning: PKG/data/secret/1.ans: the thresholds fall (its thresholds: 12 8 6)"
  "thresholds-below-the-jury|printf '3\n2 1 3\n1 2 2\n' > data/secret/1.ans|1|FAIL: accepted-bfs on data/secret/1.in: AC, score 1, not accepted with 10 (the threshold warning for PKG/data/secret/1.ans above says why): Right. (Steps = "
  "an-answer-file-not-accepted|printf '1\n2\n' > data/secret/1.ans|1|FAIL: the answer file PKG/data/secret/1.ans is not accepted as a team answer (exit 1), so no submission is judged on it: jury answer: Wrong | jury answer: 4 of 5 slots do not hold their own number: slot 1 holds 5, slot 2 holds 1, slot 4 holds 2, slot 5 holds 4."
  "long-cycles-in-orders-of-their-own|pairoforders data/secret/5.in|1|warning: data/secret/5.in: a solver's answer could take longer than a judge lets a checker run: past CMS's 10 s"
  "a path with spaces in it|true|0|accepted-bfs                                 10         40         40"
  "groups-in-secret-over-its-range|groups 0 30|1|FAIL: accepted-bfs scores 40 on data/secret, outside its range 0 30 (testdata.yaml's range)"
  "groups-in-secret|groups 0 40|0|warning: data/secret holds test data groups (data/secret/g1, data/secret/g2), but problem.yaml gives no grading: show_test_data_groups"
  "a-jury-answer-longer-than-a-submission's|printf '6\n2 1 3 1 1 1\n' > data/secret/1.ans|0|warning: data/secret/1.in: accepted-bfs takes 3 steps where the jury answer data/secret/1.ans takes 6"
  "werror-falling-thresholds|printf '3\n2 1 3\n12 8 6\n' > data/secret/1.ans|1|(a failure with --werror)"
  "werror-intact|true|0|accepted-bfs                                 10         40         40"
  "2025-09|convert|0|accepted-bfs                                  0         40         40"
  "2025-09-no-output-validator|convert && rm -r output_validator|1|cannot check PKG: no output validator: the 2025-09 format wants output_validator/"
  "2025-09-validation-kept|convert && echo 'validation: custom score' >> problem.yaml|1|FAIL: problem.yaml: validation is no key of the 2025-09 format"
  "2025-09-testdata-yaml|convert && printf 'range: 0 40\n' > data/secret/testdata.yaml|1|FAIL: data/secret/testdata.yaml: testdata.yaml is the legacy format's; the 2025-09 format reads test_group.yaml"
  "2025-09-case-above-its-maximum|convert && sed -i -e '/score_multiplier/d' -e 's/^output_validator_args:$/output_validator_args: []/' -e 's/^max_score: 40/max_score: 20/' data/secret/test_group.yaml|1|FAIL: accepted-bfs on data/secret/1.in: score.txt says 10, above the case's maximum 5"
  "2023-07-draft|convert && sed -i 's/^problem_format_version: .*/problem_format_version: 2023-07-draft/' problem.yaml|0|accepted-bfs                                  0         40         40"
  "intact|true|0|accepted-bfs                                 10         40         40"
  # names and files the verifier refuses
  "a-case-named-with-a-space|mv data/secret/1.in 'data/secret/case 1.in' && mv data/secret/1.ans 'data/secret/case 1.ans'|1|FAIL: data/secret/case 1.in: the name 'case 1.in' breaks the format's pattern"
  "a-submission-named-with-a-space|mv submissions/accepted/bfs.cpp 'submissions/accepted/my bfs.cpp'|1|FAIL: submissions/accepted/my bfs.cpp: the name 'my bfs.cpp' breaks the format's pattern"
  "an-answer-file-with-no-input|cp data/secret/1.ans data/secret/9.ans|1|FAIL: data/secret/9.ans has no input file 9.in"
  "an-accepted-submission-below-the-top|sed -i 's/^range: 0 40/range: 0 50/' data/testdata.yaml|1|FAIL: accepted-bfs scores 40, below the top of data/'s range, 50"
  "a-range-above-what-the-cases-give|sed -i 's/^range: 0 40/range: 0 50/' data/testdata.yaml|1|warning: data/'s range goes up to 50, above the 40 its cases can give"
  "a-wrong-answer-among-the-accepted|cp submissions/wrong_answer/nothing.cpp submissions/accepted/|1|FAIL: accepted-nothing on data/sample/1.in: WA, score 0, not accepted with 10: Wrong | the step count is 0"
  "a-validator-flag-mistyped|sed -i 's/^on_reject: continue/on_reject: continue\noutput_validator_flags: thresholdz 1 2 3/' data/testdata.yaml|1|cannot check PKG: the output validator refuses its flags on data/sample/1.in: checker-icpc: unknown validator flag \"thresholdz\""
  # what DOMjudge reads of a scoring package
  "an-empty-grader_flags|sed -i 's/^grader_flags: sum/grader_flags: \x27\x27/' data/secret/testdata.yaml|0|warning: data/secret/testdata.yaml: grader_flags is empty, which DOMjudge warns of"
  "on_reject-not-restated|sed -i '/^on_reject/d' data/secret/testdata.yaml|0|warning: data/secret/testdata.yaml gives no on_reject: continue, which data/testdata.yaml gives"
  "a-partially-accepted-stating-no-score|sed -i '/@EXPECTED_SCORE@/d' submissions/partially_accepted/longer.cpp|0|warning: submissions/partially_accepted/longer.cpp states no score: DOMjudge maps partially_accepted to no result, and reads a submission's @EXPECTED_SCORE@: 18"
  "a-partially-accepted-stating-another-score|sed -i 's/@EXPECTED_SCORE@: 18/@EXPECTED_SCORE@: 17/' submissions/partially_accepted/longer.cpp|0|warning: submissions/partially_accepted/longer.cpp states @EXPECTED_SCORE@: 17, but scores 18, which DOMjudge would list as unexpected"
  # 2025-09: a score file in a pass-fail group is a judge error
  "2025-09-a-score-file-in-the-sample|convert && sed -i '/no_score/d' data/sample/test_group.yaml && sed -i 's/^output_validator_args:$/output_validator_args: []/' data/sample/test_group.yaml|1|FAIL: accepted-bfs on data/sample/1.in: the output validator wrote score.txt in a pass-fail group (outside data/secret)"
  "2025-09-score.txt-for-multipliers|convert && sed -i '/score_multiplier/d' data/secret/test_group.yaml && sed -i 's/^output_validator_args:$/output_validator_args: []/' data/secret/test_group.yaml|0|accepted-bfs                                  0         40         40"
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
  "block-yaml|$block|0|every case valid and judged as its answers' test.yml say"
  "python-checker|sed -i 's/name: bridged/name: checker.py/' init.yml|0|every case valid and judged as its answers' test.yml say"
  "falling-thresholds|printf '3\n2 1 3\n12 8 6\n' > 4.out|0|warning: PKG/4.out: the thresholds fall (its thresholds: 12 8 6)"
  "thresholds-below-the-jury|printf '2\n1 1\n1 2 3\n' > 1.out|1|warning: PKG/1.out: its own 2 steps score less than 10 by the thresholds 1 2 3"
  "intact|true|0|every case valid and judged as its answers' test.yml say"
  "windows-line-ends|sed -i 's/\$/\r/' 3.in|1|FAIL: 3.in is no valid task data (validate-task , exit 43): line 1: a carriage return before the line break"
  "a-trailing-blank-line|echo >> 2.in|1|FAIL: 2.in is no valid task data (validate-task , exit 43)"
  "werror-falling-thresholds|printf '3\n2 1 3\n12 8 6\n' > 4.out|1|(a failure with --werror)"
  "long-cycles-in-orders-of-their-own|pairoforders 3.in out|1|warning: 3.in: a solver's answer could take longer than a judge lets a checker run: past CMS's 10 s"
  "a-C++-answer-judged-as-its-text|sed -i 's/^language: CPP17/language: TEXT/' tests/two-steps-cpp/test.yml|1|FAIL: two-steps-cpp, case 1: WA"
)

# A case of 100,000 slots already in order, its jury answer no step (in
# NAME.ans, or NAME.EXT), and two cycles of all of them, in order and
# shuffled: an answer alternating them makes the checker copy every slot
# at every step of the shuffled one.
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
  printf '0\n' > "${1%.in}.${2:-ans}"
}

# data/secret split into two groups of two cases, each with a testdata.yaml
# range of 0 20, and data/secret's own range LO HI.
groups() {
  mkdir data/secret/g1 data/secret/g2
  mv data/secret/1.* data/secret/2.* data/secret/g1/
  mv data/secret/3.* data/secret/4.* data/secret/g2/
  printf 'range: 0 20\n' | tee data/secret/g1/testdata.yaml > data/secret/g2/testdata.yaml
  sed -i "s/^range: .*/range: $1 $2/" data/secret/testdata.yaml
}

# The copy in the 2025-09 format's layout, as tools/icpc-2025-09.py writes it.
convert() {
  local here=$PWD
  "$py" "$top/tools/icpc-2025-09.py" "$here" "$here.new" > /dev/null && rm -rf "$here" && mv "$here.new" "$here" && { cd "$here" || exit; }
}

status=0
pids=() rows=()
# Each distinct build is made once for all the copies, and as many copies
# are checked at once as there are processors.
export CYCLECHECK_BUILDCACHE=${CYCLECHECK_BUILDCACHE:-$work/builds}
most=$(nproc)
# check ROW KIND SOURCE SCRIPT: a copy of SOURCE changed as the row says, checked by SCRIPT in the background.
check() {
  local row=$1 kind=$2 name change want line
  IFS='|' read -r name change want line <<< "$row"
  # Each copy in a folder of its own, named as the problem is: a package's
  # folder is its short name.
  local copy=$work/$kind-$name/cyclesort
  mkdir -p "$work/$kind-$name"
  cp -r "$3" "$copy"
  (cd "$copy" && eval "$change")
  local flags=()
  case $name in werror-*) flags=(--werror) ;; esac
  while [ "$(jobs -rp | wc -l)" -ge "$most" ]; do wait -n; done
  { bash "$4" "${flags[@]}" "$copy" > "$copy.out" 2>&1; echo $? > "$copy.status"; } &
  pids+=($!) rows+=("$kind|$row")
}
# The examples as complete packages, as a setter gets them.
"$top/tools/packages.sh" "$work/complete"
for row in "${icpc[@]}"; do check "$row" icpc "$work/complete/icpc/cyclesort" "$top/examples/icpc/check-package.sh"; done
for row in "${dmoj[@]}"; do check "$row" dmoj "$work/complete/dmoj/cyclesort" "$top/examples/dmoj/check-problem.sh"; done
wait "${pids[@]}"
for row in "${rows[@]}"; do
  IFS='|' read -r kind name change want line <<< "$row"
  copy=$work/$kind-$name/cyclesort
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

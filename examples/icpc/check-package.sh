#!/usr/bin/env bash
# Checks an ICPC package of this problem as the judges would: its layout and configuration, its validators and C++ submissions built and every test case judged with every submission and every answer file, the scores per group against their ranges, and Kattis' own verifier where it is installed.
# Usage: examples/icpc/check-package.sh [PACKAGE_DIR]   (default: the example package; CXX picks the compiler; needs python3 with PyYAML)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
pkg=${1:-$here/cyclesort}
cxx=${CXX:-c++}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
problem() { echo "FAIL: $*"; fail=1; }
missing() { echo "cannot check $pkg: $*"; exit 1; }

[ -d "$pkg" ] || missing "it is not a folder"
pkg=$(cd "$pkg" && pwd)
# A python3 with PyYAML: the first on PATH, or the system's (Debian's python3-yaml) where that one lacks it.
py=
for p in python3 /usr/bin/python3; do "$p" -c 'import yaml' 2> /dev/null && { py=$p; break; }; done
[ -n "$py" ] || missing "python3 with PyYAML is needed to read its YAML (Debian: apt-get install python3-yaml)"

# Every key of every YAML file of the package, as YAML reads them, one line
# each: "FILE KEY=VALUE" (lists joined by spaces). A file that is no YAML fails.
(cd "$pkg" && find . -name '*.yaml' | sort) | "$py" -c '
import sys, yaml
for name in sys.stdin.read().split():
    try:
        with open(sys.argv[1] + "/" + name) as f:
            data = yaml.safe_load(f)
    except yaml.YAMLError as e:
        print("%s is not valid YAML: %s" % (name, str(e).replace("\n", " ")), file=sys.stderr)
        sys.exit(2)
    for key, v in (data.items() if isinstance(data, dict) else []):
        text = " ".join(str(x) for x in v) if isinstance(v, list) else "" if v is None else str(v)
        print("%s %s=%s" % (name[2:], key, text.replace("\n", " ")))
' "$pkg" > "$work/yaml" || missing "its YAML cannot be read"

# A key of a YAML file: "=value", or nothing where the file or the key is not there.
yamlkey() {  # yamlkey FILE KEY
  local rel=${1#"$pkg"/}
  grep -m1 -F "$rel $2=" "$work/yaml" | sed "s|^[^ ]* [^=]*||"
}

# The layout and configuration that the judges refuse a package without,
# told all at once before anything is built.
[ -f "$pkg/problem.yaml" ] || problem "no problem.yaml: the judges read the problem's type and validation from it"
for want in "type=scoring" "validation=custom score"; do
  key=${want%%=*} value=${want#*=}
  got=$(yamlkey "$pkg/problem.yaml" "$key")
  [ "$got" = "=$value" ] || problem "problem.yaml must say $key: $value, which checker-icpc's scores need; it says ${got:-nothing}"
done
[ -d "$pkg/data" ] || missing "it has no data/ folder of test cases"
[ -d "$pkg/data/secret" ] || problem "no data/secret/ folder: the judges score the secret cases"
[ -f "$pkg/data/secret/testdata.yaml" ] || problem "no data/secret/testdata.yaml: it sets the secret cases' grader_flags and score range"
[ -d "$pkg/input_validators" ] || problem "no input_validators/ folder: the judges want an input validator (input_validators/cyclesort/validate-task.cpp)"
ls "$pkg"/submissions/accepted/* > /dev/null 2>&1 || problem "no submission under submissions/accepted/: the judges want one that scores full marks"
[ $fail = 0 ] || exit 1
# problem.yaml's validator_flags come before each case's output_validator_flags.
valflags=$(yamlkey "$pkg/problem.yaml" validator_flags | sed 's/^=//')

# A program from the C++ sources of a folder, or of one file, built in the
# background; built() waits for them all and says which did not build.
builds=()
build() {  # build OUT SOURCE...
  local out=$1
  shift
  { "$cxx" -std=gnu++17 -O2 -o "$out" "$@" 2> "$out.log" || echo "$*" > "$out.failed"; } &
  builds+=("$out")
}
built() {
  wait
  local out
  for out in "${builds[@]}"; do
    [ -f "$out.failed" ] && { problem "$(cat "$out.failed") does not build:"; head -20 "$out.log"; }
  done
  [ $fail = 0 ] || exit 1
}

# The output validator: the one folder under output_validators/ (or output_validator/).
validators=()
for d in "$pkg"/output_validators/*/ "$pkg"/output_validator/; do [ -d "$d" ] && validators+=("$d"); done
[ ${#validators[@]} -gt 0 ] || missing "no output validator: expected a folder under output_validators/ holding checker-icpc.cpp"
[ ${#validators[@]} = 1 ] || missing "${#validators[@]} output validators (${validators[*]}); a package has one"
ls "${validators[0]}"/*.cpp > /dev/null 2>&1 || missing "no C++ source in the output validator ${validators[0]}"
build "$work/output_validator" "${validators[0]}"/*.cpp

# Input validators: every folder under input_validators/, each checking every case.
inputs=()
for d in "$pkg"/input_validators/*/; do
  [ -d "$d" ] || continue
  if ! ls "$d"*.cpp > /dev/null 2>&1; then problem "input validator $d has no C++ source"; continue; fi
  build "$work/input_validator${#inputs[@]}" "$d"*.cpp
  inputs+=("$work/input_validator${#inputs[@]}")
done
[ -d "$pkg/input_validators" ] && [ ${#inputs[@]} = 0 ] && problem "no input validator under input_validators/ to run"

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
  build "$work/$name" "$f"
  subs+=("$name")
done
# The checker itself, for the longest a solver's answer could make it take.
"$here/../../tools/onefile.sh" checker > "$work/timing.cpp"
build "$work/timing" "$work/timing.cpp"
built

# A key of the nearest testdata.yaml that has it, in a folder or above it up to data/.
nearest() {  # nearest KEY DIR
  local dir=$2 got
  while :; do
    got=$(yamlkey "$dir/testdata.yaml" "$1")
    [ -n "$got" ] && { echo "${got#=}"; return; }
    [ "$dir" = "$pkg/data" ] || [ "$dir" = / ] && return
    dir=$(dirname "$dir")
  done
}

declare -A slowest score worst
# judge IN ANS OUTPUT: the output validator's exit status in $status, its
# score in $points; the slowest run of each case is kept.
judge() {
  local fb=$work/feedback start ms
  rm -rf "$fb"; mkdir "$fb"
  status=0
  start=$(date +%s%N)
  # shellcheck disable=SC2086
  "$work/output_validator" "$1" "$2" "$fb/" $valflags $outflags < "$3" > /dev/null 2>&1 || status=$?
  ms=$((($(date +%s%N) - start) / 1000000))
  [ "$ms" -gt "${slowest[$1]:-0}" ] && slowest[$1]=$ms
  points=$(cat "$fb/score.txt" 2> /dev/null || echo 0)
}

# What the output validator said, its lines joined by " | ".
said() { sed -e ':a' -e 'N' -e '$!ba' -e 's/\n/ | /g' "$work/feedback/judgemessage.txt" 2> /dev/null; }

cases=$(find "$pkg/data" -name '*.in' | sort)
[ -n "$cases" ] || missing "no test case (*.in) under data/"
count=0
declare -A full rejected blamed
for in in $cases; do
  count=$((count + 1))
  ans=${in%.in}.ans
  [ -f "$ans" ] || { problem "$in has no answer file $ans"; continue; }
  read -r -a inflags <<< "$(nearest input_validator_flags "$(dirname "$in")")"
  outflags=$(nearest output_validator_flags "$(dirname "$in")")
  for v in "${inputs[@]}"; do
    st=0; "$v" "${inflags[@]}" < "$in" > "$work/why" 2>&1 || st=$?
    [ $st = 42 ] || problem "the input validator refuses $in (exit $st): $(head -c 300 "$work/why")"
  done
  warned=$(awk -v file="$ans" -v flags="$valflags $outflags" -f "$here/../thresholds.awk" "$ans")
  [ -n "$warned" ] && { echo "$warned"; blamed[$in]=yes; }
  worst[$in]=$("$work/timing" --worst "$in")
  case ${worst[$in]} in *"past the time limit"*)
    echo "warning: ${in#"$pkg"/}: a solver's answer could take longer than a judge lets a checker run: ${worst[$in]#worst case: }; bound its cycles' lengths, or keep long cycles from sharing most slots in orders of their own (the setter's guide, step 7)" ;;
  esac
  # An answer file holds a jury answer, which passes as a team answer too.
  judge "$in" "$ans" "$ans"
  if [ $status != 42 ]; then
    problem "the answer file $ans is not accepted as a team answer (exit $status), so no submission is judged on it: $(said)"
    continue
  fi
  for sub in "${subs[@]}"; do
    "$work/$sub" < "$in" > "$work/out" 2> /dev/null || problem "$sub fails to run on $in"
    judge "$in" "$ans" "$work/out"
    score[$sub,$in]=0
    case $status in
      42) score[$sub,$in]=$points; [ "$points" = 10 ] || full[$sub]=no ;;
      43) full[$sub]=no; rejected[$sub]=yes ;;
      *) problem "$sub on $in: the output validator's exit $status is a judge error: $(said)" ;;
    esac
    because=""
    [ -n "${blamed[$in]:-}" ] && because=" (the threshold warning for $ans above says why)"
    case $sub in
      accepted-*) [ "$status $points" = "42 10" ] || problem "$sub on $in: exit $status, score $points, not accepted with 10$because" ;;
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

# Each group's score is the sum of its cases'; the whole, of the groups the
# top grader_flags do not ignore. Every group's score must lie in its range.
groups=$(for in in $cases; do dirname "$in"; done | sort -u)
ignored=""
case " $(nearest grader_flags "$pkg/data") " in *" ignore_sample "*) ignored="$pkg/data/sample" ;; esac
sumof() {  # sumof SUB DIR
  local total=0 in
  for in in $cases; do
    case $in in "$2"/*) [ "$2" = "$pkg/data" ] && [ -n "$ignored" ] && case $in in "$ignored"/*) continue ;; esac
      total=$((total + ${score[$1,$in]:-0})) ;;
    esac
  done
  echo $total
}
for sub in "${subs[@]}"; do
  for dir in "$pkg/data" $groups; do
    range=$(nearest range "$dir")
    [ -n "$range" ] || continue
    read -r lo hi <<< "$range"
    got=$(sumof "$sub" "$dir")
    awk -v g="$got" -v lo="$lo" -v hi="$hi" 'BEGIN { exit !(g >= lo && g <= hi) }' ||
      problem "$sub scores $got on ${dir#"$pkg"/}, outside its range $lo $hi (testdata.yaml's range): a judge refuses the package"
  done
done

# The judges' own check, where it is installed.
if command -v verifyproblem > /dev/null; then
  cp -r "$pkg" "$work/package"  # it writes build files into the package
  if verifyproblem "$work/package" > "$work/verify" 2>&1; then
    echo "verifyproblem: $(tail -1 "$work/verify")"
  else
    problem "verifyproblem refuses it:"; tail -20 "$work/verify"
  fi
else
  echo "note: verifyproblem (Kattis problemtools) is not on PATH, so the judges' own check was not run"
fi

[ $fail = 0 ] || exit 1
echo "$pkg: $count test cases, ${#subs[@]} submissions: every verdict as its folder says"
# The scores, per group and in all, and the checker's slowest run on each case.
printf '%-36s' submission
for dir in $groups; do printf ' %10s' "${dir#"$pkg"/data/}"; done
printf ' %10s\n' total
for sub in "${subs[@]}"; do
  printf '%-36s' "$sub"
  for dir in $groups; do printf ' %10s' "$(sumof "$sub" "$dir")"; done
  printf ' %10s\n' "$(sumof "$sub" "$pkg/data")"
done
echo "the checker's slowest run on each case, a guide to its time limit (the setter's guide, step 7):"
for in in $cases; do echo "  ${in#"$pkg"/}: ${slowest[$in]:-0} ms"; done
echo "the longest a solver's answer could take, measured here (the jury answer's replay comes on top):"
for in in $cases; do echo "  ${in#"$pkg"/}: ${worst[$in]#worst case: }"; done

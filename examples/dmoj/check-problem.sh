#!/usr/bin/env bash
# Judges a DMOJ problem of this puzzle (the example by default) as DMOJ does: reads init.yml with a YAML parser, checks that its checker is checker-dmoj.cpp as a bridged coci checker (or checker.py over it), builds that file with its lang's command line as DMOJ gives it, calls it on every case with each jury answer and each answer under tests/, and checks exit status, feedback and the partial line against DMOJ's patterns and each test.yml.
# Usage: examples/dmoj/check-problem.sh [--werror] [--bounds 'FLAGS'] [PROBLEM_DIR]   (default: the example problem; --werror: every warning fails; --bounds: validate-task's flags for every input, such as 'n 1 1000 length 1 20'; CXX picks the compiler, g++ by default; needs python3 with PyYAML)
set -uo pipefail
werror=no bounds=
while [ $# -gt 0 ]; do
  case $1 in
    --werror) werror=yes; shift ;;
    --bounds) bounds=${2:-}; shift 2 ;;
    *) break ;;
  esac
done
problem=$(cd "${1:-$(dirname "$0")/cyclesort}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A python3 with PyYAML: the first on PATH, or the system's (Debian's python3-yaml) where that one lacks it.
py=
for p in python3 /usr/bin/python3; do "$p" -c 'import yaml' 2> /dev/null && { py=$p; break; }; done
[ -n "$py" ] || { echo "python3 with PyYAML is needed to read init.yml (Debian: apt-get install python3-yaml)"; exit 1; }

# init.yml as DMOJ reads it: the checker's source and lang on the first
# line, then each case "input answer points", a batch's cases taking its
# points; or what is wrong with it.
"$py" - "$problem" > "$work/cases" <<'PY' || { cat "$work/cases"; exit 1; }
import os, sys, yaml
root = sys.argv[1]
def bad(why):
    print("FAIL: init.yml: " + why)
    sys.exit(1)
try:
    with open(os.path.join(root, "init.yml")) as f:
        init = yaml.safe_load(f)
except FileNotFoundError:
    bad("there is none in " + root)
except yaml.YAMLError as e:
    bad("not valid YAML: " + str(e).replace("\n", " "))
if not isinstance(init, dict):
    bad("not a mapping of keys")
checker = init.get("checker")
want = "checker: {name: bridged, args: {files: checker-dmoj.cpp, lang: CPP17, type: coci}}"
if not isinstance(checker, dict):
    bad("the checker is %r; checker-dmoj.cpp is judged by %s" % (checker, want))
name, args = checker.get("name"), checker.get("args") or {}
# The Python checker beside the example runs the same program as bridged does.
if name != "bridged" and not (isinstance(name, str) and name.endswith(".py") and os.path.isfile(os.path.join(root, name))):
    bad("the checker's name is %r: it must be bridged, or a Python checker in the folder such as checker.py; %s" % (name, want))
if args.get("type") != "coci":
    bad("the checker's type is %r: checker-dmoj.cpp speaks coci's protocol (partial S/10), so type: coci" % args.get("type"))
files = args.get("files")
files = [files] if isinstance(files, str) else files
if not files or not all(isinstance(x, str) for x in files):
    bad("the checker's files are %r: name checker-dmoj.cpp, the one file of tools/onefile.sh checker-dmoj" % (files,))
for x in files:
    if not os.path.isfile(os.path.join(root, x)):
        bad("the checker's file %s is not in %s" % (x, root))
stds = {"CPP17": "c++17", "CPP20": "c++20", "CPP23": "c++23"}
lang = args.get("lang")
if lang not in stds:
    bad("the checker's lang is %r: checker-dmoj.cpp is C++17, so CPP17 or later (%s)" % (lang, ", ".join(stds)))
cases = init.get("test_cases")
if not isinstance(cases, list) or not cases:
    bad("no test_cases")
print(stds[lang], " ".join(files))
def case(c, points):
    if not isinstance(c, dict) or "in" not in c or "out" not in c:
        bad("a test case without in and out: %r" % (c,))
    print(c["in"], c["out"], c.get("points", points))
for c in cases:
    if isinstance(c, dict) and "batched" in c:
        for b in c["batched"]:
            case(b, c.get("points"))
    else:
        case(c, None)
PY
read -r std sources < "$work/cases"
mapfile -t cases < <(tail -n +2 "$work/cases")

# The command line of DMOJ's C++ executors for that lang (GCCMixin and
# CLikeExecutor.get_compile_args in dmoj/executors/c_like_executor.py).
(cd "$problem" && "${CXX:-g++}" -Wall $sources -DONLINE_JUDGE -O2 -lm -march=native -std="$std" -fmax-errors=5 -s \
  -o "$work/checker") || { echo "FAIL: $sources does not build as DMOJ builds it"; exit 1; }
# The checker itself, for the longest a solver's answer could make it take,
# and the input validator, for every input.
mkdir "$work/tools"
for tool in checker validate-task; do
  "$(dirname "$0")/../../tools/onefile.sh" $tool > "$work/tools/$tool.cpp"
  "${CXX:-g++}" -std=c++17 -O2 -o "$work/tools/$tool" "$work/tools/$tool.cpp" || { echo "FAIL: $tool does not build"; exit 1; }
done

fails=0
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }
warn() {
  if [ $werror = yes ]; then echo "$* (a failure with --werror)"; fails=$((fails + 1)); else echo "$*"; fi
}

# Every input as validate-task checks it, layout included: DMOJ itself runs
# no input validator, so a stray carriage return or blank line would reach
# the contestants.
for c in "${cases[@]}"; do
  read -r input answer value <<< "$c"
  status=0
  # shellcheck disable=SC2086
  "$work/tools/validate-task" $bounds < "$problem/$input" > "$work/why" 2>&1 || status=$?
  [ $status = 42 ] || fail "$input is no valid task data (validate-task $bounds, exit $status): $(head -c 300 "$work/why")"
done

# Runs the checker as bridged.py does, {input_file} {output_file} {answer_file};
# sets code (DMOJ's verdict), points and feedback as coci.py reads them.
judge() {
  local input=$1 output=$2 answer=$3 value=$4 status=0
  "$work/checker" "$input" "$output" "$answer" > "$work/out" 2> "$work/err" || status=$?
  feedback=$(head -n 1 "$work/out")
  # The verdict line, and for a rejection the lines that say why.
  local lines most=1
  lines=$(wc -l < "$work/out")
  case $status in 1|3) most=3 ;; esac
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
worsts=()
for c in "${cases[@]}"; do
  read -r input answer value <<< "$c"
  # The checker's own reading of the thresholds: a line for each warning,
  # then one for scripts; status 3 where it warns.
  told=$("$work/tools/checker" --thresholds "$problem/$answer")
  if [ $? = 3 ]; then
    while IFS= read -r line; do warn "warning: $problem/$answer: $line"; done < <(printf '%s\n' "$told" | sed '$d')
  fi
  # The first line is for setters; the status, and the second line's
  # judges, limits and past or within, for scripts.
  worst=$(timeout 60 "$work/tools/checker" --worst "$problem/$input")
  status=$?
  line=${worst%%$'\n'*} figures=${worst#*$'\n'}
  case $status in
    0) worsts+=("  $input: ${line#worst case: }") ;;
    3) worsts+=("  $input: ${line#worst case: }")
       past=$(set -- $figures; shift 2; while [ $# -ge 3 ]; do [ "$3" = past ] && printf '%s%s'"'"'s %s s' "${sep:-}" "$1" "$2" && sep=", "; shift 3; done)
       warn "warning: $input: a solver's answer could take longer than a judge lets a checker run: past $past; ${line#worst case: }; bound its cycles' lengths, or keep long cycles from sharing most slots in orders of their own (the setter's guide, step 7)" ;;
    124) worsts+=("  $input: checker --worst did not finish within 60 s")
       warn "warning: $input: checker --worst did not finish within 60 s: the case's worst case is past every judge's limit, or near it" ;;
    *) worsts+=("  $input: checker --worst could not tell (exit $status): $worst")
       warn "warning: $input: checker --worst could not tell (exit $status): $worst" ;;
  esac
  judge "$problem/$input" "$problem/$answer" "$problem/$answer" "$value"
  [ "$code" = AC ] || fail "$answer as a team answer on $input: $code ($(tr '\n' ' ' < "$work/out"))"
done

# Each answer under tests/ gives, case by case, the verdict its test.yml names;
# a case DMOJ skips after a failed one in its batch (SC) is not judged.
# The C++ languages of DMOJ's executors, each its standard (dmoj/executors/CPP*.py).
declare -A std=([CPP03]=c++03 [CPP11]=c++11 [CPP14]=c++14 [CPP17]=c++17 [CPP20]=c++20 [CPP23]=c++23)
for answerdir in "$problem"/tests/*/; do
  expect=${answerdir}test.yml
  [ -f "$expect" ] || continue
  name=$(basename "$answerdir")
  source=$answerdir$(sed -n 's/^source: *//p' "$expect")
  language=$(sed -n 's/^language: *//p' "$expect")
  limit=$(sed -n 's/^time: *//p' "$expect")
  # TEXT prints its source: the answer itself. C++ is built as DMOJ builds
  # a submission, and run on each case's input.
  program=
  case $language in
    TEXT) ;;
    CPP*)
      if [ -z "${std[$language]:-}" ]; then fail "$name: language $language is no C++ that DMOJ has"; continue; fi
      program=$work/$name.bin
      "${CXX:-g++}" "$source" -DONLINE_JUDGE -O2 -lm -march=native -std="${std[$language]}" -fmax-errors=5 -s -o "$program" 2> "$work/ce" ||
        { fail "$name: $source does not build as DMOJ builds $language: $(head -c 300 "$work/ce")"; continue; } ;;
    *) echo "note: $name is in $language, which this check does not run; not judged here"; continue ;;
  esac
  read -r -a want <<< "$(sed -n 's/^cases: *\[\(.*\)\]/\1/p' "$expect" | tr -d ,)"
  [ ${#want[@]} = ${#cases[@]} ] || fail "$name: test.yml names ${#want[@]} verdicts for ${#cases[@]} cases"
  for i in "${!cases[@]}"; do
    [ "${want[$i]:-}" = SC ] && continue
    read -r input answer value <<< "${cases[$i]}"
    output=$source
    if [ -n "$program" ]; then
      output=$work/$name.out
      timeout "$((${limit:-2} * 5))" "$program" < "$problem/$input" > "$output" 2> /dev/null ||
        { fail "$name, case $((i + 1)): $source fails to run on $input"; continue; }
    fi
    judge "$problem/$input" "$output" "$problem/$answer" "$value"
    [ "$code" = "${want[$i]:-}" ] || fail "$name, case $((i + 1)): $code ($feedback), test.yml says ${want[$i]:-nothing}"
    score=$(sed -n 's/^score_cases: *{\(.*\)}/\1/p' "$expect" | tr ',' '\n' | sed -n "s/^ *$((i + 1)): *//p")
    [ -z "$score" ] || [ "$points" = "$score" ] || fail "$name, case $((i + 1)): $points points, test.yml says $score"
  done
done

[ "$fails" = 0 ] && echo "$problem: every case valid and judged as its answers' test.yml say"
echo "the longest a solver's answer could take, measured here (the jury answer's replay comes on top):"
printf '%s\n' "${worsts[@]}"
exit $((fails > 0))

#!/usr/bin/env python3
"""Judges a DMOJ problem of this puzzle as DMOJ does: reads init.yml, checks that its checker is checker-dmoj.cpp as a bridged coci checker (or checker.py over it), builds that file with its lang's command line as DMOJ gives it, validates every input with validate-task and the bounds given, calls the checker on every case with each jury answer and each answer under tests/ as DMOJ calls it, and checks exit status, feedback and the partial line against DMOJ's patterns and each test.yml; then each answer's points, case by case and in all.

Usage: examples/dmoj/check-problem.sh [--werror] [--bounds [K:]FLAGS]... [PROBLEM_DIR]   (run through the .sh; CXX picks the compiler)
"""
import os
import re
import shlex
import sys

import yaml

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from checks import Builder, Check, RUNLIMIT, nsteps, onefile, run, steps, thresholdwarnings, worstcase  # noqa: E402

# The C++ languages of DMOJ's executors and their standards (dmoj/executors/CPP*.py), and the command line its C++
# executors give them (GCCMixin and CLikeExecutor.get_compile_args in dmoj/executors/c_like_executor.py).
STDS = {"CPP03": "c++03", "CPP11": "c++11", "CPP14": "c++14", "CPP17": "c++17", "CPP20": "c++20", "CPP23": "c++23"}
CHECKERSTDS = ("CPP17", "CPP20", "CPP23")


def dmojflags(lang):
    return ["-Wall", "-DONLINE_JUDGE", "-O2", "-lm", "-march=native", "-std=" + STDS[lang], "-fmax-errors=5", "-s"]


# coci.py: exit 7 takes A/B from this line of standard error.
PARTIAL = re.compile(r"^partial ((\d+)\/(\d*[1-9]\d*))$")


def readinit(check):
    """init.yml as DMOJ reads it: the checker's files and lang, and the cases, each (entry, input, answer, points),
    entry the place of its case or batch in test_cases, from 1, and a batch's cases taking its points."""
    path = check.path("init.yml")
    if not os.path.isfile(path):
        check.cannot("there is no init.yml in %s" % check.pkg)
    try:
        with open(path) as f:
            init = yaml.safe_load(f)
    except yaml.YAMLError as e:
        bad(check, "not valid YAML: " + str(e).replace("\n", " "))
    if not isinstance(init, dict):
        bad(check, "not a mapping of keys")
    checker = init.get("checker")
    want = "checker: {name: bridged, args: {files: checker-dmoj.cpp, lang: CPP17, type: coci}}"
    if not isinstance(checker, dict):
        bad(check, "the checker is %r; checker-dmoj.cpp is judged by %s" % (checker, want))
    name, args = checker.get("name"), checker.get("args") or {}
    # The Python checker beside the example runs the same program as bridged does.
    if name != "bridged" and not (isinstance(name, str) and name.endswith(".py") and os.path.isfile(check.path(name))):
        bad(check, "the checker's name is %r: it must be bridged, or a Python checker in the folder such as checker.py; %s" %
            (name, want))
    if args.get("type") != "coci":
        bad(check, "the checker's type is %r: checker-dmoj.cpp speaks coci's protocol (partial S/10), so type: coci" %
            args.get("type"))
    files = args.get("files")
    files = [files] if isinstance(files, str) else files
    if not files or not all(isinstance(x, str) for x in files):
        bad(check, "the checker's files are %r: name checker-dmoj.cpp, the one file of tools/onefile.sh checker-dmoj" % (files,))
    for x in files:
        if not os.path.isfile(check.path(x)):
            bad(check, "the checker's file %s is not in %s" % (x, check.pkg))
    lang = args.get("lang")
    if lang not in CHECKERSTDS:
        bad(check, "the checker's lang is %r: checker-dmoj.cpp is C++17, so CPP17 or later (%s)" % (lang, ", ".join(CHECKERSTDS)))
    entries = init.get("test_cases")
    if not isinstance(entries, list) or not entries:
        bad(check, "no test_cases")
    cases = []

    def case(entry, c, points):
        if not isinstance(c, dict) or "in" not in c or "out" not in c:
            bad(check, "a test case without in and out: %r" % (c,))
        for key in ("in", "out"):
            if not os.path.isfile(check.path(str(c[key]))):
                bad(check, "test case %d names %s, which is not in %s" % (entry, c[key], check.pkg))
        cases.append((entry, str(c["in"]), str(c["out"]), c.get("points", points)))

    for entry, c in enumerate(entries, 1):
        if isinstance(c, dict) and "batched" in c:
            for b in c["batched"]:
                case(entry, b, c.get("points"))
        else:
            case(entry, c, None)
    return files, lang, cases, entries


def bad(check, why):
    check.fail("init.yml: " + why)
    sys.exit(1)


def judge(check, checker, casein, output, answer, points):
    """The checker on one output as bridged.py calls it, {input_file} {output_file} {answer_file}: DMOJ's verdict, the
    points coci.py gives, and the feedback."""
    status, out, err, _ = run([checker, casein, output, answer])
    lines = out.decode(errors="replace").splitlines()
    feedback = lines[0] if lines else ""
    err = err.decode(errors="replace")
    # The verdict line, and for a rejection the lines that say why.
    if not 1 <= len(lines) <= (3 if status in (1, 3) else 1) or not feedback:
        check.fail("%s on %s: the feedback is not the verdict line, and why for a rejection: %s" % (output, casein, out[:300].decode(errors="replace")))
    if status == 0:
        return "AC", points, feedback
    if status == 7:
        found = [m for m in map(PARTIAL.match, err.splitlines()) if m]
        if len(found) != 1 or len(err.splitlines()) != 1:
            check.fail("%s on %s: exit 7 needs one partial line, not: %s" % (output, casein, err))
            return "AC", 0, feedback
        return "AC", points * int(found[0].group(2)) / int(found[0].group(3)), feedback
    if err:
        check.fail("%s on %s: standard error holds %s" % (output, casein, err))
    if status in (1, 2):
        return "WA", 0, feedback
    return ("IE" if status == 3 else "exit %s" % status), 0, feedback


def readbounds(check, given, entries):
    """validate-task's flags for each entry of test_cases: --bounds FLAGS for all, --bounds K:FLAGS for the K-th."""
    flags = {k: [] for k in range(1, len(entries) + 1)}
    for b in given:
        m = re.match(r"^(\d+):(.*)$", b)
        if m and not 1 <= int(m.group(1)) <= len(entries):
            check.cannot("--bounds %s: test_cases has %d entries" % (b, len(entries)))
        for k in ([int(m.group(1))] if m else flags):
            flags[k] = shlex.split(m.group(2) if m else b)
    return flags


def main(argv):
    werror, given, rest = False, [], []
    while argv:
        a = argv.pop(0)
        if a == "--werror":
            werror = True
        elif a == "--bounds":
            given.append(argv.pop(0) if argv else "")
        else:
            rest.append(a)
    pkg = os.path.abspath(rest[0] if rest else os.path.join(HERE, "cyclesort"))
    check = Check(pkg, werror)
    if not os.path.isdir(pkg):
        check.cannot("it is not a folder")
    files, lang, cases, entries = readinit(check)
    bounds = readbounds(check, given, entries)

    builder = Builder(check)
    checker = os.path.join(check.work, "checker")
    builder.build(checker, files, "%s, as DMOJ builds it" % " ".join(files), dmojflags(lang), cwd=pkg)
    tools = {}
    for tool in ("checker", "validate-task"):
        tools[tool] = os.path.join(check.work, "tool-" + tool)
        onefile(tool, tools[tool] + ".cpp")
        builder.build(tools[tool], [tools[tool] + ".cpp"], "the project's " + tool, ["-std=c++17", "-O2"])
    answers = testanswers(check, builder)
    builder.wait()

    # Every input as validate-task checks it, layout included: DMOJ itself runs no input validator, so a stray
    # carriage return or blank line would reach the contestants.
    for entry, casein, _, _ in cases:
        status, out, err, _ = run([tools["validate-task"]] + bounds[entry], stdin=check.path(casein))
        if status != 42:
            check.fail("%s is no valid task data (validate-task %s, exit %s): %s" %
                       (casein, " ".join(bounds[entry]), status, (out + err).decode(errors="replace")[:300]))

    # Every jury answer passes as a team answer; its points are those its thresholds give its own length.
    worsts = []
    for _, casein, answer, points in cases:
        for line in thresholdwarnings(tools["checker"], check.path(answer), []):
            check.warn("%s: %s" % (check.path(answer), line))
        line, past, untold = worstcase(tools["checker"], check.path(casein))
        worsts.append((casein, line[len("worst case: "):] if line else untold))
        if untold:
            check.warn("%s: %s" % (casein, untold))
        elif past:
            check.warn("%s: a solver's answer could take longer than a judge lets a checker run: past %s; %s; bound its "
                       "cycles' lengths, or keep long cycles from sharing most slots in orders of their own (the setter's "
                       "guide, step 7)" % (casein, ", ".join("%s's %s s" % p for p in past), worsts[-1][1]))
        code, _, feedback = judge(check, checker, check.path(casein), check.path(answer), check.path(answer), points or 0)
        if code != "AC":
            check.fail("%s as a team answer on %s: %s (%s)" % (answer, casein, code, feedback))

    scores = judgeanswers(check, checker, cases, answers)
    if check.fails:
        sys.exit(1)
    print("%s: every case valid and judged as its answers' test.yml say" % pkg)
    scoretable(check, cases, entries, scores)
    print("the longest a solver's answer could take, measured here (the jury answer's replay comes on top):")
    for casein, line in worsts:
        print("  %s: %s" % (casein, line))


def testanswers(check, builder):
    """The answers under tests/ in DMOJ's testsuite format, each (name, test.yml's content, the file judged or the
    program that writes it); C++ ones put to the builder as DMOJ's executors build a submission."""
    found, texts = [], []
    tests = check.path("tests")
    for name in sorted(os.listdir(tests)) if os.path.isdir(tests) else []:
        expect = os.path.join(tests, name, "test.yml")
        if not os.path.isfile(expect):
            continue
        try:
            with open(expect) as f:
                spec = yaml.safe_load(f)
        except yaml.YAMLError as e:
            check.fail("tests/%s/test.yml: not valid YAML: %s" % (name, str(e).replace("\n", " ")))
            continue
        spec = spec if isinstance(spec, dict) else {}
        language, source = str(spec.get("language", "")), os.path.join(tests, name, str(spec.get("source", "")))
        if not os.path.isfile(source):
            check.fail("tests/%s: its source %s is not there" % (name, spec.get("source")))
            continue
        if language == "TEXT":
            # TEXT prints its source: the answer itself.
            texts.append(name)
            found.append((name, spec, source, None))
        elif language in STDS:
            program = os.path.join(check.work, "answer-" + name)
            builder.build(program, [source], "tests/%s as DMOJ builds %s" % (name, language), dmojflags(language)[1:])
            found.append((name, spec, source, program))
        else:
            print("note: tests/%s is in %s, which this check does not run; not judged here" % (name, language))
    if texts:
        print("note: DMOJ runs the TEXT answers (%s) with a cat runtime: a judge without one skips them and still says "
              "all cases passed" % ", ".join("tests/" + t for t in texts))
    return found


def judgeanswers(check, checker, cases, answers):
    """Each answer under tests/ gives, case by case, the verdict its test.yml names; a case DMOJ skips after a failed
    one in its batch (SC) is not judged. Its points on each case."""
    scores = {}
    for name, spec, source, program in answers:
        want = spec.get("cases") or []
        if len(want) != len(cases):
            check.fail("%s: test.yml names %d verdicts for %d cases" % (name, len(want), len(cases)))
        told = spec.get("score_cases") or {}
        scores[name] = []
        for i, (_, casein, answer, points) in enumerate(cases):
            wanted = str(want[i]) if i < len(want) else "nothing"
            if wanted == "SC":
                scores[name].append(0)
                continue
            output = source
            if program:
                output = os.path.join(check.work, name + ".out")
                with open(output, "wb") as f:
                    status, out, _, _ = run([program], stdin=check.path(casein), timeout=5 * int(spec.get("time", 2)))
                    f.write(out)
                if status != 0:
                    check.fail("%s, case %d: %s fails to run on %s" % (name, i + 1, source, casein))
                    scores[name].append(0)
                    continue
            code, got, feedback = judge(check, checker, check.path(casein), output, check.path(answer), points or 0)
            scores[name].append(got)
            if code != wanted:
                check.fail("%s, case %d: %s (%s), test.yml says %s" % (name, i + 1, code, feedback, wanted))
            if i + 1 in told and float(told[i + 1]) != float(got):
                check.fail("%s, case %d: %s points, test.yml says %s" % (name, i + 1, number(got), told[i + 1]))
            jury = steps(check.path(answer))
            if code == "AC" and steps(output) < jury:
                check.warn("%s: %s takes %s where the jury answer %s takes %s: the jury answer is not the shortest "
                           "known, so the thresholds it gives rest on a count a submission beats" %
                           (casein, name, nsteps(steps(output)), answer, nsteps(jury)))
    return scores


def number(x):
    return ("%d" % x) if float(x).is_integer() else ("%g" % x)


def scoretable(check, cases, entries, scores):
    """Each answer's points on each entry of test_cases, as DMOJ gives them: a case its points' share, a batch the
    least share of its cases times its points; and in all."""
    if not scores:
        return
    heads = ["batch %d" % k if isinstance(e, dict) and "batched" in e else "case %d" % k for k, e in enumerate(entries, 1)]
    print("%-24s" % "answer" + "".join(" %8s" % h for h in heads) + " %8s" % "total")
    for name, got in scores.items():
        row, total = [], 0.0
        for k in range(1, len(entries) + 1):
            members = [i for i, c in enumerate(cases) if c[0] == k]
            worth = cases[members[0]][3] or 0
            share = min((got[i] / worth if worth else 0) for i in members) if members else 0
            row.append(share * worth)
            total += share * worth
        print("%-24s" % name + "".join(" %8s" % number(x) for x in row) + " %8s" % number(total))


if __name__ == "__main__":
    main(sys.argv[1:])

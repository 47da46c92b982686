#!/usr/bin/env python3
"""Checks an ICPC problem package of this puzzle as the judges would, by the rules of its own format version (legacy, 2023-07-draft or 2025-09): its layout and configuration, its validators and C++ submissions built, every test case validated and judged with every submission and every answer file, the scores of every group against its range or maximum, and Kattis' own verifier where it is installed.

Usage: examples/icpc/check-package.sh [--werror] [PACKAGE_DIR]   (run through the .sh; CXX picks the compiler)
"""
import collections
import fnmatch
import os
import re
import shlex
import shutil
import subprocess
import sys

import yaml

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
from checks import Builder, Check, nsteps, onefile, run, steps, thresholdwarnings, worstcase  # noqa: E402

# The keys each format knows in problem.yaml and in a group's configuration
# (2025-09: "Any unknown keys should be treated as an error").
NEWPROBLEMKEYS = {"problem_format_version", "type", "name", "uuid", "version", "credits", "source", "license",
                  "rights_owner", "embargo_until", "limits", "keywords", "languages", "allow_file_writing",
                  "constants"}
NEWGROUPKEYS = {"max_score", "score_aggregation", "static_validation_score", "require_pass", "args",
                "input_validator_args", "static_validator_args", "output_validator_args", "input_visualizer_args",
                "output_visualizer_args", "full_feedback"}
NEWCASEKEYS = {"args", "input_validator_args", "output_validator_args", "input_visualizer_args",
               "output_visualizer_args", "full_feedback", "hint", "description"}
# 2025-09's default requirements of the submission folders: verdicts every
# case must have (permitted), and one case at least (required).
DEFAULTS = {
    "accepted": {"permitted": ["AC"]},
    "rejected": {"required": ["RTE", "TLE", "WA"]},
    "wrong_answer": {"permitted": ["AC", "WA"], "required": ["WA"]},
    "time_limit_exceeded": {"permitted": ["AC", "TLE"], "required": ["TLE"]},
    "run_time_error": {"permitted": ["AC", "RTE"], "required": ["RTE"]},
    "brute_force": {"permitted": ["AC", "RTE", "TLE"], "required": ["RTE", "TLE"]},
}
LEGACYFOLDERS = ("accepted", "partially_accepted", "wrong_answer")


def readyaml(check, path):
    """A YAML file's content, {} where there is none; a file that is no YAML fails."""
    if not os.path.isfile(path):
        return {}
    try:
        with open(path) as f:
            data = yaml.safe_load(f)
    except yaml.YAMLError as e:
        check.cannot("%s is not valid YAML: %s" % (check.rel(path), str(e).replace("\n", " ")))
    return data if isinstance(data, dict) else {}


def words(value):
    """Validator flags or args as a list of words: a legacy string or a 2025-09 sequence."""
    if value is None:
        return []
    if isinstance(value, list):
        return [str(x) for x in value]
    return shlex.split(str(value))


def program(path):
    """The C++ sources of a program that is one file or a folder of files."""
    if os.path.isfile(path):
        return [path] if path.endswith((".cpp", ".cc")) else []
    return sorted(os.path.join(path, f) for f in os.listdir(path) if f.endswith((".cpp", ".cc")))


class Layout:
    """What the package's format says its parts are called and how it is scored."""

    def __init__(self, check):
        self.check = check
        self.problem = readyaml(check, check.path("problem.yaml"))
        self.version = str(self.problem.get("problem_format_version", "legacy"))
        self.legacy = self.version in ("legacy", "legacy-icpc")
        if not self.legacy and self.version not in ("2023-07-draft", "2025-09"):
            check.cannot("problem_format_version %s is none this check knows: legacy, 2023-07-draft or 2025-09" % self.version)
        self.config = "testdata.yaml" if self.legacy else "test_group.yaml"
        # A legacy pass-fail package, as DOMjudge 9.0.0 judges one: checker-icpc accepts only at a score (accept_at).
        self.passfail = self.legacy and str(self.problem.get("type", "pass-fail")) == "pass-fail"

    def checkproblem(self):
        c, p = self.check, self.problem
        if not os.path.isfile(c.path("problem.yaml")):
            c.fail("no problem.yaml: the judges read the problem's type and validation from it")
        if self.passfail:
            if str(p.get("validation")) != "custom":
                c.fail("problem.yaml must say validation: custom, for checker-icpc judges the cases; it says %s" % p.get("validation", "nothing"))
            if "accept_at" not in words(p.get("validator_flags")):
                c.fail("problem.yaml: a pass-fail problem's validator_flags must give accept_at S (and no_score), so that "
                       "only an answer of that score is accepted; they are %r" % p.get("validator_flags", ""))
        elif self.legacy:
            for key, value in (("type", "scoring"), ("validation", "custom score")):
                got = p.get(key)
                if str(got) != value:
                    c.fail("problem.yaml must say %s: %s, which checker-icpc's scores need; it says %s" %
                           (key, value, "nothing" if got is None else got))
        else:
            kinds = p.get("type", "pass-fail")
            kinds = kinds if isinstance(kinds, list) else [kinds]
            if "scoring" not in kinds:
                c.fail("problem.yaml must say type: scoring, which checker-icpc's scores need; it says %s" % p.get("type", "nothing"))
            for key in ("name", "uuid"):
                if key not in p:
                    c.fail("problem.yaml must give %s, which the %s format requires" % (key, self.version))
            for key in sorted(set(p) - NEWPROBLEMKEYS):
                c.fail("problem.yaml: %s is no key of the %s format%s" %
                       (key, self.version, " (validation: custom score is the legacy format's; this one scores by the output validator's score.txt)"
                        if key == "validation" else ""))
            if not any(re.match(r"problem\.[a-z]+\.(tex|md|pdf)$", f) for f in os.listdir(c.path("statement"))) \
                    if os.path.isdir(c.path("statement")) else True:
                c.fail("no statement/problem.LANGUAGE.tex (or .md, .pdf): the %s format's statement folder" % self.version)

    def validator(self):
        """The output validator's folder or file."""
        c = self.check
        if self.legacy:
            found = [c.path("output_validators", d) for d in sorted(os.listdir(c.path("output_validators")))] \
                if os.path.isdir(c.path("output_validators")) else []
            found = [d for d in found if os.path.isdir(d)]
            if not found:
                c.cannot("no output validator: expected a folder under output_validators/ holding checker-icpc.cpp")
            if len(found) > 1:
                c.cannot("%d output validators (%s); a package has one" % (len(found), ", ".join(map(c.rel, found))))
            return found[0]
        if os.path.isdir(c.path("output_validators")):
            c.fail("output_validators/ is the legacy format's folder; the %s format has one output_validator/" % self.version)
        if not os.path.exists(c.path("output_validator")):
            c.cannot("no output validator: the %s format wants output_validator/ holding checker-icpc.cpp" % self.version)
        return c.path("output_validator")

    def inputvalidators(self):
        c = self.check
        d = c.path("input_validators")
        if not os.path.isdir(d):
            c.fail("no input_validators/ folder: the judges want an input validator (input_validators/cyclesort/validate-task.cpp)")
            return []
        return [os.path.join(d, e) for e in sorted(os.listdir(d))]

    def submissions(self):
        """(folder, path) of every submission; the folders judged are the format's own."""
        c = self.check
        found = []
        d = c.path("submissions")
        for folder in sorted(os.listdir(d)) if os.path.isdir(d) else []:
            for entry in sorted(os.listdir(os.path.join(d, folder))) if os.path.isdir(os.path.join(d, folder)) else []:
                found.append((folder, os.path.join(d, folder, entry)))
        if not any(f == "accepted" for f, _ in found):
            c.fail("no submission under submissions/accepted/: the judges want one that scores full marks")
        return found


def configs(check, layout, casein):
    """The keys of the case's group configurations, nearest first, up to data/; and, in the new formats, the case's own."""
    out = []
    d = os.path.dirname(casein)
    while True:
        cfg = readyaml(check, os.path.join(d, layout.config))
        if cfg:
            out.append(cfg)
        if os.path.samefile(d, check.path("data")) or d == os.path.dirname(d):
            break
        d = os.path.dirname(d)
    own = {} if layout.legacy else readyaml(check, casein[:-3] + ".yaml")
    return own, out


def nearest(key, own, cfgs, default=None):
    if key in own:
        return own[key]
    for cfg in cfgs:
        if key in cfg:
            return cfg[key]
    return default


def checkconfigs(check, layout):
    """Every group configuration's keys, and the groups of data/secret, as the format allows them."""
    data = check.path("data")
    secret = check.path("data", "secret")
    if layout.passfail:
        return
    if layout.legacy:
        if not os.path.isfile(os.path.join(secret, "testdata.yaml")):
            check.fail("no data/secret/testdata.yaml: it sets the secret cases' grader_flags and score range")
        domjudgereading(check, data)
        return
    for root, dirs, files in os.walk(data):
        dirs.sort()
        if "testdata.yaml" in files:
            check.fail("%s: testdata.yaml is the legacy format's; the %s format reads test_group.yaml" %
                       (check.rel(os.path.join(root, "testdata.yaml")), layout.version))
        if "test_group.yaml" in files:
            cfg = readyaml(check, os.path.join(root, "test_group.yaml"))
            for key in sorted(set(cfg) - NEWGROUPKEYS):
                check.fail("%s: %s is no key of the %s format's test_group.yaml" % (check.rel(os.path.join(root, "test_group.yaml")), key, layout.version))
    if os.path.isdir(secret):
        groups = [e for e in os.listdir(secret) if os.path.isfile(os.path.join(secret, e, "test_group.yaml"))]
        loose = [e for e in os.listdir(secret) if e.endswith(".in")]
        if groups and loose:
            check.fail("data/secret holds test cases and test data groups both, which the %s format does not allow" % layout.version)


def domjudgereading(check, data):
    """What DOMjudge makes of a legacy scoring package's testdata.yaml files: it reads each on its own (nothing is
    inherited), and warns of grader_flags it does not know, an empty one among them."""
    top = readyaml(check, os.path.join(data, "testdata.yaml"))
    for root, dirs, files in os.walk(data):
        dirs.sort()
        if root == data or not any(f.endswith(".in") for f in files) and "testdata.yaml" not in files:
            continue
        path = os.path.join(root, "testdata.yaml")
        cfg = readyaml(check, path)
        flags = cfg.get("grader_flags")
        if flags is not None and not words(flags):
            check.warn("%s: grader_flags is empty, which DOMjudge warns of (\"Unknown flags ''\"); say sum, the default, "
                       "which keeps ignore_sample from being inherited just as well" % check.rel(path))
        if top.get("on_reject") == "continue" and cfg.get("on_reject") != "continue":
            check.warn("%s gives no on_reject: continue, which data/testdata.yaml gives: DOMjudge reads each group's file "
                       "on its own, so there the group would stop at its first rejected case and its sum come short" %
                       check.rel(path) if os.path.isfile(path) else
                       "%s has no testdata.yaml: DOMjudge reads each group's file on its own, so data/testdata.yaml's "
                       "on_reject: continue does not reach it" % check.rel(root))


NAMEPATTERN = re.compile(r"^[a-zA-Z0-9_][a-zA-Z0-9_.-]{0,254}$")


def checknames(check):
    """Every file and folder name as the verifier takes them, and the package's own name as a short name."""
    if not re.match(r"^[a-z0-9]+$", os.path.basename(check.pkg)):
        check.fail("the package's folder is named %r: its short name must be [a-z0-9]+" % os.path.basename(check.pkg))
    for root, dirs, files in os.walk(check.pkg):
        for name in dirs + files:
            if not NAMEPATTERN.match(name) and name not in (".timelimit", ".gitignore", ".git"):
                check.fail("%s: the name %r breaks the format's pattern %s" % (check.rel(os.path.join(root, name)), name,
                                                                            NAMEPATTERN.pattern))
    for root, _, files in os.walk(check.path("data")):
        for f in files:
            if f.endswith(".ans") and f[:-4] + ".in" not in files:
                check.fail("%s has no input file %s.in" % (check.rel(os.path.join(root, f)), f[:-4]))


def expectedscore(path):
    """The score a submission's source states it gets with DOMjudge's annotation, @EXPECTED_SCORE@: N; None without."""
    try:
        with open(path, errors="replace") as f:
            m = re.search(r"@EXPECTED_SCORE@: *(\S+)", f.read())
    except OSError:
        return None
    return m.group(1) if m else None


# What judged a submission on a case came to: the verdict, the score (that of score.txt, or score_multiplier.txt's
# multiplier, which the group's case maximum scales), the judge's message, the answer's steps, and which score file the
# output validator wrote.
Result = collections.namedtuple("Result", "verdict score message steps scorefile")
Submission = collections.namedtuple("Submission", "name folder relpath binary source")
ACCEPTED, REJECTED = 42, 43  # the format's exit codes for an output validator


def readargs(argv):
    """--werror, --parts PARTS (for verifyproblem), and the package's folder."""
    werror, parts, rest = False, None, []
    while argv:
        a = argv.pop(0)
        if a == "--werror":
            werror = True
        elif a == "--parts":
            parts = argv.pop(0).split(",") if argv else []
        else:
            rest.append(a)
    return werror, parts, os.path.abspath(rest[0] if rest else os.path.join(HERE, "cyclesort"))


def buildall(check, layout, subs):
    """The output validator, the input validators, the C++ submissions and the checker for --worst, built side by
    side: (validator, [(name, input validator)], [Submission], checker)."""
    builder = Builder(check)
    validator = os.path.join(check.work, "output_validator")
    vsources = program(layout.validator())
    if not vsources:
        check.cannot("no C++ source in the output validator %s" % check.rel(layout.validator()))
    builder.build(validator, vsources, " ".join(map(check.rel, vsources)))
    validators = []
    for i, v in enumerate(layout.inputvalidators()):
        src = program(v)
        if not src:
            check.fail("input validator %s has no C++ source" % check.rel(v))
            continue
        out = os.path.join(check.work, "input_validator%d" % i)
        builder.build(out, src, " ".join(map(check.rel, src)))
        validators.append((os.path.splitext(os.path.basename(v))[0], out))
    judged = []
    known = LEGACYFOLDERS if layout.legacy else tuple(DEFAULTS)
    for folder, path in subs:
        src = program(path)
        if not src:
            print("note: %s is not C++; not judged here" % path)
            continue
        if folder not in known:
            print("note: %s is a %s submission; only %s are judged" % (path, folder, ", ".join(known)))
            continue
        name = "%s-%s" % (folder, os.path.splitext(os.path.basename(path))[0])
        out = os.path.join(check.work, name)
        builder.build(out, src, " ".join(map(check.rel, src)))
        judged.append(Submission(name, folder, os.path.relpath(path, check.path("submissions")), out, src[0]))
    timing = os.path.join(check.work, "timing")
    onefile("checker", timing + ".cpp")
    builder.build(timing, [timing + ".cpp"], "the checker")
    builder.wait()
    return validator, validators, judged, timing


class Judge:
    """checker-icpc on one output, as the judges call it, in a feedback folder of its own."""

    def __init__(self, check, validator):
        self.validator, self.fb = validator, os.path.join(check.work, "feedback")

    def __call__(self, casein, ans, output, flags):
        """Its status, the score it wrote and in which file (score.txt or score_multiplier.txt), judgemessage.txt, and
        seconds."""
        shutil.rmtree(self.fb, ignore_errors=True)
        os.mkdir(self.fb)
        status, _, _, took = run([self.validator, casein, ans, self.fb + "/"] + flags, stdin=output)

        def read(name):
            try:
                with open(os.path.join(self.fb, name)) as f:
                    return f.read().strip()
            except OSError:
                return None
        scorefile = next((f for f in ("score.txt", "score_multiplier.txt") if read(f) is not None), None)
        return status, read(scorefile) if scorefile else None, scorefile, read("judgemessage.txt") or "", took


def caseflags(layout, valflags, validators, own, cfgs):
    """The input validators' flags and the output validator's for one case, as its format gives them."""
    if layout.legacy:
        inflags = {name: words(nearest("input_validator_flags", own, cfgs)) for name, _ in validators}
        return inflags, valflags + words(nearest("output_validator_flags", own, cfgs))
    given = nearest("input_validator_args", own, cfgs, [])
    inflags = {name: words(given.get(name, []) if isinstance(given, dict) else given) for name, _ in validators}
    return inflags, words(nearest("output_validator_args", own, cfgs, []))


def checkcase(check, casein, ans, inflags, outflags, validators, timing, worst, blamed):
    """What is checked of a case before any submission: every input validator, the answer file's thresholds, and
    what a solver's answer could cost there."""
    rel = check.rel(casein)
    for name, v in validators:
        status, out, err, _ = run([v] + inflags[name], stdin=casein)
        if status != 42:
            check.fail("the input validator refuses %s (exit %s): %s" % (casein, status, (out + err).decode(errors="replace")[:300]))
    for line in thresholdwarnings(timing, ans, outflags):
        check.warn("%s: %s" % (ans, line))
        blamed.add(casein)
    line, past, untold = worstcase(timing, casein)
    worst[casein] = line[len("worst case: "):] if line else untold
    if untold:
        check.warn("%s: %s" % (rel, untold))
    elif past:
        check.warn("%s: a solver's answer could take longer than a judge lets a checker run: past %s; %s; bound its "
                   "cycles' lengths, or keep long cycles from sharing most slots in orders of their own (the setter's "
                   "guide, step 7)" % (rel, ", ".join("%s's %s s" % p for p in past), worst[casein]))


def judgecases(check, layout, cases, judged, judge, timing, validators):
    """Every case judged with its answer file and every submission: the results by (submission, case), the checker's
    slowest run on each case, what a solver's answer could cost there, and the cases whose thresholds were warned of."""
    valflags = words(layout.problem.get("validator_flags")) if layout.legacy else []
    results, slowest, worst, blamed = {}, {}, {}, set()
    for casein in cases:
        ans = casein[:-3] + ".ans"
        if not os.path.isfile(ans):
            check.fail("%s has no answer file %s" % (casein, ans))
            continue
        own, cfgs = configs(check, layout, casein)
        inflags, outflags = caseflags(layout, valflags, validators, own, cfgs)
        checkcase(check, casein, ans, inflags, outflags, validators, timing, worst, blamed)
        # An answer file holds a jury answer, which passes as a team answer too.
        status, _, _, message, took = judge(casein, ans, ans, outflags)
        slowest[casein] = took
        if status == 1 and "validator flag" in message:
            # A flag the validator does not take fails every case alike: told once.
            check.cannot("the output validator refuses its flags on %s: %s" % (check.rel(casein), message))
        if status != ACCEPTED:
            check.fail("the answer file %s is not accepted as a team answer (exit %s), so no submission is judged on it: %s" %
                       (ans, status, message.replace("\n", " | ")))
            continue
        for sub in judged:
            results[sub.name, casein] = judgeone(check, judge, sub, casein, ans, outflags, slowest)
    return results, slowest, worst, blamed


def judgeone(check, judge, sub, casein, ans, outflags, slowest):
    """A submission run on a case and its output judged."""
    out = os.path.join(check.work, "out")
    with open(out, "wb") as f:
        st, stdout, _, _ = run([sub.binary], stdin=casein)
        f.write(stdout)
    if st is None:
        return Result("TLE", 0, "", None, None)
    if st != 0:
        return Result("RTE", 0, "exit %s" % st, None, None)
    status, score, scorefile, message, took = judge(casein, ans, out, outflags)
    slowest[casein] = max(slowest[casein], took)
    if status == ACCEPTED:
        # An accepted answer's step count is the number it begins with.
        return Result("AC", float(score or 0), message, steps(out), scorefile)
    if status == REJECTED:
        return Result("WA", 0, message, None, None)
    check.fail("%s on %s: the output validator's exit %s is a judge error: %s" %
               (sub.name, check.rel(casein), status, message.replace("\n", " | ")))
    return Result("JE", 0, message, None, None)


def checkjudged(check, layout, cases, judged, results, blamed):
    """Each submission against its folder, in the legacy format: accepted with 10 on every case, partially accepted
    accepted on every case, and steps no shorter than the jury answer's; a FAIL line a submission, for its first case
    that breaks its folder's rule, with the checker's verdict and why."""
    for sub in judged:
        bad = []
        for casein in cases:
            got = results.get((sub.name, casein))
            if got is None:
                continue
            jury = steps(casein[:-3] + ".ans")
            if got.verdict == "AC" and got.steps is not None and got.steps < jury:
                check.warn("%s: %s takes %s where the jury answer %s takes %s: the jury answer is not the shortest "
                           "known, so the thresholds it gives rest on a count a submission beats" %
                           (check.rel(casein), sub.name, nsteps(got.steps), check.rel(casein[:-3] + ".ans"), nsteps(jury)))
            if not layout.legacy:
                continue
            full = got.verdict == "AC" and (layout.passfail or got.score == 10)
            if sub.folder == "accepted" and not full:
                why = "not accepted with 10" if not layout.passfail else "not accepted"
                because = " (the threshold warning for %s above says why)" % (casein[:-3] + ".ans") if casein in blamed else ""
                bad.append("%s on %s: %s, score %s, %s%s: %s" % (sub.name, check.rel(casein), got.verdict, number(got.score),
                                                               why, because, got.message.replace("\n", " | ")))
            if sub.folder == "partially_accepted" and got.verdict != "AC":
                bad.append("%s on %s: %s, not accepted (a partially accepted submission must be accepted on every case, "
                           "with less than full score on some): %s" % (sub.name, check.rel(casein), got.verdict,
                                                                      got.message.replace("\n", " | ")))
        if bad:
            check.fail(bad[0] + (" (and %d more case%s)" % (len(bad) - 1, "" if len(bad) == 2 else "s") if len(bad) > 1 else ""))


def verify(check, pkg, parts):
    """Kattis' verifier on a copy of the package, where it is installed, with the parts asked for."""
    if not shutil.which("verifyproblem"):
        print("note: verifyproblem (Kattis problemtools) is not on PATH, so the judges' own check was not run")
        return
    copy = os.path.join(check.work, os.path.basename(pkg))
    subprocess.run(["cp", "-r", pkg, copy], check=True)
    p = subprocess.run(["verifyproblem", copy] + (["-p"] + parts if parts else []), capture_output=True, text=True)
    if p.returncode == 0:
        print("verifyproblem: " + (p.stdout.strip().splitlines() or [""])[-1])
    else:
        check.fail("verifyproblem refuses it:")
        print("\n".join((p.stdout + p.stderr).splitlines()[-20:]))


def summary(check, pkg, cases, judged, groups, scores, slowest, worst):
    print("%s: %d test cases, %d submissions: every verdict as its folder says" % (pkg, len(cases), len(judged)))
    shown = [g for g in groups if g != check.path("data")]
    print("%-36s" % "submission" + "".join(" %10s" % os.path.relpath(g, check.path("data")) for g in shown) + " %10s" % "total")
    for sub in judged:
        print("%-36s" % sub.name + "".join(" %10s" % number(scores[sub.name].get(g, 0)) for g in shown) +
              " %10s" % number(scores[sub.name][check.path("data")]))
    print("the checker's slowest run on each case, a guide to its time limit (the setter's guide, step 7):")
    for casein in cases:
        print("  %s: %d ms" % (check.rel(casein), int(slowest.get(casein, 0) * 1000)))
    print("the longest a solver's answer could take, measured here (the jury answer's replay comes on top):")
    for casein in cases:
        print("  %s: %s" % (check.rel(casein), worst.get(casein, "")))


def main(argv):
    werror, parts, pkg = readargs(list(argv))
    check = Check(pkg, werror)
    if not os.path.isdir(pkg):
        check.cannot("it is not a folder")
    layout = Layout(check)
    layout.checkproblem()
    if not os.path.isdir(check.path("data")):
        check.cannot("it has no data/ folder of test cases")
    if not os.path.isdir(check.path("data", "secret")):
        check.fail("no data/secret/ folder: the judges score the secret cases")
    checknames(check)
    checkconfigs(check, layout)
    subs = layout.submissions()
    if check.fails:
        sys.exit(1)
    validator, validators, judged, timing = buildall(check, layout, subs)
    cases = sorted(os.path.join(root, f) for root, _, files in os.walk(check.path("data")) for f in files if f.endswith(".in"))
    if not cases:
        check.cannot("no test case (*.in) under data/")
    results, slowest, worst, blamed = judgecases(check, layout, cases, judged, Judge(check, validator), timing, validators)
    checkjudged(check, layout, cases, judged, results, blamed)
    groups = grouping(check, layout, cases, check.path("data", "sample"))
    if layout.passfail:
        scores = passfailscores(check, judged, cases, results, groups)
    elif layout.legacy:
        scores = legacyscores(check, layout, judged, cases, results, groups)
    else:
        scores = newscores(check, layout, judged, cases, results, groups)
        requirements(check, layout, judged, cases, results, scores)
    verify(check, pkg, parts)
    if check.fails:
        sys.exit(1)
    summary(check, pkg, cases, judged, groups, scores, slowest, worst)


def passfailscores(check, judged, cases, results, groups):
    """A pass-fail problem's outcome as a score: a group scores 1 where every one of its cases is accepted. An accepted
    submission must be accepted on every case, a wrong answer rejected on one at least."""
    scores = {}
    for sub in judged:
        scores[sub.name] = {g: float(all(results.get((sub.name, c), Result("WA", 0, "", None, None)).verdict == "AC"
                                         for c in cases if under(c, g) or g == check.path("data"))) for g in groups}
        verdicts = [results.get((sub.name, c), Result("WA", 0, "", None, None)).verdict for c in cases]
        if sub.folder == "wrong_answer" and "WA" not in verdicts:
            check.fail("%s is rejected on no test case, where wrong_answer/ must be on one at least" % sub.name)
    return scores


def number(x):
    return ("%d" % x) if float(x).is_integer() else ("%g" % x)


def grouping(check, layout, cases, sample):
    """Every folder that holds cases, and every folder above one up to data/, ordered as paths: the groups scored."""
    data = check.path("data")
    found = set()
    for casein in cases:
        d = os.path.dirname(casein)
        while True:
            found.add(d)
            if d == data:
                break
            d = os.path.dirname(d)
    return sorted(found)


def under(casein, group):
    return casein.startswith(group.rstrip("/") + "/")


NOTJUDGED = Result("WA", 0, "", None, None)


def legacyscores(check, layout, judged, cases, results, groups):
    """The legacy format's default grader: a group's score is the sum of its cases' (data/ leaving out the sample where
    its grader_flags say ignore_sample), and each group's must lie in its range, the nearest testdata.yaml's. An
    accepted submission must reach the top of data/'s range, a partially accepted one state its score for DOMjudge."""
    data = check.path("data")
    _, topcfg = configs(check, layout, os.path.join(data, "x.in"))
    ignore = "ignore_sample" in words(nearest("grader_flags", {}, topcfg, ""))
    sample = check.path("data", "sample")
    scores = {}
    for sub in judged:
        scores[sub.name] = {}
        for g in groups:
            total = sum(results.get((sub.name, c), NOTJUDGED).score for c in cases
                        if under(c, g) and not (g == data and ignore and under(c, sample)))
            scores[sub.name][g] = total
            rng = nearest("range", {}, configs(check, layout, os.path.join(g, "x.in"))[1])
            if rng is None:
                continue
            lo, hi = (float(x) for x in str(rng).split())
            if not lo <= total <= hi:
                check.fail("%s scores %s on %s, outside its range %s (testdata.yaml's range): a judge refuses the package" %
                           (sub.name, number(total), check.rel(g), str(rng)))
            elif g == data and sub.folder == "accepted" and total < hi:
                check.fail("%s scores %s, below the top of data/'s range, %s: the verifier says it did not attain full "
                           "score" % (sub.name, number(total), number(hi)))
    for sub in judged:
        verdicts = [results.get((sub.name, c), NOTJUDGED).verdict for c in cases]
        if sub.folder == "partially_accepted" and all(results.get((sub.name, c), NOTJUDGED).score == 10 for c in cases):
            check.fail("%s scored 10 on every test case" % sub.name)
        if sub.folder == "wrong_answer" and all(v == "AC" for v in verdicts):
            check.fail("%s was accepted on every test case" % sub.name)
        if sub.folder == "partially_accepted":
            stated, got = expectedscore(sub.source), scores[sub.name][data]
            if stated is None:
                check.warn("%s states no score: DOMjudge maps partially_accepted to no result, and reads a submission's "
                           "@EXPECTED_SCORE@: %s from its source" % (check.rel(sub.source), number(got)))
            elif not _close(stated, got):
                check.warn("%s states @EXPECTED_SCORE@: %s, but scores %s, which DOMjudge would list as unexpected" %
                           (check.rel(sub.source), stated, number(got)))
    toprange = nearest("range", {}, topcfg)
    if toprange is not None:
        most = 10.0 * sum(1 for c in cases if not (ignore and under(c, sample)))
        hi = float(str(toprange).split()[1])
        if hi > most:
            check.warn("data/'s range goes up to %s, above the %s its cases can give (10 a case): no submission can reach "
                       "its top" % (number(hi), number(most)))
    secret = check.path("data", "secret")
    subgroups = [g for g in groups if under(g, secret)]
    if subgroups and "show_test_data_groups" not in (layout.problem.get("grading") or {}):
        check.warn("data/secret holds test data groups (%s), but problem.yaml gives no grading: show_test_data_groups, "
                   "which the verifier warns of: say whether teams see the groups" % ", ".join(check.rel(g) for g in subgroups))
    return scores


def _close(stated, got):
    try:
        return abs(float(stated) - got) < 1e-9
    except ValueError:
        return False


def scoreunits(check, layout, cases, groups):
    """The groups the 2025-09 format scores on their own: secret's test groups, or secret itself, and the sample; each
    (group, max score, aggregation, its cases). Groups outside secret are pass-fail, as is a group that says so."""
    secret = check.path("data", "secret")
    top = readyaml(check, os.path.join(secret, "test_group.yaml"))
    topmax = top.get("max_score", 100)
    subs = [g for g in groups if os.path.dirname(g) == secret and os.path.isfile(os.path.join(g, "test_group.yaml"))]
    units = []
    if subs:
        for g in subs:
            cfg = readyaml(check, os.path.join(g, "test_group.yaml"))
            gmax = cfg.get("max_score", "unbounded")
            if gmax == "unbounded" and topmax != "unbounded":
                check.fail("%s gives no max_score, which the %s format needs of every group where secret's is bounded (%s)" %
                           (check.rel(g), layout.version, topmax))
            units.append((g, gmax, cfg.get("score_aggregation", "pass-fail"), [c for c in cases if under(c, g)]))
    else:
        units.append((secret, topmax, top.get("score_aggregation", "sum"), [c for c in cases if under(c, secret)]))
    outside = [c for c in cases if not under(c, secret)]
    return units, [("outside data/secret", outside)], topmax, top.get("score_aggregation", "sum")


def newscores(check, layout, judged, cases, results, groups):
    """The 2025-09 format's scores: secret's max_score (100 unless given) and aggregation (sum unless given); its groups',
    each bounded unless secret is not; a case's score is the output validator's score.txt, or its
    score_multiplier.txt times the case's maximum (the group's max_score shared among its cases where they are summed),
    at most that maximum; a group's score is at most its max_score. A score file in a pass-fail group is a judge error."""
    secret = check.path("data", "secret")
    units, passfail, topmax, topagg = scoreunits(check, layout, cases, groups)
    for sub in judged:
        for where, members in passfail + [(check.rel(g), m) for g, _, agg, m in units if agg == "pass-fail"]:
            for casein in members:
                got = results.get((sub.name, casein), NOTJUDGED)
                if got.verdict == "AC" and got.scorefile:
                    check.fail("%s on %s: the output validator wrote %s in a pass-fail group (%s), a judge error: give the "
                               "group output_validator_args: [no_score]" % (sub.name, check.rel(casein), got.scorefile, where))
                    break
    scores = {}
    for sub in judged:
        scores[sub.name] = {}
        parts = []
        for g, gmax, agg, members in units:
            bounded = gmax != "unbounded"
            casemax = (float(gmax) / len(members) if agg == "sum" else float(gmax)) if bounded and members else None
            got = []
            for casein in members:
                r = results.get((sub.name, casein), NOTJUDGED)
                score = r.score * casemax if r.scorefile == "score_multiplier.txt" and casemax is not None else r.score
                if r.verdict == "AC" and casemax is not None and score > casemax + 1e-9:
                    check.fail("%s on %s: score.txt says %s, above the case's maximum %s (%s's max_score %s over %d cases): a judge "
                               "error; give a max_score of at least 10 a case, or score_multiplier" %
                               (sub.name, check.rel(casein), number(score), number(casemax), check.rel(g), gmax, len(members)))
                got.append(score if r.verdict == "AC" else 0)
            if agg == "pass-fail":
                total = float(gmax) if bounded and all(results.get((sub.name, c), NOTJUDGED).verdict == "AC" for c in members) else 0
            else:
                total = (sum(got) if agg == "sum" else min(got)) if got else 0
            scores[sub.name][g] = total
            if bounded and total > float(gmax) + 1e-9:
                check.fail("%s scores %s on %s, above its max_score %s" % (sub.name, number(total), check.rel(g), gmax))
            parts.append(total)
        whole = (sum(parts) if topagg == "sum" else min(parts)) if parts else 0
        scores[sub.name][secret] = whole
        scores[sub.name][check.path("data")] = whole
        for g in groups:
            if g not in scores[sub.name]:
                scores[sub.name][g] = sum(results.get((sub.name, c), NOTJUDGED).score for c in cases if under(c, g))
        if topmax != "unbounded" and whole > float(topmax) + 1e-9:
            check.fail("%s scores %s on secret, above its max_score %s" % (sub.name, number(whole), topmax))
    return scores


def requirements(check, layout, judged, cases, results, scores):
    """Each submission against its folder's default requirements and submissions.yaml's: the verdicts every case may have,
    one at least must have, and the score, of the whole or of a group."""
    stated = readyaml(check, check.path("submissions", "submissions.yaml"))
    for sub in judged:
        rules = [("", DEFAULTS.get(sub.folder, {}))]
        for pattern, rule in stated.items():
            if not isinstance(rule, dict):
                continue
            if pattern == sub.folder or fnmatch.fnmatch(sub.relpath, pattern) or sub.relpath.startswith(pattern.rstrip("/") + "/"):
                top = {k: v for k, v in rule.items() if k in ("permitted", "required", "score")}
                if pattern == sub.folder:
                    merged = dict(DEFAULTS.get(sub.folder, {}))
                    merged.update(top)
                    rules[0] = ("", merged)
                else:
                    rules.append(("", top))
                for group, part in rule.items():
                    if isinstance(part, dict):
                        rules.append((group, part))
        for group, rule in rules:
            scope = [c for c in cases if not group or under(c, check.path("data", group)) or
                     fnmatch.fnmatch(os.path.relpath(c, check.path("data"))[:-3], group)]
            verdicts = [results.get((sub.name, c), NOTJUDGED).verdict for c in scope]
            where = " on %s" % group if group else ""
            if "permitted" in rule and any(v not in rule["permitted"] for v in verdicts):
                check.fail("%s%s: verdicts %s, where %s permits only %s" % (sub.name, where, " ".join(verdicts), sub.folder,
                                                                            " ".join(rule["permitted"])))
            if "required" in rule and not any(v in rule["required"] for v in verdicts):
                check.fail("%s%s: verdicts %s, where %s requires one of %s" % (sub.name, where, " ".join(verdicts), sub.folder,
                                                                               " ".join(rule["required"])))
            if "score" in rule:
                want = rule["score"]
                lo, hi = (want, want) if not isinstance(want, list) else want
                got = scores[sub.name].get(check.path("data", group) if group else check.path("data", "secret"), 0)
                if not float(lo) - 1e-9 <= got <= float(hi) + 1e-9:
                    check.fail("%s scores %s%s, where submissions.yaml says %s" % (sub.name, number(got), where, want))


if __name__ == "__main__":
    main(sys.argv[1:])

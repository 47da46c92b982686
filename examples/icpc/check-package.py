#!/usr/bin/env python3
"""Checks an ICPC problem package of this puzzle as the judges would, by the rules of its own format version (legacy, 2023-07-draft or 2025-09): its layout and configuration, its validators and C++ submissions built, every test case validated and judged with every submission and every answer file, the scores of every group against its range or maximum, and Kattis' own verifier where it is installed.

Usage: examples/icpc/check-package.sh [--werror] [PACKAGE_DIR]   (run through the .sh; CXX picks the compiler)
"""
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
from checks import Builder, Check, onefile, run, steps, thresholdwarnings, worstcase  # noqa: E402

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

    def checkproblem(self):
        c, p = self.check, self.problem
        if not os.path.isfile(c.path("problem.yaml")):
            c.fail("no problem.yaml: the judges read the problem's type and validation from it")
        if self.legacy:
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
    if layout.legacy:
        if not os.path.isfile(os.path.join(secret, "testdata.yaml")):
            check.fail("no data/secret/testdata.yaml: it sets the secret cases' grader_flags and score range")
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


def main(argv):
    werror = "--werror" in argv
    args = [a for a in argv if a != "--werror"]
    pkg = os.path.abspath(args[0] if args else os.path.join(HERE, "cyclesort"))
    check = Check(pkg, werror)
    if not os.path.isdir(pkg):
        check.cannot("it is not a folder")
    layout = Layout(check)
    layout.checkproblem()
    if not os.path.isdir(check.path("data")):
        check.cannot("it has no data/ folder of test cases")
    if not os.path.isdir(check.path("data", "secret")):
        check.fail("no data/secret/ folder: the judges score the secret cases")
    checkconfigs(check, layout)
    inputs = layout.inputvalidators()
    subs = layout.submissions()
    if check.fails:
        sys.exit(1)
    valflags = words(layout.problem.get("validator_flags")) if layout.legacy else []

    builder = Builder(check)
    validator = os.path.join(check.work, "output_validator")
    vsources = program(layout.validator())
    if not vsources:
        check.cannot("no C++ source in the output validator %s" % check.rel(layout.validator()))
    builder.build(validator, vsources, " ".join(map(check.rel, vsources)))
    validators = []
    for i, v in enumerate(inputs):
        src = program(v)
        if not src:
            check.fail("input validator %s has no C++ source" % check.rel(v))
            continue
        out = os.path.join(check.work, "input_validator%d" % i)
        builder.build(out, src, " ".join(map(check.rel, src)))
        validators.append((os.path.splitext(os.path.basename(v))[0], out))
    judged = []
    for folder, path in subs:
        src = program(path)
        known = LEGACYFOLDERS if layout.legacy else tuple(DEFAULTS)
        if not src:
            print("note: %s is not C++; not judged here" % path)
            continue
        if folder not in known:
            print("note: %s is a %s submission; only %s are judged" % (path, folder, ", ".join(known)))
            continue
        name = "%s-%s" % (folder, os.path.splitext(os.path.basename(path))[0])
        out = os.path.join(check.work, name)
        builder.build(out, src, " ".join(map(check.rel, src)))
        judged.append((name, folder, os.path.relpath(path, check.path("submissions")), out))
    timing = os.path.join(check.work, "timing")
    onefile("checker", timing + ".cpp")
    builder.build(timing, [timing + ".cpp"], "the checker")
    builder.wait()

    cases = sorted(os.path.join(root, f) for root, _, files in os.walk(check.path("data")) for f in files if f.endswith(".in"))
    if not cases:
        check.cannot("no test case (*.in) under data/")
    sample = check.path("data", "sample")
    fb = os.path.join(check.work, "feedback")

    def judge(casein, ans, output, flags):
        """checker-icpc on one output: its status, score.txt, judgemessage.txt and seconds."""
        if os.path.isdir(fb):
            for f in os.listdir(fb):
                os.remove(os.path.join(fb, f))
        else:
            os.mkdir(fb)
        status, _, _, took = run([validator, casein, ans, fb + "/"] + flags, stdin=output)
        def read(name):
            try:
                with open(os.path.join(fb, name)) as f:
                    return f.read().strip()
            except OSError:
                return None
        return status, read("score.txt"), read("judgemessage.txt") or "", took

    results = {}  # (submission, case) -> (verdict, score, message, steps)
    slowest, worst, blamed = {}, {}, set()
    for casein in cases:
        ans = casein[:-3] + ".ans"
        rel = check.rel(casein)
        if not os.path.isfile(ans):
            check.fail("%s has no answer file %s" % (casein, ans))
            continue
        own, cfgs = configs(check, layout, casein)
        if layout.legacy:
            inflags = {name: words(nearest("input_validator_flags", own, cfgs)) for name, _ in validators}
            outflags = valflags + words(nearest("output_validator_flags", own, cfgs))
        else:
            given = nearest("input_validator_args", own, cfgs, [])
            inflags = {name: words(given.get(name, []) if isinstance(given, dict) else given) for name, _ in validators}
            outflags = words(nearest("output_validator_args", own, cfgs, []))
        for name, v in validators:
            status, out, err, _ = run([v] + inflags[name], stdin=casein)
            if status != 42:
                check.fail("the input validator refuses %s (exit %s): %s" % (casein, status, (out + err).decode(errors="replace")[:300]))
        # The checker's own reading of the answer file's thresholds: a line for
        # each warning, then one for scripts; status 3 where it warns.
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
        # An answer file holds a jury answer, which passes as a team answer too.
        status, score, message, took = judge(casein, ans, ans, outflags)
        slowest[casein] = took
        if status != 42:
            check.fail("the answer file %s is not accepted as a team answer (exit %s), so no submission is judged on it: %s" %
                       (ans, status, message.replace("\n", " | ")))
            continue
        jury = steps(ans)
        for name, folder, _, binary in judged:
            out = os.path.join(check.work, "out")
            with open(out, "wb") as f:
                st, stdout, _, _ = run([binary], stdin=casein)
                f.write(stdout)
            if st is None:
                results[name, casein] = ("TLE", 0, "", None)
                continue
            if st != 0:
                results[name, casein] = ("RTE", 0, "", None)
                if folder in ("accepted", "partially_accepted"):
                    check.fail("%s fails to run on %s" % (name, casein))
                continue
            status, score, message, took = judge(casein, ans, out, outflags)
            slowest[casein] = max(slowest[casein], took)
            if status == 42:
                # An accepted answer's step count is the number it begins with.
                results[name, casein] = ("AC", float(score or 0), message, steps(out))
            elif status == 43:
                results[name, casein] = ("WA", 0, message, None)
            else:
                results[name, casein] = ("JE", 0, message, None)
                check.fail("%s on %s: the output validator's exit %s is a judge error: %s" % (name, casein, status, message.replace("\n", " | ")))
            got = results[name, casein]
            if got[0] == "AC" and got[3] is not None and got[3] < jury:
                check.warn("%s: %s takes %d steps where the jury answer %s takes %d: the jury answer is not the shortest "
                           "known, so the thresholds it gives rest on a count a submission beats" % (rel, name, got[3], check.rel(ans), jury))
            if layout.legacy:
                because = " (the threshold warning for %s above says why)" % ans if casein in blamed else ""
                if folder == "accepted" and (status, score) != (42, "10"):
                    check.fail("%s on %s: exit %s, score %s, not accepted with 10%s" % (name, casein, status, score or 0, because))
                if folder == "partially_accepted" and status != 42:
                    check.fail("%s on %s: exit %s, not accepted" % (name, casein, status))

    groups = grouping(check, layout, cases, sample)
    if layout.legacy:
        scores = legacyscores(check, layout, judged, cases, results, groups)
    else:
        scores = newscores(check, layout, judged, cases, results, groups)
        requirements(check, layout, judged, cases, results, scores)

    if shutil.which("verifyproblem"):
        copy = os.path.join(check.work, "package")
        subprocess.run(["cp", "-r", pkg, copy], check=True)
        p = subprocess.run(["verifyproblem", copy], capture_output=True, text=True)
        if p.returncode == 0:
            print("verifyproblem: " + (p.stdout.strip().splitlines() or [""])[-1])
        else:
            check.fail("verifyproblem refuses it:")
            print("\n".join((p.stdout + p.stderr).splitlines()[-20:]))
    else:
        print("note: verifyproblem (Kattis problemtools) is not on PATH, so the judges' own check was not run")

    if check.fails:
        sys.exit(1)
    print("%s: %d test cases, %d submissions: every verdict as its folder says" % (pkg, len(cases), len(judged)))
    shown = [g for g in groups if g != check.path("data")]
    print("%-36s" % "submission" + "".join(" %10s" % os.path.relpath(g, check.path("data")) for g in shown) + " %10s" % "total")
    for name, _, _, _ in judged:
        print("%-36s" % name + "".join(" %10s" % number(scores[name].get(g, 0)) for g in shown) +
              " %10s" % number(scores[name][check.path("data")]))
    print("the checker's slowest run on each case, a guide to its time limit (the setter's guide, step 7):")
    for casein in cases:
        print("  %s: %d ms" % (check.rel(casein), int(slowest.get(casein, 0) * 1000)))
    print("the longest a solver's answer could take, measured here (the jury answer's replay comes on top):")
    for casein in cases:
        print("  %s: %s" % (check.rel(casein), worst.get(casein, "")))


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


def legacyscores(check, layout, judged, cases, results, groups):
    """The legacy format's default grader: a group's score is the sum of its cases' (data/ leaving out the sample where
    its grader_flags say ignore_sample), and each group's must lie in its range, the nearest testdata.yaml's."""
    data = check.path("data")
    _, topcfg = configs(check, layout, os.path.join(data, "x.in"))
    ignore = "ignore_sample" in words(nearest("grader_flags", {}, topcfg, ""))
    sample = check.path("data", "sample")
    scores = {}
    for name, _, _, _ in judged:
        scores[name] = {}
        for g in groups:
            total = 0.0
            for casein in cases:
                if not under(casein, g) or (g == data and ignore and under(casein, sample)):
                    continue
                verdict, score, _, _ = results.get((name, casein), ("WA", 0, "", None))
                total += score if verdict == "AC" else 0
            scores[name][g] = total
            _, cfgs = configs(check, layout, os.path.join(g, "x.in"))
            rng = nearest("range", {}, cfgs)
            if rng is None:
                continue
            lo, hi = (float(x) for x in str(rng).split())
            if not lo <= total <= hi:
                check.fail("%s scores %s on %s, outside its range %s (testdata.yaml's range): a judge refuses the package" %
                           (name, number(total), check.rel(g), str(rng)))
    for name, folder, _, _ in judged:
        verdicts = [results.get((name, c), ("WA",))[0] for c in cases]
        if folder == "partially_accepted" and all(results.get((name, c), ("", 0))[1] == 10 for c in cases):
            check.fail("%s scored 10 on every test case" % name)
        if folder == "wrong_answer" and all(v == "AC" for v in verdicts):
            check.fail("%s was accepted on every test case" % name)
    secret = check.path("data", "secret")
    subgroups = [g for g in groups if under(g, secret)]
    if subgroups and "show_test_data_groups" not in (layout.problem.get("grading") or {}):
        check.warn("data/secret holds test data groups (%s), but problem.yaml gives no grading: show_test_data_groups, "
                   "which the verifier warns of: say whether teams see the groups" % ", ".join(check.rel(g) for g in subgroups))
    return scores


def newscores(check, layout, judged, cases, results, groups):
    """The 2025-09 format's scores: secret's max_score (100 unless given) and aggregation (sum unless given); its groups',
    each bounded unless secret is not; a case's score is the output validator's score.txt, at most the case's maximum, the
    group's max_score shared among its cases where they are summed, and a group's score is at most its max_score."""
    secret = check.path("data", "secret")
    top = readyaml(check, os.path.join(secret, "test_group.yaml"))
    topmax = top.get("max_score", 100)
    topagg = top.get("score_aggregation", "sum")
    subs = [g for g in groups if os.path.dirname(g) == secret and os.path.isfile(os.path.join(g, "test_group.yaml"))]
    units = []  # (group, its max score, aggregation, the cases it scores)
    if subs:
        for g in subs:
            cfg = readyaml(check, os.path.join(g, "test_group.yaml"))
            gmax = cfg.get("max_score", "unbounded")
            if gmax == "unbounded" and topmax != "unbounded":
                check.fail("%s gives no max_score, which the %s format needs of every group where secret's is bounded (%s)" %
                           (check.rel(g), layout.version, topmax))
            units.append((g, gmax, cfg.get("score_aggregation", "pass-fail"), [c for c in cases if under(c, g)]))
    else:
        units.append((secret, topmax, topagg, [c for c in cases if under(c, secret)]))
    scores = {}
    for name, _, _, _ in judged:
        scores[name] = {}
        parts = []
        for g, gmax, agg, members in units:
            if agg == "pass-fail":
                check.fail("%s aggregates its cases pass-fail, where checker-icpc's score.txt is a judge error: give it "
                           "score_aggregation: sum or min" % check.rel(g))
                continue
            bounded = gmax != "unbounded"
            casemax = (float(gmax) / len(members) if agg == "sum" else float(gmax)) if bounded and members else None
            got = []
            for casein in members:
                verdict, score, _, _ = results.get((name, casein), ("WA", 0, "", None))
                if verdict == "AC" and casemax is not None and score > casemax + 1e-9:
                    check.fail("%s on %s: score.txt says %s, above the case's maximum %s (%s's max_score %s over %d cases): a judge "
                               "error; give a max_score of at least 10 a case" % (name, check.rel(casein), number(score), number(casemax),
                                                                                 check.rel(g), gmax, len(members)))
                got.append(score if verdict == "AC" else 0)
            total = (sum(got) if agg == "sum" else min(got)) if got else 0
            scores[name][g] = total
            if bounded and total > float(gmax) + 1e-9:
                check.fail("%s scores %s on %s, above its max_score %s" % (name, number(total), check.rel(g), gmax))
            parts.append(total)
        whole = (sum(parts) if topagg == "sum" else min(parts)) if parts else 0
        scores[name][secret] = whole
        scores[name][check.path("data")] = whole
        for g in groups:
            if g not in scores[name] and under(g, secret):
                scores[name][g] = sum(results.get((name, c), ("WA", 0))[1] for c in cases if under(c, g))
        if topmax != "unbounded" and whole > float(topmax) + 1e-9:
            check.fail("%s scores %s on secret, above its max_score %s" % (name, number(whole), topmax))
    return scores


def requirements(check, layout, judged, cases, results, scores):
    """Each submission against its folder's default requirements and submissions.yaml's: the verdicts every case may have,
    one at least must have, and the score, of the whole or of a group."""
    stated = readyaml(check, check.path("submissions", "submissions.yaml"))
    for name, folder, relpath, _ in judged:
        rules = [("", DEFAULTS.get(folder, {}))]
        for pattern, rule in stated.items():
            if not isinstance(rule, dict):
                continue
            if pattern == folder or fnmatch.fnmatch(relpath, pattern) or relpath.startswith(pattern.rstrip("/") + "/"):
                top = {k: v for k, v in rule.items() if k in ("permitted", "required", "score")}
                if pattern == folder:
                    merged = dict(DEFAULTS.get(folder, {}))
                    merged.update(top)
                    rules[0] = ("", merged)
                else:
                    rules.append(("", top))
                for group, sub in rule.items():
                    if isinstance(sub, dict):
                        rules.append((group, sub))
        for group, rule in rules:
            scope = [c for c in cases if not group or under(c, check.path("data", group)) or
                     fnmatch.fnmatch(os.path.relpath(c, check.path("data"))[:-3], group)]
            verdicts = [results.get((name, c), ("WA",))[0] for c in scope]
            where = " on %s" % group if group else ""
            if "permitted" in rule and any(v not in rule["permitted"] for v in verdicts):
                check.fail("%s%s: verdicts %s, where %s permits only %s" % (name, where, " ".join(verdicts), folder, " ".join(rule["permitted"])))
            if "required" in rule and not any(v in rule["required"] for v in verdicts):
                check.fail("%s%s: verdicts %s, where %s requires one of %s" % (name, where, " ".join(verdicts), folder, " ".join(rule["required"])))
            if "score" in rule:
                want = rule["score"]
                lo, hi = (want, want) if not isinstance(want, list) else want
                got = scores[name].get(check.path("data", group) if group else check.path("data", "secret"), 0)
                if not float(lo) - 1e-9 <= got <= float(hi) + 1e-9:
                    check.fail("%s scores %s%s, where submissions.yaml says %s" % (name, number(got), where, want))


if __name__ == "__main__":
    main(sys.argv[1:])

#!/usr/bin/env python3
"""Writes a legacy ICPC package of this problem in the 2025-09 format's layout: problem.yaml without validation, statement/,
one output_validator/, test_group.yaml instead of testdata.yaml (the flags as args, a group's range as its max_score; the
pass-fail groups outside data/secret with checker-icpc's no_score, the scored ones with score_multiplier), and partially
accepted submissions under accepted/ with the scores submissions.yaml then holds them to.

Usage: tools/icpc-2025-09.py LEGACY_PACKAGE NEW_PACKAGE   (needs python3 with PyYAML; NEW_PACKAGE must not exist)
"""
import os
import shlex
import shutil
import sys

import yaml


def load(path):
    with open(path) as f:
        return yaml.safe_load(f) or {}


def save(path, data):
    with open(path, "w") as f:
        yaml.safe_dump(data, f, default_flow_style=False, sort_keys=False)


def main(src, dst):
    if os.path.exists(dst):
        sys.exit("icpc-2025-09: %s is there already" % dst)
    shutil.copytree(src, dst)
    problem = load(os.path.join(dst, "problem.yaml"))
    problem["problem_format_version"] = "2025-09"
    for key in ("validation", "validator_flags", "grading"):
        problem.pop(key, None)
    save(os.path.join(dst, "problem.yaml"), problem)
    os.rename(os.path.join(dst, "problem_statement"), os.path.join(dst, "statement"))
    validators = sorted(os.listdir(os.path.join(dst, "output_validators")))
    if len(validators) != 1:
        sys.exit("icpc-2025-09: %d output validators; the 2025-09 format has one" % len(validators))
    os.rename(os.path.join(dst, "output_validators", validators[0]), os.path.join(dst, "output_validator"))
    os.rmdir(os.path.join(dst, "output_validators"))

    # data/ itself has no configuration in the new format: its flags go to sample/ and secret/.
    data = os.path.join(dst, "data")
    top = load(os.path.join(data, "testdata.yaml")) if os.path.isfile(os.path.join(data, "testdata.yaml")) else {}
    if os.path.isfile(os.path.join(data, "testdata.yaml")):
        os.remove(os.path.join(data, "testdata.yaml"))
    maxscore = None
    for root, dirs, files in os.walk(data):
        dirs.sort()
        if root == data:
            continue
        legacy = dict(top)
        if "testdata.yaml" in files:
            legacy.update(load(os.path.join(root, "testdata.yaml")))
            os.remove(os.path.join(root, "testdata.yaml"))
        group = {}
        for old, new in (("input_validator_flags", "input_validator_args"), ("output_validator_flags", "output_validator_args")):
            if legacy.get(old):
                group[new] = shlex.split(str(legacy[old]))
        sample = os.path.relpath(root, data).split(os.sep)[0] == "sample"
        # A group outside data/secret is pass-fail, where a score file is a
        # judge error; a scored one takes its cases' scores as multipliers of
        # their maximum, which fit any max_score.
        group["output_validator_args"] = group.get("output_validator_args", []) + (["no_score"] if sample else ["score_multiplier"])
        if "range" in legacy and not sample:
            group["max_score"] = int(float(str(legacy["range"]).split()[1]))
            group["score_aggregation"] = "sum"
        if os.path.relpath(root, data) == "secret":
            maxscore = group.get("max_score", 100)
        if group and (os.path.dirname(root) == data or os.path.dirname(root) == os.path.join(data, "secret")):
            save(os.path.join(root, "test_group.yaml"), group)

    # Accepted submissions score full marks; partially accepted ones are accepted, and score less.
    subs = os.path.join(dst, "submissions")
    rules = {}
    for name in sorted(os.listdir(os.path.join(subs, "accepted"))):
        rules["accepted/" + name] = {"score": maxscore}
    partial = os.path.join(subs, "partially_accepted")
    if os.path.isdir(partial):
        for name in sorted(os.listdir(partial)):
            os.rename(os.path.join(partial, name), os.path.join(subs, "accepted", name))
            rules["accepted/" + name] = {"score": [0, maxscore - 1]}
        os.rmdir(partial)
    save(os.path.join(subs, "submissions.yaml"), rules)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().splitlines()[-1])
    main(sys.argv[1], sys.argv[2])

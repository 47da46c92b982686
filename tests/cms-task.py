#!/usr/bin/env python3
"""The example's CMS tasks as CMS itself takes them: each folder loaded by CMS's italy_yaml loader, and where isolate
runs, every solution of the Batch task and every answer file of the OutputOnly task evaluated by CMS's task types and
scored by its score type. Skipped, exit 77, where CMS cannot be imported.

Usage: tests/cms-task.py PACKAGES_DIR   (the folder tools/packages.sh wrote; run it with the Python of CMS's
virtual environment)"""
import os
import shutil
import sys
import tempfile
import types

EXPECTED = {"cyclesort": ("Batch", ["alone", ["", ""], "comparator"], ["cyclesort.%l"]),
            "cyclesort-output": ("OutputOnly", ["comparator"], ["output_%03d.txt" % i for i in range(5)])}
SCORES = [[0, 1], [10, 1], [10, 1], [10, 1], [10, 1]]
# What each example solution scores, as the ICPC package's secret group gives it.
SOLUTIONS = {"bfs.cpp": 40.0, "longer.cpp": 18.0, "nothing.cpp": 0.0}
failures = []


def expect(what, got, want):
    if got != want:
        failures.append("%s: got %r, expected %r" % (what, got, want))


def load(folder, cacher):
    """The task as the loader reads it, from a copy: the loader writes its marks into the folder."""
    from cmscontrib.loaders.italy_yaml import YamlLoader
    copy = os.path.join(tempfile.mkdtemp(), os.path.basename(folder))
    shutil.copytree(folder, copy)
    loader = YamlLoader(copy, cacher)
    expect("%s: detected as italy_yaml" % folder, YamlLoader.detect(copy), True)
    task = loader.get_task(get_statement=True)
    if task is None:
        failures.append("%s: the loader took no task" % folder)
    return task


def checkloaded(name, task):
    ttype, params, fmt = EXPECTED[name]
    d = task.active_dataset
    expect(name + ": task type", d.task_type, ttype)
    expect(name + ": task type parameters", d.task_type_parameters, params)
    expect(name + ": submission format", list(task.submission_format), fmt)
    expect(name + ": score type", (d.score_type, d.score_type_parameters), ("GroupMin", SCORES))
    expect(name + ": testcases", sorted(d.testcases), ["000", "001", "002", "003", "004"])
    expect(name + ": public testcases", [c for c, t in sorted(d.testcases.items()) if t.public], ["000"])
    expect(name + ": managers", sorted(d.managers), ["checker"])
    expect(name + ": statements", sorted(task.statements), ["en"])
    print("%s: loaded, %s %r, %d testcases, score type %s %r, managers %s" %
          (name, d.task_type, d.task_type_parameters, len(d.testcases), d.score_type, d.score_type_parameters,
           sorted(d.managers)))


def score(task, jobs):
    """The task's score of one submission's evaluations, by its own score type."""
    d = task.active_dataset
    evs = [types.SimpleNamespace(codename=c, outcome=j.outcome, text=j.text, dataset=d, execution_time=None,
                                 execution_memory=None) for c, j in sorted(jobs.items())]
    result = types.SimpleNamespace(evaluated=lambda: True, evaluations=evs,
                                   submission=types.SimpleNamespace(task=task))
    return d.score_type_object.compute_score(result)[0]


def evaluate(task, cacher, files, executables):
    """Each testcase's evaluation of one submission, as a worker makes it."""
    from cms.grading.Job import EvaluationJob
    d = task.active_dataset
    tt = d.task_type_object
    jobs = {}
    for codename, tc in sorted(d.testcases.items()):
        # The operation names the testcase, whose file an OutputOnly task judges.
        job = EvaluationJob(operation=types.SimpleNamespace(testcase_codename=codename), task_type=d.task_type,
                            task_type_parameters=d.task_type_parameters,
                            language="C++17 / g++" if executables else None, files=files,
                            managers=dict(d.managers), executables=executables, input=tc.input, output=tc.output,
                            time_limit=d.time_limit, memory_limit=d.memory_limit, info="testcase " + codename)
        tt.evaluate(job, cacher)
        jobs[codename] = job
        print("    %s: outcome %s, %s" % (codename, job.outcome, job.text))
    return jobs


def batch(folder, task, cacher):
    from cms.db import File
    from cms.grading.Job import CompilationJob
    d = task.active_dataset
    for sol, want in sorted(SOLUTIONS.items()):
        digest = cacher.put_file_from_path(os.path.join(folder, "sol", sol), sol)
        job = CompilationJob(task_type=d.task_type, task_type_parameters=d.task_type_parameters,
                             language="C++17 / g++", files={"cyclesort.%l": File("cyclesort.cpp", digest)},
                             managers=dict(d.managers), info="compiling " + sol)
        d.task_type_object.compile(job, cacher)
        if not job.compilation_success:
            failures.append("cyclesort: %s did not compile: %s" % (sol, job.text))
            continue
        print("  %s:" % sol)
        got = score(task, evaluate(task, cacher, {}, job.executables))
        print("  %s scores %g" % (sol, got))
        expect("cyclesort: %s's score" % sol, got, want)


def outputonly(folder, task, cacher):
    """The jury answers submitted as the contestant's files, all of them and all but one."""
    from cms.db import File
    files = {}
    for i in range(5):
        name = "output_%03d.txt" % i
        files[name] = File(name, cacher.put_file_from_path(os.path.join(folder, "output", "output%d.txt" % i), name))
    for what, submitted, want in (("the jury answers", files, 40.0),
                                  ("the jury answers but output_002.txt", {k: v for k, v in files.items()
                                                                           if k != "output_002.txt"}, 30.0)):
        print("  %s:" % what)
        got = score(task, evaluate(task, cacher, submitted, {}))
        print("  %s score %g" % (what, got))
        expect("cyclesort-output: %s' score" % what, got, want)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.split("\n\n")[1])
    try:
        from cms.db.filecacher import FileCacher
        import cmscontrib.loaders.italy_yaml  # noqa: F401
    except Exception as e:  # CMS absent, or present without what it needs
        print("skipped: CMS cannot be imported here (%s: %s)" % (type(e).__name__, e))
        sys.exit(77)
    cacher = FileCacher(path=tempfile.mkdtemp())
    sandboxed = shutil.which("isolate") is not None
    for name in sorted(EXPECTED):
        folder = os.path.join(sys.argv[1], "cms", name)
        task = load(folder, cacher)
        if task is None:
            continue
        checkloaded(name, task)
        if not sandboxed:
            print("%s: not evaluated: no isolate on PATH" % name)
        elif name == "cyclesort":
            batch(folder, task, cacher)
        else:
            outputonly(folder, task, cacher)
    for f in failures:
        print("FAIL " + f)
    sys.exit(1 if failures else 0)


main()

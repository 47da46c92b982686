"""What the setters' package checks share: running a program under a time bound, building C++ programs side by side
(each distinct build once, where CYCLECHECK_BUILDCACHE names a folder that keeps them), the project's own programs as
single files, and what the checker tells of a case's worst case and of an answer file's thresholds."""
import atexit
import concurrent.futures
import fcntl
import hashlib
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(HERE)
CXX = os.environ.get("CXX", "c++")
RUNLIMIT = 60  # seconds a submission, a validator or checker --worst may run on one case
# A check's report piped into head ends the check quietly, as a command line tool ends.
signal.signal(signal.SIGPIPE, signal.SIG_DFL)


def cores():
    """The processors this process may run on: a bound on the builds run at once."""
    try:
        return max(1, len(os.sched_getaffinity(0)))
    except AttributeError:
        return max(1, os.cpu_count() or 1)


class Check:
    """A check's verdicts: failures, warnings (failures with --werror), and a fault that stops it."""

    def __init__(self, pkg, werror):
        self.pkg, self.werror = pkg, werror
        self.fails = 0
        self.work = tempfile.mkdtemp(prefix="cyclecheck-check-")
        atexit.register(shutil.rmtree, self.work, True)

    def fail(self, text):
        print("FAIL: " + text, flush=True)
        self.fails += 1

    def warn(self, text):
        print("warning: " + text + (" (a failure with --werror)" if self.werror else ""), flush=True)
        if self.werror:
            self.fails += 1

    def cannot(self, text):
        print("cannot check %s: %s" % (self.pkg, text), flush=True)
        sys.exit(1)

    def rel(self, path):
        return os.path.relpath(path, self.pkg)

    def path(self, *parts):
        return os.path.join(self.pkg, *parts)


def run(argv, stdin=None, cwd=None, timeout=RUNLIMIT):
    """A program's exit status, standard output and error, and seconds; status None where it ran out of time."""
    start = time.monotonic()
    try:
        with open(stdin, "rb") if stdin else open(os.devnull, "rb") as inp:
            p = subprocess.run(argv, stdin=inp, capture_output=True, cwd=cwd, timeout=timeout)
        return p.returncode, p.stdout, p.stderr, time.monotonic() - start
    except subprocess.TimeoutExpired:
        return None, b"", b"", time.monotonic() - start


class Builder:
    """C++ programs built side by side, as many at once as there are processors, each waited for at the end. Where
    CYCLECHECK_BUILDCACHE names a folder, a build of the same compiler, flags and sources is made once there and
    copied from it, however many checks ask for it at once."""

    def __init__(self, check):
        self.check, self.jobs = check, []
        self.cache = os.environ.get("CYCLECHECK_BUILDCACHE")

    def build(self, out, sources, what, flags=("-std=gnu++17", "-O2"), cwd=None):
        self.jobs.append((out, list(sources), what, list(flags), cwd))

    def compile(self, out, sources, flags, cwd):
        """The compiler's status and what it said."""
        argv = [CXX] + sources + flags + ["-o", out]
        p = subprocess.run(argv, capture_output=True, cwd=cwd)
        return p.returncode, (p.stdout + p.stderr).decode(errors="replace")

    def cached(self, out, sources, flags, cwd):
        key = hashlib.sha256("\0".join([CXX] + flags).encode())
        for src in sources:
            with open(os.path.join(cwd or ".", src), "rb") as f:
                key.update(hashlib.sha256(f.read()).digest())
        os.makedirs(self.cache, exist_ok=True)
        kept = os.path.join(self.cache, key.hexdigest())
        with open(kept + ".lock", "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            if not os.path.exists(kept):
                status, said = self.compile(kept + ".new", [os.path.abspath(os.path.join(cwd or ".", s)) for s in sources],
                                            flags, cwd)
                if status != 0:
                    return status, said
                os.replace(kept + ".new", kept)
        shutil.copy(kept, out)
        return 0, ""

    def one(self, job):
        out, sources, what, flags, cwd = job
        status, said = self.cached(out, sources, flags, cwd) if self.cache else self.compile(out, sources, flags, cwd)
        return job, status, said

    def wait(self):
        with concurrent.futures.ThreadPoolExecutor(max_workers=cores()) as pool:
            done = list(pool.map(self.one, self.jobs))
        self.jobs = []
        for (out, _, what, _, _), status, said in done:
            if status != 0:
                self.check.fail("%s does not build:" % what)
                print("".join(said.splitlines(True)[:20]), end="")
        if self.check.fails:
            sys.exit(1)


def onefile(program, dest):
    """One of the project's programs as its single file, from the source tree beside the checks."""
    with open(dest, "w") as f:
        subprocess.run([os.path.join(TOP, "tools", "onefile.sh"), program], stdout=f, check=True)


def worstcase(checker, casein):
    """checker --worst on a case: its line for setters, and the judges whose time limit for a checker it passes, each
    with its limit, as its line for scripts and its exit status say; or why it could not tell."""
    status, out, _, _ = run([checker, "--worst", casein])
    lines = out.decode(errors="replace").splitlines()
    if status is None:
        return "", [], "checker --worst did not finish within %d s: the case's worst case is past every judge's limit, or " \
            "near it" % RUNLIMIT
    if status not in (0, 3) or len(lines) < 2:
        return "", [], "checker --worst could not tell (exit %s): %s" % (status, " ".join(lines))
    figures = lines[1].split()
    past = [(figures[i], figures[i + 1]) for i in range(2, len(figures) - 2, 3) if figures[i + 2] == "past"]
    return lines[0], past, ""


def thresholdwarnings(checker, answer, flags):
    """What the checker tells a setter of an answer file's thresholds with the validator flags given (checker
    --thresholds): a line each, none where it has nothing to tell."""
    status, out, _, _ = run([checker, "--thresholds", answer] + list(flags))
    lines = out.decode(errors="replace").splitlines()
    return lines[:-1] if status == 3 else []


def nsteps(count):
    """A step count in words: "1 step", "3 steps"."""
    return "%d step%s" % (count, "" if count == 1 else "s")


def steps(path):
    """The step count an answer file begins with, as the checker reads it for an accepted one; 0 where it does not
    begin with a number."""
    with open(path, "rb") as f:
        first = f.read(64).split()
    try:
        return int(first[0]) if first else 0
    except ValueError:
        return 0

// Replaying and judging the solver's steps.
#include "check.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "puzzle.h"
#include "replay.h"
#include "score.h"

namespace {

// Small enough to stay in the first-level cache next to the puzzle tables.
const int batchsize = 4096;

}  // namespace

outcome judge(numin &out) {
    // An answer that does not begin with a number has no steps, as any
    // number that cannot be read counts as 0.
    int k = 0;
    readnum(out, k);
    // The count is checked before any step is read, so a huge claim costs nothing.
    if (k > steplimit) return settle(o_toomany, k);
    // Steps are tested as they are read and applied a batch at a time, which
    // keeps the reading and the rotations each in a tight loop of its own.
    // Nothing after a refused step is applied or looked at, so the report is
    // the same as for steps applied one by one.
    static int batch[batchsize + replaypad];
    for (int s = 0; s < k;) {
        int want = k - s < batchsize ? k - s : batchsize;
        // A missing or unreadable step is 0, and a failed read leaves the
        // stream where it stopped, so the first bad position is the one reported.
        int got = readrange(out, batch, want, 1, m);
        if (got < want) return settle(o_wrongat, s + got + 1, batch[got]);
        replay(batch, got);
        s += got;
    }
    if (!inorder()) return settle(o_wrong);
    outcome o = settle(o_right, k);
    o.score = ladder(k);
    return o;
}

void judgeout(numin &f, outcome &o) {
    o = judge(f);
    // A failed read looks like the end of the file to the reader; whatever
    // the steps before it came to, the answer was not read.
    if (readfailed(f)) o = settle(o_nooutput);
}

void processout(const char *path, outcome &o) {
    numin f;
    if (!opennums(f, path)) {
        o = settle(o_nooutput);
        return;
    }
    judgeout(f, o);
    closenums(f);
}

namespace {

// The three thresholds, or nothing, after the jury answer's steps: false
// for anything else.
bool readtail(numin &f, int k) {
    int t[3], got = 0, v, r;
    while ((r = readnum(f, v)) == 1) {
        if (got < 3) t[got] = v;
        ++got;
    }
    if (r == 0 || (got != 0 && got != 3)) return false;
    if (got == 3) {
        m1 = t[0];
        m2 = t[1];
        m3 = t[2];
    } else {
        // A count of 0 or less replays nothing: the jury took no steps. At
        // most the step limit, so three times it fits.
        if (k < 0) k = 0;
        m1 = k;
        m2 = 2 * k;
        m3 = 3 * k;
    }
    return true;
}

}  // namespace

bool loadanswer(numin &f, outcome &o) {
    // The jury answer is replayed on the puzzle itself, so the arrangement
    // as loaded is kept for the team's answer to start from.
    const size_t bytes = (static_cast<size_t>(n) + 1) * sizeof(int);
    int *start = static_cast<int *>(std::malloc(bytes));
    if (start == nullptr) {
        o = taskbroken(f_nbig, n);
        return false;
    }
    std::memcpy(start, p, bytes);
    outcome j = judge(f);
    writeback();
    bool ok = j.kind == o_right;
    if (!ok) {
        o = j;
        o.jury = true;
    } else if (!readtail(f, j.a)) {
        ok = false;
        o = settle(o_badtail);
        o.jury = true;
    }
    if (readfailed(f)) {
        ok = false;
        o = settle(o_noanswer);
    }
    std::memcpy(p, start, bytes);
    std::free(start);
    return ok;
}

bool readanswer(const char *path, outcome &o) {
    numin f;
    if (!opennums(f, path)) {
        o = settle(o_noanswer);
        return false;
    }
    bool ok = loadanswer(f, o);
    closenums(f);
    return ok;
}

int checkargs(int argc, char **argv, int need, const char *usage, int badstatus, FILE *bad) {
    if (argc == 2 && (std::strcmp(argv[1], "-h") == 0 || std::strcmp(argv[1], "--help") == 0)) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (argc < need + 1) {
        std::fputs(usage, bad);
        return badstatus;
    }
    return -1;
}

bool wholearg(const char *s, int &v) {
    char *end;
    errno = 0;
    long x = std::strtol(s, &end, 10);
    if (*s == '\0' || *end != '\0' || errno != 0 || x < INT_MIN || x > INT_MAX) return false;
    v = static_cast<int>(x);
    return true;
}

// Replaying and judging the solver's steps.
#include "check.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "alloc.h"
#include "puzzle.h"
#include "score.h"

namespace {

bool explaining = false;

// Small enough to stay in the first-level cache next to the puzzle tables.
const int batchsize = 4096;

// Why no step was replayed where none was: the count as read (r, what
// reading it returned) stands just before where out is.
void explaincount(detail &d, numin &out, int r, int count) {
    if (r == 1 && count > 0) return;
    if (r == 1) {
        d.counted = k_nosteps;
        locate(out, true, d.countspot);
    } else if (r == 0 && startsbom(out)) {
        d.counted = k_bom;
    } else if (r == 0) {
        d.counted = k_notnumber;
        locate(out, false, d.countspot);
    } else {
        d.counted = k_ended;
    }
}

// Works out why the answer on out was rejected, now that the verdict
// stands: out is where the judging left it, and p as the steps left it.
// count is the answer's step count, and r what reading it returned.
void explain(outcome &o, numin &out, int r, int count) {
    detail &d = o.why;
    switch (o.kind) {
    case o_toomany:
        locate(out, true, d.spot);
        d.kind = d_count;
        d.count = steplimit;
        break;
    case o_wrongat:
        d.step = o.a;
        d.count = count;
        d.cycles = cyclecount();
        locate(out, o.c == 0, d.spot);
        // Where no number could be read, nothing but the end of the file
        // shows no byte at all.
        d.kind = o.c == 0 ? d_range : d.spot.shown > 0 ? d_notnumber : d_ended;
        break;
    case o_wrong:
        d.kind = d_order;
        d.slots = slotcount();
        d.misplaced = misplaced(d.slot, d.holds, misplacedshown);
        explaincount(d, out, r, count);
        break;
    default:
        break;
    }
}

outcome withreason(outcome o, numin &out, int r, int count) {
    // A stream whose read failed was not read: there is nothing to explain.
    if (explaining && !readfailed(out)) explain(o, out, r, count);
    return o;
}

}  // namespace

void explainrejections(bool on) { explaining = on; }

outcome judge(numin &out) {
    if (explaining) trackplaces(out);
    // An answer that does not begin with a number has no steps, as any
    // number that cannot be read counts as 0.
    int k = 0;
    const int r = readnum(out, k);
    // The count is checked before any step is read, so a huge claim costs nothing.
    if (k > steplimit) return withreason(settle(o_toomany, k), out, r, k);
    // Steps are tested as they are read and applied a batch at a time, which
    // keeps the reading and the rotations each in a tight loop of its own.
    // Nothing after a refused step is applied or looked at, so the report is
    // the same as for steps applied one by one.
    static int batch[batchsize + replaypad];
    for (int s = 0; s < k;) {
        int want = k - s < batchsize ? k - s : batchsize;
        // A missing or unreadable step is 0, and a failed read leaves the
        // stream where it stopped, so the first bad position is the one reported.
        bool unread = false;
        int got = readrange(out, batch, want, 1, cyclecount(), &unread);
        if (got < want) {
            outcome o = settle(o_wrongat, s + got + 1, batch[got]);
            o.c = unread;
            return withreason(o, out, r, k);
        }
        if (lack l = applysteps(batch, got)) return outofmemory(l);
        s += got;
    }
    if (!inorder()) return withreason(settle(o_wrong), out, r, k);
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
        o = unopened(f, o_nooutput);
        return;
    }
    judgeout(f, o);
    closenums(f);
}

namespace {

// The three thresholds, or nothing, after the jury answer's steps, set:
// how many there were (3, or 0 where they are K, 2K and 3K from its K
// steps), or -1 for anything else.
int readtail(numin &f, int k) {
    int t[3], got = 0, v, r;
    while ((r = readnum(f, v)) == 1) {
        if (got < 3) t[got] = v;
        ++got;
    }
    if (r == 0 || (got != 0 && got != 3)) return -1;
    if (got == 3) {
        setthresholds(t[0], t[1], t[2]);
    } else {
        // A count of 0 or less replays nothing: the jury took no steps. At
        // most the step limit, so three times it fits.
        if (k < 0) k = 0;
        setthresholds(k, 2 * k, 3 * k);
    }
    return got;
}

}  // namespace

bool loadanswer(numin &f, outcome &o) {
    // The jury answer is replayed on the puzzle itself, so the arrangement
    // as loaded is kept for the team's answer to start from.
    const size_t count = static_cast<size_t>(slotcount()) + 1;
    int *start;
    if (lack l = make("start", start, count)) {
        o = outofmemory(l);
        return false;
    }
    copyarrangement(start);
    outcome j = judge(f);
    bool ok = j.kind == o_right;
    if (!ok) {
        o = j;
        // Memory that ran out says nothing of the jury answer.
        o.jury = j.kind != o_nomem;
    } else if (readtail(f, j.a) < 0) {
        ok = false;
        o = settle(o_badtail);
        o.jury = true;
    }
    // A byte order mark makes the step count unreadable: whatever the jury
    // answer came to, that is the cause to name.
    if (!ok && o.jury && startsbom(f)) {
        o.why = detail{};
        o.why.kind = d_bom;
    }
    if (readfailed(f)) {
        ok = false;
        o = settle(o_noanswer);
    }
    setarrangement(start);
    drop(start);
    return ok;
}

bool readthresholds(const char *path, const int *given, int &steps, thresholdsfrom &from, outcome &o) {
    numin f;
    if (!opennums(f, path)) {
        o = unopened(f, o_noanswer);
        return false;
    }
    int k = 0, v;
    bool ok = readnum(f, k) == 1 && k <= steplimit;
    for (int s = 0; ok && s < k; ++s) ok = readnum(f, v) == 1;
    const int got = ok ? readtail(f, k) : -1;
    steps = k;
    from = given != nullptr ? t_flag : got == 3 ? t_answer : t_steps;
    if (given != nullptr) setthresholds(given[0], given[1], given[2]);
    ok = got >= 0;
    if (!ok) o = settle(o_badtail);
    if (readfailed(f)) {
        ok = false;
        o = settle(o_noanswer);
    }
    closenums(f);
    return ok;
}

bool readanswer(const char *path, outcome &o) {
    numin f;
    if (!opennums(f, path)) {
        o = unopened(f, o_noanswer);
        return false;
    }
    bool ok = loadanswer(f, o);
    closenums(f);
    return ok;
}

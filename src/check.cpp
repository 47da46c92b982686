// Replaying and judging the solver's steps.
#include "check.h"

#include <cstdio>
#include <cstring>

#include "puzzle.h"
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

void processout(const char *path, outcome &o) {
    numin f;
    if (!opennums(f, path)) {
        o = settle(o_nooutput);
        return;
    }
    o = judge(f);
    closenums(f);
}

int checkargs(int argc, char **argv, int need, const char *usage, int badstatus) {
    if (argc == 2 && (std::strcmp(argv[1], "-h") == 0 || std::strcmp(argv[1], "--help") == 0)) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (argc < need + 1) {
        std::fputs(usage, stderr);
        return badstatus;
    }
    return -1;
}

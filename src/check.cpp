// Replaying and judging the solver's steps.
#include "check.h"

#include "puzzle.h"
#include "score.h"

outcome judge(numin &out) {
    // An answer that does not begin with a number has no steps, as any
    // number that cannot be read counts as 0.
    int k = 0;
    readnum(out, k);
    // The count is checked before any step is read, so a huge claim costs nothing.
    if (k > steplimit) return settle(o_toomany, k);
    for (int s = 0; s < k; ++s) {
        // A missing or unreadable step is 0, and a failed read leaves the
        // stream where it stopped, so the first bad position is the one reported.
        int v = 0;
        readnum(out, v);
        if (v < 1 || v > m) return settle(o_wrongat, s + 1, v);
        rotatecycle(v);
    }
    if (!inorder()) return settle(o_wrong);
    outcome o = settle(o_right, k);
    o.score = ladder(k);
    return o;
}

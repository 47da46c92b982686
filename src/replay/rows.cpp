// The rows as read: each step along its cycle's row in the cycle table, the rows ahead fetched into the cache, runs turned at once, rings taken in turn.
#include "replay/rows.h"

namespace {

// The next row is found before this one is rotated: the rotation's loop
// ends after a number of copies the branch predictor cannot know, and the
// next step then starts with its row already at hand. Rows further ahead
// are fetched into the cache while earlier steps run.
template <ringuse rings>
long long replayrows(const int *steps, int count) {
    long long runs = 0;
    const int *next = rowof(steps[0]);
    for (int i = 0; i < count;) {
        const int j = steps[i];
        const int *c = next;
        if (rings != norings && ringat[j] != nullptr) {
            i = ringsteps<rings == ringgroups>(steps, i, runs);
            next = rowof(steps[i]);
            continue;
        }
        if (steps[i + 1] != j) {
            next = rowof(steps[i + 1]);
            // Two levels ahead: a row's place in rv is fetched before the
            // row itself, and each misses the cache in a large puzzle. A
            // row of a dozen slots often runs on to the next line, where
            // its end is, and a step starts copying at its end.
            fetchahead(rv + steps[i + rowsahead]);
            const int *soon = rowof(steps[i + rowahead]);
            fetchahead(soon);
            fetchnext(soon);
            rotaterow(c);
            ++i;
            continue;
        }
        // A run of r steps on one cycle of distinct slots is a single
        // rotation by r mod L. A cycle that repeats a slot is no rotation, so
        // its steps are replayed copy by copy.
        int r = runat(steps, i);
        i += r;
        next = rowof(steps[i]);
        if (isdistinct(j)) {
            runs += r;
            r %= c[0];
            if (r > 2) {
                turnrow(c, r);
                continue;
            }
        }
        while (r-- > 0) rotaterow(c);
    }
    return runs;
}

}  // namespace

replayway rowsway(ringuse rings) {
    return rings == norings ? replayrows<norings> : rings == plainrings ? replayrows<plainrings> : replayrows<ringgroups>;
}

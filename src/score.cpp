// Reading the thresholds and grading an accepted answer by its length.
#include "score.h"

#include "numread.h"

int m1 = 0;
int m2 = 0;
int m3 = 0;
thresholdsread thresholdsgot = {3, false, {}};  // nothing to tell until a file is read

void loadparam(numin &f) {
    m1 = m2 = m3 = 0;
    // Read as one "%d%d%d": the first number that fails ends the reading, so
    // "5 - 7" sets m1 alone.
    int *const t[3] = {&m1, &m2, &m3};
    thresholdsgot = {};
    int r = 1;
    while (thresholdsgot.count < 3 && (r = readnum(f, *t[thresholdsgot.count])) == 1) ++thresholdsgot.count;
    if (thresholdsgot.count == 3) return;
    thresholdsgot.ended = r != 0;
    if (!thresholdsgot.ended) locate(f, false, thresholdsgot.stop);
}

bool readparam(const char *path, outcome &o) {
    numin f;
    if (!opennums(f, path)) {
        o = unopened(f, o_noparam);
        return false;
    }
    loadparam(f);
    bool ok = !readfailed(f);  // the file may have gone on past a failed read
    if (!ok) o = settle(o_noparam);
    closenums(f);
    return ok;
}

int ladder(int k) {
    // The thresholds need not rise; the first rule that holds decides.
    if (k <= m1) return 10;
    if (k <= m2) return 5;
    if (k <= m3) return 3;
    return 1;
}

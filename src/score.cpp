// Reading the thresholds and grading an accepted answer by its length.
#include "score.h"

#include "numread.h"

// The thresholds, program-wide as the score ladder's; declared in no
// header, they are set and read here alone.
int m1 = 0;  // highest step count that scores 10
int m2 = 0;  // highest step count that scores 5
int m3 = 0;  // highest step count that scores 3

namespace {

// How the parameter file was read: how many thresholds it gave, and where
// a file that gave fewer than three stopped (at its end, or at a token
// that is no number).
struct thresholdsread {
    int count;
    bool ended;
    numspot stop;
};
thresholdsread thresholdsgot = {3, false, {}};  // nothing to tell until a file is read

}  // namespace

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

void setthresholds(int t1, int t2, int t3) {
    m1 = t1;
    m2 = t2;
    m3 = t3;
}

int ladder(int k) {
    // The thresholds need not rise; the first rule that holds decides.
    if (k <= m1) return 10;
    if (k <= m2) return 5;
    if (k <= m3) return 3;
    return 1;
}

void paramline(char *buf, size_t size) {
    if (size == 0) return;
    buf[0] = '\0';
    const thresholdsread &t = thresholdsgot;
    if (t.count >= 3) return;
    append(buf, size, "parameter file: %d of 3 thresholds read", t.count);
    if (t.ended) {
        append(buf, size, " before its end");
    } else {
        append(buf, size, ", then ");
        appendtoken(buf, size, t.stop, true);
        appendplace(buf, size, t.stop);
        append(buf, size, ", which is not a number");
    }
    const char *const names[] = {"m1, m2 and m3 are", "m2 and m3 are", "m3 is"};
    append(buf, size, "; %s taken as 0.", names[t.count]);
}

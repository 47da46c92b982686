// Reading the thresholds and grading an accepted answer by its length.
#include "score.h"

#include "numread.h"

namespace {

// The thresholds, the score ladder's; they are set and read here alone,
// and read elsewhere only through thresholds().
int m1 = 0;  // highest step count that scores 10
int m2 = 0;  // highest step count that scores 5
int m3 = 0;  // highest step count that scores 3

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

void thresholds(int t[3]) {
    t[0] = m1;
    t[1] = m2;
    t[2] = m3;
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

void thresholdsline(const char *from, int steps, char *buf, size_t size) {
    if (size == 0) return;
    buf[0] = '\0';
    append(buf, size, "thresholds %d %d %d %s %d", m1, m2, m3, from, steps);
}

int thresholdwarnings(int steps, const char *from, char *buf, size_t size) {
    if (size == 0) return 0;
    buf[0] = '\0';
    int count = 0;
    // The first rule that holds decides: a threshold gives its score only
    // where it is above every one before it.
    if (m2 < m1) {
        append(buf, size, "the thresholds fall (%s: %d %d %d): m2, %d, is below m1: an answer of up to %d steps scores 10, "
               "so none scores 5\n", from, m1, m2, m3, m2, m1);
        ++count;
    }
    const int top = m1 >= m2 ? m1 : m2;
    if (m3 < top) {
        append(buf, size, "the thresholds fall (%s: %d %d %d): m3, %d, is below %s: an answer of up to %d steps scores %d, "
               "so none scores 3\n", from, m1, m2, m3, m3, m1 >= m2 ? "m1" : "m2", top, m1 >= m2 ? 10 : 5);
        ++count;
    }
    // A count of 0 or less takes no step.
    const int own = steps > 0 ? steps : 0;
    if (own > m1) {
        append(buf, size, "its own %d steps score less than 10 by the thresholds %d %d %d (%s), only %d: the jury answer is "
               "above them, so no submission as long can score 10; give thresholds of at least %d\n",
               own, m1, m2, m3, from, ladder(own), own);
        ++count;
    }
    return count;
}

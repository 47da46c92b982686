// Loading and checking the task data, and rotating its cycles.
#include "puzzle.h"

#include <cstdlib>

#include "numread.h"

int n = 0;
int m = 0;
int *p = nullptr;
int *cyc = nullptr;
size_t *rv = nullptr;

namespace {

size_t cyccap = 0;  // entries allocated for cyc
size_t cycused = 0;
size_t rvcap = 0;

// Grows a table to hold at least need entries. The tables grow as the file
// is read, never from a count the file merely claims, so a broken file costs
// memory in proportion to its own size.
template <typename T>
bool grow(T *&t, size_t &cap, size_t need) {
    if (need <= cap) return true;
    size_t want = cap < 1024 ? 1024 : cap * 2;
    if (want < need) want = need;
    void *q = std::realloc(t, want * sizeof(T));
    if (q == nullptr) return false;
    t = static_cast<T *>(q);
    cap = want;
    return true;
}

bool pushslot(int x) {
    if (!grow(cyc, cyccap, cycused + 1)) return false;
    cyc[cycused++] = x;
    return true;
}

bool readlist(numin &f, outcome &o) {
    // calloc leaves every slot 0, the mark of a slot no list number has named yet.
    p = static_cast<int *>(std::calloc(static_cast<size_t>(n) + 1, sizeof(int)));
    if (p == nullptr) {
        o = taskbroken(f_nbig, n);
        return false;
    }
    for (int i = 1; i <= n; ++i) {
        int x;
        if (readnum(f, x) != 1) {
            o = taskbroken(f_listend, i, n);
            return false;
        }
        if (x < 1 || x > n) {
            o = taskbroken(f_listrange, i, x, n);
            return false;
        }
        if (p[x] != 0) {
            o = taskbroken(f_listtwice, p[x], i, x);
            return false;
        }
        p[x] = i;
    }
    return true;
}

bool readcycle(numin &f, int j, outcome &o) {
    int len;
    if (readnum(f, len) != 1) {
        o = taskbroken(f_lenend, j);
        return false;
    }
    if (len < 1) {
        o = taskbroken(f_lenlow, j, len);
        return false;
    }
    if (!grow(rv, rvcap, static_cast<size_t>(j) + 1) || !pushslot(len)) {
        o = taskbroken(f_nomem, j);
        return false;
    }
    rv[j] = cycused - 1;
    for (int k = 1; k <= len; ++k) {
        int x;
        if (readnum(f, x) != 1) {
            o = taskbroken(f_slotend, k, j);
            return false;
        }
        if (x < 1 || x > n) {
            o = taskbroken(f_slotrange, j, x, n);
            return false;
        }
        if (!pushslot(x)) {
            o = taskbroken(f_nomem, j);
            return false;
        }
    }
    if (!pushslot(cyc[rv[j] + 1])) {
        o = taskbroken(f_nomem, j);
        return false;
    }
    return true;
}

bool readtask(numin &f, outcome &o) {
    // The header is read as one "%d%d": m is not read when n fails.
    if (readnum(f, n) != 1 || readnum(f, m) != 1) {
        n = m = 0;
        o = taskbroken(f_header);
        return false;
    }
    if (n < 0) {
        o = taskbroken(f_nneg, n);
        return false;
    }
    if (m < 0) {
        o = taskbroken(f_mneg, m);
        return false;
    }
    if (!readlist(f, o)) return false;
    for (int j = 1; j <= m; ++j)
        if (!readcycle(f, j, o)) return false;
    return true;
}

void release() {
    std::free(p);
    std::free(cyc);
    std::free(rv);
    p = cyc = nullptr;
    rv = nullptr;
    cyccap = cycused = rvcap = 0;
    n = m = 0;
}

}  // namespace

bool loadpuzzle(numin &f, outcome &o) {
    release();
    if (readtask(f, o)) return true;
    release();  // nothing may be judged against a half-loaded puzzle
    return false;
}

bool readin(const char *path, outcome &o) {
    numin f;
    if (!opennums(f, path)) {
        o = settle(o_notask);
        return false;
    }
    bool ok = loadpuzzle(f, o);
    closenums(f);
    return ok;
}

void rotatecycle(int j) {
    const int *c = cyc + rv[j];
    const int len = c[0];
    // Copies run backwards from the closing entry, so that each slot is read
    // before it is overwritten; with repeated slots the result is exactly what
    // this order of copies gives.
    const int saved = p[c[1]];
    for (int t = len; t >= 2; --t) p[c[t + 1]] = p[c[t]];
    p[c[2]] = saved;
}

bool inorder() {
    for (int k = 1; k <= n; ++k)
        if (p[k] != k) return false;
    return true;
}

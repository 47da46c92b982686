// Loading and checking the task data, and rotating its cycles.
#include "puzzle.h"

#include <algorithm>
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

// Whether cycle j names each of its slots once is found out only when a run
// of steps on it could use that; distinct[j] keeps the answer, and both
// tables are made the first time one is needed.
enum : unsigned char { unknown, once, repeats };
unsigned char *distinct = nullptr;
int *seen = nullptr;  // seen[x] == j once cycle j has been found to name slot x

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

// Among the first count list numbers, held in cyc, finds the earliest
// position that repeats a number before it, as the fault to report.
void firsttwice(size_t count, outcome &o) {
    // Sorted by number, then by position, a repeat is a neighbour with the
    // same number. The sort keeps memory in proportion to what was read.
    unsigned long long *keys = static_cast<unsigned long long *>(std::malloc((count + 1) * sizeof *keys));
    if (keys == nullptr) return;
    for (size_t i = 0; i < count; ++i)
        keys[i] = static_cast<unsigned long long>(cyc[i]) << 32 | static_cast<unsigned long long>(i + 1);
    std::sort(keys, keys + count);
    auto number = [&](size_t i) { return static_cast<int>(keys[i] >> 32); };
    auto position = [&](size_t i) { return static_cast<int>(keys[i] & 0xFFFFFFFFu); };
    size_t at = 0;  // none found
    for (size_t i = 1; i < count; ++i)
        if (number(i) == number(i - 1) && (at == 0 || position(i) < position(at))) at = i;
    if (at != 0) o = taskbroken(f_listtwice, position(at - 1), position(at), number(at));
    std::free(keys);
}

bool readlist(numin &f, outcome &o) {
    // The list is held in the cycle table's storage until the file has shown
    // all n numbers; only then is the arrangement made. A header that claims
    // more slots than the file holds so costs no more than the file's size.
    int i = 1;
    for (; i <= n; ++i) {
        int x;
        if (readnum(f, x) != 1) {
            o = taskbroken(f_listend, i, n);
            break;
        }
        if (x < 1 || x > n) {
            o = taskbroken(f_listrange, i, x, n);
            break;
        }
        if (!pushslot(x)) {
            o = taskbroken(f_nbig, n);
            break;
        }
    }
    if (i <= n) {
        firsttwice(cycused, o);  // a repeat comes before the fault that ended the list
        return false;
    }
    // calloc leaves every slot 0, the mark of a slot no list number has named yet.
    p = static_cast<int *>(std::calloc(static_cast<size_t>(n) + 1, sizeof(int)));
    if (p == nullptr) {
        o = taskbroken(f_nbig, n);
        return false;
    }
    for (i = 1; i <= n; ++i) {
        int x = cyc[i - 1];
        if (p[x] != 0) {
            o = taskbroken(f_listtwice, p[x], i, x);
            return false;
        }
        p[x] = i;
    }
    cycused = 0;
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
    if (m > 0) rv[0] = 0;  // row 0 is never rotated, but replay looks ahead past the last step
    return true;
}

void release() {
    std::free(p);
    std::free(cyc);
    std::free(rv);
    std::free(distinct);
    std::free(seen);
    seen = nullptr;
    p = cyc = nullptr;
    rv = nullptr;
    distinct = nullptr;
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

namespace {

// One step along the row c, in the order of copies that defines a step.
inline void rotaterow(const int *c) {
    const int len = c[0];
    // Copies run backwards from the closing entry, so that each slot is read
    // before it is overwritten; with repeated slots the result is exactly what
    // this order of copies gives.
    const int saved = p[c[1]];
    for (int t = len; t >= 2; --t) p[c[t + 1]] = p[c[t]];
    p[c[2]] = saved;
}

void reverse(const int *c, int i, int j) {
    for (; i < j; ++i, --j) {
        int t = p[c[i]];
        p[c[i]] = p[c[j]];
        p[c[j]] = t;
    }
}

// r steps at once along a row of distinct slots, 0 < r < L: the content of
// c(k) moves to c(k+r). Reversing the whole row, then its first r entries
// and then the rest does that in about two steps' work.
void rotaterowby(const int *c, int r) {
    const int len = c[0];
    reverse(c, 1, len);
    reverse(c, 1, r);
    reverse(c, r + 1, len);
}

bool isdistinct(int j) {
    if (distinct == nullptr) distinct = static_cast<unsigned char *>(std::calloc(static_cast<size_t>(m) + 1, 1));
    if (seen == nullptr) seen = static_cast<int *>(std::calloc(static_cast<size_t>(n) + 1, sizeof(int)));
    // Without room to check, the steps are replayed one by one, which is always right.
    if (distinct == nullptr || seen == nullptr) return false;
    if (distinct[j] == unknown) {
        const int *c = cyc + rv[j];
        distinct[j] = once;
        for (int k = 1; k <= c[0]; ++k) {
            if (seen[c[k]] == j) distinct[j] = repeats;
            seen[c[k]] = j;
        }
    }
    return distinct[j] == once;
}

}  // namespace

void rotatecycle(int j) { rotaterow(cyc + rv[j]); }

void replay(int *steps, int count) {
    // Step 0 names no cycle, so it ends every run, and looking ahead past the
    // last step finds row 0.
    for (int k = 0; k < replaypad; ++k) steps[count + k] = 0;
    // The next row is found before this one is rotated: the rotation's loop
    // ends after a number of copies the branch predictor cannot know, and the
    // next step then starts with its row already at hand. Rows further ahead
    // are fetched into the cache while earlier steps run.
    const int *next = cyc + rv[steps[0]];
    for (int i = 0; i < count;) {
        int j = steps[i];
        const int *c = next;
        if (steps[i + 1] != j) {
            next = cyc + rv[steps[i + 1]];
            __builtin_prefetch(cyc + rv[steps[i + replaypad - 1]]);
            rotaterow(c);
            ++i;
            continue;
        }
        // A run of r steps on one cycle of distinct slots is a single
        // rotation by r mod L. A cycle that repeats a slot is no rotation, so
        // its steps are replayed copy by copy.
        int r = 2;
        while (steps[i + r] == j) ++r;
        i += r;
        next = cyc + rv[steps[i]];
        if (isdistinct(j)) {
            r %= c[0];
            if (r > 2) {
                rotaterowby(c, r);
                continue;
            }
        }
        while (r-- > 0) rotaterow(c);
    }
}

bool inorder() {
    for (int k = 1; k <= n; ++k)
        if (p[k] != k) return false;
    return true;
}

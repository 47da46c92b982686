// Loading and checking the task data, one step along a cycle, and the order test.
#include "puzzle.h"

#include <algorithm>
#include <cstdlib>

#include "grow.h"
#include "numread.h"
#include "replay.h"

int n = 0;
int m = 0;
int *p = nullptr;
int *cyc = nullptr;
size_t *rv = nullptr;

namespace {

size_t cyccap = 0;  // entries allocated for cyc
size_t cycused = 0;
size_t rvcap = 0;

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
    forgetreplay();
    p = cyc = nullptr;
    rv = nullptr;
    cyccap = cycused = rvcap = 0;
    n = m = 0;
}

}  // namespace

bool loadpuzzle(numin &f, outcome &o) {
    release();
    bool ok = readtask(f, o);
    // A failed read ends the file early in the reader's eyes: the data may
    // have gone on, so it was not read, whatever the loader made of it.
    if (readfailed(f)) {
        o = settle(o_notask);
        ok = false;
    }
    if (!ok) release();  // nothing may be judged against a half-loaded puzzle
    return ok;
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
    writeback();
    rotaterow(cyc + rv[j]);
}

bool inorder() {
    writeback();
    for (int k = 1; k <= n; ++k)
        if (p[k] != k) return false;
    return true;
}

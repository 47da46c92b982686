// Loading and checking the task data, and replaying steps along its cycles.
#include "puzzle.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>
#if defined(_MSC_VER) && defined(_M_X64)
#include <xmmintrin.h>
#endif

#include "grow.h"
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

// How steps are replayed is settled before the first step: through rows of
// one fixed width when every cycle is short (see planreplay), or else along
// the rows as read.
bool planned = false;
void *padded = nullptr;
void (*replaypadded)(const int *steps, int count) = nullptr;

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
    std::free(padded);
    seen = nullptr;
    padded = nullptr;
    replaypadded = nullptr;
    planned = false;
    p = cyc = nullptr;
    rv = nullptr;
    distinct = nullptr;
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

namespace {

// Asks for the cache line at a to be fetched while other work goes on.
inline void fetchahead(const void *a) {
#if defined(_MSC_VER) && defined(_M_X64)
    _mm_prefetch(static_cast<const char *>(a), _MM_HINT_T0);
#elif !defined(_MSC_VER)
    __builtin_prefetch(a);
#else
    (void)a;
#endif
}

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

// The number of steps from steps[i] on that name the same cycle, when
// steps[i + 1] is already known to be one of them.
inline int runat(const int *steps, int i) {
    int r = 2;
    while (steps[i + r] == steps[i]) ++r;
    return r;
}

// Steps along the rows as read. The next row is found before this one is
// rotated: the rotation's loop ends after a number of copies the branch
// predictor cannot know, and the next step then starts with its row already
// at hand. Rows further ahead are fetched into the cache while earlier steps run.
void replayrows(const int *steps, int count) {
    const int *next = cyc + rv[steps[0]];
    for (int i = 0; i < count;) {
        const int j = steps[i];
        const int *c = next;
        if (steps[i + 1] != j) {
            next = cyc + rv[steps[i + 1]];
            fetchahead(cyc + rv[steps[i + replaypad - 1]]);
            rotaterow(c);
            ++i;
            continue;
        }
        // A run of r steps on one cycle of distinct slots is a single
        // rotation by r mod L. A cycle that repeats a slot is no rotation, so
        // its steps are replayed copy by copy.
        int r = runat(steps, i);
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

// Where every cycle is short, each step instead makes the same number of
// copies, w - 1 and a closing one, along a row padded to the longest cycle's
// length w, and no branch depends on which cycle a step names. A padded row
// holds c1 .. cL, c1, then slots past n, one per entry up to t[w], and L in
// its last entry. The padding's copies run first, read c1 before any copy
// changes it, and write only to those spare slots, so the real copies are
// exactly rotaterow's.
const int widest = 32;                   // longest cycle given a padded row
const size_t paddedbudget = 512 * 1024;  // bytes, at most, for the padded rows
constexpr int rowstride(int w) { return (w + 5) & ~3; }  // w + 2 entries, rounded up

template <typename T>
void fillpadded(T *rows, int stride) {
    for (int k = 0; k < stride; ++k) rows[k] = 0;  // row 0 is only ever fetched ahead
    for (int j = 1; j <= m; ++j) {
        const int *c = cyc + rv[j];
        T *row = rows + static_cast<size_t>(j) * stride;
        for (int k = 0; k <= c[0]; ++k) row[k] = static_cast<T>(c[k + 1]);
        for (int k = c[0] + 1; k < stride - 1; ++k) row[k] = static_cast<T>(n + k);
        row[stride - 1] = static_cast<T>(c[0]);
    }
}

// Copies along row t from its end backwards, k = 0 .. w - 2 each moving the
// content of t[w - 1 - k] to t[w - k], as in rotaterow.
template <typename T, int w, size_t... k>
inline void rotatepadded(const T *t, std::index_sequence<k...>) {
    const int saved = p[t[0]];
    ((p[t[w - k]] = p[t[w - 1 - k]]), ...);
    p[t[1]] = saved;
}

// r steps at once along a padded row of distinct slots, 0 < r < L: every
// slot is read first, then the content of c(k) is written to c(k+r).
template <typename T, int w>
inline void rotatepaddedby(const T *t, int len, int r) {
    int held[w];
    for (int k = 0; k < w; ++k) held[k] = p[t[k]];
    int to = r;
    for (int k = 0; k < len; ++k) {
        p[t[to]] = held[k];
        to = to + 1 == len ? 0 : to + 1;
    }
}

template <typename T, int w>
void replaywidth(const int *steps, int count) {
    const T *rows = static_cast<const T *>(padded);
    const size_t stride = rowstride(w);
    const auto copies = std::make_index_sequence<w - 1>();
    for (int i = 0; i < count;) {
        const int j = steps[i];
        const T *t = rows + stride * static_cast<size_t>(j);
        if (steps[i + 1] != j) {
            fetchahead(rows + stride * static_cast<size_t>(steps[i + replaypad - 1]));
            rotatepadded<T, w>(t, copies);
            ++i;
            continue;
        }
        int r = runat(steps, i);
        i += r;
        if (isdistinct(j)) {
            const int len = t[stride - 1];
            r %= len;
            if (r > 1) {
                rotatepaddedby<T, w>(t, len, r);
                continue;
            }
        }
        while (r-- > 0) rotatepadded<T, w>(t, copies);
    }
}

template <typename T, size_t... w>
constexpr std::array<void (*)(const int *, int), sizeof...(w)> widths(std::index_sequence<w...>) {
    return {&replaywidth<T, static_cast<int>(w) + 1>...};
}

// Makes padded rows when every cycle fits one and the rows fit the budget;
// slot numbers take two bytes each where they can, so more rows stay in cache.
void planreplay() {
    planned = true;
    int w = 0;
    long long total = 0;
    for (int j = 1; j <= m; ++j) {
        w = std::max(w, cyc[rv[j]]);
        total += cyc[rv[j]];
    }
    // A padded step costs as much as one on the longest cycle. Where most
    // cycles are far shorter, as when one long cycle sits among many of two
    // slots, the rows as read cost less despite their unpredictable loop.
    if (m == 0 || w > widest || 2 * total < static_cast<long long>(w) * m) return;
    const int stride = rowstride(w);
    const bool narrow = n + stride <= 0xFFFF;
    const size_t bytes = (static_cast<size_t>(m) + 1) * stride * (narrow ? 2 : 4);
    if (bytes > paddedbudget) return;
    int *q = static_cast<int *>(std::realloc(p, (static_cast<size_t>(n) + 1 + stride) * sizeof(int)));
    if (q == nullptr) return;
    p = q;
    std::fill(p + n + 1, p + n + 1 + stride, 0);
    padded = std::malloc(bytes);
    if (padded == nullptr) return;
    static constexpr auto narrowwidths = widths<unsigned short>(std::make_index_sequence<widest>());
    static constexpr auto widewidths = widths<int>(std::make_index_sequence<widest>());
    if (narrow) {
        fillpadded(static_cast<unsigned short *>(padded), stride);
        replaypadded = narrowwidths[w - 1];
    } else {
        fillpadded(static_cast<int *>(padded), stride);
        replaypadded = widewidths[w - 1];
    }
}

}  // namespace

void rotatecycle(int j) { rotaterow(cyc + rv[j]); }

void replay(int *steps, int count) {
    // Step 0 names no cycle, so it ends every run, and looking ahead past the
    // last step finds row 0.
    for (int k = 0; k < replaypad; ++k) steps[count + k] = 0;
    if (!planned) planreplay();
    if (replaypadded != nullptr)
        replaypadded(steps, count);
    else
        replayrows(steps, count);
}

bool inorder() {
    for (int k = 1; k <= n; ++k)
        if (p[k] != k) return false;
    return true;
}

// Loading and checking the task data into the puzzle's tables.
#include "taskdata.h"

#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <cstring>

#include "alloc.h"
#include "numread.h"
#include "tables.h"

int n = 0;
int m = 0;
int *p = nullptr;
int *cyc = nullptr;
size_t *rv = nullptr;

namespace {

// How much of each table is had and how much is written.
struct tablesizes {
    size_t pcap = 0;    // entries allocated for p
    size_t cyccap = 0;  // entries allocated for cyc
    size_t cycused = 0;
    size_t rvcap = 0;
    size_t rvheld = 0;  // entries of rv written
};
tablesizes ts;

lack pushslot(int x) {
    lack l = grow("rows", cyc, ts.cyccap, ts.cycused + 1, &ts.cycused);
    if (!l) cyc[ts.cycused++] = x;
    return l;
}

// Among the first count list numbers, held in cyc, finds the earliest
// position that repeats a number before it, as the fault to report: it
// comes before the fault that ended the list. Where the table for finding
// it cannot be had, memory ran out: no other fault may be named first.
void firsttwice(size_t count, outcome &o) {
    // Sorted by number, then by position, a repeat is a neighbour with the
    // same number. The sort keeps memory in proportion to what was read.
    unsigned long long *keys;
    if (lack l = make("repeats", keys, count + 1)) {
        o = outofmemory(l);
        return;
    }
    for (size_t i = 0; i < count; ++i)
        keys[i] = static_cast<unsigned long long>(cyc[i]) << 32 | static_cast<unsigned long long>(i + 1);
    std::sort(keys, keys + count);
    auto number = [&](size_t i) { return static_cast<int>(keys[i] >> 32); };
    auto position = [&](size_t i) { return static_cast<int>(keys[i] & 0xFFFFFFFFu); };
    size_t at = 0;  // none found
    for (size_t i = 1; i < count; ++i)
        if (number(i) == number(i - 1) && (at == 0 || position(i) < position(at))) at = i;
    if (at != 0) o = taskbroken(f_listtwice, position(at - 1), position(at), number(at));
    drop(keys);
}

// How reading a run of slot numbers ended.
enum slotsread { s_read, s_missing, s_outside, s_nomem };

// Reads count slot numbers onto the end of cyc, in pieces, so that a count
// the file merely claims costs no more memory than the file holds. Where
// they end early, at is the place among them (from 1) of the number that
// stopped them and x its value.
slotsread readslots(numin &f, int count, int &at, int &x, lack &nomem) {
    const int piece = 4096;
    for (int done = 0; done < count;) {
        const int want = std::min(count - done, piece);
        if ((nomem = grow("rows", cyc, ts.cyccap, ts.cycused + want, &ts.cycused))) return s_nomem;
        int *out = cyc + ts.cycused;
        bool unread = false;
        const int got = readrange(f, out, want, 1, n, &unread);
        ts.cycused += got;
        done += got;
        if (got < want) {
            at = done + 1;
            x = out[got];
            return unread ? s_missing : s_outside;
        }
    }
    return s_read;
}

// Makes the arrangement from the list, held in cyc: slot x holds i when x
// is the i-th number. A bit a slot marks the slots already written, so that
// p needs no zeroing and each of its pages is touched once.
bool invert(outcome &o) {
    uint64_t *written;
    lack l = make("written", written, (static_cast<size_t>(n) >> 6) + 1, true);
    if (!l) l = resize("slots", p, ts.pcap, static_cast<size_t>(n) + 1);
    if (l) {
        drop(written);
        o = outofmemory(l);
        return false;
    }
    p[0] = 0;
    bool ok = true;
    for (int i = 1; ok && i <= n; ++i) {
        const int x = cyc[i - 1];
        const uint64_t bit = 1ULL << (x & 63);
        if (written[x >> 6] & bit) {
            o = taskbroken(f_listtwice, p[x], i, x);
            ok = false;
        }
        written[x >> 6] |= bit;
        p[x] = i;
    }
    drop(written);
    return ok;
}

bool readlist(numin &f, outcome &o) {
    // The list is held in the cycle table's storage until the file has shown
    // all n numbers; only then is the arrangement made. A header that claims
    // more slots than the file holds so costs no more than the file's size.
    int at = 0, x = 0;
    lack nomem;
    switch (readslots(f, n, at, x, nomem)) {
    case s_read:
        break;
    case s_missing:
        o = taskbroken(f_listend, at, n);
        break;
    case s_outside:
        o = taskbroken(f_listrange, at, x, n);
        break;
    case s_nomem:
        o = outofmemory(nomem);
        return false;  // nothing more can be told of the list
    }
    if (at != 0 || static_cast<int>(ts.cycused) < n) {
        firsttwice(ts.cycused, o);  // a repeat comes before the fault that ended the list
        return false;
    }
    if (!invert(o)) return false;
    ts.cycused = 0;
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
    lack nomem = grow("places", rv, ts.rvcap, static_cast<size_t>(j) + 1, &ts.rvheld);
    if (!nomem) nomem = pushslot(len);
    if (nomem) {
        o = outofmemory(nomem);
        return false;
    }
    rv[j] = ts.cycused - 1;
    ts.rvheld = static_cast<size_t>(j) + 1;
    int at = 0, x = 0;
    switch (readslots(f, len, at, x, nomem)) {
    case s_read:
        break;
    case s_missing:
        o = taskbroken(f_slotend, at, j);
        return false;
    case s_outside:
        o = taskbroken(f_slotrange, j, x, n);
        return false;
    case s_nomem:
        o = outofmemory(nomem);
        return false;
    }
    if ((nomem = pushslot(cyc[rv[j] + 1]))) {
        o = outofmemory(nomem);
        return false;
    }
    return true;
}

bool readtask(numin &f, outcome &o) {
    // The header is read as one "%d%d": m is not read when n fails.
    if (readnum(f, n) != 1 || readnum(f, m) != 1) {
        o = taskbroken(startsbom(f) ? f_bom : f_header);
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
    // What doubling took ahead is free for the tables the replay makes.
    fit(cyc, ts.cyccap, ts.cycused);
    fit(rv, ts.rvcap, static_cast<size_t>(m) + 1);
    return true;
}

}  // namespace

void droptask() {
    drop(p, ts.pcap);
    drop(cyc, ts.cyccap);
    drop(rv, ts.rvcap);
    ts.cycused = ts.rvheld = 0;
    n = m = 0;
}

bool loadtask(numin &f, outcome &o) {
    droptask();
    bool ok = readtask(f, o);
    // A failed read ends the file early in the reader's eyes: the data may
    // have gone on, so it was not read, whatever the loader made of it.
    if (readfailed(f)) {
        o = settle(o_notask);
        ok = false;
    }
    if (!ok) droptask();  // nothing may be judged against a half-loaded puzzle
    return ok;
}

lack makespares(int count) {
    const size_t had = static_cast<size_t>(n) + 1;
    lack l = resize("spares", p, ts.pcap, had + static_cast<size_t>(count));
    if (!l) std::fill(p + had, p + had + count, 0);
    return l;
}


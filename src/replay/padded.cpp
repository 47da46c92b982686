// Padded rows: each step the same number of copies along a row padded to the longest cycle's length, runs turned at once, rings taken in turn.
#include "replay/padded.h"

#include <array>
#include <climits>
#include <cstdlib>
#include <utility>

#include "alloc.h"

namespace {

unsigned char *padded = nullptr;

// Each step makes w - 1 copies and a closing one along a row padded to the
// width w. A padded row holds c1 .. cL, c1, then slots past n, one per
// entry up to t[w], and L in its last entry. The padding's copies run
// first, read c1 before any copy changes it, and write only to those spare
// slots, so the real copies are exactly rotaterow's.
constexpr int rowstride(int w) { return (w + 5) & ~3; }  // w + 2 entries, rounded up


template <typename T>
void fillpadded(T *rows, int stride) {
    for (int k = 0; k < stride; ++k) rows[k] = 0;  // row 0 is only ever fetched ahead
    for (int j = 1; j <= m; ++j) {
        const int *c = rowof(j);
        T *row = rows + static_cast<size_t>(j) * stride;
        if (isring(j)) {
            for (int k = 0; k < stride; ++k) row[k] = 0;  // never taken: a ring turns instead
            continue;
        }
        for (int k = 0; k <= c[0]; ++k) row[k] = static_cast<T>(c[k + 1]);
        for (int k = c[0] + 1; k < stride - 1; ++k) row[k] = static_cast<T>(n + k);
        row[stride - 1] = static_cast<T>(c[0]);
    }
}

// One step along row t, from its end backwards: k = 0 .. w - 2 each move
// the content of t[w - 1 - k] to t[w - k], as rotaterow does.
// Each copy's source is kept for the next copy's destination, as in rotaterow.
template <typename T, int w, size_t... k>
inline void steppadded(const T *t, std::index_sequence<k...>) {
    int *const slots = p;
    const int saved = slots[t[0]];
    long to = t[w];
    auto copy = [&](long from) {
        slots[to] = slots[from];
        to = from;
    };
    (copy(t[w - 1 - k]), ...);
    (void)copy;  // a row of width 1 makes no copy
    slots[to] = saved;
}

// r steps at once along a padded row of distinct slots, 0 < r < L: every
// slot is read first, then the content of c(k) is written to c(k+r).
template <typename T, int w>
inline void turnpadded(const T *t, int len, int r) {
    int held[w];
    for (int k = 0; k < w; ++k) held[k] = p[t[k]];
    int to = r;
    for (int k = 0; k < len; ++k) {
        p[t[to]] = held[k];
        to = to + 1 == len ? 0 : to + 1;
    }
}

template <typename T, int w, bool withrings>
long long replaywidth(const int *steps, int count) {
    long long runs = 0;
    const T *rows = reinterpret_cast<const T *>(padded);
    const size_t stride = rowstride(w);
    const auto copies = std::make_index_sequence<w - 1>();
    for (int i = 0; i < count;) {
        const int j = steps[i];
        const T *t = rows + stride * static_cast<size_t>(j);
        if (withrings && ringat[j] != nullptr) {
            i = ringsteps<true>(steps, i, runs);
            continue;
        }
        if (steps[i + 1] != j) {
            fetchahead(rows + stride * static_cast<size_t>(steps[i + paddedahead]));
            steppadded<T, w>(t, copies);
            ++i;
            continue;
        }
        int r = runat(steps, i);
        i += r;
        if (isdistinct(j)) {
            const int len = t[stride - 1];
            runs += r;
            r %= len;
            if (r > 1) {
                turnpadded<T, w>(t, len, r);
                continue;
            }
        }
        while (r-- > 0) steppadded<T, w>(t, copies);
    }
    return runs;
}

template <typename T, bool withrings, size_t... w>
constexpr std::array<replayway, sizeof...(w)> widths(std::index_sequence<w...>) {
    return {&replaywidth<T, static_cast<int>(w) + 1, withrings>...};
}

template <bool withrings>
replayway wayof(bool twobytes, int w) {
    static constexpr auto narrowwidths = widths<unsigned short, withrings>(std::make_index_sequence<widest>());
    static constexpr auto widewidths = widths<int, withrings>(std::make_index_sequence<widest>());
    return twobytes ? narrowwidths[w - 1] : widewidths[w - 1];
}

}  // namespace

// Slot numbers take two bytes each where they can, so more rows stay in cache.
bool narrow(int w) { return static_cast<long long>(n) + rowstride(w) <= 0xFFFF; }

size_t paddedbytes(int w) { return (static_cast<size_t>(m) + 1) * rowstride(w) * (narrow(w) ? 2 : 4); }

// With rings, each step tests whether its ring has members: padded rows
// beside rings are rare, and a way for each kind would double their code.
replayway makepadded(int w, ringuse rings) {
    const bool withrings = rings != norings;
    const int stride = rowstride(w);
    // The spare slots past n must have numbers of their own.
    if (n > INT_MAX - stride || makespares(stride) || make("padded", padded, paddedbytes(w))) return nullptr;
    const bool twobytes = narrow(w);
    if (twobytes) fillpadded(reinterpret_cast<unsigned short *>(padded), stride);
    else fillpadded(reinterpret_cast<int *>(padded), stride);
    return withrings ? wayof<true>(twobytes, w) : wayof<false>(twobytes, w);
}

void droppadded() { drop(padded); }

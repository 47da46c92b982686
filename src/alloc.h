// Every table the programs make, from one place: plain allocations or the system's pages, huge ones where they pay and fit, grown in place, given back, and refused at once where the limit the process runs under leaves no room.
#pragma once

#include <cstddef>
#include <cstdint>

// What could not be had: the site of the table, as the message that memory
// ran out names it, and the bytes it asked. Empty where nothing was refused.
struct lack {
    const char *site = nullptr;
    size_t bytes = 0;
    explicit operator bool() const { return site != nullptr; }
};

// A table of bytes, zeroed where asked, into t; t null and the lack
// returned where it cannot be had.
lack maketable(const char *site, void *&t, size_t bytes, bool zeroed);

// The table t of cap entries of unit bytes (t null for none yet) grown to
// want entries, or where that cannot be had to at least need, its content
// kept; t and cap then name it as it is. Where fill is given, the table
// holds *fill entries and the rest is room to grow into: where memory runs
// out for another table, that room may be given back, cap lowered to
// match, so cap and fill must stay where they are while the table lives.
// A size the table could not grow to is not asked again until memory has
// been given back: under a tight limit a table that grows a little at a
// time would otherwise ask each time for the double it cannot have.
lack growtable(const char *site, void *&t, size_t &cap, size_t unit, size_t need, size_t want, const size_t *fill);

// The table t keeps its first bytes alone, moved where it must be; what it
// held past them is given back.
void fittable(void *&t, size_t bytes);

// Gives the table t back (nothing for null).
void droptable(void *t);

// A table of count entries, as maketable.
template <typename T>
lack make(const char *site, T *&t, size_t count, bool zeroed = false) {
    void *q = nullptr;
    lack l = count > SIZE_MAX / sizeof(T) ? lack{site, SIZE_MAX} : maketable(site, q, count * sizeof(T), zeroed);
    t = static_cast<T *>(q);
    return l;
}

// Sets a table's size to at least count entries, its content kept; the
// lack, the table as it was, when memory runs out.
template <typename T>
lack resize(const char *site, T *&t, size_t &cap, size_t count) {
    if (count <= cap) return {};
    if (count > SIZE_MAX / sizeof(T)) return {site, SIZE_MAX};
    void *q = t;
    lack l = growtable(site, q, cap, sizeof(T), count, count, nullptr);
    t = static_cast<T *>(q);
    return l;
}

// Grows a table that holds *fill entries to hold at least need, doubling
// where it can; the lack, the table as it was, when memory runs out. Grown
// only as numbers are read, a table costs memory in proportion to the
// file's own size, however large the counts the file claims.
template <typename T>
lack grow(const char *site, T *&t, size_t &cap, size_t need, const size_t *fill) {
    if (need <= cap) return {};
    if (need > SIZE_MAX / sizeof(T) / 2) return {site, SIZE_MAX};
    size_t want = cap < 1024 ? 1024 : cap * 2;
    if (want < need) want = need;
    void *q = t;
    lack l = growtable(site, q, cap, sizeof(T), need, want, fill);
    t = static_cast<T *>(q);
    return l;
}

// A table that has stopped growing keeps only its count entries, so that
// what doubling took in advance is free for the tables made after it.
template <typename T>
void fit(T *&t, size_t &cap, size_t count) {
    if (count >= cap || count == 0) return;
    void *q = t;
    fittable(q, count * sizeof(T));
    t = static_cast<T *>(q);
    cap = count;
}

template <typename T>
void drop(T *&t, size_t &cap) {
    droptable(t);
    t = nullptr;
    cap = 0;
}

template <typename T>
void drop(T *&t) {
    droptable(t);
    t = nullptr;
}

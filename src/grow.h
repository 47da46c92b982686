// Tables that grow as a file is read, never from a count the file merely claims; large ones on huge pages where the system has them.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "sysio.h"

// Every table is made through here under the name of its site, so that a
// test build's fault plan can make any one of them fail; in every other
// build the name costs nothing.
inline bool tablefails(const char *site) {
#ifdef CHECKER_FAULTS
    return faultplan::failalloc(site);
#else
    (void)site;
    return false;
#endif
}

// A table of count entries of size bytes, zeroed where asked; nullptr when
// memory runs out.
inline void *newtable(const char *site, size_t count, size_t size, bool zeroed) {
    if (tablefails(site)) return nullptr;
    return zeroed ? std::calloc(count, size) : std::malloc(count * size);
}

// From this size on a table that grows or is resized is mapped from the
// system (sysio::mapmemory), rounded up to whole huge pages: a huge page's
// one fault costs less than the 128 faults of 512 KiB in small pages.
// Below it, it is a plain allocation, which small puzzles start faster with.
inline constexpr size_t bigtable = 512 << 10;

inline bool mapped(size_t bytes) { return sysio::mappable() && bytes >= bigtable; }

// Moves a table of had bytes to one of want bytes, want > had, its content
// kept; nullptr, the table as it was, when memory runs out.
inline void *retable(const char *site, void *t, size_t had, size_t want) {
    if (tablefails(site)) return nullptr;
    if (!mapped(want)) return std::realloc(t, want);
    if (mapped(had)) return sysio::remapmemory(t, had, want);
    void *q = sysio::mapmemory(want);
    if (q == nullptr) return nullptr;
    if (had > 0) std::memcpy(q, t, had);
    std::free(t);
    return q;
}

// Sets a table's size to count entries, its content kept; false, the table
// as it was, when memory runs out.
template <typename T>
bool resize(const char *site, T *&t, size_t &cap, size_t count) {
    if (count <= cap) return true;
    void *q = retable(site, t, cap * sizeof(T), count * sizeof(T));
    if (q == nullptr) return false;
    t = static_cast<T *>(q);
    cap = count;
    return true;
}

// Grows a table to hold at least need entries, doubling; false, the table
// as it was, when memory runs out. Grown only as numbers are read, a table
// costs memory in proportion to the file's own size, however large the
// counts the file claims.
template <typename T>
bool grow(const char *site, T *&t, size_t &cap, size_t need) {
    if (need <= cap) return true;
    size_t want = cap < 1024 ? 1024 : cap * 2;
    if (want < need) want = need;
    return resize(site, t, cap, want);
}

template <typename T>
void drop(T *&t, size_t &cap) {
    if (mapped(cap * sizeof(T))) sysio::unmapmemory(t, cap * sizeof(T));
    else std::free(t);
    t = nullptr;
    cap = 0;
}

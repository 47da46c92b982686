// Tables that grow as a file is read, never from a count the file merely claims; large ones on huge pages where the system has them.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "sysio.h"

// The table that could not be had last, under the name of its site, and
// the bytes asked for it, for the message that says memory ran out.
struct tablefault {
    const char *site = nullptr;
    size_t bytes = 0;
};
inline tablefault lastfault;

// Every table is made through here under the name of its site, so that a
// test build's fault plan can make any one of them fail; in every other
// build the name costs nothing.
inline bool planfails(const char *site) {
#ifdef CHECKER_FAULTS
    return faultplan::failalloc(site);
#else
    (void)site;
    return false;
#endif
}

// Records a table that could not be had: false, for its caller to return.
inline bool nomemory(const char *site, size_t bytes) {
    lastfault = {site, bytes};
    return false;
}

// A table of count entries of size bytes, zeroed where asked; nullptr when
// memory runs out. Where the address space is tight, the pages the large
// tables were rounded up by are given back before it runs out.
inline void *newtable(const char *site, size_t count, size_t size, bool zeroed) {
    if (planfails(site)) {
        nomemory(site, count * size);
        return nullptr;
    }
    auto make = [&] { return zeroed ? std::calloc(count, size) : std::malloc(count * size); };
    void *t = make();
    if (t == nullptr && sysio::giveback()) t = make();
    if (t == nullptr) nomemory(site, count * size);
    return t;
}

// From this size on a table that grows or is resized is mapped from the
// system (sysio::mapmemory): a huge page's one fault costs less than the
// 128 faults of 512 KiB in small pages. Below it, and wherever a mapping
// cannot be had, it is a plain allocation, which small puzzles start faster with.
inline constexpr size_t bigtable = 512 << 10;

// Moves a table of had bytes to one of want bytes, want > had, its content
// kept; nullptr, the table as it was, when memory runs out.
inline void *retable(void *t, size_t had, size_t want) {
    if (sysio::ismapped(t)) return sysio::remapmemory(t, want);
    if (sysio::mappable() && want >= bigtable) {
        void *q = sysio::mapmemory(want);
        if (q != nullptr) {
            if (had > 0) std::memcpy(q, t, had);
            std::free(t);
            return q;
        }
    }
    return std::realloc(t, want);
}

template <typename T>
bool retable(T *&t, size_t &cap, size_t count) {
    if (count > SIZE_MAX / sizeof(T)) return false;
    void *q = retable(t, cap * sizeof(T), count * sizeof(T));
    if (q == nullptr) return false;
    t = static_cast<T *>(q);
    cap = count;
    return true;
}

// Sets a table's size to at least count entries, its content kept; false,
// the table as it was, when memory runs out.
template <typename T>
bool resize(const char *site, T *&t, size_t &cap, size_t count) {
    if (count <= cap) return true;
    if (planfails(site)) return nomemory(site, count * sizeof(T));
    return retable(t, cap, count) || (sysio::giveback(), retable(t, cap, count)) || nomemory(site, count * sizeof(T));
}

// Grows a table to hold at least need entries, doubling; false, the table
// as it was, when memory runs out. Grown only as numbers are read, a table
// costs memory in proportion to the file's own size, however large the
// counts the file claims. Where doubling cannot be had, as under a judge's
// address-space limit, the table takes what it needs and no more.
template <typename T>
bool grow(const char *site, T *&t, size_t &cap, size_t need) {
    if (need <= cap) return true;
    if (planfails(site)) return nomemory(site, need * sizeof(T));
    size_t want = cap < 1024 ? 1024 : cap * 2;
    if (want < need) want = need;
    return retable(t, cap, want) || retable(t, cap, need) || (sysio::giveback(), retable(t, cap, need)) ||
           nomemory(site, need * sizeof(T));
}

// A table that has stopped growing keeps only its count entries, so that
// what doubling took in advance is free for the tables made after it.
template <typename T>
void fit(T *&t, size_t &cap, size_t count) {
    if (count >= cap || count == 0) return;
    if (sysio::ismapped(t)) {
        sysio::shrinkmemory(t, count * sizeof(T));
    } else {
        void *q = std::realloc(t, count * sizeof(T));
        if (q == nullptr) return;  // it keeps its room
        t = static_cast<T *>(q);
    }
    cap = count;
}

template <typename T>
void drop(T *&t, size_t &cap) {
    if (sysio::ismapped(t)) sysio::unmapmemory(t);
    else std::free(t);
    t = nullptr;
    cap = 0;
}

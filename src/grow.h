// Tables that grow as a file is read, never from a count the file merely claims.
#pragma once

#include <cstddef>
#include <cstdlib>

// Grows a table to hold at least need entries, doubling; false, the table
// as it was, when memory runs out. Grown only as numbers are read, a table
// costs memory in proportion to the file's own size, however large the
// counts the file claims.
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

// The few system calls the programs make, spelled for POSIX and for Windows (MinGW-w64; MSVC should need nothing more).
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <cstdio>
#include <direct.h>
#include <io.h>
#else
#include <unistd.h>
#endif
#ifdef __linux__
#include <sys/mman.h>
#endif
#ifdef CHECKER_FAULTS
#include <faultplan.h>
#endif

namespace sysio {

#ifndef _WIN32
// The calls themselves; a test build puts the fault plan between the
// programs and the system, and every other build calls the system.
#ifdef CHECKER_FAULTS
inline int sysopen(const char *path, int flags, int mode = 0) { return faultplan::open(path, flags, mode); }
inline long sysread(int fd, void *buf, size_t size) { return faultplan::read(fd, buf, size); }
inline long syswrite(int fd, const void *buf, size_t size) { return faultplan::write(fd, buf, size); }
inline int sysclose(int fd) { return faultplan::close(fd); }
#else
inline int sysopen(const char *path, int flags, int mode = 0) { return open(path, flags, mode); }
inline long sysread(int fd, void *buf, size_t size) { return static_cast<long>(read(fd, buf, size)); }
inline long syswrite(int fd, const void *buf, size_t size) { return static_cast<long>(write(fd, buf, size)); }
inline int sysclose(int fd) { return close(fd); }
#endif
#endif

// Opens a file for reading: in binary mode, so that Windows neither turns
// CRLF into LF nor ends the file at a Ctrl-Z byte, and not inherited by
// programs this one might start. -1 when it cannot be opened.
inline int openread(const char *path) {
#ifdef _WIN32
    return _open(path, _O_RDONLY | _O_BINARY | _O_NOINHERIT);
#else
    int fd;
    do fd = sysopen(path, O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    return fd;
#endif
}

// Creates or empties a file for writing, in binary mode, or on Windows in
// text mode where asked (line breaks written as CRLF); -1 when it cannot.
inline int openwrite(const char *path, bool text = false) {
#ifdef _WIN32
    return _open(path, _O_WRONLY | _O_CREAT | _O_TRUNC | (text ? _O_TEXT : _O_BINARY) | _O_NOINHERIT,
                 _S_IREAD | _S_IWRITE);
#else
    (void)text;
    int fd;
    do fd = sysopen(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    while (fd < 0 && errno == EINTR);
    return fd;
#endif
}

// Makes a folder; true when it is there after, made now or before.
inline bool makedir(const char *path) {
#ifdef _WIN32
    return _mkdir(path) == 0 || errno == EEXIST;
#else
    return mkdir(path, 0777) == 0 || errno == EEXIST;
#endif
}

// Removes a file; false when it cannot.
inline bool removefile(const char *path) {
#ifdef _WIN32
    return _unlink(path) == 0;
#else
    return unlink(path) == 0;
#endif
}

// Reads up to size bytes: how many it read, 0 at the end of the file, -1
// on an error.
inline long readsome(int fd, void *buf, size_t size) {
#ifdef _WIN32
    return _read(fd, buf, static_cast<unsigned>(size));
#else
    long got;
    do got = sysread(fd, buf, size);
    while (got < 0 && errno == EINTR);
    return got;
#endif
}

// Reads up to size bytes from offset at, without moving the descriptor's
// place: how many it read, 0 at the end of the file, -1 on an error.
inline long readat(int fd, void *buf, size_t size, unsigned long long at) {
#ifdef _WIN32
    long long was = _lseeki64(fd, 0, SEEK_CUR);
    if (was < 0 || _lseeki64(fd, static_cast<long long>(at), SEEK_SET) < 0) return -1;
    long got = _read(fd, buf, static_cast<unsigned>(size));
    _lseeki64(fd, was, SEEK_SET);
    return got;
#else
    ssize_t got;
    do got = pread(fd, buf, size, static_cast<off_t>(at));
    while (got < 0 && errno == EINTR);
    return static_cast<long>(got);
#endif
}

// Where a descriptor stands in its file, or -1 where it cannot tell.
inline long long offset(int fd) {
#ifdef _WIN32
    return _lseeki64(fd, 0, SEEK_CUR);
#else
    return static_cast<long long>(lseek(fd, 0, SEEK_CUR));
#endif
}

// True for a regular file, which can be read again from any offset (a
// pipe, a terminal or a device cannot), with its size.
inline bool regularfile(int fd, unsigned long long &size) {
#ifdef _WIN32
    struct _stat64 st;
    bool regular = _fstat64(fd, &st) == 0 && (st.st_mode & _S_IFMT) == _S_IFREG;
#else
    struct stat st;
    bool regular = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
#endif
    size = regular ? static_cast<unsigned long long>(st.st_size) : 0;
    return regular;
}

// Writes all of data; false when it cannot.
inline bool writeall(int fd, const char *data, size_t size) {
    while (size > 0) {
#ifdef _WIN32
        long done = _write(fd, data, static_cast<unsigned>(size));
#else
        long done = syswrite(fd, data, size);
        if (done < 0 && errno == EINTR) continue;
#endif
        if (done <= 0) return false;
        data += done;
        size -= static_cast<size_t>(done);
    }
    return true;
}

// Closes a descriptor; false when what was written may not have reached
// the file. An interrupted close has still closed it (Linux's does, and
// retrying would close whatever the number names next), and on a local
// file the data was in place before it: that counts as closed.
inline bool closefd(int fd) {
#ifdef _WIN32
    return _close(fd) == 0;
#else
    return sysclose(fd) == 0 || errno == EINTR;
#endif
}

// Memory for large tables straight from the system, on huge pages where
// it has them: a table then costs a page fault and a TLB entry every 2 MiB
// instead of every 4 KiB, and grows without a copy. A mapping is a whole
// number of huge pages at a multiple of their size, as a huge page must
// be; where the address space is too tight for that (a judge's limit), it
// is just the pages the table needs. Each mapping's length and the bytes
// its table asked are kept, so that it is grown and given back whole, and
// can give back what it was rounded up by. Only Linux has both; elsewhere
// (mappable() false) tables take plain allocations.
#ifdef __linux__
inline bool mappable() { return true; }

inline constexpr size_t hugepage = size_t{2} << 20;
inline constexpr size_t smallpage = size_t{4} << 10;

// bytes rounded up to a multiple of unit (a power of two); 0 where that overflows.
inline size_t roundup(size_t bytes, size_t unit) { return bytes > SIZE_MAX - unit ? 0 : (bytes + unit - 1) & ~(unit - 1); }

// The mappings made and not given back. A program has few large tables at
// once; where all places are taken, a table is a plain allocation instead.
struct mapping {
    char *at;
    size_t len;      // mapped
    size_t used;     // asked for by the table
    size_t refused;  // the least size it could not grow to, until memory is given back
};
inline mapping mappings[32];

inline mapping *findmapping(const void *t) {
    for (mapping &k : mappings)
        if (k.at == t && t != nullptr) return &k;
    return nullptr;
}

inline bool ismapped(const void *t) { return findmapping(t) != nullptr; }

inline char *mapanon(size_t size) {
    void *t = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return t == MAP_FAILED ? nullptr : static_cast<char *>(t);
}

// Whole huge pages at a multiple of their size: a huge page more than
// needed is mapped, and what lies outside the aligned part given back.
inline char *maphuge(size_t size) {
    if (size > SIZE_MAX - hugepage) return nullptr;
    char *t = mapanon(size + hugepage);
    if (t == nullptr) return nullptr;
    const size_t head = (hugepage - reinterpret_cast<std::uintptr_t>(t) % hugepage) % hugepage;
    if (head > 0) munmap(t, head);
    munmap(t + head + size, hugepage - head);
    return t + head;
}

// Zeroed memory of at least bytes, or nullptr.
inline void *mapmemory(size_t bytes) {
    mapping *place = nullptr;
    for (mapping &k : mappings)
        if (k.at == nullptr) place = &k;
    const size_t huge = roundup(bytes, hugepage), small = roundup(bytes, smallpage);
    if (place == nullptr || huge == 0) return nullptr;
    char *t = maphuge(huge);
    size_t len = huge;
    if (t == nullptr) {
        t = mapanon(small);
        len = small;
    }
    if (t == nullptr) return nullptr;
#ifdef MADV_HUGEPAGE
    madvise(t, len, MADV_HUGEPAGE);  // a hint: without huge pages the table is as good
#endif
    *place = {t, len, bytes, SIZE_MAX};
    return t;
}

// The mapping at t grown to at least bytes, moved if it must be, its
// content kept; nullptr, the mapping as it was, when it cannot. Growing in
// place or moving the pages needs only the new part in address space,
// never a second copy. A size it could not grow to is refused at once
// after, with no call to the system, until giveback() is called: under a
// tight limit a table that grows a little at a time would otherwise ask
// the system each time for the double it cannot have.
inline void *remapmemory(void *t, size_t bytes) {
    mapping *k = findmapping(t);
    if (k == nullptr) return nullptr;
    if (bytes <= k->len) {
        k->used = bytes;
        return t;
    }
    if (bytes >= k->refused) return nullptr;
    const size_t units[] = {hugepage, smallpage};
    for (size_t unit : units) {
        const size_t want = roundup(bytes, unit);
        if (want == 0) return nullptr;
        void *q = mremap(k->at, k->len, want, MREMAP_MAYMOVE);
        if (q != MAP_FAILED) {
            *k = {static_cast<char *>(q), want, bytes, SIZE_MAX};
            return q;
        }
    }
    k->refused = bytes;
    return nullptr;
}

// The whole pages at the end of a mapping, past a len of its own, given back.
inline void cut(mapping &k, size_t len) {
    if (len == 0 || len >= k.len) return;
    munmap(k.at + len, k.len - len);
    k.len = len;
}

// The mapping at t keeps only bytes, in whole huge pages.
inline void shrinkmemory(void *t, size_t bytes) {
    mapping *k = findmapping(t);
    if (k == nullptr) return;
    k->used = bytes;
    cut(*k, roundup(bytes, hugepage));
}

// Every mapping gives back the pages past what its table asked, which the
// rounding to huge pages took, and forgets the sizes it was refused, since
// memory may have been freed since: then a table that could not be had may
// be. False when none had any pages to give.
inline bool giveback() {
    bool gave = false;
    for (mapping &k : mappings) {
        const size_t had = k.len;
        if (k.at != nullptr) cut(k, roundup(k.used, smallpage));
        k.refused = SIZE_MAX;
        gave = gave || k.len < had;
    }
    return gave;
}

inline void unmapmemory(void *t) {
    mapping *k = findmapping(t);
    if (k == nullptr) return;
    munmap(k->at, k->len);
    *k = {nullptr, 0, 0, SIZE_MAX};
}
#else
inline bool mappable() { return false; }
inline bool ismapped(const void *) { return false; }
inline void *mapmemory(size_t) { return nullptr; }
inline void *remapmemory(void *, size_t) { return nullptr; }
inline void shrinkmemory(void *, size_t) {}
inline bool giveback() { return false; }
inline void unmapmemory(void *) {}
#endif

// Takes a descriptor that is already open, such as standard input, as it
// is: Windows opens it in text mode.
inline void binaryinput(int fd) {
#ifdef _WIN32
    _setmode(fd, _O_BINARY);
#else
    (void)fd;
#endif
}

}  // namespace sysio

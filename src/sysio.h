// The few system calls the programs make, spelled for POSIX and for Windows (MinGW-w64; MSVC should need nothing more).
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <cstdio>
#include <direct.h>
#include <io.h>
#else
#include <poll.h>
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
inline long syspread(int fd, void *buf, size_t size, unsigned long long at) { return faultplan::pread(fd, buf, size, at); }
#else
inline int sysopen(const char *path, int flags, int mode = 0) { return open(path, flags, mode); }
inline long sysread(int fd, void *buf, size_t size) { return static_cast<long>(read(fd, buf, size)); }
inline long syswrite(int fd, const void *buf, size_t size) { return static_cast<long>(write(fd, buf, size)); }
inline int sysclose(int fd) { return close(fd); }
inline long syspread(int fd, void *buf, size_t size, unsigned long long at) {
    return static_cast<long>(pread(fd, buf, size, static_cast<off_t>(at)));
}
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
    long got;
    do got = syspread(fd, buf, size, at);
    while (got < 0 && errno == EINTR);
    return got;
#endif
}

// Reads up to size bytes from a pipe or a device where some come within
// wait milliseconds: how many, 0 at the end, -1 where none came or it
// cannot tell (Windows).
inline long readwithin(int fd, void *buf, size_t size, int wait) {
#ifdef _WIN32
    (void)fd;
    (void)buf;
    (void)size;
    (void)wait;
    return -1;
#else
    struct pollfd ready = {fd, POLLIN, 0};
    int r;
    do r = poll(&ready, 1, wait);
    while (r < 0 && errno == EINTR);
    return r > 0 ? readsome(fd, buf, size) : -1;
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

// Anonymous memory straight from the system, in whole pages, zeroed: what
// the allocator (alloc.h) builds its large tables on. Only Linux has both
// the mapping and its growth in place; elsewhere (mappable() false) every
// table is a plain allocation.
#ifdef __linux__
inline bool mappable() { return true; }

inline constexpr size_t hugepage = size_t{2} << 20;
inline constexpr size_t smallpage = size_t{4} << 10;

// size bytes mapped, a multiple of smallpage; nullptr when refused.
inline void *mappages(size_t size) {
#ifdef CHECKER_FAULTS
    faultplan::wholepages("mmap", nullptr, size, 0);
    if (faultplan::failmap("mmap")) return nullptr;
#endif
    void *t = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return t == MAP_FAILED ? nullptr : t;
}

// The mapping at t of had bytes made want bytes, moved where it must be,
// its content kept; nullptr, the mapping as it was, when refused. Moving
// the pages needs only the new part in address space, never a copy.
inline void *remappages(void *t, size_t had, size_t want) {
#ifdef CHECKER_FAULTS
    faultplan::wholepages("mremap", t, had, 0);
    faultplan::wholepages("mremap", t, want, 0);
    if (faultplan::failmap("mremap")) return nullptr;
#endif
    void *q = mremap(t, had, want, MREMAP_MAYMOVE);
    return q == MAP_FAILED ? nullptr : q;
}

inline void unmappages(void *t, size_t size) {
#ifdef CHECKER_FAULTS
    faultplan::wholepages("munmap", t, size, 0);
#endif
    munmap(t, size);
}

// A hint that huge pages would serve: without them the table is as good.
inline void advisehuge(void *t, size_t size) {
#ifdef CHECKER_FAULTS
    faultplan::wholepages("madvise", t, size, 0);
#endif
#ifdef MADV_HUGEPAGE
    madvise(t, size, MADV_HUGEPAGE);
#else
    (void)t;
    (void)size;
#endif
}
#else
inline bool mappable() { return false; }
inline constexpr size_t hugepage = size_t{2} << 20;
inline constexpr size_t smallpage = size_t{4} << 10;
inline void *mappages(size_t) { return nullptr; }
inline void *remappages(void *, size_t, size_t) { return nullptr; }
inline void unmappages(void *, size_t) {}
inline void advisehuge(void *, size_t) {}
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

// Seconds of processor time the process has used, which neither a busy
// machine nor a wait inflates. MinGW-w64's C library has the POSIX clock;
// MSVC's has only clock(), which counts wall time there.
inline double cputime() {
#if defined(_MSC_VER)
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
#else
    timespec t;
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t) != 0) return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
#endif
}

}  // namespace sysio

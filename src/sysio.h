// The few system calls the programs make, spelled for POSIX and for Windows (MinGW-w64; MSVC should need nothing more).
#pragma once

#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace sysio {

// Opens a file for reading: in binary mode, so that Windows neither turns
// CRLF into LF nor ends the file at a Ctrl-Z byte, and not inherited by
// programs this one might start. -1 when it cannot be opened.
inline int openread(const char *path) {
#ifdef _WIN32
    return _open(path, _O_RDONLY | _O_BINARY | _O_NOINHERIT);
#else
    int fd;
    do fd = open(path, O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    return fd;
#endif
}

// Creates or empties a file for writing, in binary mode; -1 when it cannot.
inline int openwrite(const char *path) {
#ifdef _WIN32
    return _open(path, _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
#else
    int fd;
    do fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    while (fd < 0 && errno == EINTR);
    return fd;
#endif
}

// Reads up to size bytes: how many it read, 0 at the end of the file, -1
// on an error.
inline long readsome(int fd, void *buf, size_t size) {
#ifdef _WIN32
    return _read(fd, buf, static_cast<unsigned>(size));
#else
    ssize_t got;
    do got = read(fd, buf, size);
    while (got < 0 && errno == EINTR);
    return static_cast<long>(got);
#endif
}

// Writes all of data; false when it cannot.
inline bool writeall(int fd, const char *data, size_t size) {
    while (size > 0) {
#ifdef _WIN32
        long done = _write(fd, data, static_cast<unsigned>(size));
#else
        long done = static_cast<long>(write(fd, data, size));
        if (done < 0 && errno == EINTR) continue;
#endif
        if (done <= 0) return false;
        data += done;
        size -= static_cast<size_t>(done);
    }
    return true;
}

inline bool closefd(int fd) {
#ifdef _WIN32
    return _close(fd) == 0;
#else
    return close(fd) == 0;
#endif
}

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

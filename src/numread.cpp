// The buffered number reader: one pass over each file, parsing straight out of a large buffer.
#include "numread.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Large enough that a 4 MB answer takes a few dozen reads, small enough that
// the checker's memory stays at its tables plus well under 1 MiB.
const size_t bufsize = 256 * 1024;

// The C locale's isspace: space, \t, \n, \v, \f, \r. Bytes above 127 and NUL
// are not white space.
inline bool isws(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
inline bool isdig(unsigned char c) { return static_cast<unsigned char>(c - '0') < 10; }

void setup(numin &f, int fd, bool own, size_t cap) {
    f.fd = fd;
    f.own = own;
    f.eof = fd < 0;
    f.cap = cap;
    f.file = nullptr;
    f.buf = static_cast<unsigned char *>(std::malloc(cap + 1));
    if (f.buf == nullptr) std::abort();  // a fixed small block; there is no way on without it
    f.cur = f.end = f.buf;
    *f.end = 0;
}

// Replaces the consumed buffer with the next block of the file. Called only
// when every byte of the buffer has been used, so nothing has to be kept.
// False at end of file; a read error counts as the end of the file.
bool refill(numin &f) {
    if (f.eof) return false;
    ssize_t got;
    do got = read(f.fd, f.buf, f.cap);
    while (got < 0 && errno == EINTR);
    if (got <= 0) {
        f.eof = true;
        f.cur = f.end = f.buf;
        *f.end = 0;
        return false;
    }
    f.cur = f.buf;
    f.end = f.buf + got;
    *f.end = 0;
    return true;
}

// Next byte of the stream without consuming it; -1 at end of file.
inline int peek(numin &f) {
    if (f.cur == f.end && !refill(f)) return -1;
    return *f.cur;
}

}  // namespace

bool opennums(numin &f, const char *path) {
    int fd;
    do fd = open(path, O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) return false;
    struct stat st;
    if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        close(fd);
        return false;
    }
    setup(f, fd, true, bufsize);
    // A file that opens but cannot be read (EISDIR, EIO) is as good as missing;
    // the first block is read now so that this shows before anything is judged.
    ssize_t got;
    do got = read(fd, f.buf, f.cap);
    while (got < 0 && errno == EINTR);
    if (got < 0) {
        closenums(f);
        return false;
    }
    f.end = f.buf + got;
    *f.end = 0;
    f.eof = got == 0;
    return true;
}

void fdnums(numin &f, int fd) { setup(f, fd, false, bufsize); }

void memnums(numin &f, const char *data, size_t len) {
    setup(f, -1, false, len);
    if (len > 0) std::memcpy(f.buf, data, len);
    f.end = f.buf + len;
    *f.end = 0;
}

int readnum(numin &f, int &v) {
    // The sentinel NUL at f.end stops both loops, so the common case of a
    // number wholly inside the buffer runs without a bounds check per byte.
    int c;
    for (;;) {
        while (isws(*f.cur)) ++f.cur;
        if (f.cur != f.end) break;
        if (!refill(f)) return EOF;
    }
    bool neg = false;
    c = *f.cur;
    if (c == '+' || c == '-') {
        neg = c == '-';
        ++f.cur;
    }
    // A non-blank byte was seen, so only a sign can be followed by the end of
    // input, and the C library counts that as a matching failure (0), not EOF.
    c = peek(f);
    if (c < 0 || !isdig(static_cast<unsigned char>(c))) return 0;
    // Accumulate the magnitude, capped just past the 32-bit range so that any
    // number of digits costs neither memory nor overflow.
    const long long cap = static_cast<long long>(INT_MAX) + 1;
    long long mag = 0;
    for (;;) {
        while (isdig(*f.cur)) {
            mag = mag * 10 + (*f.cur - '0');
            if (mag > cap) mag = cap;
            ++f.cur;
        }
        if (f.cur != f.end || !refill(f)) break;
    }
    if (neg) v = static_cast<int>(-mag);  // mag is at most 2^31, so -mag fits
    else v = static_cast<int>(mag > INT_MAX ? INT_MAX : mag);
    return 1;
}

int getbyte(numin &f) {
    int c = peek(f);
    if (c >= 0) ++f.cur;
    return c;
}

void closenums(numin &f) {
    if (f.own && f.fd >= 0) close(f.fd);
    std::free(f.buf);
    f.buf = f.cur = f.end = nullptr;
    f.fd = -1;
}

// The C library's number reader (fscanf "%d"), a drop-in for numread.cpp kept to measure it against.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

#include "numread.h"

namespace {

FILE *fileof(numin &f) { return static_cast<FILE *>(f.file); }

void setup(numin &f, FILE *file, bool own) {
    std::memset(&f, 0, sizeof f);
    f.fd = -1;
    f.own = own;
    f.file = file;
    if (file == nullptr) std::abort();
}

}  // namespace

bool opennums(numin &f, const char *path) {
    FILE *file = std::fopen(path, "r");
    if (file == nullptr) return false;
    struct stat st;
    if (fstat(fileno(file), &st) != 0 || S_ISDIR(st.st_mode)) {
        std::fclose(file);
        return false;
    }
    setup(f, file, true);
    return true;
}

void fdnums(numin &f, int fd) { setup(f, fdopen(fd, "r"), false); }

void memnums(numin &f, const char *data, size_t len) {
    // fmemopen reads from the block itself, so keep a copy that lives as long as the stream.
    unsigned char *copy = static_cast<unsigned char *>(std::malloc(len + 1));
    if (copy == nullptr) std::abort();
    if (len > 0) std::memcpy(copy, data, len);
    // fmemopen may refuse an empty block; an empty file reads the same.
    setup(f, len > 0 ? fmemopen(copy, len, "r") : std::fopen("/dev/null", "r"), true);
    f.buf = copy;
}

int readnum(numin &f, int &v) { return std::fscanf(fileof(f), "%d", &v); }

int readrange(numin &f, int *out, int count, int lo, int hi, bool *unread) {
    for (int got = 0; got < count; ++got) {
        int v = 0;
        const bool read = readnum(f, v) == 1;
        out[got] = v;
        if (!read || v < lo || v > hi) {
            if (unread != nullptr) *unread = !read;
            return got;
        }
    }
    return count;
}

int getbyte(numin &f) { return std::fgetc(fileof(f)); }

bool startsbom(const numin &) { return false; }

// The C library keeps no account of places: faults are told without them.
void locate(numin &, bool, numspot &s) { s = numspot{}; }

void trackplaces(numin &) {}

bool readfailed(const numin &f) { return std::ferror(static_cast<FILE *>(f.file)) != 0; }

void closenums(numin &f) {
    if (f.own) std::fclose(fileof(f));
    std::free(f.buf);
    f.buf = nullptr;
    f.file = nullptr;
}

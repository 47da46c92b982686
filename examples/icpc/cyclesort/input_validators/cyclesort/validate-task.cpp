// validate-task: cyclecheck 1.1 (sources b43fdc116771) as one source file, written by tools/onefile.sh; change the sources, not this file.
// ---- src/alloc.cpp
// Every table the programs make: the account of what each holds, how it is had and grown, and the room a memory cgroup leaves.
// ---- src/alloc.h
// Every table the programs make, from one place: plain allocations or the system's pages, huge ones where they pay and fit, grown in place, given back, and refused at once where the limit the process runs under leaves no room.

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

#include <cstdlib>
#include <cstring>
#include <initializer_list>

// ---- src/cgroup.h
// The memory a process's cgroup leaves it: under a memory cgroup a table that does not fit is no refused call but a kill, so its room is read before any table is made.

#include <cstddef>

// The bytes this process may still take before its memory cgroup's limit,
// or one of its ancestors', is reached: the least over them of the limit
// less what is in use there and cannot be reclaimed (page cache of files
// that are not mapped can). SIZE_MAX where no limit is set, or where the
// cgroup files cannot be read, as in a sandbox that hides them.
size_t cgroupbudget();
// ---- src/sysio.h
// The few system calls the programs make, spelled for POSIX and for Windows (MinGW-w64; MSVC should need nothing more).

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
    if (faultplan::failmap("mremap")) return nullptr;
#endif
    void *q = mremap(t, had, want, MREMAP_MAYMOVE);
    return q == MAP_FAILED ? nullptr : q;
}

inline void unmappages(void *t, size_t size) { munmap(t, size); }

// A hint that huge pages would serve: without them the table is as good.
inline void advisehuge(void *t, size_t size) {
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

}  // namespace sysio

namespace {

// From this size on a table is mapped from the system: a huge page's one
// fault costs less than the 128 faults of 512 KiB in small pages. Below
// it, and wherever a mapping cannot be had, it is a plain allocation,
// which small puzzles start faster with.
constexpr size_t bigtable = 512 << 10;

// Under a memory cgroup, the room kept for what the process holds beyond
// its tables: its code and stack, the C library's buffers and the
// kernel's page tables for it (bench/README.md has the measurements).
constexpr size_t slack = 1 << 20;

// What the C library adds to a plain allocation, as the limit counts it.
constexpr size_t heapextra = 16;

enum kind : unsigned char { vacant, heap, pages, hugepages };

struct holding {
    char *at;
    size_t len;      // held: allocated, or mapped
    size_t used;     // bytes the table may use: asked for
    size_t refused;  // the least size it could not grow to, until memory is given back
    kind how;
    size_t *cap;        // a growing table's count of entries, lowered where its room is given back
    const size_t *fill;  // and the entries it holds
    size_t unit;         // the size of those entries
};

// A program holds a score of tables at most at once.
holding holdings[64];
size_t held = 0;  // bytes the tables hold, as a memory limit counts them

// What the tables may hold in all, read at the first table; SIZE_MAX where
// no memory cgroup sets a limit (an address-space limit refuses a mapping
// itself, and needs no account).
size_t budget = 0;
bool budgetread = false;

bool fits(size_t more) {
    if (!budgetread) {
        const size_t room = cgroupbudget();
        budget = room == SIZE_MAX ? SIZE_MAX : room > slack ? room - slack : 0;
        budgetread = true;
    }
    return budget == SIZE_MAX || (more <= budget && held <= budget - more);
}

size_t charge(const holding &e) { return e.how == heap ? e.len + heapextra : e.len; }

holding *find(const void *t) {
    for (holding &e : holdings)
        if (e.how != vacant && e.at == t) return &e;
    return nullptr;
}

holding *freeplace() {
    for (holding &e : holdings)
        if (e.how == vacant) return &e;
    return nullptr;
}

// Memory was given back: a size refused before may now be had.
void forgetrefusals() {
    for (holding &e : holdings) e.refused = SIZE_MAX;
}

// Every table is made through here under the name of its site, so that a
// test build's fault plan can make any one of them fail; in every other
// build the name costs nothing.
bool planfails(const char *site) {
#ifdef CHECKER_FAULTS
    return faultplan::failalloc(site);
#else
    (void)site;
    return false;
#endif
}

// bytes rounded up to a multiple of unit (a power of two); 0 where that overflows.
size_t roundup(size_t bytes, size_t unit) { return bytes > SIZE_MAX - unit ? 0 : (bytes + unit - 1) & ~(unit - 1); }

// Whole huge pages at a multiple of their size, as a huge page must be: a
// huge page more than needed is mapped, and what lies outside the aligned
// part given back.
char *maphuge(size_t size) {
    if (size > SIZE_MAX - sysio::hugepage) return nullptr;
    char *t = static_cast<char *>(sysio::mappages(size + sysio::hugepage));
    if (t == nullptr) return nullptr;
    const size_t head = (sysio::hugepage - reinterpret_cast<std::uintptr_t>(t) % sysio::hugepage) % sysio::hugepage;
    if (head > 0) sysio::unmappages(t, head);
    sysio::unmappages(t + head + size, sysio::hugepage - head);
    return t + head;
}

// A mapping of at least bytes into e: on huge pages where the limit leaves
// room for their rounding, else just the pages the table needs.
bool mapnew(holding &e, size_t bytes) {
    const size_t huge = roundup(bytes, sysio::hugepage), small = roundup(bytes, sysio::smallpage);
    if (small == 0) return false;
    char *t = nullptr;
    holding made{nullptr, 0, bytes, SIZE_MAX, hugepages, nullptr, nullptr, 1};
    if (huge != 0 && fits(huge) && (t = maphuge(huge)) != nullptr) made.len = huge;
    if (t == nullptr && fits(small) && (t = static_cast<char *>(sysio::mappages(small))) != nullptr) {
        made.len = small;
        made.how = pages;
    }
    if (t == nullptr) return false;
    sysio::advisehuge(t, made.len);
    made.at = t;
    e = made;
    held += e.len;
    return true;
}

bool heapnew(holding &e, size_t bytes, bool zeroed) {
    const size_t size = bytes > 0 ? bytes : 1;
    if (!fits(size + heapextra)) return false;
    void *t = zeroed ? std::calloc(size, 1) : std::malloc(size);
    if (t == nullptr) return false;
    e = {static_cast<char *>(t), size, bytes, SIZE_MAX, heap, nullptr, nullptr, 1};
    held += charge(e);
    return true;
}

bool makenew(holding &e, size_t bytes, bool zeroed) {
    return (sysio::mappable() && bytes >= bigtable && mapnew(e, bytes)) || heapnew(e, bytes, zeroed);
}

// The pages of a mapping past len of its own given back.
void cut(holding &e, size_t len) {
    if (len == 0 || len >= e.len) return;
    sysio::unmappages(e.at + len, e.len - len);
    held -= e.len - len;
    e.len = len;
}

// Every mapping gives back the pages past what its table may use: what
// the rounding to huge pages took, and what a growing table took ahead of
// its needs, its count of entries lowered to match. Where memory runs out,
// room that only speeds up growth so never stands in the way of a table
// that is needed. False when none had any to give.
bool giveback() {
    bool gave = false;
    for (holding &e : holdings) {
        if (e.how != pages && e.how != hugepages) continue;
        const size_t had = e.len;
        cut(e, roundup(e.fill != nullptr ? *e.fill * e.unit : e.used, sysio::smallpage));
        if (e.len == had) continue;
        e.how = pages;
        if (e.cap != nullptr && e.used > e.len) {
            *e.cap = e.len / e.unit;
            e.used = *e.cap * e.unit;
        }
        gave = true;
    }
    if (gave) forgetrefusals();
    return gave;
}

// A plain table grown to bytes: onto a mapping from bigtable on, else
// reallocated, where for a moment the old and the new are both held.
bool regrowheap(holding &e, size_t bytes) {
    if (sysio::mappable() && bytes >= bigtable) {
        holding moved{};
        if (mapnew(moved, bytes)) {
            std::memcpy(moved.at, e.at, e.len);
            std::free(e.at);
            held -= charge(e);
            moved.refused = e.refused;
            e = moved;
            return true;
        }
    }
    if (!fits(bytes + heapextra)) return false;
    void *q = std::realloc(e.at, bytes);
    if (q == nullptr) return false;
    held = held - e.len + bytes;
    e.at = static_cast<char *>(q);
    e.len = bytes;
    return true;
}

// A mapping grown to bytes, in huge pages where it has them and they fit,
// else in small ones; growing in place or moving the pages needs only the
// new part, never a copy.
bool regrowmapped(holding &e, size_t bytes) {
    if (bytes <= e.len) return true;
    for (size_t unit : {sysio::hugepage, sysio::smallpage}) {
        if (unit == sysio::hugepage && e.how != hugepages) continue;
        const size_t want = roundup(bytes, unit);
        if (want == 0 || !fits(want - e.len)) continue;
        void *q = sysio::remappages(e.at, e.len, want);
        if (q == nullptr) continue;
        held += want - e.len;
        e.at = static_cast<char *>(q);
        e.len = want;
        if (unit == sysio::smallpage) e.how = pages;
        return true;
    }
    return false;
}

bool regrow(holding &e, size_t bytes) { return e.how == heap ? regrowheap(e, bytes) : regrowmapped(e, bytes); }

// A new table of want bytes, or else of need; false where neither can be had.
bool makefresh(holding &e, size_t need, size_t want) {
    return makenew(e, want, false) || makenew(e, need, false) || (giveback() && makenew(e, need, false));
}

// The table e grown to want bytes, or else to the most it can have down to
// need, halving the step from what it holds: sizes it was refused are not
// asked again. False where need cannot be had either.
bool growsome(holding &e, size_t had, size_t need, size_t want) {
    auto between = [&](size_t c) { return had + (c - had) / 2 > need ? had + (c - had) / 2 : need; };
    size_t c = want;
    while (c > need && c >= e.refused) c = between(c);
    for (;; c = between(c)) {
        if (c < e.refused) {
            if (regrow(e, c)) return true;
            e.refused = c;
        }
        if (c == need) return giveback() && regrow(e, need);
    }
}

}  // namespace

lack maketable(const char *site, void *&t, size_t bytes, bool zeroed) {
    t = nullptr;
    if (planfails(site)) return {site, bytes};
    holding *e = freeplace();
    if (e == nullptr) return {site, bytes};
    if (!makenew(*e, bytes, zeroed) && !(giveback() && makenew(*e, bytes, zeroed))) return {site, bytes};
    t = e->at;
    return {};
}

lack growtable(const char *site, void *&t, size_t &cap, size_t unit, size_t need, size_t want, const size_t *fill) {
    const lack refused = {site, need * unit};
    if (planfails(site)) return refused;
    holding *e = t == nullptr ? freeplace() : find(t);
    if (e == nullptr) return refused;
    if (t == nullptr ? !makefresh(*e, need * unit, want * unit) : !growsome(*e, cap * unit, need * unit, want * unit))
        return refused;
    // What it holds in whole entries, no more than it asked: the rest of a
    // mapping's last page is no room of the caller's.
    cap = (e->len < want * unit ? e->len : want * unit) / unit;
    e->used = cap * unit;
    e->cap = &cap;
    e->fill = fill;
    e->unit = unit;
    t = e->at;
    return {};
}

void fittable(void *&t, size_t bytes) {
    holding *e = find(t);
    if (e == nullptr || bytes >= e->used || bytes == 0) return;
    if (e->how == heap) {
        void *q = std::realloc(e->at, bytes);
        if (q == nullptr) return;  // it keeps its room
        held -= e->len - bytes;
        e->at = static_cast<char *>(q);
        e->len = bytes;
        t = q;
    } else {
        cut(*e, roundup(bytes, e->how == hugepages ? sysio::hugepage : sysio::smallpage));
    }
    e->used = bytes;
    forgetrefusals();
}

void droptable(void *t) {
    holding *e = find(t);
    if (e == nullptr) return;
    if (e->how == heap) std::free(e->at);
    else sysio::unmappages(e->at, e->len);
    held -= charge(*e);
    *e = holding{};
    forgetrefusals();
}
// ---- src/args.cpp
// The command line and the channels: help, version and usage, the flags' whole numbers, and the report's delivery.
// ---- src/args.h
// What every program does with its command line and its channels: help and version, usage, whole numbers as flags take them, and whether the report reached its channel.

#include <cstdio>

// A lone -h or --help prints usage on standard output, a lone --version
// the program's name and version (status 0); fewer than need arguments
// print the usage, or brief where given, on bad (status badstatus). -1
// when the run goes on.
int checkargs(const char *name, int argc, char **argv, int need, const char *usage, int badstatus,
              FILE *bad = stderr, const char *brief = nullptr);

// Whether the report reached its channels: standard output, where out,
// flushed with no error and closed, and standard error, where err, with no
// error. False, said on standard error where it can be, when it did not (a
// full disk, a closed descriptor, a broken pipe): a harness would otherwise
// read an empty report with a success status.
bool delivered(const char *name, bool out, bool err);

// A command-line argument that is a whole number in the 32-bit range and
// nothing else, as the judges' flags take them.
bool wholearg(const char *s, int &v);

// The count numbers a flag takes, from the have arguments at args, into v:
// the place of the first that is not a whole number in range (have for
// one that is missing), or -1 when all are.
int wholeargs(char **args, int have, int count, int *v);

// The range those numbers must lie in, as the flags' messages give it.
inline constexpr char wholerange[] = "each from -2147483648 to 2147483647";

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// ---- src/version.h
// The release these programs are, named once: CMake and the single-file sources take it from here.

#define CYCLECHECK_VERSION "1.1"

int checkargs(const char *name, int argc, char **argv, int need, const char *usage, int badstatus, FILE *bad,
              const char *brief) {
    if (argc == 2 && (std::strcmp(argv[1], "-h") == 0 || std::strcmp(argv[1], "--help") == 0)) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("%s (cyclecheck) %s\n", name, CYCLECHECK_VERSION);
        return 0;
    }
    if (argc < need + 1) {
        std::fputs(brief != nullptr ? brief : usage, bad);
        return badstatus;
    }
    return -1;
}

bool delivered(const char *name, bool out, bool err) {
    bool outok = true;
    if (out) {
        outok = std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
        int why = errno;
        // Closed, so that an error the system tells only then is seen too.
        if (std::fclose(stdout) != 0 && outok) {
            outok = false;
            why = errno;
        }
        if (!outok) std::fprintf(stderr, "%s: the report could not be written to standard output: %s\n", name, std::strerror(why));
    }
    const bool errok = !err || (std::fflush(stderr) == 0 && std::ferror(stderr) == 0);
    return outok && errok;
}

int wholeargs(char **args, int have, int count, int *v) {
    for (int k = 0; k < count; ++k)
        if (k >= have || !wholearg(args[k], v[k])) return k < have ? k : have;
    return -1;
}

bool wholearg(const char *s, int &v) {
    char *end;
    errno = 0;
    long x = std::strtol(s, &end, 10);
    if (*s == '\0' || *end != '\0' || errno != 0 || x < INT_MIN || x > INT_MAX) return false;
    v = static_cast<int>(x);
    return true;
}
// ---- src/cgroup.cpp
// The memory a process's cgroup leaves it, read from the cgroup files of either hierarchy (v1's memory controller, v2's unified one).

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>


#ifdef __linux__
namespace {

// The files one hierarchy keeps its counters in, and the memory.stat keys
// of the page cache it can reclaim before it kills: file pages on its
// lists, less those mapped, such as a program's own code.
struct hierarchy {
    const char *base;  // where it is mounted
    const char *limit, *usage;
    const char *inactive, *active, *mapped;
};
const hierarchy v1 = {"/sys/fs/cgroup/memory", "memory.limit_in_bytes", "memory.usage_in_bytes",
                      "total_inactive_file", "total_active_file", "total_mapped_file"};
const hierarchy v2 = {"/sys/fs/cgroup", "memory.max", "memory.current", "inactive_file", "active_file", "file_mapped"};
const hierarchy v2hybrid = {"/sys/fs/cgroup/unified", "memory.max", "memory.current", "inactive_file", "active_file",
                            "file_mapped"};

// Limits from here on are no limits: v1 writes "none" as about 2^63.
const unsigned long long unlimited = 1ULL << 60;

// A small file's whole text into buf, ended by a NUL; false where it
// cannot be read or does not fit.
bool readsmall(const char *path, char *buf, size_t size) {
    const int fd = sysio::openread(path);
    if (fd < 0) return false;
    size_t used = 0;
    long got = 0;
    while (used + 1 < size && (got = sysio::readsome(fd, buf + used, size - 1 - used)) > 0) used += static_cast<size_t>(got);
    sysio::closefd(fd);
    if (got < 0 || used + 1 >= size) return false;
    buf[used] = '\0';
    return true;
}

// The number a file of one number holds; false where there is none. "max",
// v2's word for no limit, reads as unlimited.
bool readvalue(const char *dir, const char *name, unsigned long long &v) {
    char path[4096], text[64];
    if (static_cast<size_t>(std::snprintf(path, sizeof path, "%s/%s", dir, name)) >= sizeof path) return false;
    if (!readsmall(path, text, sizeof text)) return false;
    if (std::strncmp(text, "max", 3) == 0) {
        v = unlimited;
        return true;
    }
    char *end;
    v = std::strtoull(text, &end, 10);
    return end != text;
}

// The value of key in memory.stat's text ("key value" lines); 0 where absent.
unsigned long long statvalue(const char *stat, const char *key) {
    const size_t len = std::strlen(key);
    for (const char *s = stat; s != nullptr && *s != '\0';) {
        if (std::strncmp(s, key, len) == 0 && s[len] == ' ') return std::strtoull(s + len + 1, nullptr, 10);
        s = std::strchr(s, '\n');
        if (s != nullptr) ++s;
    }
    return 0;
}

// The room the cgroup at dir leaves: its limit less what it holds that
// cannot be reclaimed. SIZE_MAX where it sets no limit or cannot be read.
size_t roomat(const hierarchy &h, const char *dir) {
    unsigned long long limit, usage;
    if (!readvalue(dir, h.limit, limit) || limit >= unlimited || !readvalue(dir, h.usage, usage)) return SIZE_MAX;
    char path[4096], stat[8192];
    unsigned long long reclaimable = 0;
    if (static_cast<size_t>(std::snprintf(path, sizeof path, "%s/memory.stat", dir)) < sizeof path &&
        readsmall(path, stat, sizeof stat)) {
        const unsigned long long file = statvalue(stat, h.inactive) + statvalue(stat, h.active), mapped = statvalue(stat, h.mapped);
        reclaimable = file > mapped ? file - mapped : 0;
    }
    const unsigned long long held = usage > reclaimable ? usage - reclaimable : 0;
    const unsigned long long room = limit > held ? limit - held : 0;
    return room < SIZE_MAX ? static_cast<size_t>(room) : SIZE_MAX;
}

// The least room of the cgroup at path and its ancestors up to the
// hierarchy's root. A level that cannot be read is passed over: in a
// container the path may be one the container's mount does not show.
size_t roomfrom(const hierarchy &h, const char *path) {
    char dir[4096];
    const size_t baselen = std::strlen(h.base);
    if (static_cast<size_t>(std::snprintf(dir, sizeof dir, "%s%s", h.base, path)) >= sizeof dir) return SIZE_MAX;
    size_t least = SIZE_MAX;
    for (size_t len = std::strlen(dir);;) {
        while (len > baselen && dir[len - 1] == '/') dir[--len] = '\0';
        const size_t room = roomat(h, dir);
        if (room < least) least = room;
        if (len <= baselen) break;
        while (len > baselen && dir[len - 1] != '/') --len;
        dir[len] = '\0';
    }
    return least;
}

}  // namespace

size_t cgroupbudget() {
    // Lines "id:controllers:path": v1's memory controller names itself,
    // v2's unified hierarchy is id 0 with no controllers listed.
    char text[4096];
    if (!readsmall("/proc/self/cgroup", text, sizeof text)) return SIZE_MAX;
    size_t least = SIZE_MAX;
    for (char *line = text; line != nullptr && *line != '\0';) {
        char *next = std::strchr(line, '\n');
        if (next != nullptr) *next++ = '\0';
        char *colon = std::strchr(line, ':'), *second = colon != nullptr ? std::strchr(colon + 1, ':') : nullptr;
        if (second != nullptr) {
            *second = '\0';
            const char *controllers = colon + 1, *path = second + 1;
            size_t room = SIZE_MAX;
            bool memory = false;
            for (const char *c = controllers; (c = std::strstr(c, "memory")) != nullptr; c += 6)
                memory = memory || ((c == controllers || c[-1] == ',') && (c[6] == '\0' || c[6] == ','));
            if (memory) {
                room = roomfrom(v1, path);
            } else if (*controllers == '\0' && std::strncmp(line, "0:", 2) == 0) {
                room = roomfrom(v2, path);
                const size_t hybrid = roomfrom(v2hybrid, path);
                if (hybrid < room) room = hybrid;
            }
            if (room < least) least = room;
        }
        line = next;
    }
    return least;
}
#else
size_t cgroupbudget() { return SIZE_MAX; }
#endif
// ---- src/numread.cpp
// The buffered number reader: one pass over each file, parsing straight out of a large buffer.
// ---- src/numread.h
// Number streams: the whitespace-separated decimal integers that every input file is made of.

#include <cstddef>
#include <cstdint>
#include <cstring>

#ifdef _MSC_VER
#include <intrin.h>
#endif

// The SSE2 block reader, on x86-64 (whose every machine has SSE2) unless the
// build asks for the portable reader alone, which every other machine takes.
#if (defined(__SSE2__) || defined(_M_X64)) && !defined(CHECKER_PORTABLE)
#define CHECKER_SSE2 1
#endif

// Bytes read from a file at a time. Small enough that the buffer stays in the
// second-level cache beside the puzzle tables, and that memory stays at the
// tables plus well under 1 MiB.
inline constexpr size_t readbuffer = 64 * 1024;

// What the bytes of a stream up to some place say of it, for messages that
// name a line and a column.
struct numtrail {
    unsigned long long lines;      // line breaks
    unsigned long long linestart;  // offset of the byte after the last one
    unsigned long long numstart;   // where a number that runs up to the place starts
    unsigned long long tailat;     // offset of tail[0]
    unsigned taillen;
    unsigned char tail[32];        // the last bytes
};

// One input file read as a sequence of "%d" numbers. The fields belong to the
// reader; callers only pass the stream to the functions below.
struct numin {
    int fd;              // -1 for an in-memory stream
    bool own;            // fd was opened here and is closed by closenums
    bool eof;            // the source has nothing more to give
    bool failed;         // a read failed: what was left of the file is unknown
    unsigned char *buf;  // cap bytes of data, then room for the NUL sentinel at *end and 8 zero bytes
    unsigned char *cur;
    unsigned char *end;
    size_t cap;
    unsigned long long starts;   // numbers found ahead: bit i for one starting at block + i
    unsigned long long ends;     // and bit i for one whose last digit is at block + i
    unsigned char *block;
    bool shortnums;      // no number in the block has more than four digits
    bool midnums;        // nor more than eight
    bool valued;         // value has been worked out for the block:
    unsigned short value[64];  // value[i] for the short number whose last digit is at block + i
    unsigned long long base;  // the offset of buf[0] from where the stream started
    unsigned long long origin;  // the file's offset where it started: a descriptor may have been read from
    bool counting;       // before is kept up to date as buffers are used up
    bool bom;            // the file starts with a UTF-8 byte order mark
    numtrail before;     // of the bytes before buf[0], where counting
    lack nomem;          // the buffer that could not be had, where none could
};

// Opens a file for reading. False when it cannot be opened or read (a
// directory among them), or its buffer cannot be had (nomem says so); the
// stream is then closed already.
bool opennums(numin &f, const char *path);

// Reads from a descriptor that is already open, such as standard input.
// False, nomem set, where the buffer cannot be had.
bool fdnums(numin &f, int fd);

// Reads from a copy of a block of memory; false, nomem set, where the copy
// cannot be had.
bool memnums(numin &f, const char *data, size_t len);

// Reads the next number as fscanf's "%d" does in the C locale, except that a
// number outside the 32-bit range saturates instead of wrapping. Returns what
// fscanf would: 1 for a number, 0 when the stream holds something else, EOF
// when it ends first. On failure v is left unchanged and the stream stands at
// the first character that is not white space (past a lone sign, which stays
// consumed, as in the C library).
inline int readnum(numin &f, int &v);

// Reads up to count numbers into out, stopping at the first that cannot be
// read or lies outside lo..hi, for any range. Returns how many were read
// inside the range; when that is less than count, out[that] holds the value
// that stopped it, 0 for one that could not be read, and *unread, where
// given, says which. Nothing past that value is consumed.
int readrange(numin &f, int *out, int count, int lo, int hi, bool *unread = nullptr);

// Where a fault stands in a stream, for messages, found only once it is
// asked for: the line and column of its first byte, from 1 (0 when the
// stream cannot tell), and its first bytes as written.
inline constexpr unsigned spottext = 24;
struct numspot {
    unsigned long long line, column;
    unsigned long long length;  // of a number, all its bytes; of a token, those shown
    unsigned char text[spottext];
    unsigned shown;
    bool cut;  // the text goes on past what is shown
};

// The place of the number the stream has just read (number true), or of
// what stands where a number could not be read, with a sign the failed read
// took. The lines before it are counted by reading the file again from its
// start, up to where the stream stands and no further, where it is a
// regular file; else from what trackplaces kept. The text is taken from
// what has been read: a token is not followed past the buffer.
void locate(numin &f, bool number, numspot &s);

// For a stream that cannot be read again (a pipe, a terminal, a device):
// count its lines as its buffers are used up, so that locate can tell.
void trackplaces(numin &f);

// Takes the next byte as fgetc does: the byte, or EOF at the end.
int getbyte(numin &f);

// True when the file starts with a UTF-8 byte order mark, which no number
// can begin with: a jury's file saved so is told as such.
bool startsbom(const numin &f);

// True once a read of the file has failed (a directory, a closed descriptor,
// a disk error). The reader then sees the end of the file there, so a number
// read or refused after it proves nothing: callers judge the file unreadable.
bool readfailed(const numin &f);

void closenums(numin &f);

namespace numfast {

// The C locale's isspace: space, \t, \n, \v, \f, \r. Bytes above 127 and NUL
// are not white space.
inline bool isws(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
inline bool isdig(unsigned char c) { return static_cast<unsigned char>(c - '0') < 10; }

// The place of the lowest set bit of x, and that of the highest; x is not 0.
inline int lowbit(uint64_t x) {
#ifdef _MSC_VER
    unsigned long i;
    _BitScanForward64(&i, x);
    return static_cast<int>(i);
#else
    return __builtin_ctzll(x);
#endif
}

inline int highbit(uint64_t x) {
#ifdef _MSC_VER
    unsigned long i;
    _BitScanReverse64(&i, x);
    return static_cast<int>(i);
#else
    return 63 - __builtin_clzll(x);
#endif
}

}  // namespace numfast

// The reader's fast path, inline so that the judging loop keeps the stream in
// registers; the rest lives in numread.cpp.

namespace numfast {

// High bit of each byte of x that is not a decimal digit, once x has been
// xored with '0' in every byte: digits then hold 0..9, every other byte more.
inline uint64_t nondigits(uint64_t x) {
    return (((x & 0x7F7F7F7F7F7F7F7FULL) + 0x7676767676767676ULL) | x) & 0x8080808080808080ULL;
}

// The value of the first len digits (1..7) of x, xored with '0' as above:
// the digits move to the top bytes, the zeros below acting as leading zeros,
// then pairs, quads and octets are combined.
inline int digitvalue(uint64_t x, int len) {
    x <<= 8 * (8 - len);
    x = ((x & 0x0F0F0F0F0F0F0F0FULL) * 2561) >> 8;
    x = ((x & 0x00FF00FF00FF00FFULL) * 6553601) >> 16;
    x = ((x & 0x0000FFFF0000FFFFULL) * 42949672960001ULL) >> 32;
    return static_cast<int>(x);
}

// The same for len 1..4, the common length of a step, in two combining steps
// instead of three.
inline int digitvalue4(uint64_t x, int len) {
    uint32_t y = static_cast<uint32_t>(x) << (8 * (4 - len));
    y = ((y & 0x0F0F0F0Fu) * 2561) >> 8;
    y = ((y & 0x00FF00FFu) * 6553601) >> 16;
    return static_cast<int>(y & 0xFFFFu);
}

// The eight bytes at s with the first in the lowest byte, as the masks and
// digitvalue take them, on machines of either byte order.
inline uint64_t load8(const unsigned char *s) {
    uint64_t x;
    std::memcpy(&x, s, sizeof x);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    x = __builtin_bswap64(x);
#endif
    return x ^ 0x3030303030303030ULL;
}

// Takes the next number a plain block's masks show, of up to seven digits:
// its value in v, cur set past it. False, taking nothing, for a longer one.
inline bool takenext(unsigned long long &starts, unsigned long long &ends, unsigned char *block,
                     unsigned char *&cur, int &v) {
    int first = lowbit(starts), len = lowbit(ends) - first + 1;
    if (len >= 8) return false;
    unsigned char *s = block + first;
    uint64_t x = load8(s);
    v = len <= 4 ? digitvalue4(x, len) : digitvalue(x, len);
    starts &= starts - 1;
    ends &= ends - 1;
    cur = s + len;
    return true;
}

}  // namespace numfast

// Finds the numbers in the next 64 bytes of the buffer when they hold
// nothing but digits and white space, and sets f.starts; leaves it 0 when not.
void scanblock(numin &f);

// The general case of readnum: any number of digits, across buffer ends.
int readslow(numin &f, int &v);

inline int readnum(numin &f, int &v) {
    using namespace numfast;
    if (f.starts == 0) scanblock(f);
    if (f.starts != 0) {
        if (takenext(f.starts, f.ends, f.block, f.cur, v)) return 1;
        f.cur = f.block + lowbit(f.starts);  // a long number: start it over
        f.starts = 0;
        return readslow(f, v);
    }
    // A number of up to seven digits that ends inside the buffer is parsed
    // eight bytes at a time with no branch on its length. Anything else, or
    // anything that reaches the sentinel at f.end, starts over in the
    // general reader.
    unsigned char *s = f.cur;
    while (isws(*s)) ++s;
    unsigned char *start = s;
    bool neg = *s == '-';
    if (neg || *s == '+') ++s;
    uint64_t x = load8(s);
    uint64_t nd = nondigits(x);
    int len = nd == 0 ? 8 : lowbit(nd) >> 3;
    if (len == 8 || s + len == f.end) {
        f.cur = start;
        return readslow(f, v);
    }
    f.cur = s + len;
    if (len == 0) return 0;  // no digit: the stream stays past any sign
    int val = digitvalue(x, len);
    v = neg ? -val : val;
    return 1;
}

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cerrno>
#include <cstdint>
#ifdef CHECKER_SSE2
#include <emmintrin.h>
#endif


namespace {

// The sentinel and the bytes an 8-byte load at the sentinel reaches; they are
// zero, so never taken as digits.
const size_t tail = 9;

inline void marksentinel(numin &f) { std::memset(f.end, 0, tail); }

inline bool startsmark(const unsigned char *s, size_t len) { return len >= 3 && std::memcmp(s, "\xEF\xBB\xBF", 3) == 0; }

// Takes the len bytes at s, which stand at offset at of the stream, into t.
void pass(numtrail &t, const unsigned char *s, size_t len, unsigned long long at) {
    if (len == 0) return;
    const unsigned char *const e = s + len;
    for (const unsigned char *q = s; (q = static_cast<const unsigned char *>(std::memchr(q, '\n', e - q))) != nullptr; ++q) {
        ++t.lines;
        t.linestart = at + static_cast<unsigned long long>(q - s) + 1;
    }
    // Where bytes of no digit end them, a number from here on would start
    // after them, or at a sign that ends them; digits all through go on
    // with a number from before.
    size_t k = len;
    while (k > 0 && numfast::isdig(s[k - 1])) --k;
    if (k > 0) t.numstart = at + k - (s[k - 1] == '+' || s[k - 1] == '-' ? 1 : 0);
    const unsigned room = sizeof t.tail;
    if (len >= room) {
        std::memcpy(t.tail, e - room, room);
        t.taillen = room;
    } else {
        unsigned keep = t.taillen < room - len ? t.taillen : static_cast<unsigned>(room - len);
        std::memmove(t.tail, t.tail + t.taillen - keep, keep);
        std::memcpy(t.tail + keep, s, len);
        t.taillen = keep + static_cast<unsigned>(len);
    }
    t.tailat = at + len - t.taillen;
}

// False, nomem set and the stream empty, where the buffer cannot be had.
bool setup(numin &f, int fd, bool own, size_t cap) {
    f.fd = fd;
    f.own = own;
    f.eof = fd < 0;
    f.failed = false;
    f.cap = cap;
    f.base = 0;
    f.origin = 0;
    f.counting = false;
    f.bom = false;
    f.before = numtrail{};
    f.starts = 0;
    f.block = nullptr;
    // Room past the sentinel for one 8-byte load at any position up to it.
    // Not calloc: no byte is looked at before a read has written it, and
    // zeroing the buffer would cost every small run.
    f.nomem = make("buffer", f.buf, cap + tail);
    if (f.nomem) {
        // Read, it is a file that failed at once.
        static unsigned char nothing[tail];
        f.buf = f.cur = f.end = nothing;
        f.eof = f.failed = true;
        return false;
    }
    f.cur = f.end = f.buf;
    marksentinel(f);
    return true;
}

// Replaces the buffer's content with the next block of the file: returns the
// number of bytes, 0 at the end of the file, -1 on a read error.
long fill(numin &f) {
    // What follows starts past the bytes used up.
    if (f.counting) pass(f.before, f.buf, static_cast<size_t>(f.end - f.buf), f.base);
    f.base += static_cast<unsigned long long>(f.end - f.buf);
    long got = sysio::readsome(f.fd, f.buf, f.cap);
    f.cur = f.buf;
    f.end = f.buf + (got > 0 ? got : 0);
    f.eof = got <= 0;
    if (got < 0) f.failed = true;
    if (f.base == 0) f.bom = startsmark(f.buf, static_cast<size_t>(f.end - f.buf));
    marksentinel(f);
    return got;
}

// Called only when every byte of the buffer has been used, so nothing has to
// be kept. False at the end of the file, and after a read error, which
// readfailed then reports.
bool refill(numin &f) {
    f.starts = 0;
    return !f.eof && fill(f) > 0;
}

// Next byte of the stream without consuming it; -1 at end of file.
inline int peek(numin &f) {
    if (f.cur == f.end && !refill(f)) return -1;
    return *f.cur;
}

}  // namespace

bool opennums(numin &f, const char *path) {
    f.nomem = {};
    int fd = sysio::openread(path);
    if (fd < 0) return false;
    if (!setup(f, fd, true, readbuffer)) {
        sysio::closefd(fd);
        f.fd = -1;
        return false;
    }
    // A file that opens but cannot be read is as good as missing: a directory
    // (EISDIR) or a failing disk (EIO). The first block is read now so that
    // this shows before anything is judged.
    if (fill(f) < 0) {
        closenums(f);
        return false;
    }
    return true;
}

bool fdnums(numin &f, int fd) {
    sysio::binaryinput(fd);
    if (!setup(f, fd, false, readbuffer)) return false;
    // Lines and columns count from where the descriptor stands, which
    // another process may have moved: read again, the file starts there.
    unsigned long long size;
    const long long at = sysio::regularfile(fd, size) ? sysio::offset(fd) : 0;
    if (at > 0) f.origin = static_cast<unsigned long long>(at);
    return true;
}

bool memnums(numin &f, const char *data, size_t len) {
    if (!setup(f, -1, false, len)) return false;
    if (len > 0) std::memcpy(f.buf, data, len);
    f.end = f.buf + len;
    f.bom = startsmark(f.buf, len);
    marksentinel(f);
    return true;
}

// The general case: a number that may run across the end of the buffer or
// have any number of digits.
int readslow(numin &f, int &v) {
    int c;
    for (;;) {
        while (numfast::isws(*f.cur)) ++f.cur;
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
    if (c < 0 || !numfast::isdig(static_cast<unsigned char>(c))) return 0;
    // Accumulate the magnitude, capped just past the 32-bit range so that any
    // number of digits costs neither memory nor overflow.
    const long long cap = static_cast<long long>(INT_MAX) + 1;
    long long mag = 0;
    for (;;) {
        while (numfast::isdig(*f.cur)) {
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

#ifdef CHECKER_SSE2
namespace {

// Bit i set where byte i of the 16 at s is a digit, and where it is white space.
inline void classify16(const unsigned char *s, unsigned &dig, unsigned &ws) {
    __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s));
    // Signed compares: bytes above 127 are negative, so neither digit nor space.
    __m128i d = _mm_and_si128(_mm_cmpgt_epi8(c, _mm_set1_epi8('0' - 1)), _mm_cmplt_epi8(c, _mm_set1_epi8('9' + 1)));
    __m128i w = _mm_or_si128(_mm_cmpeq_epi8(c, _mm_set1_epi8(' ')),
                             _mm_and_si128(_mm_cmpgt_epi8(c, _mm_set1_epi8('\t' - 1)),
                                           _mm_cmplt_epi8(c, _mm_set1_epi8('\r' + 1))));
    dig = static_cast<unsigned>(_mm_movemask_epi8(d));
    ws = static_cast<unsigned>(_mm_movemask_epi8(w));
}

// x's bytes moved up by one or two places, the top of px (the 16 bytes
// before x) filling in below: byte i then holds what stood at i - 1 or i - 2.
inline __m128i after1(__m128i x, __m128i px) { return _mm_or_si128(_mm_slli_si128(x, 1), _mm_srli_si128(px, 15)); }
inline __m128i after2(__m128i x, __m128i px) { return _mm_or_si128(_mm_slli_si128(x, 2), _mm_srli_si128(px, 14)); }

// Sets f.value for a plain block of numbers of up to four digits, all 64 at
// once: where byte i ends a number, value[i] = d(i) + 10 d(i-1) + 100 (d(i-2) +
// 10 d(i-3)), taking only digits of that number. Every number starts in the
// block, so nothing comes before byte 0.
void valueblock(numin &f) {
    const __m128i zero = _mm_setzero_si128();
    __m128i pd = zero, pa = zero, pdig = zero;
    for (int i = 0; i < 4; ++i) {
        __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(f.block + 16 * i));
        __m128i d = _mm_subs_epu8(c, _mm_set1_epi8('0'));  // white space, all below '0', gives 0
        __m128i dig = _mm_cmpgt_epi8(c, _mm_set1_epi8('0' - 1));
        // Two digits at each place, in bytes: d(i) + 10 d(i-1), where d(i-1)
        // is 0 unless a digit.
        __m128i back = after1(d, pd);
        __m128i twice = _mm_add_epi8(back, back);
        __m128i eight = _mm_add_epi8(twice, twice);
        eight = _mm_add_epi8(eight, eight);
        __m128i pairs = _mm_add_epi8(d, _mm_add_epi8(eight, twice));
        // The pair two places back counts only when the bytes between are digits.
        __m128i joined = _mm_and_si128(after1(dig, pdig), after2(dig, pdig));
        __m128i high = _mm_and_si128(after2(pairs, pa), joined);
        const __m128i hundred = _mm_set1_epi16(100);
        __m128i lo = _mm_add_epi16(_mm_unpacklo_epi8(pairs, zero), _mm_mullo_epi16(_mm_unpacklo_epi8(high, zero), hundred));
        __m128i hi = _mm_add_epi16(_mm_unpackhi_epi8(pairs, zero), _mm_mullo_epi16(_mm_unpackhi_epi8(high, zero), hundred));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(f.value + 16 * i), lo);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(f.value + 16 * i + 8), hi);
        pd = d;
        pa = pairs;
        pdig = dig;
    }
    f.valued = true;
}

// Takes the numbers of a plain block of short numbers into out[got ..]
// while got < count. False after one outside lo..hi, which is left in
// out[got], as readrange leaves it. Where numbers may have up to eight
// digits (upto8), one of more than four adds 10000 times the value of the
// digits before its last four, which value holds four places back.
template <bool upto8>
bool takeshort(numin &f, int *out, int &got, int count, int lo, int hi) {
    if (!f.valued) valueblock(f);
    unsigned long long starts = f.starts, ends = f.ends;
    bool inrange = true;
    int last = -1;
    while (inrange && got < count && ends != 0) {
        last = numfast::lowbit(ends);
        int v = f.value[last];
        // Multiplied rather than branched on: lengths vary from one number to the next.
        if (upto8) v += 10000 * f.value[(last - 4) & 63] * (last - numfast::lowbit(starts) >= 4);
        out[got] = v;
        starts &= starts - 1;
        ends &= ends - 1;
        inrange = v >= lo && v <= hi;
        if (inrange) ++got;
    }
    f.starts = starts;
    f.ends = ends;
    if (last >= 0) f.cur = f.block + last + 1;
    return inrange;
}

}  // namespace
#endif

// Plain blocks, nothing but digits and white space, are the shape of nearly
// every answer. Their numbers' starts and ends come from bit masks, so
// finding one number does not wait on parsing the one before.
void scanblock(numin &f) {
#ifdef CHECKER_SSE2
    while (f.end - f.cur >= 64) {
        uint64_t dig = 0, ws = 0;
        for (int i = 0; i < 4; ++i) {
            unsigned d, w;
            classify16(f.cur + 16 * i, d, w);
            dig |= static_cast<uint64_t>(d) << (16 * i);
            ws |= static_cast<uint64_t>(w) << (16 * i);
        }
        if ((dig | ws) != ~0ULL) return;
        uint64_t starts = dig & ~(dig << 1), ends = dig & ~(dig >> 1);
        // A number touching the block's end may go on past it; the
        // byte-wise reader takes that one.
        if (dig >> 63) {
            starts &= ~(1ULL << numfast::highbit(starts));
            ends &= ~(1ULL << 63);
        }
        if (starts != 0) {
            f.block = f.cur;
            f.starts = starts;
            f.ends = ends;
            const uint64_t five = dig & dig >> 1 & dig >> 2 & dig >> 3 & dig >> 4;  // bit i: digits i .. i + 4
            f.shortnums = five == 0;
            f.midnums = (five & five >> 4) == 0;
            f.valued = false;
            return;
        }
        if (dig != 0) return;
        f.cur += 64;  // white space only
    }
#else
    (void)f;
#endif
}

int readrange(numin &f, int *out, int count, int lo, int hi, bool *unread) {
    int got = 0;
    while (got < count) {
        if (f.starts == 0) scanblock(f);
#ifdef CHECKER_SSE2
        // Most answers are steps of a few digits: their values come from a
        // whole block at once, with no work per number but finding its end.
        if (f.starts != 0 && f.shortnums) {
            if (!takeshort<false>(f, out, got, count, lo, hi)) return got;
            continue;
        }
        // Slot numbers of up to a hundred million are parsed so as well.
        if (f.starts != 0 && f.midnums) {
            if (!takeshort<true>(f, out, got, count, lo, hi)) return got;
            continue;
        }
#endif
        // The numbers of a plain block are taken in a loop of their own that
        // keeps the stream in registers; anything else goes through readnum.
        if (f.starts != 0) {
            unsigned long long starts = f.starts, ends = f.ends;
            unsigned char *cur = f.cur;
            bool inrange = true;
            int v;
            // readnum takes the numbers too long for takenext.
            while (inrange && got < count && starts != 0 && numfast::takenext(starts, ends, f.block, cur, v)) {
                out[got] = v;
                inrange = v >= lo && v <= hi;
                if (inrange) ++got;
            }
            f.starts = starts;
            f.ends = ends;
            f.cur = cur;
            if (!inrange) return got;
            if (got == count) break;
            if (starts == 0) continue;
        }
        // Only here can a number fail to be read: the blocks hold numbers alone.
        int v = 0;
        const bool read = readnum(f, v) == 1;
        out[got] = v;
        // A number that cannot be read stops it whatever the range: its 0
        // is no number read, even where 0 lies in lo..hi.
        if (!read || v < lo || v > hi) {
            if (unread != nullptr) *unread = !read;
            return got;
        }
        ++got;
    }
    return got;
}

int getbyte(numin &f) {
    f.starts = 0;  // the numbers found ahead are no longer next
    int c = peek(f);
    if (c >= 0) ++f.cur;
    return c;
}

bool readfailed(const numin &f) { return f.failed; }

bool startsbom(const numin &f) { return f.bom; }

void trackplaces(numin &f) {
    unsigned long long size;
    if (f.fd >= 0 && !sysio::regularfile(f.fd, size)) f.counting = true;
}

namespace {

// The bytes before buf[0] read again from the file's start, where it is a
// regular file. False when it cannot be read so.
bool passagain(const numin &f, numtrail &t) {
    unsigned long long size;
    if (f.fd < 0 || !sysio::regularfile(f.fd, size)) return false;
    // Where a buffer's worth cannot be had, smaller pieces serve.
    unsigned char small[4096], *chunk;
    const bool large = !make("reread", chunk, readbuffer);
    const size_t piece = large ? readbuffer : sizeof small;
    if (!large) chunk = small;
    bool ok = true;
    for (unsigned long long at = 0; ok && at < f.base;) {
        size_t want = f.base - at < piece ? static_cast<size_t>(f.base - at) : piece;
        long got = sysio::readat(f.fd, chunk, want, f.origin + at);
        ok = got > 0;
        if (ok) pass(t, chunk, static_cast<size_t>(got), at);
        at += static_cast<unsigned long long>(got > 0 ? got : 0);
    }
    if (large) drop(chunk);
    return ok;
}



// Up to want bytes of the file past the buffer's end, which the judging
// never needed: read again from a regular file, or from a pipe what comes
// within a tenth of a second, so that nothing waits long on a writer. -1
// where they cannot be had.
long after(numin &f, unsigned char *more, size_t want) {
    unsigned long long size;
    const bool regular = sysio::regularfile(f.fd, size);
    const unsigned long long at = f.origin + f.base + static_cast<unsigned long long>(f.end - f.buf);
    size_t got = 0;
    while (got < want) {
        const long r = regular ? sysio::readat(f.fd, more + got, want - got, at + got) : sysio::readwithin(f.fd, more + got, want - got, 100);
        if (r < 0) return got > 0 ? static_cast<long>(got) : -1;
        if (r == 0) break;
        got += static_cast<size_t>(r);
    }
    return static_cast<long>(got);
}

// Whether a token that reaches the buffer's end goes on past what is
// shown: the bytes after it are looked at, and shown while there is room.
// Where they cannot be had, it may go on unless the file ended there.
bool runson(numin &f, numspot &s) {
    if (f.eof || f.fd < 0) return false;
    unsigned char more[spottext + 1];
    const long got = after(f, more, spottext - s.shown + 1);
    if (got < 0) return true;
    for (long i = 0; i < got; ++i) {
        if (numfast::isws(more[i])) return false;
        if (s.shown == spottext) return true;
        s.text[s.shown++] = more[i];
    }
    return false;
}

}  // namespace

void locate(numin &f, bool number, numspot &s) {
    s = numspot{};
    numtrail t{};
    bool known = true;
    if (f.counting) t = f.before;
    else if (f.base > 0) known = passagain(f, t);
    pass(t, f.buf, static_cast<size_t>(f.cur - f.buf), f.base);
    const unsigned long long at = f.base + static_cast<unsigned long long>(f.cur - f.buf);
    // The tail ends where the stream stands: a number just read ends there,
    // and a sign a failed read took is its last byte.
    const bool sign = t.taillen > 0 && (t.tail[t.taillen - 1] == '+' || t.tail[t.taillen - 1] == '-');
    const unsigned long long from = number ? t.numstart : at - (sign ? 1 : 0);
    if (known) {
        s.line = t.lines + 1;
        s.column = from - t.linestart + 1;
    }
    if (number) {
        // A number is shown from its start where that is still in the
        // buffer or the tail; a long one whose start has gone is told by its
        // length alone.
        s.length = at - from;
        if (from >= f.base) {
            s.shown = static_cast<unsigned>(s.length < spottext ? s.length : spottext);
            std::memcpy(s.text, f.buf + (from - f.base), s.shown);
        } else if (s.length <= t.taillen) {
            s.shown = static_cast<unsigned>(s.length < spottext ? s.length : spottext);
            std::memcpy(s.text, t.tail + t.taillen - s.length, s.shown);
        }
        s.cut = s.shown < s.length;
        return;
    }
    if (sign) s.text[s.shown++] = t.tail[t.taillen - 1];
    const unsigned char *q = f.cur;
    for (; q != f.end && !numfast::isws(*q) && s.shown < spottext; ++q) s.text[s.shown++] = *q;
    s.cut = q != f.end ? !numfast::isws(*q) : runson(f, s);
    s.length = s.shown;
}

void closenums(numin &f) {
    if (f.own && f.fd >= 0) sysio::closefd(f.fd);
    drop(f.buf);
    f.cur = f.end = nullptr;
    f.fd = -1;
}
// ---- src/verdict.cpp
// The verdict lines of every outcome, in one table.
// ---- src/verdict.h
// Outcomes of a check and the texts of their verdict lines, shared by every front end.

#include <cstddef>


// What a check came to. Each front end reports an outcome in its own protocol;
// the wording of every verdict line stands in verdict.cpp alone.
enum outcomekind {
    o_right,      // a: step count
    o_wrong,      // all steps replayed, arrangement not in order
    o_wrongat,    // a: 1-based step position, b: its value, c: 1 where no number could be read
    o_toomany,    // a: step count
    o_nooutput,   // the output file cannot be opened or read
    o_notask,     // the task data file cannot be opened or read
    o_noparam,    // the parameter file cannot be opened or read
    o_badtask,    // fault: which rule the task data breaks; a, b, c: where
    o_nomem,      // memory ran out: table the site of the table that could not be had, size its bytes
    // Only the judges' front ends, whose answer file holds a jury answer:
    o_noanswer,   // the answer file cannot be opened or read
    o_badtail,    // the jury answer's steps are followed by something other than three thresholds
    o_noinput,    // the answer handed over on standard input cannot be read
};

// The rules the task data can break, each with its own wording.
enum taskfault {
    f_header, f_nneg, f_mneg, f_listend, f_listrange, f_listtwice,
    f_lenend, f_lenlow, f_slotend, f_slotrange, f_bom,
    taskfaults_count
};

// Why an answer was rejected, worked out only after the verdict.
enum detailkind {
    d_none,
    d_range,      // a step's number names no cycle
    d_notnumber,  // a step is no number
    d_ended,      // the file ends before the step
    d_count,      // the step count is above the limit
    d_order,      // the slots are not in order after the steps
    d_bom,        // a jury answer's file starts with a UTF-8 byte order mark
};

inline constexpr int misplacedshown = 4;  // slots listed, at most, of those out of order

// How the step count stood where no step was replayed, told before the
// slots out of order: an answer that is wrong because it took no step.
enum countkind {
    k_steps,      // steps were replayed, or the count is not the cause
    k_ended,      // the file ends before any number
    k_notnumber,  // its first token is no number
    k_bom,        // it starts with a UTF-8 byte order mark
    k_nosteps,    // the count is 0 or less
};

struct detail {
    detailkind kind;
    int step;                // d_range, d_notnumber, d_ended: the step, from 1
    int count;               // d_ended: the step count; d_count: the limit
    int cycles;              // m, for the range the step misses
    numspot spot;            // d_range, d_notnumber, d_count: where the number or token stands, and how it reads
    int misplaced, slots;    // d_order: slots out of order, of slots in all
    int slot[misplacedshown], holds[misplacedshown];  // the first of them, and what each holds
    countkind counted;       // d_order: why no step was replayed, if none was
    numspot countspot;       // k_notnumber, k_nosteps: where the count's token stands, and how it reads
};

struct outcome {
    outcomekind kind;
    taskfault fault;
    int a, b, c;
    int score;  // 0 unless kind is o_right
    const char *table;        // o_nomem: the site of the table that could not be had
    unsigned long long size;  // o_nomem: the bytes asked for it
    bool jury;  // the verdict is the jury answer's: a fault of the jury's, its line marked so
    detail why;  // kind d_none unless the judging pass was asked to explain a rejection
};

// True when the jury's files are at fault rather than the solver's answer.
bool juryfault(const outcome &o);

// The verdict line, without its line break, into buf (always terminated).
void verdictline(const outcome &o, char *buf, size_t size);

// For o_badtask, the rule broken and where, as the verdict line gives it
// after "Invalid task data: ".
void faulttext(const outcome &o, char *buf, size_t size);

// Largest verdict line plus its terminator.
inline constexpr size_t verdictmax = 160;

// The line that says why an answer was rejected, without its line break,
// marked as the jury answer's where the verdict is; empty where the
// outcome has no detail. An answer that took no step has two such lines,
// why none was taken, then the slots out of order, with a line break between.
void detailline(const outcome &o, char *buf, size_t size);

// Largest detail line plus its terminator.
inline constexpr size_t detailmax = 640;

// The verdict line and its detail as one line, "verdict; detail", for the
// judges that show a single line; the verdict line alone without detail.
void messageline(const outcome &o, char *buf, size_t size);

inline constexpr size_t messagemax = verdictmax + 2 + detailmax;

// Appends to buf, as snprintf would write at its end: the notes that other
// modules word (the plan, the parameter file) are built with these, so that
// a token and a place read the same in every line.
void append(char *buf, size_t size, const char *format, ...);

// A number or token as written, in quotes where quoted: bytes that do not
// print, quotes and backslashes escaped, and cut with "...".
void appendtoken(char *buf, size_t size, const numspot &s, bool quoted);

// " (line L, column C)", where the stream could tell them.
void appendplace(char *buf, size_t size, const numspot &s);

// The native two-line report, the verdict line and then the score line, each
// ending in a line break, into buf (always terminated).
void reporttext(const outcome &o, char *buf, size_t size);

// Room for any report.
inline constexpr size_t reportmax = verdictmax + 8;

outcome settle(outcomekind kind, int a = 0, int b = 0);
outcome taskbroken(taskfault fault, int a = 0, int b = 0, int c = 0);

// Memory ran out for a table: no fault of the data's, which may be valid,
// but of the limit the checker runs under.
outcome outofmemory(const lack &l);

// A file that could not be opened as a stream: missing, or where its
// buffer could not be had, memory that ran out.
outcome unopened(const numin &f, outcomekind missing);

// That table as the message names it, "the cycle rows".
const char *tablename(const char *site);

#include <cstdarg>
#include <cstdio>
#include <cstring>


namespace {

const char *const taskfaults[] = {
    /* f_header    */ "the header is not two numbers.",
    /* f_nneg      */ "n is %d, below 0.",
    /* f_mneg      */ "m is %d, below 0.",
    /* f_listend   */ "list number %d of %d is missing or not a number.",
    /* f_listrange */ "list number %d is %d, outside 1..%d.",
    /* f_listtwice */ "list numbers %d and %d are both %d.",
    /* f_lenend    */ "the length of cycle %d is missing or not a number.",
    /* f_lenlow    */ "cycle %d has length %d, below 1.",
    /* f_slotend   */ "slot %d of cycle %d is missing or not a number.",
    /* f_slotrange */ "cycle %d names slot %d, outside 1..%d.",
    /* f_bom       */ "the file starts with a UTF-8 byte order mark; the header must be two numbers.",
};
static_assert(sizeof taskfaults / sizeof *taskfaults == taskfaults_count, "a wording for every rule");

// The tables by their sites, as the message that memory ran out names them.
const struct {
    const char *site, *name;
} tables[] = {
    {"rows", "the cycle rows"}, {"places", "the cycle rows' places"}, {"slots", "the slots"},
    {"spares", "the slots"}, {"written", "the list's marks"}, {"repeats", "the list's repeat check"},
    {"start", "the jury answer's copy of the slots"}, {"uses", "the rings"}, {"ringat", "the rings"},
    {"rings", "the rings"}, {"shared", "the rings"}, {"chosen", "the rings"}, {"gaps", "the rings"}, {"held", "the rings"}, {"distinct", "the runs of one cycle"},
    {"seen", "the runs of one cycle"}, {"marks", "the slots' marks"}, {"kept", "the slots kept"},
    {"buffer", "the read buffer"}, {"padded", "the padded rows"},
};

}  // namespace

void append(char *buf, size_t size, const char *format, ...) {
    size_t used = std::strlen(buf);
    if (used + 1 >= size) return;
    va_list args;
    va_start(args, format);
    std::vsnprintf(buf + used, size - used, format, args);
    va_end(args);
}

void appendtoken(char *buf, size_t size, const numspot &s, bool quoted) {
    if (quoted) append(buf, size, "\"");
    for (unsigned i = 0; i < s.shown; ++i) {
        unsigned char c = s.text[i];
        if (c == '"' || c == '\\') append(buf, size, "\\%c", c);
        else if (c >= 32 && c < 127) append(buf, size, "%c", c);
        else append(buf, size, "\\x%02x", c);
    }
    if (s.cut) append(buf, size, "...");
    if (quoted) append(buf, size, "\"");
}

void appendplace(char *buf, size_t size, const numspot &s) {
    if (s.line != 0) append(buf, size, " (line %llu, column %llu)", s.line, s.column);
}

bool juryfault(const outcome &o) {
    switch (o.kind) {
    case o_notask: case o_noparam: case o_badtask: case o_nomem: case o_noanswer: case o_badtail: case o_noinput:
        return true;
    default: return o.jury;
    }
}

void faulttext(const outcome &o, char *buf, size_t size) {
    // The formats differ in how many numbers they take; surplus arguments are ignored.
    std::snprintf(buf, size, taskfaults[o.fault], o.a, o.b, o.c);
}

void verdictline(const outcome &o, char *buf, size_t size) {
    if (o.jury) {
        int used = std::snprintf(buf, size, "jury answer: ");
        if (used < 0 || static_cast<size_t>(used) >= size) return;
        buf += used;
        size -= used;
    }
    switch (o.kind) {
    case o_right: std::snprintf(buf, size, "Right. (Steps = %d)", o.a); break;
    case o_wrong: std::snprintf(buf, size, "Wrong"); break;
    case o_wrongat: std::snprintf(buf, size, "Wrong at step %d. (%d)", o.a, o.b); break;
    case o_toomany: std::snprintf(buf, size, "Too many steps. (Steps = %d)", o.a); break;
    case o_nooutput: std::snprintf(buf, size, "Output file not found."); break;
    case o_notask: std::snprintf(buf, size, "Task data file not found."); break;
    case o_noparam: std::snprintf(buf, size, "Parameter file not found."); break;
    case o_badtask: {
        int used = std::snprintf(buf, size, "Invalid task data: ");
        if (used < 0 || static_cast<size_t>(used) >= size) break;
        faulttext(o, buf + used, size - used);
        break;
    }
    case o_nomem: {
        // Where the limit is tight, the size tells how far it falls short.
        char amount[32];
        if (o.size < 1024) std::snprintf(amount, sizeof amount, "%llu bytes", o.size);
        else if (o.size < (1ULL << 20)) std::snprintf(amount, sizeof amount, "%llu KiB", (o.size + 1023) >> 10);
        else std::snprintf(amount, sizeof amount, "%.1f MiB", static_cast<double>(o.size) / (1 << 20));
        std::snprintf(buf, size, "Out of memory: %s for %s could not be had; the task data may be valid.", amount,
                      tablename(o.table));
        break;
    }
    case o_noanswer: std::snprintf(buf, size, "Answer file not found."); break;
    case o_badtail: std::snprintf(buf, size, "the steps may be followed by three thresholds and nothing else."); break;
    case o_noinput: std::snprintf(buf, size, "The answer on standard input cannot be read."); break;
    }
}

namespace {


void addnumber(char *buf, size_t size, const numspot &s) {
    if (s.shown == 0 && s.length > 0) append(buf, size, "a number of %llu digits", s.length);
    else appendtoken(buf, size, s, false);
}

// Why an answer took no step, before the slots it left out of order; the
// separator that follows ends it.
void addcount(const detail &d, char *buf, size_t size) {
    const numspot &s = d.countspot;
    switch (d.counted) {
    case k_steps: break;
    case k_ended: append(buf, size, "no step count could be read: the file ends before any number, so no step was replayed"); break;
    case k_notnumber:
        append(buf, size, "no step count could be read: its first token, ");
        appendtoken(buf, size, s, true);
        appendplace(buf, size, s);
        append(buf, size, ", is not a number, so no step was replayed");
        break;
    case k_bom:
        append(buf, size, "no step count could be read: the file starts with a UTF-8 byte order mark, which is no number, "
                       "so no step was replayed");
        break;
    case k_nosteps:
        append(buf, size, "the step count is ");
        addnumber(buf, size, s);
        appendplace(buf, size, s);
        append(buf, size, ", so no step was replayed");
        break;
    }
}

// The reason itself, appended to buf; where it takes two lines, then, sep between them.
void adddetail(const detail &d, char *buf, size_t size, const char *sep) {
    switch (d.kind) {
    case d_none: break;
    case d_range:
        append(buf, size, "step %d is ", d.step);
        addnumber(buf, size, d.spot);
        appendplace(buf, size, d.spot);
        if (d.cycles > 0) append(buf, size, ", but the cycles are numbered 1..%d.", d.cycles);
        else append(buf, size, ", but there are no cycles.");
        break;
    case d_notnumber:
        append(buf, size, "step %d is ", d.step);
        appendtoken(buf, size, d.spot, true);
        appendplace(buf, size, d.spot);
        append(buf, size, ", which is not a number.");
        break;
    case d_ended:
        if (d.step == 1) append(buf, size, "the file ends before its first step; the count is %d.", d.count);
        else append(buf, size, "the file ends after %d of its %d steps.", d.step - 1, d.count);
        break;
    case d_count:
        append(buf, size, "the step count is ");
        addnumber(buf, size, d.spot);
        appendplace(buf, size, d.spot);
        append(buf, size, "; at most %d steps are allowed.", d.count);
        break;
    case d_bom:
        append(buf, size, "the answer file starts with a UTF-8 byte order mark, which is no number; save it without one.");
        break;
    case d_order:
        if (d.counted != k_steps) {
            addcount(d, buf, size);
            append(buf, size, "%s", sep);
        }
        append(buf, size, "%d of %d slots do not hold their own number", d.misplaced, d.slots);
        append(buf, size, d.misplaced > misplacedshown ? ", among them " : ": ");
        for (int k = 0; k < d.misplaced && k < misplacedshown; ++k)
            append(buf, size, "%sslot %d holds %d", k > 0 ? ", " : "", d.slot[k], d.holds[k]);
        append(buf, size, d.misplaced > misplacedshown ? ", ..." : ".");
        break;
    }
}

}  // namespace

void detailline(const outcome &o, char *buf, size_t size) {
    if (size == 0) return;
    buf[0] = '\0';
    if (o.why.kind == d_none) return;
    const bool jury = juryfault(o);
    if (jury) append(buf, size, "jury answer: ");
    adddetail(o.why, buf, size, jury ? ".\njury answer: " : ".\n");
}

void messageline(const outcome &o, char *buf, size_t size) {
    verdictline(o, buf, size);
    // On one line the verdict has told already whose answer it is.
    if (o.why.kind == d_none) return;
    append(buf, size, "; ");
    adddetail(o.why, buf, size, "; ");
}

void reporttext(const outcome &o, char *buf, size_t size) {
    char line[verdictmax];
    verdictline(o, line, sizeof line);
    std::snprintf(buf, size, "%s\n%d\n", line, o.score);
}

outcome settle(outcomekind kind, int a, int b) {
    outcome o{};
    o.kind = kind;
    o.a = a;
    o.b = b;
    return o;
}

outcome outofmemory(const lack &l) {
    outcome o = settle(o_nomem);
    o.table = l.site;
    o.size = l.bytes;
    return o;
}

outcome unopened(const numin &f, outcomekind missing) { return f.nomem ? outofmemory(f.nomem) : settle(missing); }

const char *tablename(const char *site) {
    for (const auto &t : tables)
        if (site != nullptr && std::strcmp(t.site, site) == 0) return t.name;
    return "a table";
}

outcome taskbroken(taskfault fault, int a, int b, int c) {
    outcome o = settle(o_badtask, a, b);
    o.fault = fault;
    o.c = c;
    return o;
}
// ---- src/taskcheck.cpp
// Task data checked strictly as it is read, a byte at a time, in memory within the puzzle's own tables.
// ---- src/taskcheck.h
// Task data checked strictly, layout included, as a setter's input validator checks it: the data model, the layout of its lines, and the bounds a statement sets.

#include <climits>
#include <string>

struct bounds {
    int lo = 0, hi = INT_MAX;
};

// What a statement asks beyond the data model.
struct rules {
    bounds n, m, len;
    bool norepeats = false;  // no cycle names a slot twice
    bool notsorted = false;  // the slots are not in order before any step
};

// How the task data came out.
enum checked {
    c_valid,
    c_invalid,     // why holds its first fault, "line N: " and what is wrong
    c_unreadable,  // a read failed: nothing can be said of the data
    c_nomem,       // memory ran out: why says which table, and the data may be valid
};

// Reads task data from the descriptor fd, such as standard input, and
// checks it by the rules: line 1 n and m; line 2 the n list numbers, a
// permutation of 1..n; then one line per cycle, its length L of at least 1
// and its L slots, each inside 1..n. Numbers are plain decimals (no sign,
// no leading zero, at most 2147483647) with one space between two, every
// line ends in \n, and nothing follows the last. Memory stays within the
// puzzle's own tables, whatever the file claims.
checked checkdata(int fd, const rules &r, std::string &why);

#include <climits>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>


namespace {

// The file, a byte at a time, with the line each byte stands on.
struct source {
    numin f;
    int c;     // the next byte, EOF at the end
    unsigned long long line;  // the line c stands on
    std::string why;  // the first fault, "line N: " and what is wrong; empty while there is none
    bool outofmem;    // memory ran out: nothing can be said of the data, which may be valid
};

void advance(source &s) {
    if (s.c == '\n') ++s.line;
    s.c = getbyte(s.f);
}

bool nomemory(source &s, const lack &l) {
    char text[verdictmax];
    verdictline(outofmemory(l), text, sizeof text);
    s.why = text;
    s.outofmem = true;
    return false;
}

bool refuse(source &s, const char *format, ...) {
    char text[verdictmax];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    s.why = "line " + std::to_string(s.line) + ": " + text;
    return false;
}

// A rule of the data model, worded as the checker words it.
bool refuse(source &s, const outcome &o) {
    char text[verdictmax];
    faulttext(o, text, sizeof text);
    return refuse(s, "%s", text);
}

// A token as it can be shown in a message: printable, and not too long.
std::string shown(const std::string &t, bool cut) {
    std::string s;
    for (unsigned char c : t) {
        if (c >= 32 && c < 127) {
            s += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            s += hex;
        }
    }
    return cut ? s + "..." : s;
}

// Reads the number at position k (from 0) of a line, after the single
// space that must come before all but the first; missing says what is due.
bool readnumber(source &s, int k, int &v, const outcome &missing) {
    if (k > 0) {
        if (s.c == ' ') advance(s);
        else if (s.c != '\n' && s.c != EOF) return refuse(s, "numbers are separated by a single space.");
    }
    if (s.c == '\n' || s.c == EOF) return refuse(s, missing);
    if (numfast::isws(static_cast<unsigned char>(s.c)))
        return refuse(s, k == 0 ? "the line begins with white space." : "numbers are separated by a single space.");
    // The token runs to the next white space; only its first bytes are kept
    // for the message, so a token of any length costs nothing.
    const size_t keep = 24;
    std::string t;
    bool cut = false, digits = true;
    long long x = 0;
    for (; s.c != EOF && !numfast::isws(static_cast<unsigned char>(s.c)); advance(s)) {
        if (t.size() < keep) t += static_cast<char>(s.c);
        else cut = true;
        digits = digits && numfast::isdig(static_cast<unsigned char>(s.c));
        if (digits && x <= INT_MAX) x = x * 10 + (s.c - '0');
    }
    // Task data saved as UTF-8 with a byte order mark has it before its first number.
    if (s.line == 1 && k == 0 && t.compare(0, 3, "\xEF\xBB\xBF") == 0)
        return refuse(s, "the file starts with a UTF-8 byte order mark; task data is plain ASCII, without one.");
    if (!digits || (t[0] == '0' && t.size() > 1))
        return refuse(s, "\"%s\" is not a plain decimal number.", shown(t, cut).c_str());
    if (x > INT_MAX) return refuse(s, "%s is above %d, the largest number there may be.", shown(t, cut).c_str(), INT_MAX);
    v = static_cast<int>(x);
    return true;
}

// The line break that must follow the last number of a line of count numbers.
bool endline(source &s, int count) {
    if (s.c == '\n') {
        advance(s);
        return true;
    }
    if (s.c == EOF) return refuse(s, "the file ends without a line break.");
    if (s.c == '\r') {
        advance(s);
        if (s.c == '\n') return refuse(s, "a carriage return before the line break; lines end in \\n alone.");
    }
    while (s.c != '\n' && s.c != EOF && numfast::isws(static_cast<unsigned char>(s.c))) advance(s);
    if (s.c == '\n' || s.c == EOF) return refuse(s, "white space at the end of the line.");
    return refuse(s, "the line goes on after its %d numbers.", count);
}

bool inbounds(source &s, const char *what, int v, const bounds &b) {
    if (v >= b.lo && v <= b.hi) return true;
    return refuse(s, "%s is %d, outside %d..%d.", what, v, b.lo, b.hi);
}

// One bit per slot: after the list, set for every slot it names. A cycle
// clears the bits of its slots and sets them again at its end, so a clear
// bit meets a slot named twice. It grows with the largest slot seen, not
// with the n the header claims.
struct slotset {
    uint64_t *word = nullptr;
    size_t words = 0;
};

bool has(const slotset &b, int x) { return (b.word[x >> 6] >> (x & 63)) & 1; }
void flip(slotset &b, int x) { b.word[x >> 6] ^= 1ULL << (x & 63); }

lack makeroom(slotset &b, int x) {
    size_t had = b.words;
    lack l = grow("marks", b.word, b.words, (static_cast<size_t>(x) >> 6) + 1, nullptr);
    if (!l) std::memset(b.word + had, 0, (b.words - had) * sizeof *b.word);
    return l;
}

struct puzzlelines {
    int n = 0, m = 0;
    slotset named;
    int *held = nullptr;  // the list so far, or the current cycle's slots
    size_t heldcap = 0;
};

lack keep(puzzlelines &pz, size_t at, int x) {
    lack l = grow("kept", pz.held, pz.heldcap, at + 1, nullptr);
    if (!l) pz.held[at] = x;
    return l;
}

bool checkheader(source &s, const rules &r, puzzlelines &pz) {
    const outcome missing = taskbroken(f_header);
    return readnumber(s, 0, pz.n, missing) && inbounds(s, "n", pz.n, r.n) && readnumber(s, 1, pz.m, missing) &&
           inbounds(s, "m", pz.m, r.m) && endline(s, 2);
}

bool checklist(source &s, const rules &r, puzzlelines &pz) {
    if (pz.n == 0 && s.c == EOF) return refuse(s, "missing; it is an empty line when n is 0.");
    bool sorted = true;
    for (int i = 1; i <= pz.n; ++i) {
        int x;
        if (!readnumber(s, i - 1, x, taskbroken(f_listend, i, pz.n))) return false;
        if (x < 1 || x > pz.n) return refuse(s, taskbroken(f_listrange, i, x, pz.n));
        lack l = makeroom(pz.named, x);
        if (!l) l = keep(pz, static_cast<size_t>(i) - 1, x);
        if (l) return nomemory(s, l);
        if (has(pz.named, x)) {
            int j = 1;
            while (pz.held[j - 1] != x) ++j;
            return refuse(s, taskbroken(f_listtwice, j, i, x));
        }
        flip(pz.named, x);
        sorted = sorted && x == i;
    }
    if (r.notsorted && sorted) return refuse(s, "the slots are in order already.");
    return endline(s, pz.n);
}

bool checkcycle(source &s, const rules &r, puzzlelines &pz, int j) {
    int len;
    if (!readnumber(s, 0, len, taskbroken(f_lenend, j))) return false;
    if (len < 1) return refuse(s, taskbroken(f_lenlow, j, len));
    if (len < r.len.lo || len > r.len.hi)
        return refuse(s, "cycle %d has length %d, outside %d..%d.", j, len, r.len.lo, r.len.hi);
    for (int k = 1; k <= len; ++k) {
        int x;
        if (!readnumber(s, k, x, taskbroken(f_slotend, k, j))) return false;
        if (x < 1 || x > pz.n) return refuse(s, taskbroken(f_slotrange, j, x, pz.n));
        if (!r.norepeats) continue;
        if (!has(pz.named, x)) return refuse(s, "cycle %d names slot %d twice.", j, x);
        if (lack l = keep(pz, static_cast<size_t>(k) - 1, x)) return nomemory(s, l);
        flip(pz.named, x);
    }
    // The slots cleared for this cycle, all distinct, are set again for the next.
    if (r.norepeats)
        for (int k = 0; k < len; ++k) flip(pz.named, pz.held[k]);
    return endline(s, len + 1);
}

bool checktask(source &s, const rules &r) {
    puzzlelines pz;
    bool ok = checkheader(s, r, pz) && checklist(s, r, pz);
    for (int j = 1; ok && j <= pz.m; ++j) ok = checkcycle(s, r, pz, j);
    if (ok && s.c != EOF) ok = refuse(s, "the file goes on after its last line.");
    drop(pz.named.word, pz.named.words);
    drop(pz.held, pz.heldcap);
    return ok;
}

}  // namespace

checked checkdata(int fd, const rules &r, std::string &why) {
    source s{};
    if (!fdnums(s.f, fd)) nomemory(s, s.f.nomem);
    s.line = 1;
    s.c = s.outofmem ? EOF : getbyte(s.f);
    const bool ok = !s.outofmem && checktask(s, r);
    const bool unread = readfailed(s.f);
    closenums(s.f);
    why = s.why;
    if (s.outofmem) return c_nomem;
    // A failed read is no end of the file: nothing can be said of the data.
    if (unread) return c_unreadable;
    return ok ? c_valid : c_invalid;
}
// ---- src/validate.cpp
// Input validator for problem setters: task data on standard input checked strictly, layout included, in the ICPC format's sense.
#include <cstdio>
#include <cstring>
#include <string>

// ---- src/status.h
// The exit status of every program, listed once: what each harness reads from it, named for what it means (the README's Exit status table is this one).

// checker: 0 whenever the report is written, whatever the verdict; with
// --worst, 1 where the task data gives no puzzle to time.
namespace checkerexit {
inline constexpr int reported = 0, unwritten = 1, badcall = 2, untimed = 1;
}

// checker-icpc: the ICPC package format's codes; any other is a judge error.
namespace icpcexit {
inline constexpr int accepted = 42, rejected = 43, judgeerror = 1, badcall = 2;
}

// checker-cms: a jury fault fails the evaluation instead of scoring 0.
namespace cmsexit {
inline constexpr int judged = 0, juryfault = 1, badcall = 2;
}

// checker-testlib: testlib's codes, its points verdict 7.
namespace testlibexit {
inline constexpr int ok = 0, wronganswer = 1, wrongformat = 2, fail = 3, points = 7;
}

// checker-dmoj: the codes DMOJ's coci and testlib modules read.
namespace dmojexit {
inline constexpr int accepted = 0, rejected = 1, nooutput = 2, internal = 3, partial = 7;
}

// validate-task: the ICPC format's input validator codes.
namespace validateexit {
inline constexpr int valid = 42, invalid = 43, badcall = 2;
}

// gencase.
namespace gencaseexit {
inline constexpr int written = 0, cannotwrite = 1, badoptions = 2, nomemory = 3;
}

namespace {

const char usage[] =
    "usage: validate-task [FLAG...] < TASKFILE\n"
    "Exit status 42 when the task data is valid; 43, with the first fault and its line on\n"
    "standard output, when not; 2 for a flag it does not know, input that cannot be read,\n"
    "memory that runs out or a fault that cannot be written.\n"
    "Valid: line 1 holds n and m; line 2 the n list numbers, a permutation of 1..n (an\n"
    "empty line when n is 0); then one line per cycle: its length L of at least 1 and its\n"
    "L slots, each inside 1..n. Numbers are plain decimals (no sign, no leading zero, at\n"
    "most 2147483647) with one space between two, every line ends in a line break (\\n),\n"
    "and nothing follows the last.\n"
    "Flags: n LO HI, m LO HI, length LO HI (every cycle's): bounds, inclusive;\n"
    "distinct: no cycle names a slot twice; unsorted: the slots are not in order already.\n";

using namespace validateexit;

// The two numbers after the flag at argv[i], LO and HI, LO at most HI.
// Empty when sound, else what is wrong.
std::string readbounds(int argc, char **argv, int &i, bounds &b) {
    const std::string flag = std::string("validate-task: the flag ") + argv[i] + " takes ";
    int v[2];
    int bad = wholeargs(argv + i + 1, argc - i - 1, 2, v);
    if (bad >= 0)
        return flag + "two whole numbers LO HI, " + wholerange +
               (i + 1 + bad < argc ? std::string("; \"") + argv[i + 1 + bad] + "\" is not one" : "");
    if (v[0] > v[1]) return flag + "LO HI with LO at most HI, not " + argv[i + 1] + " " + argv[i + 2];
    b.lo = v[0];
    b.hi = v[1];
    i += 2;
    return "";
}

// The ICPC format's input_validator_flags. Empty when sound, else what is wrong.
std::string readflags(int argc, char **argv, rules &r) {
    for (int i = 1; i < argc; ++i) {
        const char *a = argv[i];
        std::string bad;
        if (std::strcmp(a, "n") == 0) bad = readbounds(argc, argv, i, r.n);
        else if (std::strcmp(a, "m") == 0) bad = readbounds(argc, argv, i, r.m);
        else if (std::strcmp(a, "length") == 0) bad = readbounds(argc, argv, i, r.len);
        else if (std::strcmp(a, "distinct") == 0) r.norepeats = true;
        else if (std::strcmp(a, "unsorted") == 0) r.notsorted = true;
        else bad = std::string("validate-task: unknown flag \"") + a + "\"";
        if (!bad.empty()) return bad;
    }
    return "";
}

}  // namespace

int main(int argc, char **argv) {
    int status = checkargs("validate-task", argc, argv, 0, usage, badcall);
    if (status >= 0) return status;
    rules r;
    std::string bad = readflags(argc, argv, r);
    if (!bad.empty()) {
        std::fprintf(stderr, "%s\n%s", bad.c_str(), usage);
        return badcall;
    }
    std::string why;
    switch (checkdata(0, r, why)) {
    case c_valid: return valid;
    case c_nomem:
        std::fprintf(stderr, "validate-task: %s\n", why.c_str());
        return badcall;
    case c_unreadable:
        std::fputs("validate-task: standard input cannot be read\n", stderr);
        return badcall;
    case c_invalid: break;
    }
    std::printf("%s\n", why.c_str());
    // A setter reads the fault there; without it the verdict says too little.
    return delivered("validate-task", true, false) ? invalid : badcall;
}

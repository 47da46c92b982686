// checker-icpc: cyclecheck 1.1 (sources 0c9a81042849) as one source file, written by tools/onefile.sh; change the sources, not this file.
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
// ---- src/taskdata.cpp
// Loading and checking the task data into the puzzle's tables.
// ---- src/taskdata.h
// Loading and checking the task data into the puzzle's tables (tables.h).


// Reads the task data from an opened stream into n, m, p, cyc and rv,
// replacing any loaded before. False, with o set and no tables, when it
// breaks the data model (a permutation of 1..n, cycle lengths of at least
// 1, slot numbers inside 1..n), cannot be read or does not fit in memory.
bool loadtask(numin &f, outcome &o);

// Gives the tables back.
void droptask();

#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <cstring>

// ---- src/tables.h
// The puzzle's tables as the loader fills them and the replay turns them: the slots, the cycle rows, and the order of copies that is one step.

#include <cstddef>


extern int n;  // number of slots
extern int m;  // number of cycles

// The arrangement, slots 1..n; entry 0 takes no part. The replay may move
// it to make room for spare entries past n, and holds some slots' contents
// elsewhere while it turns: outside the replay, p is reached through
// arrangement() (puzzle.h), which puts them back first.
extern int *p;

// All cycle rows end to end. Row j starts at cyc + rv[j] and holds
// L, c1 .. cL, c1: the length, the slots in file order and a closing copy of
// c1, so that the slot after cL is found without a wrap test.
extern int *cyc;
extern size_t *rv;

inline const int *rowof(int j) { return cyc + rv[j]; }
inline int length(int j) { return cyc[rv[j]]; }

// One step along the row c, as every way of replaying takes it: the order
// of copies that defines a step. Copies run backwards from the closing
// entry, so that each slot is read before it is overwritten; with repeated
// slots the result is exactly what this order of copies gives. Each copy's
// source is the next copy's destination, kept in a local: the compiler
// cannot tell that a copy into p leaves the row alone, and would read the
// row twice a slot.
inline void rotaterow(const int *c) {
    int *const slots = p;
    const int len = c[0];
    const int saved = slots[c[1]];
    long to = c[static_cast<size_t>(len) + 1];  // c(L+1), the closing copy of c1; L may be INT_MAX
    // Unrolled, the loads of several copies are under way at once; a long
    // cycle's copies wait on nothing else.
#pragma GCC unroll 4
    for (int t = len; t >= 2; --t) {
        const long from = c[t];
        slots[to] = slots[from];
        to = from;
    }
    slots[to] = saved;
}

// Makes room in p for count spare entries past n, set to 0, which no step
// of the puzzle's own touches. The lack, p as it was, when memory runs out.
lack makespares(int count);

int n = 0;
int m = 0;
int *p = nullptr;
int *cyc = nullptr;
size_t *rv = nullptr;

namespace {

size_t pcap = 0;    // entries allocated for p
size_t cyccap = 0;  // entries allocated for cyc
size_t cycused = 0;
size_t rvcap = 0;
size_t rvheld = 0;  // entries of rv written

lack pushslot(int x) {
    lack l = grow("rows", cyc, cyccap, cycused + 1, &cycused);
    if (!l) cyc[cycused++] = x;
    return l;
}

// Among the first count list numbers, held in cyc, finds the earliest
// position that repeats a number before it, as the fault to report: it
// comes before the fault that ended the list. Where the table for finding
// it cannot be had, memory ran out: no other fault may be named first.
void firsttwice(size_t count, outcome &o) {
    // Sorted by number, then by position, a repeat is a neighbour with the
    // same number. The sort keeps memory in proportion to what was read.
    unsigned long long *keys;
    if (lack l = make("repeats", keys, count + 1)) {
        o = outofmemory(l);
        return;
    }
    for (size_t i = 0; i < count; ++i)
        keys[i] = static_cast<unsigned long long>(cyc[i]) << 32 | static_cast<unsigned long long>(i + 1);
    std::sort(keys, keys + count);
    auto number = [&](size_t i) { return static_cast<int>(keys[i] >> 32); };
    auto position = [&](size_t i) { return static_cast<int>(keys[i] & 0xFFFFFFFFu); };
    size_t at = 0;  // none found
    for (size_t i = 1; i < count; ++i)
        if (number(i) == number(i - 1) && (at == 0 || position(i) < position(at))) at = i;
    if (at != 0) o = taskbroken(f_listtwice, position(at - 1), position(at), number(at));
    drop(keys);
}

// How reading a run of slot numbers ended.
enum slotsread { s_read, s_missing, s_outside, s_nomem };

// Reads count slot numbers onto the end of cyc, in pieces, so that a count
// the file merely claims costs no more memory than the file holds. Where
// they end early, at is the place among them (from 1) of the number that
// stopped them and x its value.
slotsread readslots(numin &f, int count, int &at, int &x, lack &nomem) {
    const int piece = 4096;
    for (int done = 0; done < count;) {
        const int want = std::min(count - done, piece);
        if ((nomem = grow("rows", cyc, cyccap, cycused + want, &cycused))) return s_nomem;
        int *out = cyc + cycused;
        bool unread = false;
        const int got = readrange(f, out, want, 1, n, &unread);
        cycused += got;
        done += got;
        if (got < want) {
            at = done + 1;
            x = out[got];
            return unread ? s_missing : s_outside;
        }
    }
    return s_read;
}

// Makes the arrangement from the list, held in cyc: slot x holds i when x
// is the i-th number. A bit a slot marks the slots already written, so that
// p needs no zeroing and each of its pages is touched once.
bool invert(outcome &o) {
    uint64_t *written;
    lack l = make("written", written, (static_cast<size_t>(n) >> 6) + 1, true);
    if (!l) l = resize("slots", p, pcap, static_cast<size_t>(n) + 1);
    if (l) {
        drop(written);
        o = outofmemory(l);
        return false;
    }
    p[0] = 0;
    bool ok = true;
    for (int i = 1; ok && i <= n; ++i) {
        const int x = cyc[i - 1];
        const uint64_t bit = 1ULL << (x & 63);
        if (written[x >> 6] & bit) {
            o = taskbroken(f_listtwice, p[x], i, x);
            ok = false;
        }
        written[x >> 6] |= bit;
        p[x] = i;
    }
    drop(written);
    return ok;
}

bool readlist(numin &f, outcome &o) {
    // The list is held in the cycle table's storage until the file has shown
    // all n numbers; only then is the arrangement made. A header that claims
    // more slots than the file holds so costs no more than the file's size.
    int at = 0, x = 0;
    lack nomem;
    switch (readslots(f, n, at, x, nomem)) {
    case s_read:
        break;
    case s_missing:
        o = taskbroken(f_listend, at, n);
        break;
    case s_outside:
        o = taskbroken(f_listrange, at, x, n);
        break;
    case s_nomem:
        o = outofmemory(nomem);
        return false;  // nothing more can be told of the list
    }
    if (at != 0 || static_cast<int>(cycused) < n) {
        firsttwice(cycused, o);  // a repeat comes before the fault that ended the list
        return false;
    }
    if (!invert(o)) return false;
    cycused = 0;
    return true;
}

bool readcycle(numin &f, int j, outcome &o) {
    int len;
    if (readnum(f, len) != 1) {
        o = taskbroken(f_lenend, j);
        return false;
    }
    if (len < 1) {
        o = taskbroken(f_lenlow, j, len);
        return false;
    }
    lack nomem = grow("places", rv, rvcap, static_cast<size_t>(j) + 1, &rvheld);
    if (!nomem) nomem = pushslot(len);
    if (nomem) {
        o = outofmemory(nomem);
        return false;
    }
    rv[j] = cycused - 1;
    rvheld = static_cast<size_t>(j) + 1;
    int at = 0, x = 0;
    switch (readslots(f, len, at, x, nomem)) {
    case s_read:
        break;
    case s_missing:
        o = taskbroken(f_slotend, at, j);
        return false;
    case s_outside:
        o = taskbroken(f_slotrange, j, x, n);
        return false;
    case s_nomem:
        o = outofmemory(nomem);
        return false;
    }
    if ((nomem = pushslot(cyc[rv[j] + 1]))) {
        o = outofmemory(nomem);
        return false;
    }
    return true;
}

bool readtask(numin &f, outcome &o) {
    // The header is read as one "%d%d": m is not read when n fails.
    if (readnum(f, n) != 1 || readnum(f, m) != 1) {
        o = taskbroken(startsbom(f) ? f_bom : f_header);
        return false;
    }
    if (n < 0) {
        o = taskbroken(f_nneg, n);
        return false;
    }
    if (m < 0) {
        o = taskbroken(f_mneg, m);
        return false;
    }
    if (!readlist(f, o)) return false;
    for (int j = 1; j <= m; ++j)
        if (!readcycle(f, j, o)) return false;
    if (m > 0) rv[0] = 0;  // row 0 is never rotated, but replay looks ahead past the last step
    // What doubling took ahead is free for the tables the replay makes.
    fit(cyc, cyccap, cycused);
    fit(rv, rvcap, static_cast<size_t>(m) + 1);
    return true;
}

}  // namespace

void droptask() {
    drop(p, pcap);
    drop(cyc, cyccap);
    drop(rv, rvcap);
    cycused = rvheld = 0;
    n = m = 0;
}

bool loadtask(numin &f, outcome &o) {
    droptask();
    bool ok = readtask(f, o);
    // A failed read ends the file early in the reader's eyes: the data may
    // have gone on, so it was not read, whatever the loader made of it.
    if (readfailed(f)) {
        o = settle(o_notask);
        ok = false;
    }
    if (!ok) droptask();  // nothing may be judged against a half-loaded puzzle
    return ok;
}

lack makespares(int count) {
    const size_t had = static_cast<size_t>(n) + 1;
    lack l = resize("spares", p, pcap, had + static_cast<size_t>(count));
    if (!l) std::fill(p + had, p + had + count, 0);
    return l;
}

// ---- src/replay/runs.cpp
// Runs of steps on one cycle: which cycles name each slot once, and a row turned by a run at once.
// ---- src/replay/runs.h
// Runs of steps on one cycle, taken whole by every way: finding a run, whether its cycle names each slot once, and a row turned by a run at once.


// The number of steps from steps[i] on that name the same cycle, when
// steps[i + 1] is already known to be one of them. Step 0, past the last,
// ends every run.
inline int runat(const int *steps, int i) {
    int r = 2;
    while (steps[i + r] == steps[i]) ++r;
    return r;
}

// Makes the tables that say which cycles name each slot once, before the
// first step: a run may come at any step, and a table it could not have
// then would end the judging. The lack where they cannot be had.
lack makeruns();

// Whether cycle j names each of its slots once, so that a run on it is a
// rotation; found the first time a run asks, and kept.
bool isdistinct(int j);

// Whether cycle j names each of its slots once, found afresh.
bool norepeat(int j);

// r steps at once along a row of distinct slots, 0 < r < L: the content of
// c(k) moves to c(k+r).
void turnrow(const int *c, int r);

void dropruns();

#include <cstdint>


namespace {

// Two bits a cycle, whether its repeats are known and whether it names
// each slot once, found when a run first asks; and a bit a slot, all
// clear between uses, for marking the slots a cycle has named.
uint64_t *known = nullptr;
uint64_t *seen = nullptr;

bool bit(const uint64_t *t, size_t i) { return (t[i >> 6] >> (i & 63)) & 1; }
void set(uint64_t *t, size_t i) { t[i >> 6] |= 1ULL << (i & 63); }
void clear(uint64_t *t, size_t i) { t[i >> 6] &= ~(1ULL << (i & 63)); }

void reverse(const int *c, int i, int j) {
    int *const slots = p;
    for (; i < j; ++i, --j) {
        const long a = c[i], b = c[j];  // read once: a copy into p might change c, for all the compiler knows
        const int t = slots[a];
        slots[a] = slots[b];
        slots[b] = t;
    }
}

}  // namespace

lack makeruns() {
    lack l = make("distinct", known, ((2 * static_cast<size_t>(m) + 2) >> 6) + 1, true);
    if (!l) l = make("seen", seen, ((static_cast<size_t>(n) + 1) >> 6) + 1, true);
    if (l) dropruns();
    return l;
}

bool norepeat(int j) {
    const int *c = rowof(j);
    bool none = true;
    for (int k = 1; k <= c[0]; ++k) {
        const size_t x = static_cast<size_t>(c[k]);
        none = none && !bit(seen, x);
        set(seen, x);
    }
    for (int k = 1; k <= c[0]; ++k) clear(seen, static_cast<size_t>(c[k]));
    return none;
}

bool isdistinct(int j) {
    const size_t at = 2 * static_cast<size_t>(j);
    if (!bit(known, at)) {
        set(known, at);
        if (norepeat(j)) set(known, at + 1);
    }
    return bit(known, at + 1);
}

// Reversing the whole row, then its first r entries and then the rest,
// moves each content r places on, in about two steps' work.
void turnrow(const int *c, int r) {
    const int len = c[0];
    reverse(c, 1, len);
    reverse(c, 1, r);
    reverse(c, r + 1, len);
}

void dropruns() {
    drop(known);
    drop(seen);
}
// ---- src/replay/rings.cpp
// Rings: their tables made for the cycles the plan chose, a run turned at once, the steps of the cycles that follow a ring, and the rings' contents taken from p and put back.
// ---- src/replay/rings.h
// Rings: a long cycle of distinct slots held in a table of its own and turned by an offset, copying only the slots it shares with other cycles; and the cycles that follow a ring's order, turned with it.

#include <cstddef>


// A ring holds the contents of a long cycle's slots in a table of its own,
// turned by an offset: a step adds one to it. The content of slot c(k) is
// held[(k - 1 - off) mod len]. Slots that other cycles name too stay
// current in p, and a step copies just those between p and the ring, each
// through a pointer to its place in the ring, which moves back one entry a
// step; the offset is then found from the first one when it is needed.
struct sharedslot {
    int *in;   // held + ((at - off) mod len), where the ring keeps the slot's content
    int slot;  // c(k)
    int at;    // k - 1, the slot's place in the cycle
};
// A cycle that follows a ring names some of the ring's slots, in the
// ring's order, and skips the others in gaps: its step is the ring's turn
// by one, and then for each gap the block of the gap's slots and the slot
// after them turned back by one, which puts the gap's contents where they
// were and carries the content of the slot before the gap past it. A gap
// is a block of ring places, start .. start + size, counted from c1.
struct gapblock {
    int start;
    int size;  // the gap's slots; the block holds one more
};

struct ring {
    int *held;
    int *last;  // held + len - 1
    sharedslot *from, *to;  // its shared slots
    int len;
    int off;     // kept up to date only where no slot is shared
    size_t row;  // its cycle's row, cyc + row
    ring *lead;  // the ring whose held it turns: itself, or a follower's leader
    const gapblock *gaps;  // a follower's gaps, gapcount of them; none for a ring
    int gapcount;
    int fixups;  // a follower's fix-up copies a step: its gaps' slots and one a gap
};

// ringat[j]: cycle j's ring, or null for a cycle turned along a row; null
// where no cycle is a ring.
extern ring **ringat;

inline bool isring(int j) { return ringat != nullptr && ringat[j] != nullptr; }

// What the plan chose: chosen[j] says how cycle j turns; uses[x] > 1 marks
// the slots other cycles name too, which stay current in p; followers
// list the cycles that follow a ring, each with its gaps in gaps.
enum : unsigned char { alongrow, asring, following };
struct follower {
    int cycle, lead;  // the cycle and the cycle of the ring it follows
    size_t firstgap;  // its gaps, from gaps[firstgap] on
    int gapcount;
};
struct ringchoice {
    const unsigned char *chosen;
    const unsigned char *uses;
    int rings;           // cycles chosen asring
    size_t slots;        // their slots in all
    size_t sharedtotal;  // and their shared slots
    const follower *followers;
    int followercount;
    const gapblock *gaps;
    size_t gapcount;
};

// Makes the rings and their followers the plan chose. The lack, with no
// ring, where the tables cannot be had.
lack makerings(const ringchoice &c);

// Takes the slots' contents from p into the rings, before the first step
// after p was exact.
void loadrings();

// Whether the rings hold their slots' contents, so that p's entries for
// their own slots are stale.
bool ringsloaded();

// Puts the rings' contents back into p.
void unloadrings();

void droprings();

// r steps along a ring, r > 1.
void turnring(ring &g, int r);

// One step, and r steps, of a cycle that follows a ring.
void stepfollower(ring &f);
void turnfollower(ring &f, int r);

// A shared slot's part of one step: its content into the ring, the
// entry before that out.
inline void stepslot(sharedslot &s, int *held, int *last, int *slots) {
    int *in = s.in;
    *in = slots[s.slot];
    in = in == held ? last : in - 1;
    s.in = in;
    slots[s.slot] = *in;
}

// One step along a ring. Its shared slots are in turn (makerings orders
// them), so each takes its part in one go. Two at a time: rings that
// cross share few slots, and the loop's own work is then much of a step's.
inline void stepring(ring &g) {
    sharedslot *s = g.from, *const end = g.to;
    if (s == end) {
        g.off = g.off + 1 == g.len ? 0 : g.off + 1;
        return;
    }
    int *const held = g.held, *const last = g.last, *const slots = p;
    for (; end - s >= 2; s += 2) {
        stepslot(s[0], held, last, slots);
        stepslot(s[1], held, last, slots);
    }
    if (s != end) stepslot(*s, held, last, slots);
}

// The steps from steps[i] on along rings, steps[i] naming one: a run of
// steps on it at once, counted in runs, or else every single step along
// rings up to the first of a run or of a cycle that is not a ring. Returns
// the index of the step after them. Inline, for the ways that call it keep
// it in their loops.
inline int ringsteps(const int *steps, int i, long long &runs) {
    ring *g = ringat[steps[i]];
    if (steps[i + 1] == steps[i]) {
        const int r = runat(steps, i);
        if (g->lead == g) turnring(*g, r);
        else turnfollower(*g, r);
        runs += r;
        return i + r;
    }
    // Step 0, after the last, names no ring.
    do {
        if (g->lead == g) stepring(*g);
        else stepfollower(*g);
        g = ringat[steps[++i]];
    } while (g != nullptr && steps[i + 1] != steps[i]);
    return i;
}

#include <algorithm>
#include <cstring>


ring **ringat = nullptr;

namespace {

ring *rings = nullptr;  // the rings, then their followers
int ringcount = 0;      // of them rings
int followcount = 0;
sharedslot *shared = nullptr;
gapblock *gaps = nullptr;
int *ringheld = nullptr;  // every ring's contents, end to end
size_t heldcap = 0;
bool loaded = false;

// Orders a ring's shared slots, listed by place, so that each comes after
// the shared slot just before it in the cycle, if there is one: a single
// step then takes each slot's content into the ring and the new one out
// before going on to the next, since the content it takes out is either
// in no other shared slot or already taken in. A ring shares too few slots
// to share them all, so some shared slot has none before it.
void inturn(sharedslot *s, int count, int len) {
    for (int i = 0; i < count; ++i) {
        const int before = i > 0 ? s[i - 1].at : s[count - 1].at - len;
        if (before != s[i].at - 1) {
            std::rotate(s, s + i, s + count);
            return;
        }
    }
}

// The ring's shared slots, as p holds them now, into the ring.
void takeshared(const ring &g) {
    int *const slots = p;
    for (const sharedslot *s = g.from; s != g.to; ++s) *s->in = slots[s->slot];
}

// The ring's offset: kept where no slot is shared, else found from the
// first shared slot's place.
int offset(const ring &g) {
    if (g.from == g.to) return g.off;
    const sharedslot &s = *g.from;
    const int off = s.at - static_cast<int>(s.in - g.held);
    return off < 0 ? off + g.len : off;
}

// The ring's contents taken from p, at offset 0.
void loadring(ring &g) {
    const int *c = cyc + g.row;
    for (int k = 1; k <= g.len; ++k) g.held[k - 1] = p[c[k]];
    g.off = 0;
    for (sharedslot *s = g.from; s != g.to; ++s) s->in = g.held + s->at;
}

// The ring's contents put back into p.
void unloadring(ring &g) {
    const int *c = cyc + g.row;
    takeshared(g);  // the ring is then whole, and every slot is written from it
    const int off = offset(g);
    for (int k = 1; k <= g.len; ++k) {
        int at = k - 1 - off;
        p[c[k]] = g.held[at < 0 ? at + g.len : at];
    }
}

// The size + 1 entries of held from s on, going round past its end, each
// moved back one place, the first to the last: a follower's fix-up of one gap.
void backone(int *held, int len, int s, int size) {
    const int first = held[s];
    if (s + size < len) {
        int *const at = held + s;
        if (size <= 8) {
            for (int t = 0; t < size; ++t) at[t] = at[t + 1];
        } else {
            std::memmove(at, at + 1, static_cast<size_t>(size) * sizeof(int));
        }
        at[size] = first;
        return;
    }
    int at = s;
    for (int t = 0; t < size; ++t) {
        const int next = at + 1 == len ? 0 : at + 1;
        held[at] = held[next];
        at = next;
    }
    held[at] = first;
}

// Cycle j's ring object as the plan chose it.
ring ringof(int j) {
    const int *c = rowof(j);
    return {nullptr, nullptr, nullptr, nullptr, c[0], 0, rv[j], nullptr, nullptr, 0, 0};
}

}  // namespace

lack makerings(const ringchoice &c) {
    const size_t objects = static_cast<size_t>(c.rings) + static_cast<size_t>(c.followercount);
    lack l = make("ringat", ringat, static_cast<size_t>(m) + 1, true);
    if (!l) l = make("rings", rings, objects + 1);
    if (!l) l = make("shared", shared, c.sharedtotal + 1);
    if (!l) l = make("gaps", gaps, c.gapcount + 1);
    if (!l) l = resize("held", ringheld, heldcap, c.slots + 1);
    if (l) {
        droprings();
        return l;
    }
    ringcount = c.rings;
    followcount = c.followercount;
    int *held = ringheld;
    sharedslot *s = shared;
    ring *next = rings;
    for (int j = 1; j <= m; ++j) {
        if (c.chosen[j] != asring) continue;
        const int *row = rowof(j);
        ring &g = *next++;
        ringat[j] = &g;
        g = ringof(j);
        g.held = held;
        g.last = held + g.len - 1;
        g.from = g.to = s;
        g.lead = &g;
        for (int k = 1; k <= row[0]; ++k)
            if (c.uses[row[k]] > 1) *g.to++ = {held + k - 1, row[k], k - 1};
        inturn(g.from, static_cast<int>(g.to - g.from), g.len);
        held += g.len;
        s = g.to;
    }
    if (c.gapcount > 0) std::memcpy(gaps, c.gaps, c.gapcount * sizeof(gapblock));
    for (const follower *f = c.followers; f != c.followers + c.followercount; ++f) {
        ring &g = *next++;
        ringat[f->cycle] = &g;
        g = ringof(f->cycle);
        g.lead = ringat[f->lead];
        g.gaps = gaps + f->firstgap;
        g.gapcount = f->gapcount;
        g.fixups = g.lead->len - g.len + f->gapcount;
    }
    return {};
}

// All its shared slots go in before any comes out, since the one before a
// slot by r places may be any of them.
void turnring(ring &g, int r) {
    const int len = g.len;
    r %= len;
    if (r == 0) return;  // once round, or more: nothing moves
    if (g.from == g.to) {
        g.off = g.off < len - r ? g.off + r : g.off - (len - r);
        return;
    }
    takeshared(g);
    int *const held = g.held, *const slots = p;
    for (sharedslot *s = g.from; s != g.to; ++s) {
        int *in = s->in - r;
        if (in < held) in += len;
        s->in = in;
        slots[s->slot] = *in;
    }
}

// The ring's turn by one, every shared slot taken in first and put out
// after, and between them each gap's fix-up in the ring's own table.
void stepfollower(ring &f) {
    ring &g = *f.lead;
    const int len = g.len;
    takeshared(g);
    int off = offset(g) + 1;
    if (off == len) off = 0;
    if (g.from == g.to) g.off = off;
    for (sharedslot *s = g.from; s != g.to; ++s) s->in = s->in == g.held ? g.last : s->in - 1;
    int *const held = g.held;
    for (const gapblock *b = f.gaps; b != f.gaps + f.gapcount; ++b) {
        const int at = b->start - off;
        backone(held, len, at < 0 ? at + len : at, b->size);
    }
    int *const slots = p;
    for (const sharedslot *s = g.from; s != g.to; ++s) slots[s->slot] = *s->in;
}

// A run of r steps costs r steps' fix-ups, or the whole ring put back into
// p, the follower's row turned there at once, and the ring taken again:
// whichever costs less.
void turnfollower(ring &f, int r) {
    r %= f.len;
    if (r == 0) return;
    ring &g = *f.lead;
    if (static_cast<long long>(r) * f.fixups <= 3LL * g.len) {
        while (r-- > 0) stepfollower(f);
        return;
    }
    unloadring(g);
    turnrow(cyc + f.row, r);
    loadring(g);
}

void loadrings() {
    for (ring *g = rings; g != rings + ringcount; ++g) loadring(*g);
    loaded = ringcount > 0;
}

bool ringsloaded() { return loaded; }

void unloadrings() {
    if (!loaded) return;
    for (ring *g = rings; g != rings + ringcount; ++g) unloadring(*g);
    loaded = false;
}

void droprings() {
    drop(rings);
    drop(ringat);
    drop(shared);
    drop(gaps);
    drop(ringheld, heldcap);
    ringcount = followcount = 0;
    loaded = false;
}
// ---- src/replay/padded.cpp
// Padded rows: each step the same number of copies along a row padded to the longest cycle's length, runs turned at once, rings taken in turn.
// ---- src/replay/padded.h
// Padded rows: every cycle that is no ring padded to one width, so that each step makes the same unrolled copies with no branch on the cycle.

#include <cstddef>

// ---- src/replay/way.h
// What a way of replaying sees, and all it sees: the slots and the rows, the rings and the runs, the form of a way, how far ahead into the steps each looks, and fetching ahead.

#include <cstdint>
#if defined(_MSC_VER) && defined(_M_X64)
#include <xmmintrin.h>
#endif

// ---- src/replay/plan.h
// The replay of steps on the puzzle: the plan, which way each cycle turns and why, made before the first step, and the calls the judging makes.

#include <cstddef>


// The plan's thresholds, each named once: what a way costs decides where
// it is taken (bench/README.md has the measurements behind them).
inline constexpr int widest = 32;                 // the longest cycle a padded row holds; every ring is longer
inline constexpr int ringshare = 3;               // a ring pays where at most 1 in ringshare of its slots is shared
inline constexpr int followfix = 2;               // a cycle follows a ring where followfix times its fix-ups are at most its length
inline constexpr int unevenness = 2;              // padded rows pay where the mean length is at least 1 / unevenness of the longest
inline constexpr size_t paddedbudget = 512 << 10;  // bytes, at most, for the padded rows

// Why the cycles that are no rings do not turn along padded rows.
enum rowreason {
    r_padded,   // they do
    r_none,     // every cycle is a ring, or there is none
    r_toolong,  // the longest is longer than widest
    r_uneven,   // most are far shorter than the longest, whose length every padded step costs
    r_budget,   // the padded rows would pass paddedbudget
    r_noroom,   // there is no room for them: no slot numbers past n, or no memory
};

// Which way each cycle turns: the rings (ringat, rings.h), and every other
// cycle along padded rows of one width or else along its row as read; and
// what the steps so far took.
struct plan {
    bool made;
    int rings;       // cycles turned as rings
    int followers;   // cycles that follow a ring's order
    int padded;      // cycles along padded rows
    int width;       // the padded rows' width
    bool twobyte;    // and whether their slot numbers take two bytes each
    int rows;        // cycles along their rows as read
    int longest;     // the longest cycle that is no ring
    rowreason why;   // why those are not padded
    long long steps;     // steps replayed
    long long runsteps;  // of them, steps taken whole in runs of one cycle
};

// Applies steps[0 .. count-1] in order; each names a cycle in 1..m. The
// replaypad entries from steps[count] on must exist: they are overwritten.
// The plan is made at the first call, every table it takes with it, the
// tables it needs first and padded rows, which only speed it up, last.
// The lack, no step applied, where a table the plan needs cannot be had:
// the way left would cost many times as much.
inline constexpr int replaypad = 25;
lack replay(int *steps, int count);

// The replay may hold the contents of some slots outside p; this puts them
// back. Called through arrangement() (puzzle.h) alone.
void writeback();

// Drops the plan and every table made for replaying, before another puzzle
// is loaded.
void forgetreplay();

// The plan as it stands, made false before the first replay.
plan replayplan();

// What a step of cycle j costs under the plan made, in copies of a slot's
// content, and how it turns, as "along its row"; for setters who weigh
// what an answer could cost.
long long stepcost(int j);
const char *wayof(int j);

// The way the replay took, for setters who weigh what a puzzle costs: how
// many cycles turned as rings, along padded rows and along their rows as
// read (and why not padded), and how many of the steps went in runs, as
// "plan: ..." without its line break; empty where no step was replayed.
void planline(char *buf, size_t size);

// Largest plan line plus its terminator.
inline constexpr size_t planmax = 240;

// A way of replaying: the steps, padded as replay() pads them, applied in
// order; it returns how many of them it took whole in runs of one cycle.
using replayway = long long (*)(const int *steps, int count);

// How far ahead of the step at hand the ways look into the steps; each
// reads into the padding past the last step, which must be there.
inline constexpr int rowsahead = 24;    // the rows as read fetch a row's place in rv so far ahead,
inline constexpr int rowahead = 16;     // and the row itself so far
inline constexpr int paddedahead = 8;   // the padded rows fetch a row so far ahead
static_assert(rowsahead < replaypad && rowahead < replaypad && paddedahead < replaypad,
              "a look-ahead reads past the padding");
static_assert(rowahead < rowsahead, "a row is fetched after its place in rv");

// Asks for the cache line at a to be fetched while other work goes on.
// Never a fault, wherever a points.
inline void fetchahead(const void *a) {
#if defined(_MSC_VER) && defined(_M_X64)
    _mm_prefetch(static_cast<const char *>(a), _MM_HINT_T0);
#elif !defined(_MSC_VER)
    __builtin_prefetch(a);
#else
    (void)a;
#endif
}

// The same for the line after a's, which may lie past a's table: its
// address is worked out as a number, not as a place in the table.
inline void fetchnext(const void *a) {
    fetchahead(reinterpret_cast<const void *>(reinterpret_cast<std::uintptr_t>(a) + 64));
}

// The bytes padded rows of width w take.
size_t paddedbytes(int w);

// Whether their slot numbers take two bytes each, as where n is small.
bool narrow(int w);

// Makes padded rows of width w, 1 <= w <= widest, for the cycles that are
// no rings, and returns the way to replay with them; nullptr where they
// cannot be had (no slot numbers left past n for their spare slots, or no
// memory), the rows as read then being little slower.
replayway makepadded(int w, bool withrings);

void droppadded();

#include <array>
#include <climits>
#include <cstdlib>
#include <utility>


namespace {

unsigned char *padded = nullptr;

// Each step makes w - 1 copies and a closing one along a row padded to the
// width w. A padded row holds c1 .. cL, c1, then slots past n, one per
// entry up to t[w], and L in its last entry. The padding's copies run
// first, read c1 before any copy changes it, and write only to those spare
// slots, so the real copies are exactly rotaterow's.
constexpr int rowstride(int w) { return (w + 5) & ~3; }  // w + 2 entries, rounded up


template <typename T>
void fillpadded(T *rows, int stride) {
    for (int k = 0; k < stride; ++k) rows[k] = 0;  // row 0 is only ever fetched ahead
    for (int j = 1; j <= m; ++j) {
        const int *c = rowof(j);
        T *row = rows + static_cast<size_t>(j) * stride;
        if (isring(j)) {
            for (int k = 0; k < stride; ++k) row[k] = 0;  // never taken: a ring turns instead
            continue;
        }
        for (int k = 0; k <= c[0]; ++k) row[k] = static_cast<T>(c[k + 1]);
        for (int k = c[0] + 1; k < stride - 1; ++k) row[k] = static_cast<T>(n + k);
        row[stride - 1] = static_cast<T>(c[0]);
    }
}

// One step along row t, from its end backwards: k = 0 .. w - 2 each move
// the content of t[w - 1 - k] to t[w - k], as rotaterow does.
// Each copy's source is kept for the next copy's destination, as in rotaterow.
template <typename T, int w, size_t... k>
inline void steppadded(const T *t, std::index_sequence<k...>) {
    int *const slots = p;
    const int saved = slots[t[0]];
    long to = t[w];
    auto copy = [&](long from) {
        slots[to] = slots[from];
        to = from;
    };
    (copy(t[w - 1 - k]), ...);
    (void)copy;  // a row of width 1 makes no copy
    slots[to] = saved;
}

// r steps at once along a padded row of distinct slots, 0 < r < L: every
// slot is read first, then the content of c(k) is written to c(k+r).
template <typename T, int w>
inline void turnpadded(const T *t, int len, int r) {
    int held[w];
    for (int k = 0; k < w; ++k) held[k] = p[t[k]];
    int to = r;
    for (int k = 0; k < len; ++k) {
        p[t[to]] = held[k];
        to = to + 1 == len ? 0 : to + 1;
    }
}

template <typename T, int w, bool withrings>
long long replaywidth(const int *steps, int count) {
    long long runs = 0;
    const T *rows = reinterpret_cast<const T *>(padded);
    const size_t stride = rowstride(w);
    const auto copies = std::make_index_sequence<w - 1>();
    for (int i = 0; i < count;) {
        const int j = steps[i];
        const T *t = rows + stride * static_cast<size_t>(j);
        if (withrings && ringat[j] != nullptr) {
            i = ringsteps(steps, i, runs);
            continue;
        }
        if (steps[i + 1] != j) {
            fetchahead(rows + stride * static_cast<size_t>(steps[i + paddedahead]));
            steppadded<T, w>(t, copies);
            ++i;
            continue;
        }
        int r = runat(steps, i);
        i += r;
        if (isdistinct(j)) {
            const int len = t[stride - 1];
            runs += r;
            r %= len;
            if (r > 1) {
                turnpadded<T, w>(t, len, r);
                continue;
            }
        }
        while (r-- > 0) steppadded<T, w>(t, copies);
    }
    return runs;
}

template <typename T, bool withrings, size_t... w>
constexpr std::array<replayway, sizeof...(w)> widths(std::index_sequence<w...>) {
    return {&replaywidth<T, static_cast<int>(w) + 1, withrings>...};
}

template <bool withrings>
replayway wayof(bool twobytes, int w) {
    static constexpr auto narrowwidths = widths<unsigned short, withrings>(std::make_index_sequence<widest>());
    static constexpr auto widewidths = widths<int, withrings>(std::make_index_sequence<widest>());
    return twobytes ? narrowwidths[w - 1] : widewidths[w - 1];
}

}  // namespace

// Slot numbers take two bytes each where they can, so more rows stay in cache.
bool narrow(int w) { return static_cast<long long>(n) + rowstride(w) <= 0xFFFF; }

size_t paddedbytes(int w) { return (static_cast<size_t>(m) + 1) * rowstride(w) * (narrow(w) ? 2 : 4); }

replayway makepadded(int w, bool withrings) {
    const int stride = rowstride(w);
    // The spare slots past n must have numbers of their own.
    if (n > INT_MAX - stride || makespares(stride) || make("padded", padded, paddedbytes(w))) return nullptr;
    const bool twobytes = narrow(w);
    if (twobytes) fillpadded(reinterpret_cast<unsigned short *>(padded), stride);
    else fillpadded(reinterpret_cast<int *>(padded), stride);
    return withrings ? wayof<true>(twobytes, w) : wayof<false>(twobytes, w);
}

void droppadded() { drop(padded); }
// ---- src/replay/rows.cpp
// The rows as read: each step along its cycle's row in the cycle table, the rows ahead fetched into the cache, runs turned at once, rings taken in turn.
// ---- src/replay/rows.h
// The rows as read: any cycle, a step one copy a slot along its row in the cycle table.


// The way along the rows as read, taking the rings in turn where there are.
replayway rowsway(bool withrings);

namespace {

// The next row is found before this one is rotated: the rotation's loop
// ends after a number of copies the branch predictor cannot know, and the
// next step then starts with its row already at hand. Rows further ahead
// are fetched into the cache while earlier steps run.
template <bool withrings>
long long replayrows(const int *steps, int count) {
    long long runs = 0;
    const int *next = rowof(steps[0]);
    for (int i = 0; i < count;) {
        const int j = steps[i];
        const int *c = next;
        if (withrings && ringat[j] != nullptr) {
            i = ringsteps(steps, i, runs);
            next = rowof(steps[i]);
            continue;
        }
        if (steps[i + 1] != j) {
            next = rowof(steps[i + 1]);
            // Two levels ahead: a row's place in rv is fetched before the
            // row itself, and each misses the cache in a large puzzle. A
            // row of a dozen slots often runs on to the next line, where
            // its end is, and a step starts copying at its end.
            fetchahead(rv + steps[i + rowsahead]);
            const int *soon = rowof(steps[i + rowahead]);
            fetchahead(soon);
            fetchnext(soon);
            rotaterow(c);
            ++i;
            continue;
        }
        // A run of r steps on one cycle of distinct slots is a single
        // rotation by r mod L. A cycle that repeats a slot is no rotation, so
        // its steps are replayed copy by copy.
        int r = runat(steps, i);
        i += r;
        next = rowof(steps[i]);
        if (isdistinct(j)) {
            runs += r;
            r %= c[0];
            if (r > 2) {
                turnrow(c, r);
                continue;
            }
        }
        while (r-- > 0) rotaterow(c);
    }
    return runs;
}

}  // namespace

replayway rowsway(bool withrings) { return withrings ? replayrows<true> : replayrows<false>; }
// ---- src/replay/plan.cpp
// The plan, the one place that chooses which way each cycle turns, and the replay that follows it.

#include <algorithm>


namespace {

plan current{};
replayway way = nullptr;

// Every way replays exactly the steps rotaterow makes; they differ in cost:
// - a ring costs a step two copies for each slot it shares and a constant,
//   whatever its length: it pays for a long cycle of distinct slots that
//   shares few of them;
// - a cycle that follows a ring's order costs the ring's step and a fix-up
//   for each gap, a copy a slot it skips: it pays where it skips few;
// - padded rows make every step the same unrolled copies with no branch on
//   the cycle, where the other cycles are short and about as long as each
//   other;
// - the rows as read serve any cycle, at one copy per slot.
// Runs of one cycle are taken whole on every way.
bool ringpays(int len, int sharedcount) { return len > widest && static_cast<long long>(ringshare) * sharedcount <= len; }

// For each slot, how many times the cycles name it, up to 2, leaving out
// the cycles that follow a ring: their slots are the ring's.
void countuses(unsigned char *uses, const unsigned char *chosen) {
    std::fill(uses, uses + n + 1, 0);
    for (int j = 1; j <= m; ++j) {
        if (chosen[j] == following) continue;
        const int *c = rowof(j);
        for (int k = 1; k <= c[0]; ++k) uses[c[k]] += uses[c[k]] < 2;
    }
}

// The slots of cycle j named more than once, by it or by others.
int sharedin(int j, const unsigned char *uses) {
    const int *c = rowof(j);
    int count = 0;
    for (int k = 1; k <= c[0]; ++k) count += uses[c[k]] > 1;
    return count;
}

// The tables the choice is made in: the slots' uses, each cycle's way, and
// the followers found, with their gaps.
struct choosing {
    unsigned char *uses = nullptr, *chosen = nullptr;
    int *place = nullptr;  // a slot's place in the ring looked at, or -1
    int *longcycles = nullptr;
    follower *followers = nullptr;
    size_t followercap = 0, followercount = 0;
    gapblock *gaps = nullptr;
    size_t gapcap = 0, gapcount = 0;
    ~choosing() {
        drop(uses);
        drop(chosen);
        drop(place);
        drop(longcycles);
        drop(followers, followercap);
        drop(gaps, gapcap);
    }
};

// Whether cycle f names slots of the ring r, its slots' places in
// ch.place, in the ring's order, and its fix-ups pay against its row; its
// gaps then go onto ch.gaps.
lack follows(choosing &ch, int f, int r, bool &pays) {
    const int *c = rowof(f);
    const int len = length(r), first = ch.place[c[1]];
    pays = first >= 0;
    const size_t had = ch.gapcount;
    int before = 0;  // the place of the slot before, counted from c1's
    for (int k = 2; pays && k <= c[0] + 1; ++k) {
        // The last gap runs from the last slot round to c1.
        const int at = k <= c[0] ? ch.place[c[k]] : first;
        int d = at - first;
        if (d < 0) d += len;
        if (k > c[0]) d = len;
        pays = at >= 0 && d > before;
        if (!pays || d == before + 1) {
            before = d;
            continue;
        }
        if (lack l = grow("gaps", ch.gaps, ch.gapcap, ch.gapcount + 1, &ch.gapcount)) return l;
        ch.gaps[ch.gapcount++] = {(first + before + 1) % len, d - before - 1};
        before = d;
    }
    const long long fixups = static_cast<long long>(len - c[0]) + static_cast<long long>(ch.gapcount - had);
    pays = pays && followfix * fixups <= c[0];
    if (!pays) ch.gapcount = had;
    return {};
}

// Groups of a long cycle of distinct slots and the long cycles that follow
// its order, the longest first as the ring: where the others name most of
// its slots, no one of them pays as a ring, but each step of theirs is the
// ring's turn and a few fix-ups.
lack plangroups(choosing &ch) {
    int count = 0;
    for (int j = 1; j <= m; ++j) count += length(j) > widest && ch.chosen[j] == alongrow;
    if (count < 2) return {};
    lack l = make("chosen", ch.longcycles, static_cast<size_t>(count));
    if (!l) l = make("uses", ch.place, static_cast<size_t>(n) + 1);
    if (l) return l;
    count = 0;
    for (int j = 1; j <= m; ++j)
        if (length(j) > widest && ch.chosen[j] == alongrow && norepeat(j)) ch.longcycles[count++] = j;
    std::stable_sort(ch.longcycles, ch.longcycles + count, [](int a, int b) { return length(a) > length(b); });
    std::fill(ch.place, ch.place + n + 1, -1);
    for (int a = 0; a < count; ++a) {
        const int r = ch.longcycles[a];
        if (ch.chosen[r] != alongrow) continue;
        const int *c = rowof(r);
        for (int k = 1; k <= c[0]; ++k) ch.place[c[k]] = k - 1;
        for (int b = a + 1; b < count; ++b) {
            const int f = ch.longcycles[b];
            bool pays = false;
            const size_t firstgap = ch.gapcount;
            if (ch.chosen[f] != alongrow) continue;
            if ((l = follows(ch, f, r, pays))) return l;
            if (!pays) continue;
            if ((l = grow("chosen", ch.followers, ch.followercap, ch.followercount + 1, &ch.followercount))) return l;
            ch.followers[ch.followercount++] = {f, r, firstgap, static_cast<int>(ch.gapcount - firstgap)};
            ch.chosen[f] = following;
            ch.chosen[r] = asring;
        }
        for (int k = 1; k <= c[0]; ++k) ch.place[c[k]] = -1;
    }
    return {};
}

// A group whose ring shares too many slots with cycles outside it does not
// pay: it is given up, its cycles back along their rows, and the uses
// counted again, until every ring left pays.
void dropunpaid(choosing &ch) {
    for (bool dropped = true; dropped;) {
        dropped = false;
        countuses(ch.uses, ch.chosen);
        for (size_t i = 0; i < ch.followercount; ++i) {
            const int r = ch.followers[i].lead;
            if (ch.chosen[r] != asring || ringpays(length(r), sharedin(r, ch.uses))) continue;
            for (size_t k = 0; k < ch.followercount; ++k)
                if (ch.followers[k].lead == r) ch.chosen[ch.followers[k].cycle] = alongrow;
            ch.chosen[r] = alongrow;
            dropped = true;
        }
    }
    size_t kept = 0;
    for (size_t i = 0; i < ch.followercount; ++i)
        if (ch.chosen[ch.followers[i].cycle] == following) ch.followers[kept++] = ch.followers[i];
    ch.followercount = kept;
}

// A ring for each long cycle of distinct slots that pays as one, and for
// each that heads a group of cycles following its order; a cycle that
// repeats a slot is no rotation. A slot it repeats counts as shared, so
// only a cycle that could pay is looked at for repeats.
lack planrings() {
    int longest = 0;
    for (int j = 1; j <= m; ++j) longest = std::max(longest, length(j));
    if (!ringpays(longest, 0)) return {};
    choosing ch;
    lack l = make("uses", ch.uses, static_cast<size_t>(n) + 1);
    if (!l) l = make("chosen", ch.chosen, static_cast<size_t>(m) + 1, true);
    if (l) return l;
    countuses(ch.uses, ch.chosen);
    for (int j = 1; j <= m; ++j)
        if (ringpays(length(j), 0) && ringpays(length(j), sharedin(j, ch.uses)) && norepeat(j)) ch.chosen[j] = asring;
    if ((l = plangroups(ch))) return l;
    dropunpaid(ch);
    ringchoice c{ch.chosen, ch.uses, 0, 0, 0, ch.followers, static_cast<int>(ch.followercount), ch.gaps, ch.gapcount};
    for (int j = 1; j <= m; ++j) {
        if (ch.chosen[j] != asring) continue;
        ++c.rings;
        c.slots += static_cast<size_t>(length(j));
        c.sharedtotal += static_cast<size_t>(sharedin(j, ch.uses));
    }
    if (c.rings > 0) l = makerings(c);
    current.rings = l ? 0 : c.rings;
    current.followers = l ? 0 : c.followercount;
    return l;
}

// Padded rows of the longest width among the cycles that are no rings,
// where they are all short and about as long as each other, and the rows
// fit the budget; else the rows as read.
rowreason planrows(bool withrings) {
    int w = 0, rowed = 0;
    long long total = 0;
    for (int j = 1; j <= m; ++j) {
        if (isring(j)) continue;
        w = std::max(w, length(j));
        total += length(j);
        ++rowed;
    }
    current.longest = w;
    current.rows = rowed;
    way = rowsway(withrings);
    if (rowed == 0) return r_none;
    if (w > widest) return r_toolong;
    // A padded step costs as much as one on the longest cycle. Where most
    // cycles are far shorter, as when one long cycle sits among many of two
    // slots, the rows as read cost less despite their unpredictable loop.
    if (unevenness * total < static_cast<long long>(w) * rowed) return r_uneven;
    if (paddedbytes(w) > paddedbudget) return r_budget;
    replayway paddedway = makepadded(w, withrings);
    if (paddedway == nullptr) return r_noroom;
    way = paddedway;
    current.padded = rowed;
    current.rows = 0;
    current.width = w;
    current.twobyte = narrow(w);
    return r_padded;
}

lack planreplay() {
    current = plan{};
    lack l = makeruns();
    if (!l) l = planrings();
    if (l) {
        forgetreplay();
        return l;
    }
    current.why = planrows(current.rings > 0);
    current.made = true;
    return {};
}

}  // namespace

lack replay(int *steps, int count) {
    // Step 0 names no cycle, so it ends every run, and looking ahead past the
    // last step finds row 0.
    for (int k = 0; k < replaypad; ++k) steps[count + k] = 0;
    if (!current.made)
        if (lack l = planreplay()) return l;
    if (!ringsloaded()) loadrings();
    current.runsteps += way(steps, count);
    current.steps += count;
    return {};
}

void writeback() { unloadrings(); }

void forgetreplay() {
    droprings();
    droppadded();
    dropruns();
    current = plan{};
    way = nullptr;
}

plan replayplan() { return current; }

// A ring's or a follower's step costs its shared slots twice and a
// constant; a follower's its fix-ups too.
long long stepcost(int j) {
    const int ringstep = 8;
    if (isring(j)) {
        const ring &g = *ringat[j], &lead = *g.lead;
        return ringstep + 2 * (lead.to - lead.from) + g.fixups;
    }
    return current.padded > 0 ? current.width : length(j);
}

const char *wayof(int j) {
    if (isring(j)) return ringat[j]->lead == ringat[j] ? "as a ring" : "following a ring's order";
    return current.padded > 0 ? "as a padded row" : "along its row";
}

void planline(char *buf, size_t size) {
    if (size == 0) return;
    buf[0] = '\0';
    const plan pl = replayplan();
    if (!pl.made) return;
    append(buf, size, "plan: %d cycle%s as rings, ", pl.rings, pl.rings == 1 ? "" : "s");
    if (pl.followers > 0) append(buf, size, "%d following a ring's order, ", pl.followers);
    append(buf, size, "%d as padded rows", pl.padded);
    if (pl.padded > 0) append(buf, size, " of width %d", pl.width);
    append(buf, size, ", %d along their rows", pl.rows);
    switch (pl.why) {
    case r_padded: case r_none: break;
    case r_toolong: append(buf, size, " (the longest, of %d slots, is too long to pad)", pl.longest); break;
    case r_uneven:
        append(buf, size, " (most are far shorter than the longest, of %d slots, whose length a padded step costs)", pl.longest);
        break;
    case r_budget: append(buf, size, " (padded, they would take more than %zu KiB)", paddedbudget >> 10); break;
    case r_noroom: append(buf, size, " (padded rows could not be had)"); break;
    }
    append(buf, size, "; %lld of %lld steps in runs.", pl.runsteps, pl.steps);
}
// ---- src/puzzle.cpp
// The puzzle as judged: loading it afresh with its replay, the steps applied, and the arrangement read back, the order test and one step among them.
// ---- src/puzzle.h
// The puzzle as judged, as every program reaches it: loaded, its steps replayed, its arrangement read back exact; its tables are its owners' alone (tables.h).


// Loads the task data file. False, with o set, when it cannot be opened or
// breaks the data model: a permutation of 1..n, cycle lengths of at least 1,
// slot numbers inside 1..n.
bool readin(const char *path, outcome &o);

// The same from a stream that is already open; replaces any puzzle loaded
// before, and the replay made for it. A read that fails on the way counts
// as a file that cannot be read.
bool loadpuzzle(numin &f, outcome &o);

// How many slots (n) and cycles (m) the loaded puzzle has.
int slotcount();
int cyclecount();

// How many slots cycle j names (1 <= j <= m).
int cyclelength(int j);

// Applies steps[0 .. count-1] in order, each naming a cycle in 1..m; the
// replaypad entries from steps[count] on must exist, and are overwritten.
// The lack, no step applied, where a table the replay needs cannot be had.
lack applysteps(int *steps, int count);

// The arrangement, slots 0..n, copied out exact, or copied in: the replay
// may hold some slots' contents elsewhere, and no pointer into the
// arrangement is handed out that a later step could make stale.
void copyarrangement(int *to);
void setarrangement(const int *from);

// One step along cycle j (1 <= j <= m): the content of slot c(k) moves to
// slot c(k+1) and that of cL to c1.
void rotatecycle(int j);

// True when slot k holds k for every k in 1..n.
bool inorder();

// How many slots do not hold their own number; the first most of them,
// in slot order, go to slot[] with what each holds in holds[].
int misplaced(int *slot, int *holds, int most);

#include <cstring>


bool loadpuzzle(numin &f, outcome &o) {
    forgetreplay();
    return loadtask(f, o);
}

bool readin(const char *path, outcome &o) {
    numin f;
    if (!opennums(f, path)) {
        o = unopened(f, o_notask);
        return false;
    }
    bool ok = loadpuzzle(f, o);
    closenums(f);
    return ok;
}

namespace {

// The arrangement p, exact: the replay may hold some slots' contents
// elsewhere, and this puts them back. p may then be read or written until
// the next replay.
int *arrangement() {
    writeback();
    return p;
}

}  // namespace

int slotcount() { return n; }
int cyclecount() { return m; }
int cyclelength(int j) { return length(j); }

lack applysteps(int *steps, int count) { return replay(steps, count); }

void copyarrangement(int *to) { std::memcpy(to, arrangement(), (static_cast<size_t>(n) + 1) * sizeof(int)); }
void setarrangement(const int *from) { std::memcpy(arrangement(), from, (static_cast<size_t>(n) + 1) * sizeof(int)); }

void rotatecycle(int j) {
    arrangement();  // the step turns p itself
    rotaterow(rowof(j));
}

bool inorder() {
    const int *slots = arrangement();
    for (int k = 1; k <= n; ++k)
        if (slots[k] != k) return false;
    return true;
}

int misplaced(int *slot, int *holds, int most) {
    const int *slots = arrangement();
    int count = 0;
    for (int k = 1; k <= n; ++k) {
        if (slots[k] == k) continue;
        if (count < most) {
            slot[count] = k;
            holds[count] = slots[k];
        }
        ++count;
    }
    return count;
}
// ---- src/score.cpp
// Reading the thresholds and grading an accepted answer by its length.
// ---- src/score.h
// The score thresholds of a test case and the ladder that grades an accepted answer.

#include <cstddef>


// Loads the thresholds from the parameter file. False, with o set, when the
// file cannot be opened or read; thresholds the file does not give stay 0.
bool readparam(const char *path, outcome &o);

// The same from a stream that is already open.
void loadparam(numin &f);

// Sets the thresholds, as a jury answer or a judge's flags give them.
void setthresholds(int t1, int t2, int t3);

// The score of an accepted answer of k steps: 10, 5, 3 or 1.
int ladder(int k);

// For setters, where the parameter file gave fewer than three thresholds:
// how many, what stopped it, and which were taken as 0; empty where it
// gave three, or where none was read.
void paramline(char *buf, size_t size);


// The thresholds, program-wide as the score ladder's; declared in no
// header, they are set and read here alone.
int m1 = 0;  // highest step count that scores 10
int m2 = 0;  // highest step count that scores 5
int m3 = 0;  // highest step count that scores 3

namespace {

// How the parameter file was read: how many thresholds it gave, and where
// a file that gave fewer than three stopped (at its end, or at a token
// that is no number).
struct thresholdsread {
    int count;
    bool ended;
    numspot stop;
};
thresholdsread thresholdsgot = {3, false, {}};  // nothing to tell until a file is read

}  // namespace

void loadparam(numin &f) {
    m1 = m2 = m3 = 0;
    // Read as one "%d%d%d": the first number that fails ends the reading, so
    // "5 - 7" sets m1 alone.
    int *const t[3] = {&m1, &m2, &m3};
    thresholdsgot = {};
    int r = 1;
    while (thresholdsgot.count < 3 && (r = readnum(f, *t[thresholdsgot.count])) == 1) ++thresholdsgot.count;
    if (thresholdsgot.count == 3) return;
    thresholdsgot.ended = r != 0;
    if (!thresholdsgot.ended) locate(f, false, thresholdsgot.stop);
}

bool readparam(const char *path, outcome &o) {
    numin f;
    if (!opennums(f, path)) {
        o = unopened(f, o_noparam);
        return false;
    }
    loadparam(f);
    bool ok = !readfailed(f);  // the file may have gone on past a failed read
    if (!ok) o = settle(o_noparam);
    closenums(f);
    return ok;
}

void setthresholds(int t1, int t2, int t3) {
    m1 = t1;
    m2 = t2;
    m3 = t3;
}

int ladder(int k) {
    // The thresholds need not rise; the first rule that holds decides.
    if (k <= m1) return 10;
    if (k <= m2) return 5;
    if (k <= m3) return 3;
    return 1;
}

void paramline(char *buf, size_t size) {
    if (size == 0) return;
    buf[0] = '\0';
    const thresholdsread &t = thresholdsgot;
    if (t.count >= 3) return;
    append(buf, size, "parameter file: %d of 3 thresholds read", t.count);
    if (t.ended) {
        append(buf, size, " before its end");
    } else {
        append(buf, size, ", then ");
        appendtoken(buf, size, t.stop, true);
        appendplace(buf, size, t.stop);
        append(buf, size, ", which is not a number");
    }
    const char *const names[] = {"m1, m2 and m3 are", "m2 and m3 are", "m3 is"};
    append(buf, size, "; %s taken as 0.", names[t.count]);
}
// ---- src/check.cpp
// Replaying and judging the solver's steps.
// ---- src/check.h
// The judging pass: replays a solver's answer on the loaded puzzle.


// No answer may take more steps than this.
inline constexpr int steplimit = 1000000;

// Whether the judging pass says why it rejects an answer (outcome::why):
// the line and column of a step that names no cycle, what stands there, the
// slots out of order. Off, as it starts, it costs nothing; on, it costs
// only rejections.
void explainrejections(bool on);

// Reads the step count and the steps from an opened output stream, replays
// them, and says what they come to. Needs the puzzle and the thresholds loaded.
outcome judge(numin &out);

// Judges an opened output stream; o says "Output file not found." when it
// cannot be read.
void judgeout(numin &f, outcome &o);

// Opens the output file and judges it; o says "Output file not found." when
// it cannot be opened or read.
void processout(const char *path, outcome &o);

// The judges' answer file: a jury answer in the output file's form, then
// optionally the thresholds m1 m2 m3. The jury answer is judged by the same
// rules and must be accepted; the thresholds are the three numbers after its
// steps, or else K, 2K and 3K from its own step count K. The arrangement is
// left as loaded. False, with o set, when the file cannot be read, the jury
// answer is not accepted or its steps are followed by anything else.
bool readanswer(const char *path, outcome &o);

// The same from a stream that is already open.
bool loadanswer(numin &f, outcome &o);

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>


namespace {

bool explaining = false;

// Small enough to stay in the first-level cache next to the puzzle tables.
const int batchsize = 4096;

// Why no step was replayed where none was: the count as read (r, what
// reading it returned) stands just before where out is.
void explaincount(detail &d, numin &out, int r, int count) {
    if (r == 1 && count > 0) return;
    if (r == 1) {
        d.counted = k_nosteps;
        locate(out, true, d.countspot);
    } else if (r == 0 && startsbom(out)) {
        d.counted = k_bom;
    } else if (r == 0) {
        d.counted = k_notnumber;
        locate(out, false, d.countspot);
    } else {
        d.counted = k_ended;
    }
}

// Works out why the answer on out was rejected, now that the verdict
// stands: out is where the judging left it, and p as the steps left it.
// count is the answer's step count, and r what reading it returned.
void explain(outcome &o, numin &out, int r, int count) {
    detail &d = o.why;
    switch (o.kind) {
    case o_toomany:
        locate(out, true, d.spot);
        d.kind = d_count;
        d.count = steplimit;
        break;
    case o_wrongat:
        d.step = o.a;
        d.count = count;
        d.cycles = cyclecount();
        locate(out, o.c == 0, d.spot);
        // Where no number could be read, nothing but the end of the file
        // shows no byte at all.
        d.kind = o.c == 0 ? d_range : d.spot.shown > 0 ? d_notnumber : d_ended;
        break;
    case o_wrong:
        d.kind = d_order;
        d.slots = slotcount();
        d.misplaced = misplaced(d.slot, d.holds, misplacedshown);
        explaincount(d, out, r, count);
        break;
    default:
        break;
    }
}

outcome withreason(outcome o, numin &out, int r, int count) {
    // A stream whose read failed was not read: there is nothing to explain.
    if (explaining && !readfailed(out)) explain(o, out, r, count);
    return o;
}

}  // namespace

void explainrejections(bool on) { explaining = on; }

outcome judge(numin &out) {
    if (explaining) trackplaces(out);
    // An answer that does not begin with a number has no steps, as any
    // number that cannot be read counts as 0.
    int k = 0;
    const int r = readnum(out, k);
    // The count is checked before any step is read, so a huge claim costs nothing.
    if (k > steplimit) return withreason(settle(o_toomany, k), out, r, k);
    // Steps are tested as they are read and applied a batch at a time, which
    // keeps the reading and the rotations each in a tight loop of its own.
    // Nothing after a refused step is applied or looked at, so the report is
    // the same as for steps applied one by one.
    static int batch[batchsize + replaypad];
    for (int s = 0; s < k;) {
        int want = k - s < batchsize ? k - s : batchsize;
        // A missing or unreadable step is 0, and a failed read leaves the
        // stream where it stopped, so the first bad position is the one reported.
        bool unread = false;
        int got = readrange(out, batch, want, 1, cyclecount(), &unread);
        if (got < want) {
            outcome o = settle(o_wrongat, s + got + 1, batch[got]);
            o.c = unread;
            return withreason(o, out, r, k);
        }
        if (lack l = applysteps(batch, got)) return outofmemory(l);
        s += got;
    }
    if (!inorder()) return withreason(settle(o_wrong), out, r, k);
    outcome o = settle(o_right, k);
    o.score = ladder(k);
    return o;
}

void judgeout(numin &f, outcome &o) {
    o = judge(f);
    // A failed read looks like the end of the file to the reader; whatever
    // the steps before it came to, the answer was not read.
    if (readfailed(f)) o = settle(o_nooutput);
}

void processout(const char *path, outcome &o) {
    numin f;
    if (!opennums(f, path)) {
        o = unopened(f, o_nooutput);
        return;
    }
    judgeout(f, o);
    closenums(f);
}

namespace {

// The three thresholds, or nothing, after the jury answer's steps: false
// for anything else.
bool readtail(numin &f, int k) {
    int t[3], got = 0, v, r;
    while ((r = readnum(f, v)) == 1) {
        if (got < 3) t[got] = v;
        ++got;
    }
    if (r == 0 || (got != 0 && got != 3)) return false;
    if (got == 3) {
        setthresholds(t[0], t[1], t[2]);
    } else {
        // A count of 0 or less replays nothing: the jury took no steps. At
        // most the step limit, so three times it fits.
        if (k < 0) k = 0;
        setthresholds(k, 2 * k, 3 * k);
    }
    return true;
}

}  // namespace

bool loadanswer(numin &f, outcome &o) {
    // The jury answer is replayed on the puzzle itself, so the arrangement
    // as loaded is kept for the team's answer to start from.
    const size_t count = static_cast<size_t>(slotcount()) + 1;
    int *start;
    if (lack l = make("start", start, count)) {
        o = outofmemory(l);
        return false;
    }
    copyarrangement(start);
    outcome j = judge(f);
    bool ok = j.kind == o_right;
    if (!ok) {
        o = j;
        // Memory that ran out says nothing of the jury answer.
        o.jury = j.kind != o_nomem;
    } else if (!readtail(f, j.a)) {
        ok = false;
        o = settle(o_badtail);
        o.jury = true;
    }
    // A byte order mark makes the step count unreadable: whatever the jury
    // answer came to, that is the cause to name.
    if (!ok && o.jury && startsbom(f)) {
        o.why = detail{};
        o.why.kind = d_bom;
    }
    if (readfailed(f)) {
        ok = false;
        o = settle(o_noanswer);
    }
    setarrangement(start);
    drop(start);
    return ok;
}

bool readanswer(const char *path, outcome &o) {
    numin f;
    if (!opennums(f, path)) {
        o = unopened(f, o_noanswer);
        return false;
    }
    bool ok = loadanswer(f, o);
    closenums(f);
    return ok;
}
// ---- src/icpc.cpp
// The checker as an output validator of the ICPC problem package format (Kattis problemtools, DOMjudge).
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
    "usage: checker-icpc TASKFILE ANSWERFILE FEEDBACK_DIR [thresholds M1 M2 M3] < OUTPUT\n"
    "Judges the team's answer on standard input. ANSWERFILE holds a jury answer, judged\n"
    "first by the same rules, then optionally the thresholds M1 M2 M3; else they are\n"
    "K, 2K and 3K from the jury answer's K steps. The flag thresholds overrides both.\n"
    "Exit status 42: accepted, its score (10, 5, 3 or 1) in FEEDBACK_DIR/score.txt;\n"
    "43: rejected; 1: judge error (the jury's files, a flag, the feedback directory).\n"
    "The verdict line goes to FEEDBACK_DIR/judgemessage.txt, and for a rejected answer\n"
    "a line after it that says why.\n";

using namespace icpcexit;

bool writefeedback(const char *dir, const char *name, const std::string &text) {
    std::string path = dir;
    if (path.back() != '/' && path.back() != '\\') path += '/';
    path += name;
    int fd = sysio::openwrite(path.c_str());
    if (fd < 0) return false;
    bool ok = sysio::writeall(fd, text.data(), text.size());
    ok = sysio::closefd(fd) && ok;
    // A file that may hold part of its text is no file: a judge that found
    // a score.txt would take it.
    if (!ok) sysio::removefile(path.c_str());
    return ok;
}

// A judge error: the message goes to standard error and, where it can, to
// the judge's message file.
int judgefault(const char *dir, const std::string &why) {
    if (dir != nullptr) writefeedback(dir, "judgemessage.txt", why + "\n");
    std::fprintf(stderr, "%s\n", why.c_str());
    return judgeerror;
}

// Every judged outcome leaves through here. Standard output stays untouched:
// in interactive use it would reach the submission.
int report(const outcome &o, const char *dir) {
    char line[verdictmax], why[detailmax];
    verdictline(o, line, sizeof line);
    detailline(o, why, sizeof why);
    // The verdict line first and whole, then the reason for a rejection.
    std::string message = line;
    if (why[0] != '\0') message += std::string("\n") + why;
    if (juryfault(o)) return judgefault(dir, message);
    bool written = writefeedback(dir, "judgemessage.txt", message + "\n");
    if (o.kind == o_right) written = written && writefeedback(dir, "score.txt", std::to_string(o.score) + "\n");
    if (!written) return judgefault(nullptr, std::string("checker-icpc: cannot write to the feedback directory ") + dir);
    return o.kind == o_right ? accepted : rejected;
}

// The validator flags, as problem.yaml's validator_flags and testdata.yaml's
// output_validator_flags give them. Empty when they are sound, else what is wrong.
std::string readflags(int count, char **flag, bool &given, int t[3]) {
    given = false;
    for (int i = 0; i < count; i += 4) {
        if (std::strcmp(flag[i], "thresholds") != 0)
            return std::string("checker-icpc: unknown validator flag \"") + flag[i] + "\"; the one flag is thresholds M1 M2 M3";
        int bad = wholeargs(flag + i + 1, count - i - 1, 3, t);
        if (bad >= 0)
            return std::string("checker-icpc: the flag thresholds takes three whole numbers, ") + wholerange +
                   ", as in thresholds 10 20 30" +
                   (i + 1 + bad < count ? std::string("; \"") + flag[i + 1 + bad] + "\" is not one" : "");
        given = true;
    }
    return "";
}

// The team's answer comes on standard input. If that cannot be read, the
// judge failed to hand it over: no fault of the team's.
void judgeinput(outcome &o) {
    numin f;
    if (!fdnums(f, 0)) {
        o = outofmemory(f.nomem);
        return;
    }
    judgeout(f, o);
    if (o.kind == o_nooutput) o = settle(o_noinput);
    closenums(f);
}

}  // namespace

int main(int argc, char **argv) {
    int status = checkargs("checker-icpc", argc, argv, 3, usage, badcall);
    if (status >= 0) return status;
    explainrejections(true);
    const char *dir = argv[3];
    // An empty path would put the feedback files in the root directory.
    if (*dir == '\0') return judgefault(nullptr, "checker-icpc: the feedback directory is an empty path");
    bool given;
    int t[3];
    std::string bad = readflags(argc - 4, argv + 4, given, t);
    if (!bad.empty()) return judgefault(dir, bad);
    outcome o;
    if (readin(argv[1], o) && readanswer(argv[2], o)) {
        if (given) setthresholds(t[0], t[1], t[2]);
        judgeinput(o);
    }
    return report(o, dir);
}

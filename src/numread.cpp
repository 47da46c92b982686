// The buffered number reader: one pass over each file, parsing straight out of a large buffer.
#include "numread.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cerrno>
#include <cstdint>
#ifdef CHECKER_SSE2
#include <emmintrin.h>
#endif

#include "sysio.h"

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
    // What follows starts past the bytes used up; on a pipe their lines are
    // counted before the read takes their place.
    const size_t used = static_cast<size_t>(f.end - f.buf);
    const numtrail counted = f.before;
    if (f.counting) pass(f.before, f.buf, used, f.base);
    const long got = sysio::readsome(f.fd, f.buf, f.cap);
    if (got <= 0) {
        // A read that brings nothing leaves the buffer as it was, so that a
        // token that ends the stream can still be shown from its start.
        f.before = counted;
        f.cur = f.end;
        f.eof = true;
        if (got < 0) f.failed = true;
        return got;
    }
    f.base += used;
    f.cur = f.buf;
    f.end = f.buf + got;
    if (f.base == 0) f.bom = startsmark(f.buf, static_cast<size_t>(got));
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

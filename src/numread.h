// Number streams: the whitespace-separated decimal integers that every input file is made of.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "alloc.h"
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
// reader, and callers pass the stream to the functions below, but for nomem,
// which says what could not be had where a stream cannot be opened.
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

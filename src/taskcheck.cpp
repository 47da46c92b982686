// Task data checked strictly as it is read, a byte at a time, in memory within the puzzle's own tables.
#include "taskcheck.h"

#include <climits>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "alloc.h"
#include "numread.h"
#include "verdict.h"

namespace {

// The file, a byte at a time, with the line each byte stands on.
struct source {
    numin f;
    bool crlf;  // lines end in CR LF, not LF
    int c;     // the next byte, EOF at the end
    unsigned long long line;  // the line c stands on
    std::string why;  // the first fault, "line N: " and what is wrong; empty while there is none
    bool outofmem;    // memory ran out: nothing can be said of the data, which may be valid
};

void advance(source &s) {
    if (s.c == '\n') ++s.line;
    s.c = getbyte(s.f);
}

// Whether the next byte ends the line: LF, or where lines end in CR LF, the CR.
bool atlineend(const source &s) { return s.c == (s.crlf ? '\r' : '\n'); }

bool nomemory(source &s, const lack &l) {
    char text[verdictmax];
    verdictline(outofmemory(l), text, sizeof text);
    s.why = text;
    s.outofmem = true;
    return false;
}

bool refuse(source &s, const char *format, ...) PRINTFLIKE(2, 3);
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
        else if (!atlineend(s) && s.c != EOF) return refuse(s, "numbers are separated by a single space.");
    }
    if (atlineend(s) || s.c == EOF) return refuse(s, missing);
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

// The line break that must follow the last number of a line of count
// numbers: LF, or where lines end in CR LF, CR LF.
bool endline(source &s, int count) {
    if (s.crlf && s.c == '\r') {
        advance(s);
        if (s.c != '\n') return refuse(s, "a carriage return with no line break after it; lines end in \\r\\n.");
        advance(s);
        return true;
    }
    if (s.crlf && s.c == '\n') return refuse(s, "a line break with no carriage return before it; lines end in \\r\\n.");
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
// bit meets a slot named twice; where the cycles are to be disjoint they
// stay clear, and a second set marks the current cycle's own. It grows
// with the largest slot seen, not with the n the header claims.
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
    slotset named, mine;
    int *held = nullptr;  // the list so far, or the current cycle's slots, each once
    size_t heldcap = 0;
    long long total = 0;  // the cycles' lengths so far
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

// A slot of cycle j against the slots named before it: by this cycle, or
// where the cycles are to be disjoint, by an earlier one.
bool checkslot(source &s, const rules &r, puzzlelines &pz, int j, int x, size_t &kept) {
    if (has(pz.named, x)) {
        if (lack l = keep(pz, kept++, x)) return nomemory(s, l);
        flip(pz.named, x);
        if (r.disjoint) flip(pz.mine, x);
        return true;
    }
    if (r.disjoint && !has(pz.mine, x))
        return refuse(s, "cycle %d names slot %d, which an earlier cycle names; the cycles are to be disjoint.", j, x);
    if (r.norepeats) return refuse(s, "cycle %d names slot %d twice.", j, x);
    return true;
}

bool checkcycle(source &s, const rules &r, puzzlelines &pz, int j) {
    int len;
    if (!readnumber(s, 0, len, taskbroken(f_lenend, j))) return false;
    if (len < 1) return refuse(s, taskbroken(f_lenlow, j, len));
    if (len < r.len.lo || len > r.len.hi)
        return refuse(s, "cycle %d has length %d, outside %d..%d.", j, len, r.len.lo, r.len.hi);
    pz.total += len;
    if (pz.total > r.total.hi)
        return refuse(s, "the cycles' lengths add up to %lld by cycle %d, above %d.", pz.total, j, r.total.hi);
    const bool track = r.norepeats || r.disjoint;
    size_t kept = 0;
    for (int k = 1; k <= len; ++k) {
        int x;
        if (!readnumber(s, k, x, taskbroken(f_slotend, k, j))) return false;
        if (x < 1 || x > pz.n) return refuse(s, taskbroken(f_slotrange, j, x, pz.n));
        if (track && !checkslot(s, r, pz, j, x, kept)) return false;
    }
    // The slots this cycle cleared are its own no longer; unless the cycles
    // are to be disjoint, they are free again for the next.
    for (size_t k = 0; k < kept; ++k) flip(r.disjoint ? pz.mine : pz.named, pz.held[k]);
    return endline(s, len + 1);
}

bool checkcycles(source &s, const rules &r, puzzlelines &pz) {
    if (r.disjoint && pz.n > 0)
        if (lack l = makeroom(pz.mine, pz.n)) return nomemory(s, l);
    for (int j = 1; j <= pz.m; ++j)
        if (!checkcycle(s, r, pz, j)) return false;
    // Told at the last line read, not at the line past it.
    if (pz.total < r.total.lo) {
        --s.line;
        return refuse(s, "the cycles' lengths add up to %lld, below %d.", pz.total, r.total.lo);
    }
    return true;
}

bool checktask(source &s, const rules &r) {
    puzzlelines pz;
    bool ok = checkheader(s, r, pz) && checklist(s, r, pz) && checkcycles(s, r, pz);
    if (ok && s.c != EOF) ok = refuse(s, "the file goes on after its last line.");
    drop(pz.named.word, pz.named.words);
    drop(pz.mine.word, pz.mine.words);
    drop(pz.held, pz.heldcap);
    return ok;
}

}  // namespace

checked checkdata(int fd, const rules &r, std::string &why) {
    source s{};
    s.crlf = r.crlf;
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

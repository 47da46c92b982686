// Input validator for problem setters: task data on standard input checked strictly, layout included, in the ICPC format's sense.
#include <climits>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "alloc.h"
#include "args.h"
#include "numread.h"
#include "status.h"
#include "verdict.h"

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

struct bounds {
    int lo = 0, hi = INT_MAX;
};

// What the flags ask beyond the data model.
struct rules {
    bounds n, m, len;
    bool norepeats = false;  // no cycle names a slot twice
    bool notsorted = false;  // the slots are not in order before any step
};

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
    s.why = std::string("validate-task: ") + text;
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
    source s{};
    if (!fdnums(s.f, 0)) nomemory(s, s.f.nomem);
    s.line = 1;
    s.c = getbyte(s.f);
    bool ok = !s.outofmem && checktask(s, r);
    bool unread = readfailed(s.f);
    closenums(s.f);
    if (s.outofmem) {
        std::fprintf(stderr, "%s\n", s.why.c_str());
        return badcall;
    }
    // A failed read is no end of the file: nothing can be said of the data.
    if (unread) {
        std::fputs("validate-task: standard input cannot be read\n", stderr);
        return badcall;
    }
    if (ok) return valid;
    std::printf("%s\n", s.why.c_str());
    // A setter reads the fault there; without it the verdict says too little.
    return delivered("validate-task", true, false) ? invalid : badcall;
}

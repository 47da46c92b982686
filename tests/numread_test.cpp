// Unit tests of the number reader: agreement with fscanf("%d"), saturation and buffer boundaries.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "check.h"
#include "numread.h"
#include "puzzle.h"
#include "runner.h"
#include "score.h"

namespace {

// Generates a stream of the tokens "%d" has to tell apart. Digit runs are
// kept to nine digits, inside the 32-bit range where fscanf is defined. A
// plain stream holds only digits and white space, the shape of real answers,
// which the reader takes a block at a time.
std::string randomstream(std::mt19937 &rng, size_t tokens, bool plain = false) {
    static const char *const pieces[] = {
        "0", "7", "42", "123456789", "000", "1234567", "12345678", " ", "\t", "\n", "\v", "\f", "\r",
        "+", "-", "x", "e", "a", "\x80", "\xff", "\xa0", ".", ",", "--", "+-", "-+",
    };
    const size_t plainpieces = 13, allpieces = sizeof pieces / sizeof *pieces;
    std::uniform_int_distribution<size_t> pick(0, plain ? plainpieces - 1 : allpieces);
    std::string s;
    for (size_t i = 0; i < tokens; ++i) {
        size_t k = pick(rng);
        if (k == allpieces) s += '\0';
        else s += pieces[k];
    }
    std::string cut;
    int run = 0;
    for (char c : s) {
        run = (c >= '0' && c <= '9') ? run + 1 : 0;
        if (run > 9) {
            cut += ' ';
            run = 1;
        }
        cut += c;
    }
    return cut;
}

// Reads both streams in lockstep, a random mix of numbers and single bytes,
// and reports the first place where they part.
void lockstep(numin &mine, FILE *theirs, std::mt19937 &rng, const std::string &data) {
    std::bernoulli_distribution bytewise(0.2);
    for (int op = 0;; ++op) {
        if (bytewise(rng)) {
            int a = getbyte(mine), b = std::fgetc(theirs);
            ASSERT_EQ(a, b) << "byte read " << op << " of " << shown(data);
            if (b == EOF) return;
            continue;
        }
        int a = -12345, b = -12345;
        int ra = readnum(mine, a), rb = std::fscanf(theirs, "%d", &b);
        ASSERT_EQ(ra, rb) << "return of read " << op << " of " << shown(data);
        ASSERT_EQ(a, b) << "value of read " << op << " of " << shown(data);
        if (rb != 1) {
            // Whatever the failed read left behind is what the next one sees.
            int c = getbyte(mine), d = std::fgetc(theirs);
            ASSERT_EQ(c, d) << "byte after failed read " << op << " of " << shown(data);
            if (d == EOF) return;
        }
    }
}

TEST(NumberReader, AgreesWithFscanfInMemory) {
    std::mt19937 rng(20261220);
    for (int round = 0; round < 6000; ++round) {
        // Short streams test every ending; long plain ones the block reader.
        bool plain = round % 2 == 1;
        std::string data = randomstream(rng, plain ? 1 + round % 200 : 1 + round % 40, plain);
        numin mine;
        memnums(mine, data.data(), data.size());
        FILE *theirs = fmemopen(const_cast<char *>(data.data()), data.size(), "r");
        ASSERT_NE(theirs, nullptr);
        lockstep(mine, theirs, rng, data);
        std::fclose(theirs);
        closenums(mine);
        if (HasFatalFailure()) return;
    }
}

TEST(NumberReader, AgreesWithFscanfAcrossBufferBoundaries) {
    std::mt19937 rng(7);
    // A long random stream crosses the reader's buffer edge many times, in
    // every kind of place: inside a number, after a sign, inside white space.
    for (int round = 0; round < 6; ++round) {
        std::string data = randomstream(rng, 400000, round % 2 == 1);
        std::string path = putfile("stream", data);
        numin mine;
        ASSERT_TRUE(opennums(mine, path.c_str()));
        FILE *theirs = std::fopen(path.c_str(), "r");
        lockstep(mine, theirs, rng, data);
        std::fclose(theirs);
        closenums(mine);
        if (HasFatalFailure()) return;
    }
}

TEST(NumberReader, TokensAtTheBufferEdge) {
    const size_t edge = readbuffer;
    const char *const tails[] = {"-123 5", "+7", "-", "- 5", "123456789", "  \n9", "x"};
    for (const char *tail : tails) {
        for (size_t back = 0; back <= 4; ++back) {
            std::string data = std::string(edge - back, ' ') + tail;
            std::string path = putfile("edge", data);
            numin mine;
            ASSERT_TRUE(opennums(mine, path.c_str()));
            FILE *theirs = std::fopen(path.c_str(), "r");
            std::mt19937 rng(static_cast<unsigned>(back));
            lockstep(mine, theirs, rng, std::string(tail) + " at " + std::to_string(back) + " before the edge");
            std::fclose(theirs);
            closenums(mine);
        }
    }
}

// Step values as answers hold them: numbers of one to four digits, leading
// zeros among them, now and then a longer one, between runs of white space.
std::string stepstream(std::mt19937 &rng, size_t tokens) {
    std::string s;
    for (size_t i = 0; i < tokens; ++i) {
        size_t digits = rng() % 40 == 0 ? 5 + rng() % 3 : 1 + rng() % 4;
        for (size_t k = 0; k < digits; ++k) s += static_cast<char>('0' + rng() % 10);
        for (size_t k = 1 + rng() % 3; k > 0; --k) s += " \t\n\v\f\r"[rng() % 6];
    }
    return s;
}

TEST(NumberReader, ReadRangeStopsWhereSingleReadsWould) {
    // readrange takes plain blocks in loops of its own, and blocks of short
    // numbers all at once; over calls that end anywhere in a block, it must
    // read exactly what a loop of readnum with the same range test would, and
    // leave the stream at the same place, and say whether the value that
    // stopped it could be read at all.
    std::mt19937 rng(11);
    for (int round = 0; round < 3000; ++round) {
        const bool steps = round % 2 == 0;
        std::string data = steps ? stepstream(rng, 20 + round % 300) : randomstream(rng, 20 + round % 300, round % 3 != 0);
        int lo = static_cast<int>(rng() % 3), hi = static_cast<int>(steps ? rng() % 12000 : rng() % 2000000);
        std::string at = "round " + std::to_string(round) + " of " + shown(data);
        numin a, b;
        memnums(a, data.data(), data.size());
        memnums(b, data.data(), data.size());
        for (int call = 0; call < 4; ++call) {
            int count = 1 + static_cast<int>(rng() % 100);
            std::vector<int> got(static_cast<size_t>(count) + 1, -1), want;
            bool unread = false, wantunread = false;
            int n = readrange(a, got.data(), count, lo, hi, &unread);
            bool refused = false;
            for (int i = 0; i < count && !refused; ++i) {
                int v = 0;
                wantunread = readnum(b, v) != 1;
                want.push_back(v);
                refused = wantunread || v < lo || v > hi;
            }
            std::string which = at + ", call " + std::to_string(call);
            ASSERT_EQ(n, static_cast<int>(want.size()) - (refused ? 1 : 0)) << which;
            if (refused) {
                ASSERT_EQ(unread, wantunread) << which << ": whether the value that stopped it was read";
            }
            for (size_t i = 0; i < want.size(); ++i) ASSERT_EQ(got[i], want[i]) << which << " value " << i;
            if (refused) break;
        }
        for (int c; (c = getbyte(b)) != EOF;) ASSERT_EQ(getbyte(a), c) << at << ": what follows";
        ASSERT_EQ(getbyte(a), EOF) << at;
        closenums(a);
        closenums(b);
    }
}

// Reads a stream one number at a time, as fscanf("%d") reads the same bytes,
// taking a byte after each failed read as both leave it. The first place
// where they part, or "" where they agree to the end.
std::string againstfscanf(numin &mine, FILE *theirs) {
    for (int op = 0;; ++op) {
        int a = -12345, b = -12345;
        int ra = readnum(mine, a), rb = std::fscanf(theirs, "%d", &b);
        if (ra != rb || a != b)
            return "read " + std::to_string(op) + ": returned " + std::to_string(ra) + ", value " + std::to_string(a) +
                   "; fscanf " + std::to_string(rb) + ", " + std::to_string(b);
        if (rb == EOF) return "";
        if (rb == 0) {
            int c = getbyte(mine), d = std::fgetc(theirs);
            if (c != d) return "byte after read " + std::to_string(op) + ": " + std::to_string(c) + ", fscanf " + std::to_string(d);
            if (d == EOF) return "";
        }
    }
}

// Reads a stream in the judging loop's batches, with its range test, and
// one number at a time with the same test: the first place where they part, or "".
std::string batchesagainstsingle(numin &batched, numin &single) {
    for (int call = 0;; ++call) {
        int got[64 + 1], want[64];
        int n = readrange(batched, got, 64, 1, INT_MAX), k = 0;
        bool refused = false;
        for (; k < 64 && !refused; ++k) {
            want[k] = 0;
            readnum(single, want[k]);
            refused = want[k] < 1;
        }
        if (n != k - (refused ? 1 : 0)) return "batch " + std::to_string(call) + " took " + std::to_string(n) + " numbers";
        for (int i = 0; i < k; ++i)
            if (got[i] != want[i]) return "batch " + std::to_string(call) + ", value " + std::to_string(i);
        if (refused) break;
    }
    for (int c; (c = getbyte(single)) != EOF;)
        if (getbyte(batched) != c) return "what follows the batch that stopped";
    return getbyte(batched) == EOF ? "" : "what follows the batch that stopped";
}

// Both ways of reading, each on streams that open(f) opens afresh, against
// fscanf reading theirs.
template <typename Open>
std::string bothways(Open open, FILE *theirs) {
    if (theirs == nullptr) std::abort();
    numin mine, batched, single;
    open(mine);
    std::string d = againstfscanf(mine, theirs);
    std::fclose(theirs);
    closenums(mine);
    open(batched);
    open(single);
    if (d.empty()) d = batchesagainstsingle(batched, single);
    closenums(batched);
    closenums(single);
    return d;
}

// On data in memory.
std::string disagreement(const std::string &data) {
    return bothways([&](numin &f) { memnums(f, data.data(), data.size()); },
                    fmemopen(const_cast<char *>(data.data()), data.size(), "r"));
}

// On a file, whose reads fill the reader's buffer one block of readbuffer
// bytes at a time.
std::string disagreementinfile(const std::string &data) {
    std::string path = putfile("probe", data);
    return bothways([&](numin &f) { if (!opennums(f, path.c_str())) std::abort(); }, std::fopen(path.c_str(), "r"));
}

// A number with a byte put before it, inside it or after it, and plain
// numbers and white space after, enough to fill the blocks the reader takes
// 64 bytes at a time.
std::string withbyte(int place, unsigned char b) {
    const std::string tail = " 6 7" + std::string(80, ' ') + "89\n";
    std::string num = "123";
    return num.insert(place == 0 ? 0 : place == 1 ? 2 : 3, 1, static_cast<char>(b)) + " 45" + tail;
}

const char *const places[] = {"before", "inside", "after"};

TEST(NumberReader, ReadRangeTakesNoUnreadNumberForA0) {
    // A token that is no number stops readrange whatever the range, even
    // one that holds 0, the value an unread number is given.
    const struct {
        const char *data;
        int lo, hi, count;
        std::vector<int> read;  // the numbers taken, then the one that stopped them
        bool stopped, unread;
    } rows[] = {
        {"5 x 7", 0, 10, 3, {5, 0}, true, true},
        {"5 0 7", 0, 10, 3, {5, 0, 7}, false, false},
        {"-3 -2 x", -5, 0, 3, {-3, -2, 0}, true, true},
        {"-3 -2 1", -5, 0, 3, {-3, -2, 1}, true, false},
        {"4 - 4", -10, 10, 3, {4, 0}, true, true},
        {"8 9", -1, 10, 3, {8, 9, 0}, true, true},
        {"x", INT_MIN, INT_MAX, 1, {0}, true, true},
    };
    for (const auto &r : rows) {
        numin f;
        memnums(f, r.data, std::strlen(r.data));
        std::vector<int> out(static_cast<size_t>(r.count) + 1, -99);
        bool unread = false;
        const int got = readrange(f, out.data(), r.count, r.lo, r.hi, &unread);
        closenums(f);
        out.resize(r.read.size());
        const std::string what = std::string("\"") + r.data + "\" over " + std::to_string(r.lo) + ".." + std::to_string(r.hi);
        EXPECT_EQ(got, static_cast<int>(r.read.size()) - (r.stopped ? 1 : 0)) << what;
        EXPECT_EQ(out, r.read) << what;
        if (r.stopped) {
            EXPECT_EQ(unread, r.unread) << what;
        }
    }
}

// readrange at its upper bound, as the replay reads steps against m: a
// value equal to hi is taken, and one past it stops the read, on every path
// the reader takes numbers by: blocks of short numbers, of numbers of up to
// eight digits, blocks beside a number of 9 or 10 digits (the plain loop and
// the byte-wise reader), a block's last number, and across a buffer's end.
TEST(NumberReader, ReadRangeTakesItsBoundOnEveryPath) {
    const int hi = 7;
    auto steps = [](int count, const std::string &value) {
        std::string s;
        for (int i = 0; i < count; ++i) s += value + (i % 9 == 8 ? "\n" : " ");
        return s;
    };
    const struct {
        const char *what;
        std::string before;  // numbers of value hi, or white space, before the 40 steps of value hi
        bool infile;
    } rows[] = {
        {"short numbers", "", false},
        {"beside a number of 5 digits", "00007 ", false},
        {"beside a number of 9 digits", "000000007 ", false},
        {"beside a number of 10 digits", "0000000007 ", false},
        {"beside numbers of 9 and 10 digits in one block", "000000007 0000000007 ", false},
        // The numbers before a long one in its block are taken in the plain loop.
        {"before a number of 9 digits in one block", "7 7 7 7 000000007 ", false},
        {"before a number of 10 digits in one block", "7 7 7 7 7 7 0000000007 ", false},
        {"a block's last number", std::string(62, ' ') + "7 ", false},
        {"a block's last number beside 9 digits", "000000007" + std::string(53, ' ') + "7 ", false},
        {"across the buffer's end", std::string(readbuffer - 1, ' ') + "7 ", true},
        {"9 digits across the buffer's end", std::string(readbuffer - 4, ' ') + "000000007 ", true},
    };
    for (const auto &r : rows)
        for (const bool past : {false, true}) {
            std::string data = r.before + steps(40, std::to_string(hi)) + (past ? std::to_string(hi + 1) + "\n" : "");
            size_t count = 0;
            for (size_t i = 0; i < data.size(); ++i) count += data[i] >= '0' && data[i] <= '9' && (i + 1 == data.size() || data[i + 1] < '0');
            numin f;
            const std::string path = putfile("bound", data);
            ASSERT_TRUE(r.infile ? opennums(f, path.c_str()) : memnums(f, data.data(), data.size()));
            std::vector<int> out(count, -1);
            const int got = readrange(f, out.data(), static_cast<int>(count), 1, hi, nullptr);
            closenums(f);
            const std::string what = std::string(r.what) + (past ? ", then one past the bound" : "");
            EXPECT_EQ(got, static_cast<int>(count) - (past ? 1 : 0)) << what << ": " << shown(data.substr(0, 120));
            EXPECT_EQ(out.back(), past ? hi + 1 : hi) << what;
            EXPECT_EQ(std::count(out.begin(), out.end() - 1, hi), static_cast<long>(count) - 1) << what;
        }
}

TEST(ReaderEdges, EveryByteAroundANumberAtEveryOffsetOfABlock) {
    for (int b = 0; b < 256; ++b)
        for (int place = 0; place < 3; ++place)
            for (size_t pad = 0; pad <= 64; ++pad) {
                std::string data = std::string(pad, ' ') + withbyte(place, static_cast<unsigned char>(b));
                std::string d = disagreement(data);
                ASSERT_EQ(d, "") << "byte " << b << " " << places[place] << " a number after " << pad
                                 << " spaces: " << shown(data);
            }
}

TEST(ReaderEdges, EveryByteAroundANumberAcrossTheBufferEdge) {
    // The byte as the buffer's last and as the next fill's first.
    for (int b = 0; b < 256; ++b)
        for (int place = 0; place < 3; ++place)
            for (size_t at : {readbuffer - 1, readbuffer}) {
                size_t offset = place == 0 ? 0 : place == 1 ? 2 : 3;
                std::string data = std::string(at - offset, ' ') + withbyte(place, static_cast<unsigned char>(b));
                std::string d = disagreementinfile(data);
                ASSERT_EQ(d, "") << "byte " << b << " " << places[place] << " a number, at byte " << at
                                 << " of the file: " << shown(data.substr(at - offset));
            }
}

TEST(ReaderEdges, LongNumbersFromABlocksFirstByteToItsLast) {
    // Numbers of 8 to 70 digits (leading zeros, inside the 32-bit range)
    // after a first number and any run of spaces, so that they start and
    // end at every place of a block, its first and last among them.
    const std::string tails[] = {"\n", std::string(56, ' ') + "\n", " 5" + std::string(80, ' ') + "6\n"};
    for (size_t digits = 8; digits <= 70; ++digits)
        for (size_t pad = 1; pad <= 130; ++pad)
            for (const std::string &tail : tails) {
                std::string num = digits == 8 ? "00000001" : std::string(digits - 9, '0') + "123456789";
                std::string data = "1" + std::string(pad, ' ') + num + tail;
                std::string d = disagreement(data);
                ASSERT_EQ(d, "") << digits << " digits after " << pad << " spaces: " << shown(data);
            }
}

TEST(NumberReader, SaturatesOutsideThe32BitRange) {
    struct {
        const char *text;
        int value;
    } cases[] = {
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"4294967297", INT_MAX},
        {"99999999999999999999999999", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-2147483649", INT_MIN},
        {"-9223372036854775809", INT_MIN},
        {"+2147483648", INT_MAX},
        {"00000000000000000000000000042", 42},
        {"-0", 0},
    };
    for (const auto &c : cases) {
        std::string data = std::string(c.text) + " 5";
        numin f;
        memnums(f, data.data(), data.size());
        int v = 0, next = 0;
        EXPECT_EQ(readnum(f, v), 1) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
        EXPECT_EQ(readnum(f, next), 1) << c.text;
        EXPECT_EQ(next, 5) << "the whole of " << c.text << " is consumed";
        closenums(f);
    }
}

// A descriptor that reads data and then fails, as a disk does with EIO: this
// process's own memory, from where data ends a mapped page up to the
// unmapped page after it.
int failsafter(const std::string &data) {
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    char *at = static_cast<char *>(mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    if (at == MAP_FAILED || munmap(at + page, page) != 0 || data.size() > page) std::abort();
    std::memcpy(at + page - data.size(), data.data(), data.size());
    int fd = open("/proc/self/mem", O_RDONLY);
    if (fd < 0 || lseek(fd, reinterpret_cast<off_t>(at + page - data.size()), SEEK_SET) < 0) std::abort();
    return fd;
}

TEST(ReadError, IsNoEndOfFile) {
    // A read that fails where more of the file is needed leaves the file
    // unread, whatever it would have come to had it ended there. What was
    // read in full before the failure is judged as usual.
    const std::string example3 = "3 2\n2 3 1\n3 1 2 3\n2 1 2\n", params = "2 4 6";
    const struct {
        const char *what, *data;
        const char *report;  // "loaded" for task data loaded in full
    } rows[] = {
        {"an answer cut inside a step", "2\n1 1", "Output file not found.\n0\n"},
        {"an answer cut short of a step", "3\n1 1\n", "Output file not found.\n0\n"},
        {"an answer cut before its count", "", "Output file not found.\n0\n"},
        {"an answer read in full before the failure", "2\n1 1\n", "Right. (Steps = 2)\n10\n"},
        {"a jury answer cut in its thresholds", "2\n1 1\n2 4", "Answer file not found.\n0\n"},
        {"a jury answer cut after its steps", "2\n1 1\n", "Answer file not found.\n0\n"},
        {"task data cut in its last number", "3 2\n2 3 1\n3 1 2 3\n2 1 2", "Task data file not found.\n0\n"},
        {"task data cut in its list", "3 2\n2 3", "Task data file not found.\n0\n"},
        {"task data read in full before the failure", "3 2\n2 3 1\n3 1 2 3\n2 1 2\n", "loaded"},
    };
    for (const auto &r : rows) {
        numin f;
        outcome o;
        std::string what = r.what;
        bool loaded = false;
        if (what.find("task") == std::string::npos) {
            // The puzzle and thresholds first, from memory.
            memnums(f, example3.data(), example3.size());
            ASSERT_TRUE(loadpuzzle(f, o));
            closenums(f);
            memnums(f, params.data(), params.size());
            loadparam(f);
            closenums(f);
        }
        fdnums(f, failsafter(r.data));
        if (what.find("task") != std::string::npos) loaded = loadpuzzle(f, o);
        else if (what.find("jury") != std::string::npos) loadanswer(f, o);
        else judgeout(f, o);
        char text[reportmax];
        reporttext(o, text, sizeof text);
        EXPECT_EQ(loaded ? "loaded" : std::string(text), r.report) << r.what << ": " << shown(r.data);
        close(f.fd);
        closenums(f);
    }
}

TEST(NumberReader, OpenRefusesMissingFilesAndDirectories) {
    numin f;
    EXPECT_FALSE(opennums(f, (scratch() + "/no-such-file").c_str()));
    EXPECT_FALSE(opennums(f, scratch().c_str()));
}

}  // namespace

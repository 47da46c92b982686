// Test case generator for setters: a solvable puzzle of a chosen shape, an answer of K steps that sorts it, and thresholds.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "check.h"
#include "numread.h"
#include "puzzle.h"
#include "status.h"
#include "sysio.h"
#include "version.h"

namespace {

// No answer may take more steps than the checker's limit.

// The exit statuses, as the help gives them.
using namespace gencaseexit;

enum shape { s_random, s_disjoint, s_crossing, s_repeats };

struct options {
    long long n = 1000, m = 1000, minlen = -1, maxlen = -1, steps = 1000, repeat = 1, seed = 1, cross = 2;
    shape form = s_random;
    std::string dir, name;  // where to write: a folder of three files, a judge's NAME.in and NAME.ans, or "-"
    bool setn = false, setm = false, setcross = false;  // given on the command line, so that a message names only what the user set
};

const char usage[] =
    "usage: gencase [OPTION VALUE]... --dir DIR\n"
    "       gencase [OPTION VALUE]... --case PATH\n"
    "       gencase [OPTION VALUE]... --case -\n"
    "Writes a solvable test case of the cycle-rotation puzzle: n slots, m cycles, and an\n"
    "answer of K steps that sorts them, each pick repeated R times in a row.\n"
    "  --dir DIR    DIR/task.txt, DIR/output.txt (the answer) and DIR/param.txt (K 2K 3K),\n"
    "               the checker's three files\n"
    "  --case PATH  PATH.in (the task data) and PATH.ans (the answer), a judge's test case,\n"
    "               as in gencase --case data/secret/big1\n"
    "  --case -     the task data alone, on standard output, as a Polygon generator writes\n"
    "  The folders named are made where they are not there.\n"
    "  --shape S    random: cycles of distinct slots drawn anywhere (the default);\n"
    "               disjoint: cycles that share no slot; crossing: a chain of cycles, each\n"
    "               sharing --cross slots (default 2) with the next, which the checker turns\n"
    "               as rings where they are longer than 32; repeats: cycles that each name\n"
    "               one slot twice\n"
    "  --n N        slots (default 1000)\n"
    "  --m M        cycles (default 1000; 10 for disjoint and crossing)\n"
    "  --minlen A   shortest cycle; --maxlen B  longest cycle (default 2 and 10; for\n"
    "               disjoint and crossing, the slots shared out evenly)\n"
    "  --steps K    answer steps, 0.." SPELL(STEPLIMIT) " (default 1000)\n"
    "  --repeat R   each pick repeated R times (default 1)\n"
    "  --seed S     of the random choices, 0..4294967295 (default 1)\n"
    "The answer is the scramble undone, so its length K says only how the case was made,\n"
    "not how short an answer can be (a scramble of 40 steps may come undone in 9). Its\n"
    "thresholds, K, 2K and 3K, are worth as much: for a real case, give the main\n"
    "solution's answer as the jury answer, and thresholds from it.\n"
    "It says on standard error what it wrote. Exit status 0 when written, 1 when a file or\n"
    "a folder cannot be written, 2 for options that cannot make a case, 3 when memory runs out.\n";

[[noreturn]] void refuse(const std::string &why) {
    std::fprintf(stderr, "gencase: %s\n(gencase --help tells the options)\n", why.c_str());
    std::exit(badoptions);
}

// A whole number from lo to hi, or the reason it is not one.
long long wholenumber(const char *option, const char *s, long long lo, long long hi) {
    char *end;
    errno = 0;
    long long v = std::strtoll(s, &end, 10);
    bool whole = *s != '\0' && *end == '\0' && errno == 0;
    if (!whole || v < lo || v > hi)
        refuse(std::string(option) + " takes a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
               ", not \"" + s + "\"");
    return v;
}

shape shapenamed(const char *s) {
    const char *const names[] = {"random", "disjoint", "crossing", "repeats"};
    for (int k = 0; k < 4; ++k)
        if (!std::strcmp(s, names[k])) return static_cast<shape>(k);
    refuse(std::string("--shape takes random, disjoint, crossing or repeats, not \"") + s + "\"");
}

// An option's value as a message names it: the option where the user set
// it, else the default it took.
std::string named(const char *option, long long v, bool set) {
    return set ? std::string(option) + " " + std::to_string(v) : std::to_string(v) + " (the default of " + option + ")";
}

// The defaults that follow from what was set, then what cannot make a case.
void settle(options &o) {
    const bool setmin = o.minlen >= 0, setmax = o.maxlen >= 0;
    const bool chained = o.form == s_disjoint || o.form == s_crossing;
    if (chained && !o.setm) o.m = std::min(10LL, o.n);
    // The slots the cycles may take together: disjoint ones all n, a chain n
    // and the slots each link shares twice.
    const long long room = o.n + (o.form == s_crossing ? o.cross * (o.m - 1) : 0);
    const long long even = std::max(1LL, room / o.m);
    if (!setmax) o.maxlen = std::max(setmin ? o.minlen : 0, chained ? even : std::min(10LL, o.n));
    if (!setmin) o.minlen = chained ? std::min(even, o.maxlen) : std::min(2LL, o.maxlen);
    const std::string n = named("--n", o.n, o.setn), m = named("--m", o.m, o.setm);
    const std::string lo = named("--minlen", o.minlen, setmin), hi = named("--maxlen", o.maxlen, setmax);
    if (o.form == s_repeats && o.maxlen < 2) refuse("a cycle that names a slot twice has 2 slots at least, not " + hi);
    if (o.minlen > o.maxlen) refuse("the shortest cycle, " + lo + ", is longer than the longest, " + hi);
    // A cycle of distinct slots has at most n of them; one that repeats a slot, one more.
    const long long most = o.n + (o.form == s_repeats ? 1 : 0);
    if (o.minlen > most) refuse("the shortest cycle, " + lo + ", has more slots than the puzzle, " + n);
    if (o.maxlen > most) refuse("the longest cycle, " + hi + ", has more slots than the puzzle, " + n);
    if (chained && o.minlen * o.m > room)
        refuse(m + " cycles of " + lo + " slots at least need " + std::to_string(o.minlen * o.m) + " slots" +
               (o.form == s_crossing ? " less those they share" : "") + ", more than the puzzle's " + n);
    if (o.form == s_crossing && o.minlen <= 2 * o.cross) {
        const std::string cross = named("--cross", o.cross, o.setcross);
        if (setmin) refuse("a cycle of the chain shares " + cross + " slots with each neighbour, too many for " + lo);
        refuse(m + " cycles over " + n + " slots leave each cycle " + std::to_string(o.minlen) + ", too few to share " +
               cross + " slots with each neighbour: give fewer cycles or more slots");
    }
}

void parse(int argc, char **argv, options &o) {
    for (int i = 1; i < argc; i += 2) {
        const char *k = argv[i];
        if (i + 1 >= argc) refuse(std::string(k) + " needs a value");
        const char *v = argv[i + 1];
        if (!std::strcmp(k, "--n")) o.n = wholenumber(k, v, 1, INT_MAX), o.setn = true;
        else if (!std::strcmp(k, "--m")) o.m = wholenumber(k, v, 1, INT_MAX), o.setm = true;
        else if (!std::strcmp(k, "--minlen")) o.minlen = wholenumber(k, v, 1, INT_MAX);
        else if (!std::strcmp(k, "--maxlen")) o.maxlen = wholenumber(k, v, 1, INT_MAX);
        else if (!std::strcmp(k, "--steps")) o.steps = wholenumber(k, v, 0, steplimit);
        else if (!std::strcmp(k, "--repeat")) o.repeat = wholenumber(k, v, 1, INT_MAX);
        else if (!std::strcmp(k, "--seed")) o.seed = wholenumber(k, v, 0, UINT_MAX);
        else if (!std::strcmp(k, "--cross")) o.cross = wholenumber(k, v, 1, INT_MAX / 2), o.setcross = true;
        else if (!std::strcmp(k, "--shape")) o.form = shapenamed(v);
        else if (!std::strcmp(k, "--dir")) o.dir = v;
        else if (!std::strcmp(k, "--case")) o.name = v;
        else refuse(std::string("unknown option \"") + k + "\"");
    }
    if (o.dir.empty() == o.name.empty()) refuse("say where to write: --dir DIR, --case PATH or --case -, one of them");
    settle(o);
}

std::string wrote;  // the files written so far, for the closing message

[[noreturn]] void unwritable(const std::string &path) {
    std::fprintf(stderr, "gencase: %s: %s\n", path.c_str(), std::strerror(errno));
    std::exit(cannotwrite);
}

// Makes the folder at path and those above it, where they are not there.
void makefolders(const std::string &path) {
    for (size_t at = 1; at <= path.size(); ++at) {
        if (at < path.size() && path[at] != '/' && path[at] != '\\') continue;
        const std::string part = path.substr(0, at);
        if (part.back() != ':' && !sysio::makedir(part.c_str())) unwritable(part);  // C: is a drive, not a folder
    }
}

FILE *create(const std::string &path) {
    if (path == "-") return stdout;
    // Binary: the files end their lines in LF on every system, as the format wants.
    FILE *f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) unwritable(path);
    return f;
}

void finish(FILE *f, const std::string &path) {
    const bool ok = std::fflush(f) == 0 && !std::ferror(f);
    if ((f != stdout && std::fclose(f) != 0) || !ok) {
        std::fprintf(stderr, "gencase: %s could not be written\n", path == "-" ? "standard output" : path.c_str());
        std::exit(cannotwrite);
    }
    wrote += (wrote.empty() ? "" : ", ") + (path == "-" ? std::string("the task data to standard output") : path);
}

// count slots of 1..n drawn at random, distinct.
std::vector<int> drawslots(const options &o, long long count, std::vector<long long> &mark, long long j, std::mt19937 &rng) {
    std::uniform_int_distribution<long long> slot(1, o.n);
    std::vector<int> c;
    while (static_cast<long long>(c.size()) < count) {
        long long x = slot(rng);
        if (mark[static_cast<size_t>(x)] == j) continue;
        mark[static_cast<size_t>(x)] = j;
        c.push_back(static_cast<int>(x));
    }
    return c;
}

std::vector<std::vector<int>> makecycles(const options &o, std::mt19937 &rng) {
    std::vector<std::vector<int>> cycles(static_cast<size_t>(o.m));
    std::uniform_int_distribution<long long> len(o.minlen, o.maxlen);
    if (o.form == s_random || o.form == s_repeats) {
        std::vector<long long> mark(static_cast<size_t>(o.n) + 1, -1);
        for (long long j = 0; j < o.m; ++j) {
            std::vector<int> &c = cycles[static_cast<size_t>(j)];
            const long long l = len(rng);
            c = drawslots(o, o.form == s_repeats ? l - 1 : l, mark, j, rng);
            if (o.form == s_repeats) {
                // One of its slots again, at a place of its own.
                std::uniform_int_distribution<size_t> any(0, c.size() - 1), at(1, c.size());
                const int again = c[any(rng)];
                c.insert(c.begin() + static_cast<long>(at(rng)), again);
            }
        }
        return cycles;
    }
    // Disjoint cycles and a chain take consecutive stretches of the slots
    // shuffled; each link of the chain starts on the last slots of the one before.
    std::vector<int> order(static_cast<size_t>(o.n));
    for (size_t x = 0; x < order.size(); ++x) order[x] = static_cast<int>(x) + 1;
    std::shuffle(order.begin(), order.end(), rng);
    const long long back = o.form == s_crossing ? o.cross : 0;
    long long at = 0, left = o.n;
    for (long long j = 0; j < o.m; ++j) {
        // Lengths drawn so that the cycles still to come can have their least.
        const long long rest = (o.m - 1 - j) * (o.minlen - back);
        const long long most = std::min(o.maxlen, left + (j > 0 ? back : 0) - rest);
        const long long l = std::uniform_int_distribution<long long>(o.minlen, std::max(o.minlen, most))(rng);
        const long long from = j > 0 ? at - back : at;
        std::vector<int> &c = cycles[static_cast<size_t>(j)];
        c.assign(order.begin() + from, order.begin() + from + l);
        std::shuffle(c.begin() + (j > 0 ? back : 0), c.end(), rng);
        left -= from + l - at;
        at = from + l;
    }
    return cycles;
}

// The answer's steps, each pick repeated.
std::vector<int> makeanswer(const options &o, std::mt19937 &rng) {
    std::uniform_int_distribution<int> pick(1, static_cast<int>(o.m));
    std::vector<int> answer;
    answer.reserve(static_cast<size_t>(o.steps));
    while (static_cast<long long>(answer.size()) < o.steps) {
        const int c = pick(rng);
        for (long long r = 0; r < o.repeat && static_cast<long long>(answer.size()) < o.steps; ++r) answer.push_back(c);
    }
    return answer;
}

// The list whose arrangement the answer sorts. The answer's steps, made on
// the slots in order as the checker replays them (a cycle that names a slot
// twice too), leave slot y holding what slot t[y] held; the list then puts
// i in slot t[i], which the steps bring home. The checker's own replay
// turns long cycles as rings and runs at once, so a case costs what
// judging its answer does.
std::vector<int> makelist(const options &o, const std::vector<std::vector<int>> &cycles, const std::vector<int> &answer) {
    std::string task = std::to_string(o.n) + " " + std::to_string(o.m) + "\n";
    for (long long x = 1; x <= o.n; ++x) task += std::to_string(x) + (x < o.n ? " " : "\n");
    for (const std::vector<int> &c : cycles) {
        task += std::to_string(c.size());
        for (int x : c) task += " " + std::to_string(x);
        task += "\n";
    }
    numin f;
    outcome loaded;
    if (!memnums(f, task.data(), task.size()) || !loadpuzzle(f, loaded)) throw std::bad_alloc();
    closenums(f);
    std::string().swap(task);
    std::vector<int> batch;
    for (size_t at = 0; at < answer.size(); at += 4096) {
        const size_t count = std::min<size_t>(4096, answer.size() - at);
        batch.assign(answer.begin() + static_cast<long>(at), answer.begin() + static_cast<long>(at + count));
        batch.resize(count + replaypad);
        if (applysteps(batch.data(), static_cast<int>(count))) throw std::bad_alloc();
    }
    std::vector<int> t(static_cast<size_t>(o.n) + 1);
    copyarrangement(t.data());
    return t;
}

void writetask(const std::string &path, const options &o, const std::vector<int> &list,
               const std::vector<std::vector<int>> &cycles) {
    FILE *task = create(path);
    std::fprintf(task, "%lld %lld\n", o.n, o.m);
    for (long long i = 1; i <= o.n; ++i) std::fprintf(task, "%d%c", list[static_cast<size_t>(i)], i == o.n ? '\n' : ' ');
    for (const std::vector<int> &c : cycles) {
        std::fprintf(task, "%zu", c.size());
        for (int x : c) std::fprintf(task, " %d", x);
        std::fputc('\n', task);
    }
    finish(task, path);
}

void writeanswer(const std::string &path, const std::vector<int> &answer) {
    FILE *out = create(path);
    std::fprintf(out, "%zu\n", answer.size());
    for (int v : answer) std::fprintf(out, "%d\n", v);
    finish(out, path);
}

void generate(const options &o) {
    std::mt19937 rng(static_cast<unsigned>(o.seed));
    const std::vector<std::vector<int>> cycles = makecycles(o, rng);
    const std::vector<int> answer = makeanswer(o, rng);
    const std::vector<int> list = makelist(o, cycles, answer);
    if (o.name == "-") {
        writetask("-", o, list, cycles);
        return;
    }
    if (!o.name.empty()) {
        const size_t slash = o.name.find_last_of("/\\");
        if (slash != std::string::npos && slash > 0) makefolders(o.name.substr(0, slash));
        writetask(o.name + ".in", o, list, cycles);
        writeanswer(o.name + ".ans", answer);
        return;
    }
    makefolders(o.dir);
    writetask(o.dir + "/task.txt", o, list, cycles);
    writeanswer(o.dir + "/output.txt", answer);
    const std::string path = o.dir + "/param.txt";
    FILE *param = create(path);
    std::fprintf(param, "%lld %lld %lld\n", o.steps, 2 * o.steps, 3 * o.steps);
    finish(param, path);
}

}  // namespace

int main(int argc, char **argv) {
    if (argc == 2 && (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h"))) {
        std::fputs(usage, stdout);
        return written;
    }
    if (argc == 2 && !std::strcmp(argv[1], "--version")) {
        std::printf("gencase (cyclecheck) %s\n", CYCLECHECK_VERSION_TEXT);
        return written;
    }
    options o;
    parse(argc, argv, o);
    try {
        generate(o);
    } catch (const std::bad_alloc &) {
        std::fprintf(stderr, "gencase: not enough memory for %lld slots and %lld cycles of up to %lld\n", o.n, o.m,
                     o.maxlen);
        return nomemory;
    }
    std::fprintf(stderr, "gencase: wrote %s\n", wrote.c_str());
    return written;
}

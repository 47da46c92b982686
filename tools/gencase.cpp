// Test case generator: a solvable puzzle, an answer of K steps that sorts it, and thresholds.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "version.h"

namespace {

// No answer may take more steps than the checker's limit.
const long long steplimit = 1000000;

struct options {
    long long n = 1000, m = 1000, minlen = -1, maxlen = -1, steps = 1000, repeat = 1, seed = 1;
    std::string dir, name;  // where to write: a folder of three files, or a package's NAME.in and NAME.ans
};

const char usage[] =
    "usage: gencase [OPTION VALUE]... --dir DIR\n"
    "       gencase [OPTION VALUE]... --case PATH\n"
    "Writes a solvable test case of the cycle-rotation puzzle: n slots, m cycles of distinct\n"
    "slots, and an answer of K steps that sorts them, each pick repeated R times in a row.\n"
    "  --dir DIR    DIR/task.txt, DIR/output.txt (the answer) and DIR/param.txt (K 2K 3K),\n"
    "               the checker's three files\n"
    "  --case PATH  PATH.in (the task data) and PATH.ans (the answer), a judge's test case,\n"
    "               as in gencase --case data/secret/big1\n"
    "  --n N        slots (default 1000)          --m M        cycles (default 1000)\n"
    "  --minlen A   shortest cycle (default 2, or n when n is 1)\n"
    "  --maxlen B   longest cycle (default 10, or n when n is smaller)\n"
    "  --steps K    answer steps, 0..1000000 (default 1000)\n"
    "  --repeat R   each pick repeated R times (default 1)\n"
    "  --seed S     of the random choices, 0..4294967295 (default 1)\n"
    "The answer is the scramble undone, so its length K says only how the case was made,\n"
    "not how short an answer can be (a scramble of 40 steps may come undone in 9). Its\n"
    "thresholds, K, 2K and 3K, are worth as much: for a real case, give the main\n"
    "solution's answer as the jury answer, and thresholds from it.\n"
    "It says on standard error what it wrote. Exit status 0 when written, 2 for options\n"
    "that cannot make a case, 1 when a file cannot be written.\n";

[[noreturn]] void refuse(const std::string &why) {
    std::fprintf(stderr, "gencase: %s\n(gencase --help tells the options)\n", why.c_str());
    std::exit(2);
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

void parse(int argc, char **argv, options &o) {
    for (int i = 1; i < argc; i += 2) {
        const char *k = argv[i];
        if (i + 1 >= argc) refuse(std::string(k) + " needs a value");
        const char *v = argv[i + 1];
        if (!std::strcmp(k, "--n")) o.n = wholenumber(k, v, 1, INT_MAX);
        else if (!std::strcmp(k, "--m")) o.m = wholenumber(k, v, 1, INT_MAX);
        else if (!std::strcmp(k, "--minlen")) o.minlen = wholenumber(k, v, 1, INT_MAX);
        else if (!std::strcmp(k, "--maxlen")) o.maxlen = wholenumber(k, v, 1, INT_MAX);
        else if (!std::strcmp(k, "--steps")) o.steps = wholenumber(k, v, 0, steplimit);
        else if (!std::strcmp(k, "--repeat")) o.repeat = wholenumber(k, v, 1, INT_MAX);
        else if (!std::strcmp(k, "--seed")) o.seed = wholenumber(k, v, 0, UINT_MAX);
        else if (!std::strcmp(k, "--dir")) o.dir = v;
        else if (!std::strcmp(k, "--case")) o.name = v;
        else refuse(std::string("unknown option \"") + k + "\"");
    }
    if (o.dir.empty() == o.name.empty()) refuse("say where to write: --dir DIR or --case PATH, one of them");
    if (o.maxlen < 0) o.maxlen = o.n < 10 ? o.n : 10;
    if (o.minlen < 0) o.minlen = o.maxlen < 2 ? o.maxlen : 2;
    if (o.maxlen > o.n)
        refuse("the longest cycle, " + std::to_string(o.maxlen) + " slots, has more slots than the puzzle, " +
               std::to_string(o.n));
    if (o.minlen > o.maxlen)
        refuse("the shortest cycle, " + std::to_string(o.minlen) + " slots, is longer than the longest, " +
               std::to_string(o.maxlen));
}

std::string written;  // the files written so far, for the closing message

FILE *create(const std::string &path) {
    // Binary: the files end their lines in LF on every system, as the format wants.
    FILE *f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        std::perror(("gencase: " + path).c_str());
        std::exit(1);
    }
    return f;
}

void finish(FILE *f, const std::string &path) {
    if (std::ferror(f) || std::fclose(f) != 0) {
        std::fprintf(stderr, "gencase: %s could not be written\n", path.c_str());
        std::exit(1);
    }
    written += (written.empty() ? "" : ", ") + path;
}

// Cycles of distinct slots, so that each step can be undone exactly.
std::vector<std::vector<int>> makecycles(const options &o, std::mt19937 &rng) {
    std::vector<std::vector<int>> cycles(static_cast<size_t>(o.m));
    std::uniform_int_distribution<long long> len(o.minlen, o.maxlen), slot(1, o.n);
    std::vector<long long> mark(static_cast<size_t>(o.n) + 1, -1);
    for (long long j = 0; j < o.m; ++j) {
        long long l = len(rng);
        std::vector<int> &c = cycles[static_cast<size_t>(j)];
        while (static_cast<long long>(c.size()) < l) {
            long long x = slot(rng);
            if (mark[static_cast<size_t>(x)] == j) continue;
            mark[static_cast<size_t>(x)] = j;
            c.push_back(static_cast<int>(x));
        }
    }
    return cycles;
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
    std::vector<std::vector<int>> cycles = makecycles(o, rng);
    std::uniform_int_distribution<int> pick(1, static_cast<int>(o.m));
    std::vector<int> answer;
    answer.reserve(static_cast<size_t>(o.steps));
    while (static_cast<long long>(answer.size()) < o.steps) {
        int c = pick(rng);
        for (long long r = 0; r < o.repeat && static_cast<long long>(answer.size()) < o.steps; ++r) answer.push_back(c);
    }
    // Undo the answer from the sorted arrangement, last step first: a step
    // moves slot c(k) to c(k+1), so undoing it moves c(k+1) back to c(k).
    std::vector<int> slots(static_cast<size_t>(o.n) + 1);
    for (size_t x = 1; x < slots.size(); ++x) slots[x] = static_cast<int>(x);
    for (auto it = answer.rbegin(); it != answer.rend(); ++it) {
        const std::vector<int> &c = cycles[static_cast<size_t>(*it - 1)];
        int first = slots[static_cast<size_t>(c[0])];
        for (size_t k = 0; k + 1 < c.size(); ++k) slots[static_cast<size_t>(c[k])] = slots[static_cast<size_t>(c[k + 1])];
        slots[static_cast<size_t>(c.back())] = first;
    }
    // Slot x holds i when x is the i-th number of the list.
    std::vector<int> list(slots.size());
    for (size_t x = 1; x < slots.size(); ++x) list[static_cast<size_t>(slots[x])] = static_cast<int>(x);

    if (!o.name.empty()) {
        writetask(o.name + ".in", o, list, cycles);
        writeanswer(o.name + ".ans", answer);
        return;
    }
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
        return 0;
    }
    if (argc == 2 && !std::strcmp(argv[1], "--version")) {
        std::printf("gencase (cyclecheck) %s\n", CYCLECHECK_VERSION);
        return 0;
    }
    options o;
    parse(argc, argv, o);
    try {
        generate(o);
    } catch (const std::bad_alloc &) {
        std::fprintf(stderr, "gencase: not enough memory for %lld slots and %lld cycles of up to %lld\n", o.n, o.m,
                     o.maxlen);
        return 1;
    }
    std::fprintf(stderr, "gencase: wrote %s\n", written.c_str());
    return 0;
}

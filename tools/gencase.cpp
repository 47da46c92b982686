// Test case generator: a solvable puzzle, an answer of K steps that sorts it, and thresholds.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

struct options {
    int n = 1000, m = 1000, minlen = 2, maxlen = 10;
    long long steps = 1000000;
    int repeat = 1;
    unsigned seed = 1;
    std::string dir = ".";
};

const char usage[] =
    "usage: gencase [--n N] [--m M] [--minlen A] [--maxlen B] [--steps K] [--repeat R]\n"
    "               [--seed S] [--dir DIR]\n"
    "writes DIR/task.txt, DIR/output.txt (K steps that sort the puzzle, each pick\n"
    "repeated R times in a row) and DIR/param.txt (thresholds K, 2K, 3K)\n";

bool parse(int argc, char **argv, options &o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const char *k = argv[i], *v = argv[i + 1];
        if (!std::strcmp(k, "--n")) o.n = std::atoi(v);
        else if (!std::strcmp(k, "--m")) o.m = std::atoi(v);
        else if (!std::strcmp(k, "--minlen")) o.minlen = std::atoi(v);
        else if (!std::strcmp(k, "--maxlen")) o.maxlen = std::atoi(v);
        else if (!std::strcmp(k, "--steps")) o.steps = std::atoll(v);
        else if (!std::strcmp(k, "--repeat")) o.repeat = std::atoi(v);
        else if (!std::strcmp(k, "--seed")) o.seed = static_cast<unsigned>(std::atoll(v));
        else if (!std::strcmp(k, "--dir")) o.dir = v;
        else return false;
    }
    return argc % 2 == 1 && o.n >= 1 && o.m >= 1 && o.minlen >= 1 && o.minlen <= o.maxlen &&
           o.maxlen <= o.n && o.steps >= 0 && o.repeat >= 1;
}

FILE *create(const options &o, const char *name) {
    std::string path = o.dir + "/" + name;
    FILE *f = std::fopen(path.c_str(), "w");
    if (f == nullptr) {
        std::perror(path.c_str());
        std::exit(1);
    }
    return f;
}

// Cycles of distinct slots, so that each step can be undone exactly.
std::vector<std::vector<int>> makecycles(const options &o, std::mt19937 &rng) {
    std::vector<std::vector<int>> cycles(o.m);
    std::uniform_int_distribution<int> len(o.minlen, o.maxlen), slot(1, o.n);
    std::vector<int> mark(o.n + 1, -1);
    for (int j = 0; j < o.m; ++j) {
        int l = len(rng);
        while (static_cast<int>(cycles[j].size()) < l) {
            int x = slot(rng);
            if (mark[x] == j) continue;
            mark[x] = j;
            cycles[j].push_back(x);
        }
    }
    return cycles;
}

}  // namespace

int main(int argc, char **argv) {
    options o;
    if (argc == 2 && (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h"))) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (!parse(argc, argv, o)) {
        std::fputs(usage, stderr);
        return 2;
    }
    std::mt19937 rng(o.seed);
    std::vector<std::vector<int>> cycles = makecycles(o, rng);
    std::uniform_int_distribution<int> pick(1, o.m);
    std::vector<int> answer;
    answer.reserve(static_cast<size_t>(o.steps));
    while (static_cast<long long>(answer.size()) < o.steps) {
        int c = pick(rng);
        for (int r = 0; r < o.repeat && static_cast<long long>(answer.size()) < o.steps; ++r) answer.push_back(c);
    }
    // Undo the answer from the sorted arrangement, last step first: a step
    // moves slot c(k) to c(k+1), so undoing it moves c(k+1) back to c(k).
    std::vector<int> slots(o.n + 1);
    for (int x = 1; x <= o.n; ++x) slots[x] = x;
    for (auto it = answer.rbegin(); it != answer.rend(); ++it) {
        const std::vector<int> &c = cycles[*it - 1];
        int first = slots[c[0]];
        for (size_t k = 0; k + 1 < c.size(); ++k) slots[c[k]] = slots[c[k + 1]];
        slots[c.back()] = first;
    }
    // Slot x holds i when x is the i-th number of the list.
    std::vector<int> list(o.n + 1);
    for (int x = 1; x <= o.n; ++x) list[slots[x]] = x;

    FILE *task = create(o, "task.txt");
    std::fprintf(task, "%d %d\n", o.n, o.m);
    for (int i = 1; i <= o.n; ++i) std::fprintf(task, "%d%c", list[i], i == o.n ? '\n' : ' ');
    for (const std::vector<int> &c : cycles) {
        std::fprintf(task, "%zu", c.size());
        for (int x : c) std::fprintf(task, " %d", x);
        std::fputc('\n', task);
    }
    std::fclose(task);
    FILE *out = create(o, "output.txt");
    std::fprintf(out, "%lld\n", o.steps);
    for (int v : answer) std::fprintf(out, "%d\n", v);
    std::fclose(out);
    FILE *param = create(o, "param.txt");
    std::fprintf(param, "%lld %lld %lld\n", o.steps, 2 * o.steps, 3 * o.steps);
    std::fclose(param);
    return 0;
}

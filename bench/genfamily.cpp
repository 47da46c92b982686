// Benchmark cases of long cycles: a step pattern repeated, with the puzzle it sorts, however long its cycles.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

const char usage[] =
    "usage: genfamily FAMILY DIR [STEPS]\n"
    "writes DIR/task.txt, DIR/output.txt and DIR/param.txt (thresholds K, 2K, 3K) for\n"
    "one family of long cycles, the answer sorting the puzzle in STEPS steps:\n"
    "  crossing  two rings of 100,000 slots that share 2, alternated (default 1,000,000 steps)\n"
    "  disjoint  100 disjoint cycles of 10,000 slots, taken in turn (default 1,000,000 steps)\n"
    "  overlap   the cycles 1..100,000 and 1..99,999, alternated (default 1,000,000 steps)\n"
    "  shuffled  the cycle 1..100,000 and the same slots in a shuffled order, alternated\n"
    "            (default 10,000 steps): no way of replaying helps\n";

struct family {
    int n;
    std::vector<std::vector<int>> cycles;
    std::vector<int> pattern;  // the cycles of one period of the answer, 1-based
    long long steps;
};

std::vector<int> span(int from, int to) {
    std::vector<int> c;
    for (int x = from; x <= to; ++x) c.push_back(x);
    return c;
}

bool makefamily(const char *name, family &f) {
    if (!std::strcmp(name, "crossing")) {
        // The second ring starts at the first one's last two slots.
        f = {199998, {span(1, 100000), span(99999, 199998)}, {1, 2}, 1000000};
    } else if (!std::strcmp(name, "disjoint")) {
        f = {1000000, {}, {}, 1000000};
        for (int j = 0; j < 100; ++j) {
            f.cycles.push_back(span(j * 10000 + 1, (j + 1) * 10000));
            f.pattern.push_back(j + 1);
        }
    } else if (!std::strcmp(name, "overlap")) {
        f = {100000, {span(1, 100000), span(1, 99999)}, {1, 2}, 1000000};
    } else if (!std::strcmp(name, "shuffled")) {
        std::vector<int> shuffled = span(1, 100000);
        std::mt19937 rng(8);
        std::shuffle(shuffled.begin(), shuffled.end(), rng);
        f = {100000, {span(1, 100000), shuffled}, {1, 2}, 10000};
    } else {
        return false;
    }
    return true;
}

// Where the answer's steps take each slot's content from: applying the
// answer to an arrangement x gives y[i] = x[from[i]]. The answer is the
// pattern repeated, so its map is the pattern's own map raised to a power,
// found along the map's cycles in time proportional to n.
std::vector<int> answermap(const family &f, long long periods) {
    std::vector<int> one(f.n + 1);
    for (int x = 0; x <= f.n; ++x) one[x] = x;
    // A step moves c(k) to c(k+1): the content arriving at c(k+1) comes from c(k).
    for (int j : f.pattern) {
        const std::vector<int> &c = f.cycles[j - 1];
        std::vector<int> next(one);
        for (size_t k = 0; k < c.size(); ++k) next[c[(k + 1) % c.size()]] = one[c[k]];
        one.swap(next);
    }
    std::vector<int> power(f.n + 1, 0);
    std::vector<char> done(f.n + 1, 0);
    std::vector<int> orbit;
    for (int x = 1; x <= f.n; ++x) {
        if (done[x]) continue;
        orbit.clear();
        for (int y = x; !done[y]; y = one[y]) {
            done[y] = 1;
            orbit.push_back(y);
        }
        size_t len = orbit.size(), shift = static_cast<size_t>(periods % static_cast<long long>(len));
        for (size_t i = 0; i < len; ++i) power[orbit[i]] = orbit[(i + shift) % len];
    }
    return power;
}

FILE *create(const std::string &dir, const char *name) {
    std::string path = dir + "/" + name;
    FILE *f = std::fopen(path.c_str(), "w");
    if (f == nullptr) {
        std::perror(path.c_str());
        std::exit(1);
    }
    return f;
}

}  // namespace

int main(int argc, char **argv) {
    family f;
    if (argc < 3 || argc > 4 || !makefamily(argv[1], f)) {
        std::fputs(usage, stderr);
        return 2;
    }
    if (argc == 4) f.steps = std::atoll(argv[3]);
    const long long period = static_cast<long long>(f.pattern.size());
    if (f.steps < 0 || f.steps % period != 0) {
        std::fprintf(stderr, "genfamily: STEPS must be a multiple of %lld\n", period);
        return 2;
    }
    // The answer maps slot i's final content to from[i]; for it to end in
    // order, slot from[i] must start out holding i.
    std::vector<int> from = answermap(f, f.steps / period), holds(f.n + 1);
    for (int i = 1; i <= f.n; ++i) holds[from[i]] = i;
    // Slot x holds i when x is the i-th number of the list.
    std::vector<int> list(f.n + 1);
    for (int x = 1; x <= f.n; ++x) list[holds[x]] = x;

    FILE *task = create(argv[2], "task.txt");
    std::fprintf(task, "%d %zu\n", f.n, f.cycles.size());
    for (int i = 1; i <= f.n; ++i) std::fprintf(task, "%d%c", list[i], i == f.n ? '\n' : ' ');
    for (const std::vector<int> &c : f.cycles) {
        std::fprintf(task, "%zu", c.size());
        for (int x : c) std::fprintf(task, " %d", x);
        std::fputc('\n', task);
    }
    std::fclose(task);
    FILE *out = create(argv[2], "output.txt");
    std::fprintf(out, "%lld\n", f.steps);
    for (long long s = 0; s < f.steps; ++s) std::fprintf(out, "%d\n", f.pattern[static_cast<size_t>(s % period)]);
    std::fclose(out);
    FILE *param = create(argv[2], "param.txt");
    std::fprintf(param, "%lld %lld %lld\n", f.steps, 2 * f.steps, 3 * f.steps);
    std::fclose(param);
    return 0;
}

// Whole-process benchmark: runs programs on one test case, interleaved, and reports medians and peak memory.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Each program runs as a child process with its standard output sent to /dev/null, timed from
// before the fork until it has been reaped. One untimed pass over the programs comes first, then
// the measured rounds fill one list of times per program, indexed by round. The report divides
// each time by the first program's in the same round, so these lists must stay in round order
// until the end.
const char usage[] =
    "usage: benchcmp RUNS TASK OUTPUT PARAM PROGRAM...\n"
    "runs each PROGRAM as 'PROGRAM TASK OUTPUT PARAM' RUNS times, the programs in turn,\n"
    "in one order and then the other, round by round, and prints per program the median\n"
    "wall time, the median over the rounds of its time's ratio to the first program's in\n"
    "the same round (with the quartiles), and the largest peak resident set seen\n";

struct sample {
    double ms;
    long maxrss_kib;
};

sample runonce(const char *prog, char **files) {
    timespec t0, t1;
    clock_gettime(CLOCK_MONOTONIC, &t0);
    pid_t pid = fork();
    if (pid < 0) std::exit(1);
    if (pid == 0) {
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        char *argv[] = {const_cast<char *>(prog), files[0], files[1], files[2], nullptr};
        execv(prog, argv);
        // _exit leaves the stdio buffers copied from the parent unflushed, and 127 makes a failed
        // execv count as a failed run.
        _exit(127);
    }
    int st;
    struct rusage ru;
    while (wait4(pid, &st, 0, &ru) < 0 && errno == EINTR) {
    }
    clock_gettime(CLOCK_MONOTONIC, &t1);
    if (!WIFEXITED(st) || WEXITSTATUS(st) != 0) {
        std::fprintf(stderr, "benchcmp: %s failed\n", prog);
        std::exit(1);
    }
    // The nanosecond difference may be negative: from 1.9 s to 2.1 s gives 1000 - 800 = 200 ms.
    return {(t1.tv_sec - t0.tv_sec) * 1e3 + (t1.tv_nsec - t0.tv_nsec) / 1e6, ru.ru_maxrss};
}

// Sorts its own copy, since main still pairs the caller's times by round. v must not be empty; of
// four values it averages v[1] and v[2].
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    size_t h = v.size() / 2;
    return v.size() % 2 ? v[h] : (v[h - 1] + v[h]) / 2;
}

}  // namespace

int main(int argc, char **argv) {
    // atoi gives 0 for text that is no number, so that ends here too.
    if (argc < 6 || std::atoi(argv[1]) < 1) {
        std::fputs(usage, stderr);
        return 2;
    }
    int runs = std::atoi(argv[1]);
    char **files = argv + 2;
    std::vector<const char *> progs(argv + 5, argv + argc);
    std::vector<std::vector<double>> ms(progs.size());
    std::vector<long> rss(progs.size(), 0);
    for (size_t i = 0; i < progs.size(); ++i) runonce(progs[i], files);  // warm the page cache
    // Rounds alternate the order, so that neither program always runs
    // just after the other; ratios are taken within a round, so that a
    // shared machine's drift from round to round cancels.
    for (int r = 0; r < runs; ++r)
        for (size_t k = 0; k < progs.size(); ++k) {
            const size_t i = r % 2 == 0 ? k : progs.size() - 1 - k;
            sample s = runonce(progs[i], files);
            ms[i].push_back(s.ms);
            rss[i] = std::max(rss[i], s.maxrss_kib);
        }
    for (size_t i = 0; i < progs.size(); ++i) {
        std::vector<double> ratio;
        for (int r = 0; r < runs; ++r) ratio.push_back(ms[i][r] / ms[0][r]);
        std::sort(ratio.begin(), ratio.end());
        // With 8 rounds the quartiles are ratio[2] and ratio[6]; with one round, both are
        // ratio[0].
        std::printf("  %-40s median %8.3f ms  x%6.3f of first [%.3f..%.3f]  peak %7ld KiB\n", progs[i], median(ms[i]),
                    median(ratio), ratio[ratio.size() / 4], ratio[(3 * ratio.size()) / 4], rss[i]);
    }
    return 0;
}

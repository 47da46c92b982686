// The parse floor for benchmarks: reads every number of the three files with the checker's own reader and sums them, the least a checker that reads its files must do.
#include <climits>
#include <cstdio>

#include "numread.h"

int main(int argc, char **argv) {
    long long sum = 0;
    int chunk[4096];
    for (int i = 1; i < argc && i <= 3; ++i) {
        numin f;
        if (!opennums(f, argv[i])) continue;
        // In pieces, as the judging reads its steps; a token that is no number ends a file.
        for (int got; (got = readrange(f, chunk, 4096, INT_MIN, INT_MAX)) > 0;)
            for (int k = 0; k < got; ++k) sum += chunk[k];
        closenums(f);
    }
    volatile long long sink = sum;  // keeps the reading from being optimised away
    (void)sink;
    return 0;
}

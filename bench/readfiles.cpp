// Baseline for benchmarks: reads the three files with fread and does nothing else.
#include <cstdio>

int main(int argc, char **argv) {
    static char buf[1 << 16];
    unsigned sum = 0;
    for (int i = 1; i < argc && i <= 3; ++i) {
        FILE *f = std::fopen(argv[i], "rb");
        if (f == nullptr) continue;
        size_t got;
        while ((got = std::fread(buf, 1, sizeof buf, f)) > 0) sum += static_cast<unsigned char>(buf[got - 1]);
        std::fclose(f);
    }
    volatile unsigned sink = sum;  // keeps the reads from being optimised away
    (void)sink;
    return 0;
}

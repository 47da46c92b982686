// Baseline for benchmarks: opens the three files and exits, the least a checker can do.
#include <cstdio>

int main(int argc, char **argv) {
    for (int i = 1; i < argc && i <= 3; ++i) {
        FILE *f = std::fopen(argv[i], "rb");
        if (f != nullptr) std::fclose(f);
    }
    return 0;
}

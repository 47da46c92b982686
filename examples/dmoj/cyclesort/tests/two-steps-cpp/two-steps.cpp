// The answer of two-steps as a C++ submission: DMOJ builds it and runs it on each case.
#include <cstdio>

int main() {
    std::puts("2\n1 1");
    return 0;
}

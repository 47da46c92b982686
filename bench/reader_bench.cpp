// Microbenchmark: the buffered number reader against fscanf("%d") over the same bytes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>

#include "numread.h"

namespace {

// A million step values of one to four digits, one a line, as a solver writes them.
const std::string &answer() {
    static const std::string text = [] {
        std::mt19937 rng(1);
        std::uniform_int_distribution<int> v(1, 1000);
        std::string s = "1000000\n";
        for (int i = 0; i < 1000000; ++i) s += std::to_string(v(rng)) + "\n";
        return s;
    }();
    return text;
}

// Times readall(stream) over the answer, with opening and closing the stream
// left out of the time.
template <typename Reader>
void timeanswer(benchmark::State &state, Reader readall) {
    const std::string &text = answer();
    for (auto _ : state) {
        state.PauseTiming();
        numin f;
        memnums(f, text.data(), text.size());
        state.ResumeTiming();
        benchmark::DoNotOptimize(readall(f));
        state.PauseTiming();
        closenums(f);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void readall(benchmark::State &state) {
    timeanswer(state, [](numin &f) {
        int v = 0;
        long long sum = 0;
        while (readnum(f, v) == 1) sum += v;
        return sum;
    });
}

// The judging loop's way: batches of step values tested against a range.
void readbatches(benchmark::State &state) {
    timeanswer(state, [](numin &f) {
        static int batch[4096];
        int k = 0;
        readnum(f, k);
        long long sum = 0;
        for (int s = 0; s < k; s += 4096) {
            int got = readrange(f, batch, k - s < 4096 ? k - s : 4096, 1, 1000);
            for (int i = 0; i < got; ++i) sum += batch[i];
        }
        return sum;
    });
}

void fscanfall(benchmark::State &state) {
    const std::string &text = answer();
    for (auto _ : state) {
        state.PauseTiming();
        FILE *f = fmemopen(const_cast<char *>(text.data()), text.size(), "r");
        state.ResumeTiming();
        int v = 0;
        long long sum = 0;
        while (std::fscanf(f, "%d", &v) == 1) sum += v;
        benchmark::DoNotOptimize(sum);
        state.PauseTiming();
        std::fclose(f);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

}  // namespace

BENCHMARK(readall)->Unit(benchmark::kMillisecond);
BENCHMARK(readbatches)->Unit(benchmark::kMillisecond);
BENCHMARK(fscanfall)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

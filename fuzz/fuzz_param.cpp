// Fuzz target: any parameter file gives the model's thresholds and the model's score at each of them.
#include <climits>
#include <string>

#include "harness.h"
#include "model.h"

namespace {

// One slot in order and the cycle (1): any number of steps is accepted.
const char *const still = "1 1\n1\n1 1\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size) {
    std::string param(reinterpret_cast<const char *>(data), size);
    if (!harness::load(still, param).empty()) harness::fail("fixed puzzle loads", "", still);
    std::vector<int> t = model::readparams(param);
    int m[3];
    thresholds(m);
    harness::same("thresholds", std::to_string(t[0]) + " " + std::to_string(t[1]) + " " + std::to_string(t[2]),
                  std::to_string(m[0]) + " " + std::to_string(m[1]) + " " + std::to_string(m[2]));
    // The ladder at and beside every threshold, where a wrong comparison shows.
    for (int th : t)
        for (long long k = static_cast<long long>(th) - 1; k <= static_cast<long long>(th) + 1; ++k)
            if (k >= INT_MIN && k <= INT_MAX)
                harness::same("score of " + std::to_string(k), std::to_string(model::ladder(k, t)),
                              std::to_string(ladder(static_cast<int>(k))));
    // And one whole judged answer, through the report.
    for (const char *answer : {"0", "3 1 1 1", "-2", "7 1 1 1 1 1 1 1"}) {
        model::puzzle pz;
        model::loadtask(still, pz);
        harness::load(still, param);
        std::string report = harness::judgetext(answer);
        harness::checkshape(report);
        harness::same(std::string("report for answer ") + answer, model::judge(pz, t, answer), report);
    }
    return 0;
}

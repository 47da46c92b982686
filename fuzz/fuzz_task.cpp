// Fuzz target: any task data file is either refused with the model's message or judged as the model judges it.
#include <string>

#include "harness.h"
#include "model.h"

namespace {

// Answers that exercise single steps, runs of one cycle and bad step values.
const char *const answers[] = {
    "0", "1 1", "2 1 2", "3 1 1 1", "5 2 2 2 2 2", "9 1 1 1 1 1 1 1 1 1", "4 3 3 3 1", "2 1 0",
};
const char *const params = "2 4 6\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size) {
    std::string task(reinterpret_cast<const char *>(data), size);
    model::puzzle pz;
    std::string expected = model::loadtask(task, pz);
    std::string got = harness::load(task, params);
    if (!expected.empty() || !got.empty()) {
        if (!got.empty()) harness::checkshape(got);
        harness::same("task refused", expected.empty() ? "(valid)" : expected + "\n0\n", got.empty() ? "(valid)" : got);
        return 0;
    }
    for (const char *answer : answers) {
        harness::load(task, params);  // each answer starts from the task's arrangement
        std::string report = harness::judgetext(answer);
        harness::checkshape(report);
        std::vector<int> after;
        harness::same(std::string("report for answer ") + answer, model::judge(pz, model::readparams(params), answer, &after),
                      report);
        harness::samearrangement(std::string("arrangement after answer ") + answer, after, report);
    }
    return 0;
}

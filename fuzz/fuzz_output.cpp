// Fuzz target: any output file, judged against a few fixed puzzles, must get the reference model's report.
#include <string>

#include "harness.h"
#include "model.h"

namespace {

const char *const puzzles[] = {
    "3 2\n2 3 1\n3 1 2 3\n2 1 2\n",                      // the example: (3, 1, 2), cycles (1 2 3) and (1 2)
    "1 1\n1\n1 1\n",                                     // in order, one cycle that changes nothing
    "4 4\n2 1 4 3\n3 1 2 1\n3 1 2 2\n4 4 3 2 1\n1 3\n",  // repeated slots and a long cycle
    "0 0\n",                                             // nothing at all
    "5 3\n5 4 3 2 1\n5 1 2 3 4 5\n1 2\n1 4\n",           // one long cycle among short ones
};
const char *const params = "2 4 6\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size) {
    std::string answer(reinterpret_cast<const char *>(data), size);
    for (const char *task : puzzles) {
        if (!harness::load(task, params).empty()) harness::fail("fixed puzzle loads", "", task);
        model::puzzle pz;
        model::loadtask(task, pz);
        std::string got = harness::judgetext(answer);
        harness::checkshape(got);
        harness::same(std::string("report for puzzle ") + task, model::judge(pz, model::readparams(params), answer), got);
    }
    return 0;
}

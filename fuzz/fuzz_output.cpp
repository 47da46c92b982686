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
    // two rings of 34 slots crossing at two, and a padded row that takes a slot of each
    "66 3\n1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32 33 34 35 36 37 38 39 40 41 42 43 44 45 46 47 48 49 50 51 52 53 54 55 56 57 58 59 60 61 62 63 64 65 66\n34 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32 33 34\n34 33 34 35 36 37 38 39 40 41 42 43 44 45 46 47 48 49 50 51 52 53 54 55 56 57 58 59 60 61 62 63 64 65 66\n3 1 50 66\n",
    // cycles of 40 slots on the same slots, one naming a slot twice: along their rows as read
    "41 3\n1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32 33 34 35 36 37 38 39 40 41\n40 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32 33 34 35 36 37 38 39 1\n40 40 39 38 37 36 35 34 33 32 31 30 29 28 27 26 25 24 23 22 21 20 19 18 17 16 15 14 13 12 11 10 9 8 7 6 5 4 3 2 1\n2 2 41\n",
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
        std::vector<int> after;
        harness::same(std::string("report for puzzle ") + task, model::judge(pz, model::readparams(params), answer, &after), got);
        harness::samearrangement(std::string("arrangement in puzzle ") + task, after, got);
    }
    return 0;
}

// End-to-end tests of checker-cms, the CMS comparator: the score on standard output and the message on standard error for every answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "answers.h"
#include "runner.h"

namespace {

// CMS comparator: checker-cms TASK ANSWER OUTPUT.
TEST(Cms, JuryAnswersAndVerdicts) {
    for (const judged &r : answers) {
        int status = 0;
        std::string out = std::to_string(r.score / 10) + "." + std::to_string(r.score % 10) + "\n";
        if (r.kind == juryfault || r.kind == noanswer) {
            status = 1;
            out = "";
        }
        ran got = runprog({CHECKER_CMS, place("task", r.c.task), place("answer", r.c.answer), place("out", r.c.out)});
        std::string what = describe(r.what, r.c);
        EXPECT_EQ(got.status, status) << what;
        EXPECT_EQ(got.out, out) << what;
        EXPECT_EQ(got.err, oneline(r) + "\n") << what;
    }
}

}  // namespace

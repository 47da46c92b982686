// End-to-end tests of checker-dmoj, DMOJ's bridged coci checker: exit status, feedback and the partial line for every answer, and its command line.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "answers.h"
#include "runner.h"

namespace {

// DMOJ bridged checker of type coci: checker-dmoj TASK OUTPUT ANSWER.
// DMOJ shows standard output as the feedback, and as the message of an
// internal error (exit 3); for exit 7 it looks in standard error, as
// dmoj/contrib/coci.py reads it, for a line of this pattern, and takes
// A/B of the case's points.
const std::regex dmojpartial(R"(^partial ((\d+)\/(\d*[1-9]\d*))$)");

// The lines of standard error that DMOJ's pattern matches.
std::vector<std::string> partiallines(const std::string &err) {
    std::vector<std::string> found;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (std::regex_match(line, dmojpartial)) found.push_back(line);
    return found;
}

TEST(Dmoj, JuryAnswersAndVerdicts) {
    for (const judged &r : answers) {
        int status = r.kind == accepted ? (r.score == 10 ? 0 : 7) : r.kind == rejected ? 1 : r.kind == nooutput ? 2 : 3;
        std::string err = status == 7 ? "partial " + std::to_string(r.score) + "/10\n" : "";
        ran got = runprog({CHECKER_DMOJ, place("task", r.c.task), place("out", r.c.out), place("answer", r.c.answer)});
        std::string what = describe(r.what, r.c);
        EXPECT_EQ(got.status, status) << what;
        EXPECT_EQ(got.out, twolines(r)) << what << ": the verdict is the feedback, then why";
        EXPECT_EQ(got.err, err) << what;
        // Nothing else on standard error can be taken for points.
        std::vector<std::string> want;
        if (status == 7) want.push_back("partial " + std::to_string(r.score) + "/10");
        EXPECT_EQ(partiallines(got.err), want) << what;
    }
}

TEST(Dmoj, CommandLine) {
    ran help = runprog({CHECKER_DMOJ, "--help"});
    const struct {
        const char *what;
        std::vector<std::string> args;
        int status;
        std::string out;
    } rows[] = {
        {"no arguments: an internal error naming the usage", {}, 3, help.out},
        {"two arguments", {"task", "out"}, 3, help.out},
        {"arguments past the third are ignored", {putfile("task", example), putfile("out", "2 1 1"), putfile("answer", "2 1 1"), "more"}, 0,
         "Right. (Steps = 2)\n"},
    };
    for (const auto &r : rows) {
        std::vector<std::string> argv = {CHECKER_DMOJ};
        argv.insert(argv.end(), r.args.begin(), r.args.end());
        ran got = runprog(argv);
        EXPECT_EQ(got.status, r.status) << r.what;
        EXPECT_EQ(got.out, r.out) << r.what;
        EXPECT_EQ(got.err, "") << r.what;
    }
}

}  // namespace

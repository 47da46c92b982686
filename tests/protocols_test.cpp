// End-to-end tests of the judge front ends: exit status, feedback files and messages for every outcome.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "runner.h"

namespace {


// One test case: task data, answer and parameter file (none for a missing file).
struct testcase {
    std::string task, out, param;
};

// The outcomes of the native checker, one test case each.
const testcase score10 = {example, "2\n1 1\n", "2 4 6\n"};
const testcase score5 = {example, "2\n1 1\n", "1 2 6\n"};
const testcase score3 = {example, "2\n1 1\n", "0 1 2\n"};
const testcase score1 = {example, "2\n1 1\n", "0 0 1\n"};
const testcase notsorted = {example, "1\n2\n", "2 4 6\n"};
const testcase badstep = {example, "2\n1 3\n", "2 4 6\n"};
const testcase toomany = {example, "1000001\n", "2 4 6\n"};
const testcase nooutput = {example, none, "2 4 6\n"};
const testcase notask = {none, "2\n1 1\n", "2 4 6\n"};
const testcase badtask = {"3 1\n1 2 2\n1 1\n", "0\n", "2 4 6\n"};
const testcase noparam = {example, "2\n1 1\n", none};

std::string slurp(const std::string &path) {
    std::ifstream in(path);
    if (!in) return none;
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string describe(const char *what, const testcase &c) {
    return std::string(what) + " (task " + shown(c.task) + ", output " + shown(c.out) + ", params " + shown(c.param) + ")";
}

// ICPC output validator: checker-icpc TASK PARAM FEEDBACK_DIR < OUTPUT.
TEST(Protocols, IcpcOutputValidator) {
    struct {
        const char *what;
        testcase c;
        int status;
        std::string judgemessage, score, err;
    } rows[] = {
        {"accepted, 10", score10, 42, "Right. (Steps = 2)\n", "10\n", ""},
        {"accepted, 5", score5, 42, "Right. (Steps = 2)\n", "5\n", ""},
        {"accepted, 3", score3, 42, "Right. (Steps = 2)\n", "3\n", ""},
        {"accepted, 1", score1, 42, "Right. (Steps = 2)\n", "1\n", ""},
        {"not in order", notsorted, 43, "Wrong\n", none, ""},
        {"a step names no cycle", badstep, 43, "Wrong at step 2. (3)\n", none, ""},
        {"too many steps", toomany, 43, "Too many steps. (Steps = 1000001)\n", none, ""},
        {"task data missing", notask, 1, "Task data file not found.\n", none, "Task data file not found.\n"},
        {"task data invalid", badtask, 1, "Invalid task data: list numbers 2 and 3 are both 2.\n", none,
         "Invalid task data: list numbers 2 and 3 are both 2.\n"},
        {"parameter file missing", noparam, 1, "Parameter file not found.\n", none, "Parameter file not found.\n"},
    };
    int k = 0;
    for (const auto &r : rows) {
        std::string dir = scratch() + "/feedback" + std::to_string(k++);
        mkdir(dir.c_str(), 0700);
        ran got = runprog({CHECKER_ICPC, place("task", r.c.task), place("param", r.c.param), dir + "/", "flag"},
                          putfile("out", r.c.out));
        std::string what = describe(r.what, r.c);
        EXPECT_EQ(got.status, r.status) << what;
        EXPECT_EQ(slurp(dir + "/judgemessage.txt"), r.judgemessage) << what;
        EXPECT_EQ(slurp(dir + "/score.txt"), r.score) << what;
        EXPECT_EQ(got.out, "") << what << ": standard output belongs to the submission";
        EXPECT_EQ(got.err, r.err) << what;
    }
    // Without the trailing separator the format promises, the files land in the same place.
    std::string dir = scratch() + "/feedback-plain";
    mkdir(dir.c_str(), 0700);
    ran got = runprog({CHECKER_ICPC, place("task", example), place("param", "2 4 6"), dir}, putfile("out", "2 1 1"));
    EXPECT_EQ(got.status, 42);
    EXPECT_EQ(slurp(dir + "/score.txt"), "10\n");
    got = runprog({CHECKER_ICPC, place("task", example), place("param", "2 4 6"), scratch() + "/no-such-dir"},
                  putfile("out", "2 1 1"));
    EXPECT_EQ(got.status, 1) << "an unwritable feedback directory is a judge error";
}

// CMS comparator: checker-cms TASK PARAM OUTPUT.
TEST(Protocols, CmsComparator) {
    struct {
        const char *what;
        testcase c;
        int status;
        std::string out, err;
    } rows[] = {
        {"accepted, 10", score10, 0, "1.0\n", "Right. (Steps = 2)\n"},
        {"accepted, 5", score5, 0, "0.5\n", "Right. (Steps = 2)\n"},
        {"accepted, 3", score3, 0, "0.3\n", "Right. (Steps = 2)\n"},
        {"accepted, 1", score1, 0, "0.1\n", "Right. (Steps = 2)\n"},
        {"not in order", notsorted, 0, "0.0\n", "Wrong\n"},
        {"a step names no cycle", badstep, 0, "0.0\n", "Wrong at step 2. (3)\n"},
        {"too many steps", toomany, 0, "0.0\n", "Too many steps. (Steps = 1000001)\n"},
        {"output missing", nooutput, 0, "0.0\n", "Output file not found.\n"},
        {"task data missing", notask, 1, "", "Task data file not found.\n"},
        {"task data invalid", badtask, 1, "", "Invalid task data: list numbers 2 and 3 are both 2.\n"},
        {"parameter file missing", noparam, 1, "", "Parameter file not found.\n"},
    };
    for (const auto &r : rows) {
        ran got = runprog({CHECKER_CMS, place("task", r.c.task), place("param", r.c.param), place("out", r.c.out)});
        std::string what = describe(r.what, r.c);
        EXPECT_EQ(got.status, r.status) << what;
        EXPECT_EQ(got.out, r.out) << what;
        EXPECT_EQ(got.err, r.err) << what;
    }
}

// testlib exit codes: checker-testlib TASK OUTPUT PARAM [RESULT].
TEST(Protocols, TestlibExitCodes) {
    struct {
        const char *what;
        testcase c;
        int status;
        std::string err;
    } rows[] = {
        {"accepted, 10", score10, 0, "ok Right. (Steps = 2)\n"},
        {"accepted, 5", score5, 7, "points 0.5 Right. (Steps = 2)\n"},
        {"accepted, 3", score3, 7, "points 0.3 Right. (Steps = 2)\n"},
        {"accepted, 1", score1, 7, "points 0.1 Right. (Steps = 2)\n"},
        {"not in order", notsorted, 1, "wrong answer Wrong\n"},
        {"a step names no cycle", badstep, 1, "wrong answer Wrong at step 2. (3)\n"},
        {"too many steps", toomany, 1, "wrong answer Too many steps. (Steps = 1000001)\n"},
        {"output missing", nooutput, 1, "wrong answer Output file not found.\n"},
        {"task data missing", notask, 3, "FAIL Task data file not found.\n"},
        {"task data invalid", badtask, 3, "FAIL Invalid task data: list numbers 2 and 3 are both 2.\n"},
        {"parameter file missing", noparam, 3, "FAIL Parameter file not found.\n"},
    };
    for (const auto &r : rows) {
        std::string result = scratch() + "/result.txt";
        std::remove(result.c_str());
        ran got = runprog({CHECKER_TESTLIB, place("task", r.c.task), place("out", r.c.out), place("param", r.c.param)});
        ran withfile = runprog(
            {CHECKER_TESTLIB, place("task", r.c.task), place("out", r.c.out), place("param", r.c.param), result});
        std::string what = describe(r.what, r.c);
        EXPECT_EQ(got.status, r.status) << what;
        EXPECT_EQ(got.out, "") << what;
        EXPECT_EQ(got.err, r.err) << what;
        EXPECT_EQ(withfile.status, r.status) << what << " with a result file";
        EXPECT_EQ(slurp(result), r.err) << what << " in the result file";
    }
}

TEST(Protocols, UsageAndHelp) {
    struct {
        const char *prog;
        int badstatus;
    } progs[] = {{CHECKER_ICPC, 2}, {CHECKER_CMS, 2}, {CHECKER_TESTLIB, 3}};
    for (const auto &p : progs) {
        ran help = runprog({p.prog, "--help"});
        EXPECT_EQ(help.status, 0) << p.prog;
        EXPECT_EQ(help.out.compare(0, 7, "usage: "), 0) << p.prog << ": " << help.out;
        EXPECT_EQ(help.err, "") << p.prog;
        ran bad = runprog({p.prog, "one", "two"});
        EXPECT_EQ(bad.status, p.badstatus) << p.prog;
        EXPECT_EQ(bad.out, "") << p.prog;
        EXPECT_EQ(bad.err, help.out) << p.prog;
    }
    ran help = runprog({VALIDATE_TASK, "-h"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.compare(0, 7, "usage: "), 0) << help.out;
}

TEST(Protocols, ValidateTask) {
    struct {
        const char *what;
        std::string task;
        int status;
        std::string out;
    } rows[] = {
        // valid
        {"the example", example, 42, ""},
        {"no slots, no cycles", "0 0\n", 42, ""},
        {"repeated slots in a cycle", "2 1\n1 2\n3 1 2 1\n", 42, ""},
        {"white space of every kind after the end", "1 1\n1\n1 1\n \t\r\n\v\f", 42, ""},
        {"one slot, no cycles", "1 0\n1\n", 42, ""},
        // the data model's limits
        {"not a permutation", "3 1\n1 2 2\n1 1\n", 43, "Invalid task data: list numbers 2 and 3 are both 2.\n"},
        {"list value outside 1..n", "2 0\n1 3\n", 43, "Invalid task data: list number 2 is 3, outside 1..2.\n"},
        {"cycle of length 0", "1 1\n1\n0\n", 43, "Invalid task data: cycle 1 has length 0, below 1.\n"},
        {"slot outside 1..n", "5 2\n1 2 3 4 5\n1 1\n2 3 7\n", 43,
         "Invalid task data: cycle 2 names slot 7, outside 1..5.\n"},
        {"ends early", "2 1\n1 2\n2 1\n", 43, "Invalid task data: slot 2 of cycle 1 is missing or not a number.\n"},
        {"n below 0", "-1 0\n", 43, "Invalid task data: n is -1, below 0.\n"},
        {"empty", "", 43, "Invalid task data: the header is not two numbers.\n"},
        // strict format
        {"leading plus", "1 1\n+1\n1 1\n", 43, "line 2: \"+1\" is not a plain decimal number.\n"},
        {"leading zero", "1 1\n1\n1 01\n", 43, "line 3: \"01\" is not a plain decimal number.\n"},
        {"minus zero", "-0 0\n", 43, "line 1: \"-0\" is not a plain decimal number.\n"},
        {"beyond 32 bits", "2147483648 0\n", 43, "line 1: \"2147483648\" is not a plain decimal number.\n"},
        {"a letter", "1 1\n1\n1 1x\n", 43, "line 3: \"1x\" is not a plain decimal number.\n"},
        {"a byte above 127", "1 1\n1\n1 1\n\x80", 43, "line 4: \"\\x80\" is not a plain decimal number.\n"},
        {"a number after the end", "1 1\n1\n1 1\n7\n", 43, "line 4: \"7\" follows the last slot number of cycle m.\n"},
        {"CRLF counts one line each", "1 1\r\n1\r\n1 1\r\n1\r\n", 43,
         "line 4: \"1\" follows the last slot number of cycle m.\n"},
    };
    for (const auto &r : rows) {
        ran got = runprog({VALIDATE_TASK, "ignored-flag"}, putfile("task", r.task));
        EXPECT_EQ(got.status, r.status) << r.what << ": " << shown(r.task);
        EXPECT_EQ(got.out, r.out) << r.what << ": " << shown(r.task);
    }
}

}  // namespace

// End-to-end tests of checker-icpc, the output validator of the ICPC package format: exit status, feedback files and standard error for every answer and every validator flag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "answers.h"
#include "runner.h"

namespace {


// What checker-icpc should leave: exit status, judgemessage.txt, score.txt,
// standard error, and score_multiplier.txt where a flag asks for it.
struct icpcrun {
    // The rows below use 42 for an accepted answer, 43 for a rejected one and 1 for a judge error.
    int status;
    // A score of none means that no score file may be left, as after a rejection, a judge error or
    // no_score. In err, an empty string demands a silent standard error.
    std::string judgemessage, score, err;
    // The default lets a row give just four values and still check that no multiplier file
    // appears. The score_multiplier rows add a fifth, where a score of 5 out of 10 becomes 0.5,
    // and set score to none because the multiplier file takes its place.
    std::string multiplier = none;
};

// Runs the validator once and compares everything it leaves behind with want. The first two
// entries of args are the task and jury answer paths and the rest are flags. Both paths must be
// there, since args[0], args[1] and begin() + 2 are used without a size check. The input is the
// path of the file fed to standard input.
void expecticpc(const std::string &what, const std::vector<std::string> &args, const std::string &input,
                const icpcrun &want) {
    // An expected none holds only if no earlier run left its files here, so the directory is asked
    // for anew on each call.
    std::string dir = feedbackdir();
    std::vector<std::string> argv = {CHECKER_ICPC, args[0], args[1], dir + "/"};
    // Flags come after the feedback directory on the command line, in the order the row lists
    // them, which matters where a repeated flag overrides an earlier one.
    argv.insert(argv.end(), args.begin() + 2, args.end());
    ran got = runprog(argv, input);
    EXPECT_EQ(got.status, want.status) << what;
    EXPECT_EQ(slurp(dir + "/judgemessage.txt"), want.judgemessage) << what;
    EXPECT_EQ(slurp(dir + "/score.txt"), want.score) << what;
    EXPECT_EQ(slurp(dir + "/score_multiplier.txt"), want.multiplier) << what;
    EXPECT_EQ(got.out, "") << what << ": standard output belongs to the submission";
    EXPECT_EQ(got.err, want.err) << what;
}

// ICPC output validator: checker-icpc TASK ANSWER FEEDBACK_DIR [flags] < OUTPUT.
TEST(Icpc, JuryAnswersAndVerdicts) {
    for (const judged &r : answers) {
        if (r.kind == nooutput) continue;  // the answer comes on standard input
        // Starts from the accepted outcome, which the two tests below replace whole for the other
        // kinds. A score of 10 is expected as "10" and a newline in score.txt. No flags are passed
        // here, so the multiplier stays none throughout.
        icpcrun want = {42, r.line + "\n", std::to_string(r.score) + "\n", ""};
        if (r.kind == rejected) want = {43, twolines(r), none, ""};
        // A judge error's message goes to judgemessage.txt alone where it can.
        if (r.kind == juryfault || r.kind == noanswer) want = {1, twolines(r), none, ""};
        expecticpc(describe(r.what, r.c), {place("task", r.c.task), place("answer", r.c.answer)},
                   putfile("out", r.c.out), want);
    }
}

// Runs a single two-step answer under many flag lists and jury answers, so that a row's verdict,
// score or error can come only from its flags and thresholds. The expected messages are built from
// the three texts below and compared in full.
TEST(Icpc, ValidatorFlags) {
    // The %s is only a marker that named() replaces; the string is not used as a printf format.
    const std::string unknown = "checker-icpc: unknown validator flag \"%s\"; the flags are thresholds M1 M2 M3, accept_at S, "
                                "no_score, score_multiplier, case_sensitive and space_change_sensitive\n";
    // This text and the next stop before the newline, because the message either ends there, when
    // numbers are missing, or goes on to quote the argument that was refused.
    const std::string one =
        "checker-icpc: the flag accept_at takes a whole number, from -2147483648 to 2147483647, as in accept_at 10";
    const std::string three =
        "checker-icpc: the flag thresholds takes three whole numbers, each from -2147483648 to 2147483647, as in "
        "thresholds 10 20 30";
    // For example, notone("many") gives the thresholds text followed by ; "many" is not one, and a
    // newline.
    auto notone = [&](const char *arg) { return three + "; \"" + arg + "\" is not one\n"; };
    auto named = [&](const char *flag) {
        // Works on a copy, since replace changes the string in place and unknown serves several
        // rows.
        std::string s = unknown;
        // The 2 is the length of the marker. Though replace returns a reference to the local s,
        // the lambda's deduced return type is a plain string, so the caller receives its own copy.
        return s.replace(s.find("%s"), 2, flag);
    };
    // The scores follow from comparing the 2 steps with the thresholds in order: at most M1 scores
    // 10, at most M2 scores 5, at most M3 scores 3, and beyond all of them 1. With 1 2 6, 2 is
    // above 1 but not above 2, so the score is 5; with 0 1 2 only the last one holds, giving 3.
    struct {
        const char *what;
        std::vector<std::string> flags;
        // The jury's answer: a step count, the steps, and in some rows three thresholds after
        // them. In "2 1 1 1 5 9" the thresholds are 1 5 9, so 2 steps score 5 and accept_at 10
        // rejects them with a bound of 1 step.
        std::string answer;
        icpcrun want;
    } rows[] = {
        {"thresholds override the jury's", {"thresholds", "1", "2", "6"}, "2 1 1", {42, "Right. (Steps = 2)\n", "5\n", ""}},
        {"and those after its steps", {"thresholds", "0", "1", "2"}, "2 1 1 9 9 9", {42, "Right. (Steps = 2)\n", "3\n", ""}},
        {"the last of two flags holds", {"thresholds", "0", "0", "0", "thresholds", "2", "4", "6"}, "2 1 1",
         {42, "Right. (Steps = 2)\n", "10\n", ""}},
        {"negative thresholds", {"thresholds", "-1", "-1", "-1"}, "2 1 1", {42, "Right. (Steps = 2)\n", "1\n", ""}},
        {"the largest threshold there is", {"thresholds", "-2147483648", "-2147483648", "2147483647"}, "2 1 1",
         {42, "Right. (Steps = 2)\n", "3\n", ""}},
        {"the least there is", {"thresholds", "-2147483648", "-2147483648", "-2147483648"}, "2 1 1",
         {42, "Right. (Steps = 2)\n", "1\n", ""}},
        {"one past the largest", {"thresholds", "1", "2", "2147483648"}, "2 1 1",
         {1, notone("2147483648"), none, ""}},
        {"one past the least", {"thresholds", "-2147483649", "2", "3"}, "2 1 1",
         {1, notone("-2147483649"), none, ""}},
        {"an unknown flag", {"strict"}, "2 1 1", {1, named("strict"), none, ""}},
        {"an unknown flag after a sound one", {"thresholds", "1", "2", "3", "x"}, "2 1 1", {1, named("x"), none, ""}},
        {"thresholds with two numbers", {"thresholds", "1", "2"}, "2 1 1", {1, three + "\n", none, ""}},
        {"thresholds with a word", {"thresholds", "1", "2", "many"}, "2 1 1", {1, notone("many"), none, ""}},
        {"thresholds beyond 32 bits: the range is told", {"thresholds", "1", "2", "4294967297"}, "2 1 1",
         {1, notone("4294967297"), none, ""}},
        {"a bad flag is found before the files are read", {"strict"}, none, {1, named("strict"), none, ""}},
        // The format's own flags, as BAPCtools and problemtools pass them, change nothing.
        {"case_sensitive and space_change_sensitive", {"case_sensitive", "space_change_sensitive"}, "2 1 1",
         {42, "Right. (Steps = 2)\n", "10\n", ""}},
        {"the two in the other order, before the project's own", {"space_change_sensitive", "case_sensitive", "thresholds", "1", "2", "6"},
         "2 1 1", {42, "Right. (Steps = 2)\n", "5\n", ""}},
        // A pass-fail group: no score file.
        {"no_score: accepted, no score file", {"no_score"}, "2 1 1", {42, "Right. (Steps = 2)\n", none, ""}},
        // 2025-09's scoring: the score as a multiplier of the case's maximum.
        {"score_multiplier: 10 is 1.0", {"score_multiplier"}, "2 1 1", {42, "Right. (Steps = 2)\n", none, "", "1.0\n"}},
        {"score_multiplier: 5 is 0.5", {"score_multiplier", "thresholds", "1", "2", "6"}, "2 1 1",
         {42, "Right. (Steps = 2)\n", none, "", "0.5\n"}},
        // Pass-fail at a chosen score: below it, rejected with the bound.
        {"accept_at 10, at full score: accepted", {"accept_at", "10"}, "2 1 1", {42, "Right. (Steps = 2)\n", "10\n", ""}},
        {"accept_at 10, at 5: rejected, with the steps and the bound", {"accept_at", "10"}, "2 1 1 1 5 9",
         {43, "Right. (Steps = 2)\n2 steps score 5, and this case accepts a score of 10 or more: at most 1 step.\n", none, ""}},
        {"the bound told in steps", {"accept_at", "10", "thresholds", "0", "5", "9"}, "2 1 1",
         {43, "Right. (Steps = 2)\n2 steps score 5, and this case accepts a score of 10 or more: at most 0 steps.\n", none, ""}},
        {"accept_at 5 where m2 is below m1: the bound is m1", {"accept_at", "5", "thresholds", "3", "1", "1"}, "2 1 1",
         {42, "Right. (Steps = 2)\n", "10\n", ""}},
        {"accept_at 3: the bound is the largest of the three", {"accept_at", "3", "thresholds", "0", "1", "1"}, "2 1 1",
         {43, "Right. (Steps = 2)\n2 steps score 1, and this case accepts a score of 3 or more: at most 1 step.\n", none, ""}},
        {"accept_at with no pass-fail score file", {"accept_at", "10", "no_score"}, "2 1 1", {42, "Right. (Steps = 2)\n", none, ""}},
        {"accept_at without its number", {"accept_at"}, "2 1 1", {1, one + "\n", none, ""}},
        {"accept_at with a word", {"accept_at", "ten"}, "2 1 1", {1, one + "; \"ten\" is not one\n", none, ""}},
    };
    for (const auto &r : rows) {
        // The two paths must come first, because expecticpc takes them by position and treats
        // whatever follows as flags.
        std::vector<std::string> args = {place("task", example), place("answer", r.answer)};
        args.insert(args.end(), r.flags.begin(), r.flags.end());
        expecticpc(r.what, args, putfile("out", "2\n1 1\n"), r.want);
    }
}

TEST(Icpc, FeedbackDirectoryAndStandardInput) {
    const std::string task = place("task", example), answer = place("answer", "2 1 1");
    // Without the trailing separator the format promises, the files land in the same place.
    std::string dir = feedbackdir();
    // The count and steps stand on one line here, unlike in the flag rows, and still score 10, as
    // any white space separates them.
    ran got = runprog({CHECKER_ICPC, task, answer, dir}, putfile("out", "2 1 1"));
    EXPECT_EQ(got.status, 42);
    EXPECT_EQ(slurp(dir + "/score.txt"), "10\n");
    // With no directory to hold judgemessage.txt, the message has to go to standard error instead.
    got = runprog({CHECKER_ICPC, task, answer, scratch() + "/no-such-dir"}, putfile("out", "2 1 1"));
    EXPECT_EQ(got.status, 1) << "an unwritable feedback directory is a judge error";
    EXPECT_EQ(got.err, "checker-icpc: cannot write to the feedback directory " + scratch() + "/no-such-dir\n");
    // An empty path would put the files in the root directory.
    bool before = slurp("/judgemessage.txt") != none;
    got = runprog({CHECKER_ICPC, task, answer, ""}, putfile("out", "2 1 1"));
    EXPECT_EQ(got.status, 1);
    EXPECT_EQ(got.err, "checker-icpc: the feedback directory is an empty path\n");
    // If the root directory already held such a file, finding it afterwards would prove nothing,
    // so the check is made only where there was none.
    if (!before) {
        EXPECT_EQ(slurp("/judgemessage.txt"), none) << "written to the root directory";
    }
    // Standard input the judge failed to hand over is no empty answer, even
    // where an empty answer would be accepted.
    const std::string unread = "The answer on standard input cannot be read.\n";
    // Two ways for standard input to fail: a directory can be opened but not read as a file, and a
    // closed descriptor cannot be read at all.
    const struct {
        const char *what, *input;
    } inputs[] = {{"a directory", "/tmp"}, {"closed", closedinput}};
    for (const auto &in : inputs) {
        // A new directory for each case keeps the first one's message from passing for the
        // second's.
        dir = feedbackdir();
        got = runprog({CHECKER_ICPC, place("task", still), place("answer", "0"), dir}, in.input);
        EXPECT_EQ(got.status, 1) << in.what;
        // Here the feedback directory is writable, so the message belongs in the file and standard
        // error stays empty, the reverse of the missing directory above.
        EXPECT_EQ(got.err, "") << in.what << ": the message is in judgemessage.txt";
        EXPECT_EQ(slurp(dir + "/judgemessage.txt"), unread) << in.what;
        EXPECT_EQ(slurp(dir + "/score.txt"), none) << in.what;
    }
}

}  // namespace

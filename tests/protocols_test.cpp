// End-to-end tests of the judge front ends and the task validator: exit status, feedback files and messages for every outcome.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "runner.h"

namespace {

// One test case: task data, the team's output and the answer file (none
// for a missing file).
struct testcase {
    std::string task, out, answer;
};

// One slot, already in order, and the cycle (1), which changes nothing.
const std::string still = "1 1\n1\n1 1\n";
const std::string badtask = "3 1\n1 2 2\n1 1\n";
const std::string tailfault = "jury answer: the steps may be followed by three thresholds and nothing else.";

std::string ringtask() { return ringof(33); }
std::string bigring() { return ringof(1000); }

// An answer of k steps along cycle 1 of still.
std::string many(int k) {
    std::string s = std::to_string(k) + "\n";
    for (int i = 0; i < k; ++i) s += "1\n";
    return s;
}

// Whose the outcome is, which each protocol reports in its own way.
enum whose { accepted, rejected, juryfault, nooutput, noanswer };

struct judged {
    const char *what;
    testcase c;
    whose kind;
    std::string line;  // the verdict line
    int score;         // for accepted answers
    std::string why = "";  // the line that says why an answer is rejected
};

// The lines that say why, as the judges that show one line give them after
// the verdict, which has told already whose answer it is: each line but
// the last ends in "; " instead of ".\n".
std::string oneline(const judged &r) {
    const std::string jury = "jury answer: ";
    if (r.why.empty()) return r.line;
    std::string why = r.why, joined;
    for (size_t at = 0; at <= why.size();) {
        size_t end = why.find(".\n", at);
        std::string line = why.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (line.compare(0, jury.size(), jury) == 0) line = line.substr(jury.size());
        joined += (joined.empty() ? "" : "; ") + line;
        if (end == std::string::npos) break;
        at = end + 2;
    }
    return r.line + "; " + joined;
}

// The verdict line, then the line that says why, as the judges that show lines give them.
std::string twolines(const judged &r) { return r.line + "\n" + (r.why.empty() ? "" : r.why + "\n"); }

const std::string bommark = "the answer file starts with a UTF-8 byte order mark, which is no number; save it without one.";
const std::string unsorted = "2 of 3 slots do not hold their own number: slot 2 holds 3, slot 3 holds 2.";
const std::string unsorted3 = "3 of 3 slots do not hold their own number: slot 1 holds 3, slot 2 holds 1, slot 3 holds 2.";
const std::string nostep = "the step count is 0 (line 1, column 1), so no step was replayed.\n";
const std::string toomany = "the step count is 1000001 (line 1, column 1); at most 1000000 steps are allowed.";

// The answer file holds a jury answer, judged first by the same rules, and
// optionally the thresholds; without them they are K, 2K and 3K from the
// jury's own K. Every front end judges these alike.
const std::vector<judged> answers = {
    // the jury's two steps make the thresholds 2, 4 and 6
    {"as long as the jury answer", {example, "2\n1 1\n", "2\n1\n1\n"}, accepted, "Right. (Steps = 2)", 10},
    {"within twice its length", {example, "4\n1 1 2 2\n", "2\n1\n1\n"}, accepted, "Right. (Steps = 4)", 5},
    {"within three times", {example, "5\n1 1 1 1 1\n", "2\n1\n1\n"}, accepted, "Right. (Steps = 5)", 3},
    {"beyond three times", {example, "8\n1 1 1 1 1 1 1 1\n", "2\n1\n1\n"}, accepted, "Right. (Steps = 8)", 1},
    // thresholds after the jury's steps
    {"thresholds 1 2 6 given", {example, "2\n1 1\n", "2\n1 1\n1 2 6\n"}, accepted, "Right. (Steps = 2)", 5},
    {"thresholds 0 1 2 given", {example, "2\n1 1\n", "2\n1 1\n0 1 2\n"}, accepted, "Right. (Steps = 2)", 3},
    {"thresholds 0 0 1 given", {example, "2\n1 1\n", "2\n1 1\n0 0 1\n"}, accepted, "Right. (Steps = 2)", 1},
    {"a jury answer with thresholds passes as a team answer", {example, "2\n1 1\n1 2 6\n", "2\n1 1\n1 2 6\n"},
     accepted, "Right. (Steps = 2)", 5},
    {"in order from the start: thresholds 0", {still, "0\n", "0\n"}, accepted, "Right. (Steps = 0)", 10},
    {"one step against thresholds 0", {still, "1\n1\n", "0\n"}, accepted, "Right. (Steps = 1)", 1},
    {"a negative jury count took no steps", {still, "0\n", "-3\n"}, accepted, "Right. (Steps = 0)", 10},
    // answers longer than a batch of steps: the jury's 5000 make 5000, 10000 and 15000
    {"twice as long as a long jury answer", {still, many(10000), many(5000)}, accepted, "Right. (Steps = 10000)", 5},
    {"past three times as long", {still, many(15001), many(5000)}, accepted, "Right. (Steps = 15001)", 1},
    // the team's answer starts from the arrangement as loaded, not where the jury's left it
    {"a ring puzzle, as long as the jury answer", {ringtask(), "1\n1\n", "1\n1\n"}, accepted, "Right. (Steps = 1)", 10},
    {"a ring puzzle, no step taken", {ringtask(), "0\n", "1\n1\n"}, rejected, "Wrong", 0,
     nostep + "33 of 33 slots do not hold their own number, among them slot 1 holds 2, slot 2 holds 3, slot 3 holds 4, "
     "slot 4 holds 5, ..."},
    // every way of replaying, through every front end: rings, padded rows, rows as read, runs
    {"rings and runs on them", {taskof(ringpuzzle()), answerof(ringpuzzle().steps), answerof(ringpuzzle().steps)}, accepted,
     "Right. (Steps = 416)", 10},
    {"rows as read and runs on them", {taskof(rowpuzzle()), answerof(rowpuzzle().steps), answerof(rowpuzzle().steps)},
     accepted, "Right. (Steps = 70)", 10},
    // the team's faults
    {"team answer not in order", {example, "1\n2\n", "2 1 1"}, rejected, "Wrong", 0, unsorted},
    {"team step names no cycle", {example, "2\n1 3\n", "2 1 1"}, rejected, "Wrong at step 2. (3)", 0,
     "step 2 is 3 (line 2, column 3), but the cycles are numbered 1..2."},
    {"team takes too many steps", {example, "1000001\n", "2 1 1"}, rejected, "Too many steps. (Steps = 1000001)", 0,
     toomany},
    {"team output missing", {example, none, "2 1 1"}, nooutput, "Output file not found.", 0},
    // the jury's faults
    {"jury answer not in order", {example, "2\n1 1\n", "1\n2\n"}, juryfault, "jury answer: Wrong", 0,
     "jury answer: " + unsorted},
    {"jury answer names no cycle", {example, "2\n1 1\n", "2\n1 3\n"}, juryfault, "jury answer: Wrong at step 2. (3)", 0,
     "jury answer: step 2 is 3 (line 2, column 3), but the cycles are numbered 1..2."},
    {"jury answer short of a step", {example, "2\n1 1\n", "3\n1 1\n"}, juryfault, "jury answer: Wrong at step 3. (0)", 0,
     "jury answer: the file ends after 2 of its 3 steps."},
    {"jury answer of too many steps", {example, "2\n1 1\n", "1000001\n"}, juryfault,
     "jury answer: Too many steps. (Steps = 1000001)", 0, "jury answer: " + toomany},
    {"one number after the jury's steps", {example, "2\n1 1\n", "2\n1 1\n5\n"}, juryfault, tailfault, 0},
    {"two numbers after them", {example, "2\n1 1\n", "2\n1 1\n5 6\n"}, juryfault, tailfault, 0},
    {"four numbers after them", {example, "2\n1 1\n", "2\n1 1\n1 2 3 4\n"}, juryfault, tailfault, 0},
    {"something not a number after them", {example, "2\n1 1\n", "2\n1 1\nx\n"}, juryfault, tailfault, 0},
    {"something after the thresholds", {example, "2\n1 1\n", "2\n1 1\n1 2 3 x\n"}, juryfault, tailfault, 0},
    {"answer file missing", {example, "2\n1 1\n", none}, noanswer, "Answer file not found.", 0},
    {"task data missing", {none, "2\n1 1\n", "2\n1 1\n"}, juryfault, "Task data file not found.", 0},
    {"task data invalid", {badtask, "0\n", "0\n"}, juryfault, "Invalid task data: list numbers 2 and 3 are both 2.", 0},
    {"task data checked before the jury answer", {badtask, "0\n", "1\n2\n"}, juryfault,
     "Invalid task data: list numbers 2 and 3 are both 2.", 0},
    // why an answer is rejected: the step's place and what stands there, or the slots out of order
    {"a negative step", {example, "2 1 -5", "2 1 1"}, rejected, "Wrong at step 2. (-5)", 0,
     "step 2 is -5 (line 1, column 5), but the cycles are numbered 1..2."},
    {"a step that is no number", {example, "2\n1 x\n", "2 1 1"}, rejected, "Wrong at step 2. (0)", 0,
     "step 2 is \"x\" (line 2, column 3), which is not a number."},
    {"a long token, cut", {example, "2\n1 " + std::string(1000, 'y') + "\n", "2 1 1"}, rejected, "Wrong at step 2. (0)", 0,
     "step 2 is \"yyyyyyyyyyyyyyyyyyyyyyyy...\" (line 2, column 3), which is not a number."},
    {"a token of 200,000 bytes, across buffers", {example, "1\n" + std::string(200000, 'z'), "2 1 1"}, rejected,
     "Wrong at step 1. (0)", 0, "step 1 is \"zzzzzzzzzzzzzzzzzzzzzzzz...\" (line 2, column 1), which is not a number."},
    {"bytes that do not print, escaped", {example, "1\n\x01\xff\"\\ 1\n", "2 1 1"}, rejected, "Wrong at step 1. (0)", 0,
     "step 1 is \"\\x01\\xff\\\"\\\\\" (line 2, column 1), which is not a number."},
    {"a sign alone", {example, "2 1 - 1", "2 1 1"}, rejected, "Wrong at step 2. (0)", 0,
     "step 2 is \"-\" (line 1, column 5), which is not a number."},
    {"a number of 30 digits, its start shown", {example, "2 1 " + std::string(30, '9'), "2 1 1"}, rejected,
     "Wrong at step 2. (2147483647)", 0,
     "step 2 is 999999999999999999999999... (line 1, column 5), but the cycles are numbered 1..2."},
    {"a number of 200,000 digits, told by its length", {example, "1\n" + std::string(200000, '7'), "2 1 1"}, rejected,
     "Wrong at step 1. (2147483647)", 0, "step 1 is a number of 200000 digits (line 2, column 1), but the cycles are numbered 1..2."},
    {"the file ends before the first step", {example, "2\n", "2 1 1"}, rejected, "Wrong at step 1. (0)", 0,
     "the file ends before its first step; the count is 2."},
    {"CRLF line ends", {example, "2\r\n1\r\n3\r\n", "2 1 1"}, rejected, "Wrong at step 2. (3)", 0,
     "step 2 is 3 (line 3, column 1), but the cycles are numbered 1..2."},
    // "040000" and 32764 steps of "1\n" fill 65535 bytes: the step after them crosses the buffer's end
    {"a step across the end of a 64 KiB buffer", {example, "040000\n" + repeated("1\n", 32764) + "12\n", "2 1 1"}, rejected,
     "Wrong at step 32765. (12)", 0, "step 32765 is 12 (line 32766, column 1), but the cycles are numbered 1..2."},
    {"a step that starts the next buffer", {example, "040000\n" + repeated("1\n", 32764) + " 12\n", "2 1 1"}, rejected,
     "Wrong at step 32765. (12)", 0, "step 32765 is 12 (line 32766, column 2), but the cycles are numbered 1..2."},
    // tokens at a buffer's edges: whole, where they start, end or run past it, and cut only where they go on
    {"a token that starts a buffer", {example, "040000\n" + repeated("1\n", 32764) + " x\n", "2 1 1"}, rejected,
     "Wrong at step 32765. (0)", 0, "step 32765 is \"x\" (line 32766, column 2), which is not a number."},
    {"a token that ends a buffer", {example, "040000\n" + repeated("1\n", 32763) + " xy\n", "2 1 1"}, rejected,
     "Wrong at step 32764. (0)", 0, "step 32764 is \"xy\" (line 32765, column 2), which is not a number."},
    {"a token across a buffer's end, shown whole", {example, "040000\n" + repeated("1\n", 32764) + "xyz\n", "2 1 1"},
     rejected, "Wrong at step 32765. (0)", 0, "step 32765 is \"xyz\" (line 32766, column 1), which is not a number."},
    {"a token that ends a buffer and the file, no line break", {example, "040000\n" + repeated("1\n", 32764) + "x", "2 1 1"},
     rejected, "Wrong at step 32765. (0)", 0, "step 32765 is \"x\" (line 32766, column 1), which is not a number."},
    {"a token of 24 bytes across a buffer's end, not cut",
     {example, "040000\n" + repeated("1\n", 32764) + "abcdefghijklmnopqrstuvwx\n", "2 1 1"}, rejected,
     "Wrong at step 32765. (0)", 0, "step 32765 is \"abcdefghijklmnopqrstuvwx\" (line 32766, column 1), which is not a number."},
    {"a token of 25 bytes across a buffer's end, cut",
     {example, "040000\n" + repeated("1\n", 32764) + "abcdefghijklmnopqrstuvwxy\n", "2 1 1"}, rejected,
     "Wrong at step 32765. (0)", 0, "step 32765 is \"abcdefghijklmnopqrstuvwx...\" (line 32766, column 1), which is not a number."},
    {"a number of 30 digits that starts a buffer", {example, "040000\n" + repeated("1\n", 32764) + " " + std::string(30, '9'), "2 1 1"},
     rejected, "Wrong at step 32765. (2147483647)", 0,
     "step 32765 is 999999999999999999999999... (line 32766, column 2), but the cycles are numbered 1..2."},
    // the reader keeps a number's last 32 bytes: one that long across a buffer's end is shown, one longer is told by its length
    {"a number of 32 digits across a buffer's end, its start shown",
     {example, "040000\n" + repeated("1\n", 32764) + std::string(32, '9') + "\n", "2 1 1"}, rejected,
     "Wrong at step 32765. (2147483647)", 0,
     "step 32765 is 999999999999999999999999... (line 32766, column 1), but the cycles are numbered 1..2."},
    {"a number of 33 digits across a buffer's end, told by its length",
     {example, "040000\n" + repeated("1\n", 32764) + std::string(33, '9') + "\n", "2 1 1"}, rejected,
     "Wrong at step 32765. (2147483647)", 0,
     "step 32765 is a number of 33 digits (line 32766, column 1), but the cycles are numbered 1..2."},
    {"a sign that ends a buffer, counted in the number's place", {example, "040000\n" + repeated("1\n", 32764) + "-12\n", "2 1 1"},
     rejected, "Wrong at step 32765. (-12)", 0, "step 32765 is -12 (line 32766, column 1), but the cycles are numbered 1..2."},
    {"a sign that starts a buffer", {example, "040000\n" + repeated("1\n", 32764) + " +12\n", "2 1 1"}, rejected,
     "Wrong at step 32765. (12)", 0, "step 32765 is +12 (line 32766, column 2), but the cycles are numbered 1..2."},
    // bytes that do not print, DEL and those from 0x80 among them, escaped
    {"DEL and bytes from 0x80, escaped", {example, "1\n\x7f\x80\xfe\n", "2 1 1"}, rejected, "Wrong at step 1. (0)", 0,
     "step 1 is \"\\x7f\\x80\\xfe\" (line 2, column 1), which is not a number."},
    // wording at small counts
    {"a step where there are no cycles", {"1 0\n1\n", "1\n1\n", "0\n"}, rejected, "Wrong at step 1. (1)", 0,
     "step 1 is 1 (line 2, column 1), but there are no cycles."},
    {"a step out of range where there is one cycle", {"2 1\n2 1\n2 1 2\n", "1\n2\n", "1\n1\n"}, rejected,
     "Wrong at step 1. (2)", 0, "step 1 is 2 (line 2, column 1), but the cycles are numbered 1..1."},
    {"as many slots out of order as are shown", {"4 1\n2 3 4 1\n4 1 2 3 4\n", "1\n1\n", "3\n1 1 1\n"}, rejected, "Wrong", 0,
     "4 of 4 slots do not hold their own number: slot 1 holds 3, slot 2 holds 4, slot 3 holds 1, slot 4 holds 2."},
    {"one more slot out of order than are shown", {"5 1\n2 3 4 5 1\n5 1 2 3 4 5\n", "1\n1\n", "4\n1 1 1 1\n"}, rejected,
     "Wrong", 0,
     "5 of 5 slots do not hold their own number, among them slot 1 holds 4, slot 2 holds 5, slot 3 holds 1, slot 4 holds 2, ..."},
    // files that are a byte order mark and nothing else
    {"task data that is a byte order mark alone", {"\xEF\xBB\xBF", "0\n", "0\n"}, juryfault,
     "Invalid task data: the file starts with a UTF-8 byte order mark; the header must be two numbers.", 0},
    {"a team answer that is a byte order mark alone", {example, "\xEF\xBB\xBF", "2 1 1"}, rejected, "Wrong", 0,
     "no step count could be read: the file starts with a UTF-8 byte order mark, which is no number, so no step was "
     "replayed.\n" +
         unsorted3},
    {"a jury answer that is a byte order mark alone", {example, "2 1 1", "\xEF\xBB\xBF"}, juryfault, "jury answer: Wrong", 0,
     "jury answer: " + bommark},
    {"a step count above the limit, as written, after blank lines", {example, " \n\n  4294967297\n", "2 1 1"}, rejected,
     "Too many steps. (Steps = 2147483647)", 0,
     "the step count is 4294967297 (line 3, column 3); at most 1000000 steps are allowed."},
    {"a thousand slots out of order", {bigring(), "0\n", "1\n1\n"}, rejected, "Wrong", 0,
     nostep + "1000 of 1000 slots do not hold their own number, among them slot 1 holds 2, slot 2 holds 3, slot 3 holds 4, "
     "slot 4 holds 5, ..."},
    {"a jury answer's step that is no number", {example, "2 1 1", "2\n1 x\n"}, juryfault, "jury answer: Wrong at step 2. (0)", 0,
     "jury answer: step 2 is \"x\" (line 2, column 3), which is not a number."},
    // jury files saved with a UTF-8 byte order mark are told so; a team's answer keeps the rules
    {"task data with a byte order mark", {"\xEF\xBB\xBF" + std::string(example), "2 1 1", "2 1 1"}, juryfault,
     "Invalid task data: the file starts with a UTF-8 byte order mark; the header must be two numbers.", 0},
    {"a jury answer with a byte order mark", {example, "2 1 1", "\xEF\xBB\xBF" "2\n1\n1\n"}, juryfault, "jury answer: Wrong", 0,
     "jury answer: " + bommark},
    {"a jury answer with a byte order mark, in order without steps", {still, "0", "\xEF\xBB\xBF" "0\n"}, juryfault,
     tailfault, 0, "jury answer: " + bommark},
    // an answer whose step count cannot be read, or is 0 or less, took no step: that is said first
    {"a team answer with a byte order mark: no steps", {example, "\xEF\xBB\xBF" "2 1 1", "2 1 1"}, rejected, "Wrong", 0,
     "no step count could be read: the file starts with a UTF-8 byte order mark, which is no number, so no step was "
     "replayed.\n" +
         unsorted3},
    {"an empty team answer", {example, "", "2 1 1"}, rejected, "Wrong", 0,
     "no step count could be read: the file ends before any number, so no step was replayed.\n" + unsorted3},
    {"a team answer of white space", {example, " \n\t\n", "2 1 1"}, rejected, "Wrong", 0,
     "no step count could be read: the file ends before any number, so no step was replayed.\n" + unsorted3},
    {"a team answer that starts with no number", {example, "\n  abc 2 1 1", "2 1 1"}, rejected, "Wrong", 0,
     "no step count could be read: its first token, \"abc\" (line 2, column 3), is not a number, so no step was "
     "replayed.\n" +
         unsorted3},
    {"a team answer of -4 steps", {example, "-4\n1 1\n", "2 1 1"}, rejected, "Wrong", 0,
     "the step count is -4 (line 1, column 1), so no step was replayed.\n" + unsorted3},
    {"a jury answer of no step, the slots not in order", {example, "2 1 1", "0\n"}, juryfault, "jury answer: Wrong", 0,
     "jury answer: the step count is 0 (line 1, column 1), so no step was replayed.\njury answer: " + unsorted3},
};

std::string describe(const char *what, const testcase &c) {
    return std::string(what) + " (task " + shown(c.task) + ", output " + shown(c.out) + ", answer " +
           shown(c.answer) + ")";
}

// A fresh feedback directory for each run.
std::string feedbackdir() {
    static int count = 0;
    std::string dir = scratch() + "/feedback" + std::to_string(count++);
    mkdir(dir.c_str(), 0700);
    return dir;
}

// What checker-icpc should leave: exit status, judgemessage.txt, score.txt, standard error.
struct icpcrun {
    int status;
    std::string judgemessage, score, err;
};

void expecticpc(const std::string &what, const std::vector<std::string> &args, const std::string &input,
                const icpcrun &want) {
    std::string dir = feedbackdir();
    std::vector<std::string> argv = {CHECKER_ICPC, args[0], args[1], dir + "/"};
    argv.insert(argv.end(), args.begin() + 2, args.end());
    ran got = runprog(argv, input);
    EXPECT_EQ(got.status, want.status) << what;
    EXPECT_EQ(slurp(dir + "/judgemessage.txt"), want.judgemessage) << what;
    EXPECT_EQ(slurp(dir + "/score.txt"), want.score) << what;
    EXPECT_EQ(got.out, "") << what << ": standard output belongs to the submission";
    EXPECT_EQ(got.err, want.err) << what;
}

// ICPC output validator: checker-icpc TASK ANSWER FEEDBACK_DIR [flags] < OUTPUT.
TEST(Icpc, JuryAnswersAndVerdicts) {
    for (const judged &r : answers) {
        if (r.kind == nooutput) continue;  // the answer comes on standard input
        icpcrun want = {42, r.line + "\n", std::to_string(r.score) + "\n", ""};
        if (r.kind == rejected) want = {43, twolines(r), none, ""};
        if (r.kind == juryfault || r.kind == noanswer) want = {1, twolines(r), none, twolines(r)};
        expecticpc(describe(r.what, r.c), {place("task", r.c.task), place("answer", r.c.answer)},
                   putfile("out", r.c.out), want);
    }
}

TEST(Icpc, ValidatorFlags) {
    const std::string unknown = "checker-icpc: unknown validator flag \"%s\"; the one flag is thresholds M1 M2 M3\n";
    const std::string three =
        "checker-icpc: the flag thresholds takes three whole numbers, each from -2147483648 to 2147483647, as in "
        "thresholds 10 20 30";
    auto notone = [&](const char *arg) { return three + "; \"" + arg + "\" is not one\n"; };
    auto named = [&](const char *flag) {
        std::string s = unknown;
        return s.replace(s.find("%s"), 2, flag);
    };
    struct {
        const char *what;
        std::vector<std::string> flags;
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
         {1, notone("2147483648"), none, notone("2147483648")}},
        {"one past the least", {"thresholds", "-2147483649", "2", "3"}, "2 1 1",
         {1, notone("-2147483649"), none, notone("-2147483649")}},
        {"an unknown flag", {"strict"}, "2 1 1", {1, named("strict"), none, named("strict")}},
        {"an unknown flag after a sound one", {"thresholds", "1", "2", "3", "x"}, "2 1 1", {1, named("x"), none, named("x")}},
        {"thresholds with two numbers", {"thresholds", "1", "2"}, "2 1 1", {1, three + "\n", none, three + "\n"}},
        {"thresholds with a word", {"thresholds", "1", "2", "many"}, "2 1 1", {1, notone("many"), none, notone("many")}},
        {"thresholds beyond 32 bits: the range is told", {"thresholds", "1", "2", "4294967297"}, "2 1 1",
         {1, notone("4294967297"), none, notone("4294967297")}},
        {"a bad flag is found before the files are read", {"strict"}, none, {1, named("strict"), none, named("strict")}},
    };
    for (const auto &r : rows) {
        std::vector<std::string> args = {place("task", example), place("answer", r.answer)};
        args.insert(args.end(), r.flags.begin(), r.flags.end());
        expecticpc(r.what, args, putfile("out", "2\n1 1\n"), r.want);
    }
}

TEST(Icpc, FeedbackDirectoryAndStandardInput) {
    const std::string task = place("task", example), answer = place("answer", "2 1 1");
    // Without the trailing separator the format promises, the files land in the same place.
    std::string dir = feedbackdir();
    ran got = runprog({CHECKER_ICPC, task, answer, dir}, putfile("out", "2 1 1"));
    EXPECT_EQ(got.status, 42);
    EXPECT_EQ(slurp(dir + "/score.txt"), "10\n");
    got = runprog({CHECKER_ICPC, task, answer, scratch() + "/no-such-dir"}, putfile("out", "2 1 1"));
    EXPECT_EQ(got.status, 1) << "an unwritable feedback directory is a judge error";
    EXPECT_EQ(got.err, "checker-icpc: cannot write to the feedback directory " + scratch() + "/no-such-dir\n");
    // An empty path would put the files in the root directory.
    bool before = slurp("/judgemessage.txt") != none;
    got = runprog({CHECKER_ICPC, task, answer, ""}, putfile("out", "2 1 1"));
    EXPECT_EQ(got.status, 1);
    EXPECT_EQ(got.err, "checker-icpc: the feedback directory is an empty path\n");
    if (!before) {
        EXPECT_EQ(slurp("/judgemessage.txt"), none) << "written to the root directory";
    }
    // Standard input the judge failed to hand over is no empty answer, even
    // where an empty answer would be accepted.
    const std::string unread = "The answer on standard input cannot be read.\n";
    const struct {
        const char *what, *input;
    } inputs[] = {{"a directory", "/tmp"}, {"closed", closedinput}};
    for (const auto &in : inputs) {
        dir = feedbackdir();
        got = runprog({CHECKER_ICPC, place("task", still), place("answer", "0"), dir}, in.input);
        EXPECT_EQ(got.status, 1) << in.what;
        EXPECT_EQ(got.err, unread) << in.what;
        EXPECT_EQ(slurp(dir + "/judgemessage.txt"), unread) << in.what;
        EXPECT_EQ(slurp(dir + "/score.txt"), none) << in.what;
    }
}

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

// checker -v TASK OUTPUT PARAM: the same report on standard output, byte
// for byte, and the line that says why on standard error.
// checker -v's standard error without the plan line that ends it where
// steps were replayed (its rows are in the end-to-end tables).
std::string withoutplan(const std::string &err) {
    const size_t at = err.rfind("plan: ");
    return at != std::string::npos && (at == 0 || err[at - 1] == '\n') ? err.substr(0, at) : err;
}

TEST(Explain, CheckerTellsWhyOnStandardErrorAlone) {
    const std::string param = putfile("param", "2 4 6\n");
    for (const judged &r : answers) {
        if (r.kind != rejected && r.kind != accepted) continue;  // no jury answer here
        std::string task = place("task", r.c.task), out = place("out", r.c.out), what = describe(r.what, r.c);
        ran plain = runprog({CHECKER, task, out, param});
        EXPECT_EQ(plain.err, "") << what;
        for (const char *flag : {"-v", "--explain"}) {
            ran told = runprog({CHECKER, flag, task, out, param});
            EXPECT_EQ(told.out, plain.out) << what << ", " << flag << ": standard output as without it";
            EXPECT_EQ(withoutplan(told.err), r.why.empty() ? "" : r.why + "\n") << what << ", " << flag;
            EXPECT_EQ(told.status, 0) << what << ", " << flag;
        }
    }
}

// A FIFO that a child fills with content and closes, as a pipe from
// another program would hand over an answer.
std::string pipeof(const std::string &content, pid_t &writer) {
    static int count = 0;
    std::string fifo = scratch() + "/pipe" + std::to_string(count++);
    if (mkfifo(fifo.c_str(), 0600) != 0) std::abort();
    writer = fork();
    if (writer < 0) std::abort();
    if (writer == 0) {
        int fd = open(fifo.c_str(), O_WRONLY);
        for (size_t at = 0; fd >= 0 && at < content.size();) {
            ssize_t put = write(fd, content.data() + at, content.size() - at);
            if (put <= 0) _exit(1);
            at += static_cast<size_t>(put);
        }
        _exit(0);
    }
    return fifo;
}

// An answer on a pipe cannot be read again: its lines are counted as it is
// read, and give the same places.
TEST(Explain, AnswersOnAPipe) {
    if (windowsbuild()) GTEST_SKIP() << "a FIFO is a Linux file; Windows programs cannot open it";
    const std::string param = putfile("param", "2 4 6\n");
    for (const judged &r : answers) {
        const std::string what = r.what;
        if (what.find("buffer") == std::string::npos && what.find("CRLF") == std::string::npos &&
            what.find("digits") == std::string::npos)
            continue;
        pid_t writer;
        ran told = runprog({CHECKER, "-v", place("task", r.c.task), pipeof(r.c.out, writer), param});
        waitpid(writer, nullptr, 0);
        EXPECT_EQ(withoutplan(told.err), r.why + "\n") << what << ", checker -v";
        std::string dir = feedbackdir();
        ran icpc = runprog({CHECKER_ICPC, place("task", r.c.task), place("answer", r.c.answer), dir}, pipeof(r.c.out, writer));
        waitpid(writer, nullptr, 0);
        EXPECT_EQ(icpc.status, 43) << what << ", checker-icpc";
        EXPECT_EQ(slurp(dir + "/judgemessage.txt"), twolines(r)) << what << ", checker-icpc";
    }
}

// A judge may hand the answer on a descriptor that another process has
// read from: places count from where it stood, not from the file's start.
TEST(Explain, AnswersOnAMovedDescriptor) {
    const std::string before = "bytes another process read first\n\n";
    for (const judged &r : answers) {
        const std::string what = r.what;
        if (what.find("buffer") == std::string::npos) continue;
        std::string dir = feedbackdir();
        ran icpc = runprog({CHECKER_ICPC, place("task", r.c.task), place("answer", r.c.answer), dir},
                           putfile("out", before + r.c.out), 0, "", "", static_cast<long long>(before.size()));
        EXPECT_EQ(icpc.status, 43) << what;
        EXPECT_EQ(slurp(dir + "/judgemessage.txt"), twolines(r)) << what;
    }
}

// What checker-testlib should leave: exit status, standard error and the result file.
struct testlibrun {
    int status;
    std::string err, result;
};

void expecttestlib(const std::string &what, const std::vector<std::string> &args, const testlibrun &want,
                   const std::string &result = scratch() + "/result.txt") {
    std::remove(result.c_str());
    std::vector<std::string> argv = {CHECKER_TESTLIB};
    argv.insert(argv.end(), args.begin(), args.end());
    ran got = runprog(argv);
    EXPECT_EQ(got.status, want.status) << what;
    EXPECT_EQ(got.out, "") << what;
    EXPECT_EQ(got.err, want.err) << what;
    EXPECT_EQ(slurp(result), want.result) << what << ": the result file";
}

// testlib's verdict for each kind: its word, the outcome in an -appes
// result file and its exit code; accepted answers below 10 are points.
struct testlibverdict {
    const char *word, *outcome;
    int status;
};

// A message as testlib's -appes XML holds it.
std::string xmlescaped(const std::string &message) {
    std::string s;
    for (char ch : message) {
        if (ch == '&') s += "&amp;";
        else if (ch == '<') s += "&lt;";
        else if (ch == '>') s += "&gt;";
        else if (ch == '"') s += "&quot;";
        else s += ch;
    }
    return s;
}

testlibverdict verdictof(const judged &r) {
    switch (r.kind) {
    case accepted: return r.score == 10 ? testlibverdict{"ok", "accepted", 0} : testlibverdict{"points", "points", 7};
    case rejected: return {"wrong answer", "wrong-answer", 1};
    case nooutput: return {"wrong output format", "presentation-error", 2};
    default: return {"FAIL", "fail", 3};
    }
}

// checker-testlib TASK OUTPUT ANSWER [RESULT [-appes]], each outcome in the
// three forms a testlib checker writes it: standard error alone, the
// message in a result file, and testlib's XML with -appes.
TEST(Testlib, JuryAnswersAndVerdicts) {
    const std::string result = scratch() + "/result.txt";
    const std::string xml = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>";
    const std::string seefile = "\nSee file to check exit message\n";
    for (const judged &r : answers) {
        std::string task = place("task", r.c.task), out = place("out", r.c.out), answer = place("answer", r.c.answer);
        testlibverdict v = verdictof(r);
        // Missing files are told as testlib tells them, with the path.
        std::string message = oneline(r), escaped = xmlescaped(message);
        if (r.kind == nooutput) {
            message = "Output file not found: \"" + out + "\"";
            escaped = "Output file not found: &quot;" + out + "&quot;";
        } else if (r.kind == noanswer) {
            message = "Answer file not found: \"" + answer + "\"";
            escaped = "Answer file not found: &quot;" + answer + "&quot;";
        } else if (v.status == 7) {
            message = escaped = std::to_string(r.score) + " " + r.line;
        }
        std::string points = v.status == 7 ? " points = \"" + std::to_string(r.score) + ".0\"" : "";
        std::string what = describe(r.what, r.c);
        expecttestlib(what, {task, out, answer}, {v.status, std::string(v.word) + " " + message + "\n", none});
        expecttestlib(what + ", result file", {task, out, answer, result}, {v.status, seefile, message});
        expecttestlib(what + ", -appes", {task, out, answer, result, "-appes"},
                      {v.status, seefile,
                       xml + "<result outcome = \"" + v.outcome + "\"" + points + ">" + escaped + "</result>\n"});
    }
}

TEST(Testlib, CommandLine) {
    const std::string task = place("task", example), out = place("out", "2 1 1"), answer = place("answer", "2 1 1");
    const std::string result = scratch() + "/result.txt";
    const std::string runwith = "FAIL Program must be run with the following arguments: ";
    const std::string full = runwith +
                             "[--testset testset] [--group group] <input-file> <output-file> <answer-file> "
                             "[<report-file> [<-appes>]]\nUse \"--help\" to get help information\n";
    const std::string fifth = runwith + "<input-file> <output-file> <answer-file> [<report-file> [<-appes>]]\n";
    const std::string right = "ok Right. (Steps = 2)\n";
    const struct {
        const char *what;
        std::vector<std::string> args;
        testlibrun want;
    } rows[] = {
        {"--testset and --group as judges pass them", {"--testset", "tests", "--group", "1", task, out, answer},
         {0, right, none}},
        {"--testset and --group anywhere", {task, "--group", "", out, "--testset", "t", answer}, {0, right, none}},
        {"--testset with nothing after it", {task, out, answer, "--testset"},
         {3, "FAIL Expected non-empty testset after --testset command line parameter\n", none}},
        {"--testset with an empty value", {task, out, answer, "--testset", ""},
         {3, "FAIL Expected non-empty testset after --testset command line parameter\n", none}},
        {"--group with nothing after it", {task, out, answer, "--group"},
         {3, "FAIL Expected group after --group command line parameter\n", none}},
        {"no arguments", {}, {3, full, none}},
        {"two arguments", {task, out}, {3, full, none}},
        {"six arguments", {task, out, answer, result, "-appes", "x"}, {3, full, none}},
        {"a fifth that is not -appes", {task, out, answer, result, "-xml"}, {3, fifth, none}},
        {"-APPES as well", {task, out, answer, result, "-APPES"},
         {0, "\nSee file to check exit message\n",
          "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"accepted\">Right. (Steps = 2)</result>\n"}},
        {"a result file that cannot be written", {task, out, answer, scratch() + "/no-such-dir/result.txt"},
         {3, "FAIL Can not write to the result file\n", none}},
        {"the output file is looked for before the answer file", {task, place("out", none), place("answer", none)},
         {2, "wrong output format Output file not found: \"" + place("out", none) + "\"\n", none}},
        {"the answer file before the task data", {place("task", none), out, place("answer", none)},
         {3, "FAIL Answer file not found: \"" + place("answer", none) + "\"\n", none}},
    };
    for (const auto &r : rows) expecttestlib(r.what, r.args, r.want);
}

// Every program answers a lone --version with its name and version alone,
// and -h or --help with its usage alone, status 0, and judges nothing:
// validate-task reads no task on standard input, checker-icpc writes no file.
// Every program that programs.txt names, as the build made it.
struct program {
    std::string name, prog;
};
std::vector<program> everyprogram() {
    std::vector<program> all;
    std::istringstream lines(EVERY_PROGRAM);
    for (std::string name, path; lines >> name >> path;) all.push_back({name, path});
    return all;
}

TEST(Protocols, HelpAndVersionOfEveryProgram) {
    const std::string task = putfile("valid.txt", example);
    const std::vector<program> progs = everyprogram();
    ASSERT_FALSE(progs.empty()) << EVERY_PROGRAM;
    for (const auto &p : progs) {
        ran version = runprog({p.prog, "--version"}, task);
        EXPECT_EQ(version.out, std::string(p.name) + " (cyclecheck) " + CHECKER_VERSION_TEXT + "\n") << p.name;
        EXPECT_EQ(version.err, "") << p.name;
        EXPECT_EQ(version.status, 0) << p.name;
        for (const char *flag : {"-h", "--help"}) {
            ran help = runprog({p.prog, flag}, task);
            const std::string head = std::string("usage: ") + p.name + " ";
            EXPECT_EQ(help.out.compare(0, head.size(), head), 0) << p.name << " " << flag << ": " << help.out;
            EXPECT_EQ(help.out.back(), '\n') << p.name << " " << flag;
            EXPECT_EQ(help.err, "") << p.name << " " << flag;
            EXPECT_EQ(help.status, 0) << p.name << " " << flag;
        }
    }
}

TEST(Protocols, UsageAndHelp) {
    const char *const progs[] = {CHECKER_ICPC, CHECKER_CMS, CHECKER_TESTLIB, CHECKER_DMOJ, VALIDATE_TASK};
    for (const char *prog : progs) {
        for (const char *flag : {"-h", "--help"}) {
            ran help = runprog({prog, flag});
            EXPECT_EQ(help.status, 0) << prog << " " << flag;
            EXPECT_EQ(help.out.compare(0, 7, "usage: "), 0) << prog << ": " << help.out;
            EXPECT_EQ(help.err, "") << prog;
        }
    }
    // Too few arguments: the usage on standard error, a judge error.
    for (const char *prog : {CHECKER_ICPC, CHECKER_CMS}) {
        ran help = runprog({prog, "--help"});
        ran bad = runprog({prog, "one", "two"});
        EXPECT_EQ(bad.status, 2) << prog;
        EXPECT_EQ(bad.out, "") << prog;
        EXPECT_EQ(bad.err, help.out) << prog;
    }
}

// validate-task [flags] < TASK: exit 42 valid, 43 with "line N: reason".
TEST(ValidateTask, LayoutAndDataModel) {
    // One slot and a cycle of 32762 steps on it make 65536 bytes, a block
    // the reader takes whole: a byte after them comes in a read of its own.
    std::string lastblock = "1 1\n1\n32762";
    for (int k = 0; k < 32762; ++k) lastblock += " 1";
    lastblock += "\n";
    ASSERT_EQ(lastblock.size(), 65536u);
    struct {
        const char *what;
        std::string task;
        int status;
        std::string out;
    } rows[] = {
        // valid
        {"the example", example, 42, ""},
        {"no slots, no cycles: an empty list line", "0 0\n\n", 42, ""},
        {"repeated slots in a cycle", "2 1\n1 2\n3 1 2 1\n", 42, ""},
        {"one slot, no cycles", "1 0\n1\n", 42, ""},
        {"every digit", "10 1\n10 9 8 7 6 5 4 3 2 1\n10 1 2 3 4 5 6 7 8 9 10\n", 42, ""},
        // layout
        {"no list line when n is 0", "0 0\n", 43, "line 2: missing; it is an empty line when n is 0.\n"},
        {"no final line break", "1 1\n1\n1 1", 43, "line 3: the file ends without a line break.\n"},
        {"a space at the end of a line", "1 1\n1 \n1 1\n", 43, "line 2: white space at the end of the line.\n"},
        {"a tab at the end of a line", "1 1\n1\n1 1\t\n", 43, "line 3: white space at the end of the line.\n"},
        {"a space at the end of the file", "1 1\n1\n1 1 ", 43, "line 3: white space at the end of the line.\n"},
        {"CRLF line ends", "1 1\r\n1\r\n1 1\r\n", 43,
         "line 1: a carriage return before the line break; lines end in \\n alone.\n"},
        {"two spaces between numbers", "1 1\n1\n1  1\n", 43, "line 3: numbers are separated by a single space.\n"},
        {"a tab between numbers", "1\t1\n1\n1 1\n", 43, "line 1: numbers are separated by a single space.\n"},
        {"a line that begins with a space", "1 1\n 1\n1 1\n", 43, "line 2: the line begins with white space.\n"},
        {"an empty line between", "1 1\n\n1\n1 1\n", 43, "line 2: list number 1 of 1 is missing or not a number.\n"},
        {"an empty line at the end", "1 1\n1\n1 1\n\n", 43, "line 4: the file goes on after its last line.\n"},
        {"a Ctrl-Z after the last line, read as a byte on Windows too", "1 1\n1\n1 1\n\x1a", 43,
         "line 4: the file goes on after its last line.\n"},
        {"a number after the last line", "1 1\n1\n1 1\n7\n", 43, "line 4: the file goes on after its last line.\n"},
        {"a list line too long", "2 0\n1 2 3\n", 43, "line 2: the line goes on after its 2 numbers.\n"},
        {"a cycle line too long", "2 1\n1 2\n1 1 2\n", 43, "line 3: the line goes on after its 2 numbers.\n"},
        {"the header on two lines", "1\n1\n", 43, "line 1: the header is not two numbers.\n"},
        {"a list on two lines", "2 0\n1\n2\n", 43, "line 2: list number 2 of 2 is missing or not a number.\n"},
        {"a cycle on two lines", "2 1\n1 2\n2 1\n2\n", 43, "line 3: slot 2 of cycle 1 is missing or not a number.\n"},
        {"a cycle's length alone", "2 1\n1 2\n2\n", 43, "line 3: slot 1 of cycle 1 is missing or not a number.\n"},
        {"the file ends in the header", "3", 43, "line 1: the header is not two numbers.\n"},
        {"empty", "", 43, "line 1: the header is not two numbers.\n"},
        {"a cycle missing", "2 2\n1 2\n2 1 2\n", 43, "line 4: the length of cycle 2 is missing or not a number.\n"},
        // plain numbers
        {"a plus sign", "1 1\n+1\n1 1\n", 43, "line 2: \"+1\" is not a plain decimal number.\n"},
        {"a minus sign", "-1 0\n\n", 43, "line 1: \"-1\" is not a plain decimal number.\n"},
        {"a leading zero", "1 1\n1\n1 01\n", 43, "line 3: \"01\" is not a plain decimal number.\n"},
        {"zero alone is plain", "0 0\n\n", 42, ""},
        {"00", "00 0\n\n", 43, "line 1: \"00\" is not a plain decimal number.\n"},
        {"2147483647 is plain", "1 2147483647\n1\n", 43, "line 3: the length of cycle 1 is missing or not a number.\n"},
        {"2147483648 is not: the range is told", "2147483648 0\n", 43,
         "line 1: 2147483648 is above 2147483647, the largest number there may be.\n"},
        {"a byte order mark before the first number", "\xEF\xBB\xBF" "1 1\n1\n1 1\n", 43,
         "line 1: the file starts with a UTF-8 byte order mark; task data is plain ASCII, without one.\n"},
        {"a letter after digits", "1 1\n1\n1 1x\n", 43, "line 3: \"1x\" is not a plain decimal number.\n"},
        {"a byte above 127", "1 1\n1\n1 \x80\n", 43, "line 3: \"\\x80\" is not a plain decimal number.\n"},
        {"a NUL byte", std::string("1 1\n1\n1 1\0\n", 10), 43, "line 3: \"1\\x00\" is not a plain decimal number.\n"},
        {"a long token is cut", "1 1\n1\n1 123456789012345678901234567890\n", 43,
         "line 3: 123456789012345678901234... is above 2147483647, the largest number there may be.\n"},
        {"24 bytes are shown whole", "1 1\n1\n1 x23456789012345678901234\n", 43,
         "line 3: \"x23456789012345678901234\" is not a plain decimal number.\n"},
        {"25 are cut", "1 1\n1\n1 x234567890123456789012345\n", 43,
         "line 3: \"x23456789012345678901234...\" is not a plain decimal number.\n"},
        {"bytes shown as escapes", "1 1\n1\n1 \x7f\xff\x1f\"\n", 43,
         "line 3: \"\\x7f\\xff\\x1f\"\" is not a plain decimal number.\n"},
        // the end of a file read in blocks: 65536 bytes, and one more
        {"a valid file of 65536 bytes", lastblock, 42, ""},
        {"a byte more, read alone", lastblock + "5", 43, "line 4: the file goes on after its last line.\n"},
        // the data model
        {"not a permutation", "3 1\n1 2 2\n1 1\n", 43, "line 2: list numbers 2 and 3 are both 2.\n"},
        {"list value outside 1..n", "2 0\n1 3\n", 43, "line 2: list number 2 is 3, outside 1..2.\n"},
        {"list value 0", "2 0\n0 1\n", 43, "line 2: list number 1 is 0, outside 1..2.\n"},
        {"cycle of length 0", "1 1\n1\n0\n", 43, "line 3: cycle 1 has length 0, below 1.\n"},
        {"slot outside 1..n", "5 2\n1 2 3 4 5\n1 1\n2 3 7\n", 43, "line 4: cycle 2 names slot 7, outside 1..5.\n"},
        {"slot 0", "2 1\n1 2\n2 0 1\n", 43, "line 3: cycle 1 names slot 0, outside 1..2.\n"},
        {"the first fault is the one told", "3 1\n1 1 9\n", 43, "line 2: list numbers 1 and 2 are both 1.\n"},
        {"a huge n costs only what the file holds", "2147483647 0\n5 5\n", 43,
         "line 2: list numbers 1 and 2 are both 5.\n"},
    };
    for (const auto &r : rows) {
        ran got = runprog({VALIDATE_TASK}, putfile("task", r.task));
        EXPECT_EQ(got.status, r.status) << r.what << ": " << shown(r.task) << "\n" << got.out;
        EXPECT_EQ(got.out, r.out) << r.what << ": " << shown(r.task);
        // The testlib validator checks alike, in testlib's outcomes.
        ran testlib = runprog({VALIDATE_TASK_TESTLIB, "--testset", "tests", "--group", "1"}, putfile("task", r.task));
        EXPECT_EQ(testlib.status, r.status == 42 ? 0 : 3) << r.what << ", validate-task-testlib: " << shown(r.task);
        EXPECT_EQ(testlib.out, "") << r.what << ", validate-task-testlib";
        EXPECT_EQ(testlib.err, r.out.empty() ? "" : "FAIL " + r.out) << r.what << ", validate-task-testlib";
    }
}

// validate-task-testlib's command line, as testlib's registerValidation reads one.
TEST(ValidateTestlib, CommandLine) {
    const std::string refused =
        "FAIL Validator must be run with the following arguments: [--testset testset] [--group group] "
        "[--testOverviewLogFileName fileName] [--testMarkupFileName fileName] [--testCase testCase] "
        "[--testCaseFileName fileName]\n";
    const struct {
        const char *what;
        std::vector<std::string> args;
        int status;
        std::string err;
    } rows[] = {
        {"no arguments", {}, 0, ""},
        {"--testset and --group as Polygon passes them", {"--testset", "tests", "--group", "g"}, 0, ""},
        {"testlib's log options, taken and left unused", {"--testOverviewLogFileName", "log", "--testCase", "3"}, 0, ""},
        {"--testset as the last argument", {"--testset"}, 3, refused},
        {"--testset with an empty value", {"--testset", ""}, 3, refused},
        {"--group as the last argument", {"--group"}, 3, refused},
        {"an argument testlib does not know", {"n", "1", "8"}, 3, refused},
    };
    for (const auto &r : rows) {
        std::vector<std::string> argv = {VALIDATE_TASK_TESTLIB};
        argv.insert(argv.end(), r.args.begin(), r.args.end());
        ran got = runprog(argv, putfile("task", example));
        EXPECT_EQ(got.status, r.status) << r.what;
        EXPECT_EQ(got.out, "") << r.what;
        EXPECT_EQ(got.err, r.err) << r.what;
    }
}

TEST(ValidateTask, LargeFilesInBoundedMemory) {
    // Checked as it is read, a file costs the puzzle's own tables at most,
    // and reading stops at the first fault. The files are written before any
    // run, so that the test's own memory is not counted in the child's peak;
    // what the child holds before it starts the program (its parent's pages,
    // until the program replaces them) is, so each cap is set above the peak
    // of a run that reads nothing.
    const int n = 2000000;
    std::string list = std::to_string(n) + " 0\n";
    for (int i = 1; i <= n; ++i) list += std::to_string(i) + (i < n ? " " : "\n");
    const std::string all = putfile("all", list);
    list.replace(list.size() - 8, 7, "1999999");
    const std::string twice = putfile("twice", list);
    list = "1 0\n1\n" + std::string(40 << 20, '7');
    const std::string junk = putfile("junk", list);
    std::string().swap(list);
    const struct {
        const char *what;
        std::string path;
        int status;
        std::string out;
        long capkib;  // above the peak of a run that reads nothing
    } rows[] = {
        {"two million slots (15 MB)", all, 42, "", 20 * 1024},
        {"a repeat in the last place", twice, 43, "line 2: list numbers 1999999 and 2000000 are both 1999999.\n",
         20 * 1024},
        {"40 MB after the last line", junk, 43, "line 3: the file goes on after its last line.\n", 1024},
    };
#ifndef CHECKER_SANITIZED
    const long base = runprog({VALIDATE_TASK, "--version"}).maxrss_kib;
#endif
    for (const auto &r : rows) {
        ran got = runprog({VALIDATE_TASK}, r.path);
        EXPECT_EQ(got.status, r.status) << r.what;
        EXPECT_EQ(got.out, r.out) << r.what;
#ifndef CHECKER_SANITIZED
        if (!emulated()) {
            EXPECT_LT(got.maxrss_kib, base + r.capkib) << r.what << ": peak memory in KiB, " << base << " reading nothing";
        }
#endif
    }
}

TEST(ValidateTask, Flags) {
    const std::string sorted = "3 2\n1 2 3\n3 1 2 3\n2 1 2\n";
    const std::string two = "validate-task: the flag n takes two whole numbers LO HI, each from -2147483648 to 2147483647";
    struct {
        const char *what;
        std::vector<std::string> flags;
        std::string task;
        int status;
        std::string out;
        std::string err = "";  // for a flag error, the line before the usage
    } rows[] = {
        {"bounds that hold, at their edges", {"n", "3", "3", "m", "2", "2", "length", "2", "3"}, example, 42, ""},
        {"n above its bound", {"n", "1", "2"}, example, 43, "line 1: n is 3, outside 1..2.\n"},
        {"n below its bound", {"n", "4", "10"}, example, 43, "line 1: n is 3, outside 4..10.\n"},
        {"m outside its bounds", {"m", "0", "1"}, example, 43, "line 1: m is 2, outside 0..1.\n"},
        {"a cycle longer than allowed", {"length", "1", "2"}, example, 43, "line 3: cycle 1 has length 3, outside 1..2.\n"},
        {"a cycle shorter than allowed", {"length", "3", "8"}, example, 43, "line 4: cycle 2 has length 2, outside 3..8.\n"},
        {"distinct slots", {"distinct"}, example, 42, ""},
        {"a slot named twice", {"distinct"}, "2 2\n2 1\n2 1 2\n3 2 1 2\n", 43, "line 4: cycle 2 names slot 2 twice.\n"},
        {"the same slots in two cycles", {"distinct"}, "2 2\n2 1\n2 1 2\n2 2 1\n", 42, ""},
        {"a repeat allowed without the flag", {}, "2 2\n2 1\n2 1 2\n3 2 1 2\n", 42, ""},
        {"not in order", {"unsorted"}, example, 42, ""},
        {"in order already", {"unsorted"}, sorted, 43, "line 2: the slots are in order already.\n"},
        {"in order allowed without the flag", {}, sorted, 42, ""},
        {"an unknown flag", {"strict"}, example, 2, "", "validate-task: unknown flag \"strict\""},
        {"a bound short of a number", {"n", "1"}, example, 2, "", two},
        {"a bound that is no number", {"n", "1", "ten"}, example, 2, "", two + "; \"ten\" is not one"},
        {"a bound beyond 32 bits: the range is told", {"n", "1", "4294967297"}, example, 2, "",
         two + "; \"4294967297\" is not one"},
        {"bounds at the 32-bit edges", {"n", "-2147483648", "2147483647", "length", "1", "2147483647"}, example, 42, ""},
        {"a bound at the largest number, held to", {"n", "2147483647", "2147483647"}, example, 43,
         "line 1: n is 3, outside 2147483647..2147483647.\n"},
        {"a first bound that is no number", {"m", "x", "5"}, example, 2, "",
         "validate-task: the flag m takes two whole numbers LO HI, each from -2147483648 to 2147483647; \"x\" is not one"},
        {"a bound of digits and more", {"length", "1", "5x"}, example, 2, "",
         "validate-task: the flag length takes two whole numbers LO HI, each from -2147483648 to 2147483647; \"5x\" is not one"},
        {"a number in the data of 2147483647 and more digits", {}, "1 1\n1\n1 21474836470\n", 43,
         "line 3: 21474836470 is above 2147483647, the largest number there may be.\n"},
        {"a number in the data of 2147483647 and many more", {}, "1 1\n1\n1 2147483647999999999999\n", 43,
         "line 3: 2147483647999999999999 is above 2147483647, the largest number there may be.\n"},
        {"bounds the wrong way round", {"n", "5", "1"}, example, 2, "",
         "validate-task: the flag n takes LO HI with LO at most HI, not 5 1"},
        {"one bound", {"length", "4", "4"}, example, 43, "line 3: cycle 1 has length 3, outside 4..4.\n"},
    };
    for (const auto &r : rows) {
        std::vector<std::string> argv = {VALIDATE_TASK};
        argv.insert(argv.end(), r.flags.begin(), r.flags.end());
        ran got = runprog(argv, putfile("task", r.task));
        EXPECT_EQ(got.status, r.status) << r.what << ": " << shown(r.task) << "\n" << got.out;
        EXPECT_EQ(got.out, r.out) << r.what << ": " << shown(r.task);
        if (r.status == 2) {
            EXPECT_EQ(got.err.substr(0, got.err.find('\n')), r.err) << r.what;
            EXPECT_NE(got.err.find("\nusage: validate-task"), std::string::npos) << r.what;
        }
    }
}

// gencase: writes only where it is told and says what it wrote; options
// that cannot make a case are refused with exit 2; what it writes is a case
// the checker and the judges take.
TEST(Gencase, RefusalsAndWhatItWrites) {
    const std::string more = "\n(gencase --help tells the options)\n";
    auto number = [&](const char *option, const char *range, const char *value) {
        return std::string("gencase: ") + option + " takes a whole number from " + range + ", not \"" + value + "\"" + more;
    };
    const std::string dir = scratch() + "/gencase";
    mkdir(dir.c_str(), 0700);
    const struct {
        const char *what;
        std::vector<std::string> args;
        int status;
        std::string err;
    } rows[] = {
        {"nowhere to write", {}, 2, "gencase: say where to write: --dir DIR, --case PATH or --case -, one of them" + more},
        {"both places", {"--dir", dir, "--case", dir + "/x"}, 2,
         "gencase: say where to write: --dir DIR, --case PATH or --case -, one of them" + more},
        {"more steps than the limit", {"--steps", "2000000", "--dir", dir}, 2, number("--steps", "0 to 1000000", "2000000")},
        {"a number beyond 32 bits", {"--steps", "10000000000", "--dir", dir}, 2,
         number("--steps", "0 to 1000000", "10000000000")},
        {"n beyond 32 bits", {"--n", "4294967297", "--dir", dir}, 2, number("--n", "1 to 2147483647", "4294967297")},
        {"not a number", {"--n", "five", "--dir", dir}, 2, number("--n", "1 to 2147483647", "five")},
        // the messages name the options that were set, and the defaults that were taken
        {"a cycle longer than n", {"--n", "5", "--maxlen", "20", "--dir", dir}, 2,
         "gencase: the longest cycle, --maxlen 20, has more slots than the puzzle, --n 5" + more},
        {"the shortest longer than the longest", {"--minlen", "6", "--maxlen", "3", "--dir", dir}, 2,
         "gencase: the shortest cycle, --minlen 6, is longer than the longest, --maxlen 3" + more},
        {"a shortest cycle longer than n", {"--n", "10", "--minlen", "12", "--dir", dir}, 2,
         "gencase: the shortest cycle, --minlen 12, has more slots than the puzzle, --n 10" + more},
        {"a shortest cycle longer than n's default", {"--minlen", "2000", "--dir", dir}, 2,
         "gencase: the shortest cycle, --minlen 2000, has more slots than the puzzle, 1000 (the default of --n)" + more},
        {"a chain too long for its slots", {"--shape", "crossing", "--n", "100", "--m", "50", "--dir", dir}, 2,
         "gencase: --m 50 cycles over --n 100 slots leave each cycle 3, too few to share 2 (the default of --cross) "
         "slots with each neighbour: give fewer cycles or more slots" + more},
        {"disjoint cycles that do not fit", {"--shape", "disjoint", "--n", "100", "--minlen", "20", "--dir", dir}, 2,
         "gencase: 10 (the default of --m) cycles of --minlen 20 slots at least need 200 slots, more than the puzzle's "
         "--n 100" + more},
        {"an unknown shape", {"--shape", "star", "--dir", dir}, 2,
         "gencase: --shape takes random, disjoint, crossing or repeats, not \"star\"" + more},
        {"an unknown option", {"--size", "5", "--dir", dir}, 2, "gencase: unknown option \"--size\"" + more},
        {"an option without its value", {"--dir", dir, "--n"}, 2, "gencase: --n needs a value" + more},
        {"a folder that cannot be made", {"--dir", putfile("plainfile", "") + "/x"}, 1,
         "gencase: " + scratch() + "/plainfile/x: " + (windowsbuild() ? "No such file or directory" : "Not a directory") + "\n"},
        {"--minlen alone takes the longest cycle with it", {"--minlen", "12", "--n", "40", "--steps", "5", "--dir", dir}, 0,
         "gencase: wrote " + dir + "/task.txt, " + dir + "/output.txt, " + dir + "/param.txt\n"},
        {"n of 5 takes cycles of up to 5", {"--n", "5", "--m", "3", "--steps", "7", "--seed", "3", "--dir", dir}, 0,
         "gencase: wrote " + dir + "/task.txt, " + dir + "/output.txt, " + dir + "/param.txt\n"},
        {"a judge's test case, its folders made", {"--n", "50", "--m", "20", "--steps", "100", "--case", dir + "/data/secret/big1"}, 0,
         "gencase: wrote " + dir + "/data/secret/big1.in, " + dir + "/data/secret/big1.ans\n"},
    };
    for (const auto &r : rows) {
        std::vector<std::string> argv = {GENCASE};
        argv.insert(argv.end(), r.args.begin(), r.args.end());
        ran got = runprog(argv);
        EXPECT_EQ(got.status, r.status) << r.what;
        EXPECT_EQ(got.err, r.err) << r.what;
        EXPECT_EQ(got.out, "") << r.what;
    }
    // What it wrote is valid and sorted by its answer, with the bounds its options set.
    ran valid = runprog({VALIDATE_TASK, "n", "5", "5", "m", "3", "3", "length", "2", "5", "distinct"}, dir + "/task.txt");
    EXPECT_EQ(valid.status, 42) << valid.out;
    ran judged = runprog({CHECKER, dir + "/task.txt", dir + "/output.txt", dir + "/param.txt"});
    EXPECT_EQ(judged.out, "Right. (Steps = 7)\n10\n");
    std::string feedback = feedbackdir();
    const std::string big = dir + "/data/secret/big1";
    ran icpc = runprog({CHECKER_ICPC, big + ".in", big + ".ans", feedback}, big + ".ans");
    EXPECT_EQ(icpc.status, 42);
    EXPECT_EQ(slurp(feedback + "/judgemessage.txt"), "Right. (Steps = 100)\n");
}

// Each shape makes valid task data that its answer sorts, turned the way
// the shape is for; --case - writes the task data alone, as a Polygon
// generator does.
TEST(Gencase, ShapesAndStandardOutput) {
    const struct {
        const char *shape;
        std::vector<std::string> options, flags;
        std::string plan;  // the start of checker -v's plan line
    } shapes[] = {
        {"random", {"--n", "60", "--m", "30", "--maxlen", "6"}, {"distinct"}, "plan: 0 cycles as rings, 30 as padded rows"},
        {"disjoint", {"--n", "400", "--m", "4"}, {"distinct"}, "plan: 4 cycles as rings, 0 as padded rows, 0 along"},
        {"crossing", {"--n", "400", "--m", "4", "--cross", "3"}, {"distinct"}, "plan: 4 cycles as rings, 0 as padded rows, 0 along"},
        {"repeats", {"--n", "60", "--m", "30", "--maxlen", "6"}, {}, "plan: 0 cycles as rings, 30 as padded rows"},
    };
    for (const auto &s : shapes) {
        const std::string dir = scratch() + "/shape-" + s.shape;
        std::vector<std::string> argv = {GENCASE, "--shape", s.shape, "--steps", "3000", "--repeat", "2", "--dir", dir};
        argv.insert(argv.end(), s.options.begin(), s.options.end());
        ran made = runprog(argv);
        ASSERT_EQ(made.status, 0) << s.shape << ": " << made.err;
        std::vector<std::string> validate = {VALIDATE_TASK};
        validate.insert(validate.end(), s.flags.begin(), s.flags.end());
        ran valid = runprog(validate, dir + "/task.txt");
        EXPECT_EQ(valid.status, 42) << s.shape << ": " << valid.out;
        ran judged = runprog({CHECKER, "-v", dir + "/task.txt", dir + "/output.txt", dir + "/param.txt"});
        EXPECT_EQ(judged.out, "Right. (Steps = 3000)\n10\n") << s.shape;
        EXPECT_EQ(judged.err.compare(0, s.plan.size(), s.plan), 0) << s.shape << ": " << judged.err;
    }
    ran told = runprog({GENCASE, "--n", "5", "--m", "2", "--steps", "4", "--seed", "2", "--case", "-"});
    EXPECT_EQ(told.status, 0);
    EXPECT_EQ(told.err, "gencase: wrote the task data to standard output\n");
    ran valid = runprog({VALIDATE_TASK}, putfile("fromstdout.in", told.out));
    EXPECT_EQ(valid.status, 42) << shown(told.out);
    ran full = runprog({GENCASE, "--n", "5", "--m", "2", "--steps", "4", "--seed", "2", "--case", scratch() + "/same"});
    EXPECT_EQ(slurp(scratch() + "/same.in"), told.out) << "the same case as --case PATH writes";
}

}  // namespace

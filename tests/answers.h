// The answers every judge's front end is run on, whose the outcome is, and what each protocol shows of it: the table that the front ends' tests share.
#pragma once

#include <sys/stat.h>

#include <string>
#include <vector>

#include "runner.h"

// One test case: task data, the team's output and the answer file (none
// for a missing file).
struct testcase {
    std::string task, out, answer;
};

// One slot, already in order, and the cycle (1), which changes nothing.
inline const std::string still = "1 1\n1\n1 1\n";
inline const std::string badtask = "3 1\n1 2 2\n1 1\n";
inline const std::string tailfault = "jury answer: the steps may be followed by three thresholds and nothing else.";

inline std::string ringtask() { return ringof(33); }
inline std::string bigring() { return ringof(1000); }

// An answer of k steps along cycle 1 of still.
inline std::string many(int k) {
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
inline std::string oneline(const judged &r) {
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
inline std::string twolines(const judged &r) { return r.line + "\n" + (r.why.empty() ? "" : r.why + "\n"); }

inline const std::string bommark = "the answer file starts with a UTF-8 byte order mark, which is no number; save it without one.";
inline const std::string unsorted = "2 of 3 slots do not hold their own number: slot 2 holds 3, slot 3 holds 2.";
inline const std::string unsorted3 = "3 of 3 slots do not hold their own number: slot 1 holds 3, slot 2 holds 1, slot 3 holds 2.";
inline const std::string nostep = "the step count is 0 (line 1, column 1), so no step was replayed.\n";
inline const std::string toomany = "the step count is 1000001 (line 1, column 1); at most 1000000 steps are allowed.";

// The answer file holds a jury answer, judged first by the same rules, and
// optionally the thresholds; without them they are K, 2K and 3K from the
// jury's own K. Every front end judges these alike.
inline const std::vector<judged> answers = {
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
    // numbers that start a buffer, at its first byte: right, then a wrong one; after a line break; of 10 digits
    {"a right step that starts a buffer, then a wrong one", {example, "040000\n" + repeated("1\n", 32764) + " 1 12\n", "2 1 1"},
     rejected, "Wrong at step 32766. (12)", 0, "step 32766 is 12 (line 32766, column 4), but the cycles are numbered 1..2."},
    {"a step that starts a buffer after a line break", {example, "040000\n" + repeated("1\n", 32764) + "\n12\n", "2 1 1"},
     rejected, "Wrong at step 32765. (12)", 0, "step 32765 is 12 (line 32767, column 1), but the cycles are numbered 1..2."},
    {"a number of 10 digits that starts a buffer", {example, "040000\n" + repeated("1\n", 32764) + " 1234567890\n", "2 1 1"},
     rejected, "Wrong at step 32765. (1234567890)", 0,
     "step 32765 is 1234567890 (line 32766, column 2), but the cycles are numbered 1..2."},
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
    {"a number of 40 digits that starts a buffer, shown from the buffer", {example, "040000\n" + repeated("1\n", 32764) + " " + std::string(40, '8'), "2 1 1"},
     rejected, "Wrong at step 32765. (2147483647)", 0,
     "step 32765 is 888888888888888888888888... (line 32766, column 2), but the cycles are numbered 1..2."},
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

inline std::string describe(const char *what, const testcase &c) {
    return std::string(what) + " (task " + shown(c.task) + ", output " + shown(c.out) + ", answer " +
           shown(c.answer) + ")";
}

// A fresh folder for each run, for checker-icpc's feedback files.
inline std::string feedbackdir() {
    static int count = 0;
    std::string dir = scratch() + "/feedback" + std::to_string(count++);
    mkdir(dir.c_str(), 0700);
    return dir;
}

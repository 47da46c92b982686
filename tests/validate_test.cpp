// End-to-end tests of the input validators, validate-task and validate-task-testlib: the layout and the data model, their flags and command lines, and large files in bounded memory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "answers.h"
#include "runner.h"

namespace {

// The task data with the line ends testlib's validators want where the
// build under test runs: CR LF on Windows, LF elsewhere.
std::string withlineends(const std::string &text) {
    // Off Windows the text comes back unchanged, so rows built through here differ between systems
    // only where the line ends do.
    if (!windowsbuild()) return text;
    std::string crlf;
    // Each LF becomes CR LF and any other byte, a NUL too, is copied as it is: "1 0\n1\n", 6
    // bytes, comes back as 8. A CR already before an LF is not looked for, so "1\r\n" would become
    // "1\r\r\n"; text passed in must still have bare LF ends. Both arms of the choice are strings
    // because its two results need one type.
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return crlf;
}

// validate-task [flags] < TASK: exit 42 valid, 43 with "line N: reason".
TEST(ValidateTask, LayoutAndDataModel) {
    // One slot and a cycle of 32762 steps on it make 65536 bytes, a block
    // the reader takes whole: a byte after them comes in a read of its own.
    std::string lastblock = "1 1\n1\n32762";
    // The three pieces put together so far are 4 + 2 + 5 = 11 bytes, and 32762 steps of two bytes
    // add 65524, which makes 65535. The line break added next is byte 65536.
    for (int k = 0; k < 32762; ++k) lastblock += " 1";
    lastblock += "\n";
    // An ASSERT, not an EXPECT: it ends the test here, since at any other size the two rows built
    // on this string would pass or fail without touching the block's edge. Whoever changes the
    // header or the cycle's length must work the sum out again.
    ASSERT_EQ(lastblock.size(), 65536u);
    // The rows give validate-task's own outcome, and the testlib validator's is derived from it in
    // the loop below. A new row therefore serves both programs and must hold for both.
    struct {
        const char *what;
        // A string and not a char pointer, so that a row can hold a NUL byte; such a row has to
        // give its length, or the text would stop at the NUL.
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
    // The checks in the loop are EXPECTs, so a row that fails does not keep the later ones from
    // running; what and the task's text tell which row it was.
    for (const auto &r : rows) {
        ran got = runprog({VALIDATE_TASK}, putfile("task", r.task));
        // The output is printed with a wrong status because it holds the reason the validator
        // gave, which is the quickest clue to a refusal nobody expected.
        EXPECT_EQ(got.status, r.status) << r.what << ": " << shown(r.task) << "\n" << got.out;
        EXPECT_EQ(got.out, r.out) << r.what << ": " << shown(r.task);
        // The testlib validator checks alike, in testlib's outcomes, on lines
        // ended as its system ends them; where they end matters, its own table
        // tells (LineEndsOfTheSystem).
        const bool ends = r.task.find('\r') != std::string::npos || r.out.find("line break") != std::string::npos ||
                          r.out.find("end of the line") != std::string::npos;
        // Rows are left out on Windows alone: those with a CR in the data, which withlineends
        // would double, and those whose message speaks of a line break or the end of a line, since
        // there the wording or the verdict hangs on what a line end is. The choice is made by
        // searching the message text, so rewording a message can change which rows are skipped.
        if (windowsbuild() && ends) continue;
        // The arguments are a well-formed --testset and --group, so that the outcome depends on
        // the data alone.
        ran testlib = runprog({VALIDATE_TASK_TESTLIB, "--testset", "tests", "--group", "1"}, putfile("task", withlineends(r.task)));
        // The statuses map 42 to 0 and 43 to 3, testlib's values for accepted and failed.
        EXPECT_EQ(testlib.status, r.status == 42 ? 0 : 3) << r.what << ", validate-task-testlib: " << shown(r.task);
        // This validator keeps standard output empty even when it refuses; its verdict goes to
        // standard error.
        EXPECT_EQ(testlib.out, "") << r.what << ", validate-task-testlib";
        EXPECT_EQ(testlib.err, r.out.empty() ? "" : "FAIL " + r.out) << r.what << ", validate-task-testlib";
    }
}

// The verdicts are checked in every build, but peak memory only without sanitizers and without
// emulation. The peak is judged as a difference from a run of the same program, so its fixed cost
// drops out and the caps speak of the data alone.
TEST(ValidateTask, LargeFilesInBoundedMemory) {
    // Checked as it is read, a file costs the puzzle's own tables at most,
    // and reading stops at the first fault. The files are written before any
    // run, so that the test's own memory is not counted in the child's peak;
    // what the child holds before it starts the program (its parent's pages,
    // until the program replaces them) is, so each cap is set above the peak
    // of a run that reads nothing.
    const int n = 2000000;
    std::string list = std::to_string(n) + " 0\n";
    // Single spaces between the numbers and one line break after the last are what the layout asks
    // for. The list is 1 to n in order, which is a valid permutation, and the header's 0 cycles
    // mean that no line follows it.
    for (int i = 1; i <= n; ++i) list += std::to_string(i) + (i < n ? " " : "\n");
    // The three files get names of their own because they have to exist side by side until the
    // runs below.
    const std::string all = putfile("all", list);
    // The last 8 bytes are "2000000" and the line break; the 7 digits are overwritten by as many,
    // so the size and the line break stay. Number 2000000 now repeats the one before it, and the
    // fault shows only once the whole list has been read. A change of n needs these constants
    // changed with it.
    list.replace(list.size() - 8, 7, "1999999");
    const std::string twice = putfile("twice", list);
    // After a complete task of two lines come 40 << 20 = 41943040 digits with no break among them.
    // A reader that gathered the line or the token before judging it would need some 40 MB, far
    // above this row's cap of 1 MiB.
    list = "1 0\n1\n" + std::string(40 << 20, '7');
    const std::string junk = putfile("junk", list);
    // Swapping with an empty string gives the buffer back, where clear() may keep its capacity.
    // These 40 MB would otherwise still belong to the parent when the children start.
    std::string().swap(list);
    const struct {
        const char *what;
        std::string path;
        int status;
        std::string out;
        // The 20 MiB cap is about 10 bytes a slot for two million slots: two tables of 4-byte
        // numbers fit (15625 KiB), three do not (23437 KiB). The 15 MB file held whole beside one
        // such table would pass the cap as well.
        long capkib;  // above the peak of a run that reads nothing
    } rows[] = {
        {"two million slots (15 MB)", all, 42, "", 20 * 1024},
        {"a repeat in the last place", twice, 43, "line 2: list numbers 1999999 and 2000000 are both 1999999.\n",
         20 * 1024},
        {"40 MB after the last line", junk, 43, "line 3: the file goes on after its last line.\n", 1024},
    };
#ifndef CHECKER_SANITIZED
    // Measured after the big string is released and before the rows run, so that base and the rows
    // start from a parent of much the same size.
    const long base = runprog({VALIDATE_TASK, "--version"}).maxrss_kib;
#endif
    for (const auto &r : rows) {
        ran got = runprog({VALIDATE_TASK}, r.path);
        EXPECT_EQ(got.status, r.status) << r.what;
        EXPECT_EQ(got.out, r.out) << r.what;
#ifndef CHECKER_SANITIZED
        if (!emulated()) {
            // The peak must stay strictly below the sum; the message prints base so that a failure
            // shows whether the program or its data grew.
            EXPECT_LT(got.maxrss_kib, base + r.capkib) << r.what << ": peak memory in KiB, " << base << " reading nothing";
        }
#endif
    }
}

// Flags narrow what validate-task accepts. A broken rule of a flag gives 43 and a reason, like a
// fault in the data; a flag that cannot be understood gives 2, with nothing on standard output and
// the complaint on standard error.
TEST(ValidateTask, Flags) {
    // The list is in order already, which only the unsorted flag forbids; the table runs this task
    // both with the flag and without it.
    const std::string sorted = "3 2\n1 2 3\n3 1 2 3\n2 1 2\n";
    // The complaint about n without its line break, since the check below cuts the first line
    // there. Rows with a bad value add the value to it, as in "; \"ten\" is not one".
    const std::string two = "validate-task: the flag n takes two whole numbers LO HI, each from -2147483648 to 2147483647";
    // The rows rest on the example having n = 3, m = 2 and cycles of lengths 3 and 2. A total of 5
    // 5 thus holds at both edges; 1 4 fails at cycle 2, where 3 + 2 = 5 passes 4; 6 9 fails only
    // when the last cycle is in, as a later one could still have made up the sum.
    struct {
        const char *what;
        // One element for each argument, so a flag and its two bounds are three. Their order is
        // kept, which the rows joining distinct and disjoint rely on.
        std::vector<std::string> flags;
        std::string task;
        int status;
        std::string out;
        // The default lets rows with status 42 or 43 leave this out; it is compared only where the
        // status is 2.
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
        // The example's cycles share slots 1 and 2.
        {"disjoint cycles", {"disjoint"}, "4 2\n2 1 4 3\n2 1 2\n2 3 4\n", 42, ""},
        {"two cycles sharing a slot", {"disjoint"}, example, 43,
         "line 4: cycle 2 names slot 1, which an earlier cycle names; the cycles are to be disjoint.\n"},
        {"the shared slot the last of the later cycle", {"disjoint"}, "3 2\n1 2 3\n2 1 2\n2 3 2\n", 43,
         "line 4: cycle 2 names slot 2, which an earlier cycle names; the cycles are to be disjoint.\n"},
        {"disjoint, a cycle naming its own slot twice", {"disjoint"}, "3 2\n1 2 3\n3 1 2 1\n1 3\n", 42, ""},
        {"disjoint and distinct: a slot twice in a cycle", {"disjoint", "distinct"}, "3 2\n1 2 3\n3 1 2 1\n1 3\n", 43,
         "line 3: cycle 1 names slot 1 twice.\n"},
        {"distinct and disjoint in the other order", {"distinct", "disjoint"}, example, 43,
         "line 4: cycle 2 names slot 1, which an earlier cycle names; the cycles are to be disjoint.\n"},
        {"the lengths' total at its bounds", {"total", "5", "5"}, example, 42, ""},
        {"the lengths' total above its bound, told at the cycle that passes it", {"total", "1", "4"}, example, 43,
         "line 4: the cycles' lengths add up to 5 by cycle 2, above 4.\n"},
        {"the lengths' total below its bound, told at the last line", {"total", "6", "9"}, example, 43,
         "line 4: the cycles' lengths add up to 5, below 6.\n"},
        {"no cycles, a total of 0", {"total", "1", "9"}, "1 0\n1\n", 43, "line 2: the cycles' lengths add up to 0, below 1.\n"},
        {"a length alone past the total, told before its slots are read", {"total", "1", "10"}, "1 1\n1\n2147483647 1\n", 43,
         "line 3: the cycles' lengths add up to 2147483647 by cycle 1, above 10.\n"},
        {"total takes two numbers", {"total", "1"}, example, 2, "",
         "validate-task: the flag total takes two whole numbers LO HI, each from -2147483648 to 2147483647"},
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
        // Rows that expect status 2 use the example, which is valid, so the refusal can come from
        // the flags alone.
        ran got = runprog(argv, putfile("task", r.task));
        EXPECT_EQ(got.status, r.status) << r.what << ": " << shown(r.task) << "\n" << got.out;
        EXPECT_EQ(got.out, r.out) << r.what << ": " << shown(r.task);
        // For the other statuses standard error is not looked at here.
        if (r.status == 2) {
            // Only the first line is compared, so the usage text can change without touching the
            // rows. Were there no line break, find would give npos and substr the whole text.
            EXPECT_EQ(got.err.substr(0, got.err.find('\n')), r.err) << r.what;
            // The leading line break in the search makes sure that the usage starts on a line of
            // its own, below the complaint.
            EXPECT_NE(got.err.find("\nusage: validate-task"), std::string::npos) << r.what;
        }
    }
}

// validate-task-testlib's command line, as testlib's registerValidation reads one.
// A Windows build reads lines as Windows ends them, CR LF, as testlib's
// validators do there, and refuses a bare LF; any other build the reverse.
TEST(ValidateTestlib, LineEndsOfTheSystem) {
    // The second string spells out the CR LF form rather than calling withlineends, which would
    // leave the LFs alone off Windows; both forms are needed on both systems here.
    const std::string lf = example, crlf = "3 2\r\n2 3 1\r\n3 1 2 3\r\n2 1 2\r\n";
    // The doubled backslashes make the message show \r\n as readable characters, not as the
    // control bytes.
    const std::string bare = "FAIL line 1: a line break with no carriage return before it; lines end in \\r\\n.\n";
    const std::string cr = "FAIL line 1: a carriage return before the line break; lines end in \\n alone.\n";
    const struct {
        const char *what;
        std::string task;
        int linux, windows;
        std::string linuxerr, windowserr;
    } rows[] = {
        {"lines ending in LF", lf, 0, 3, "", bare},
        {"lines ending in CR LF", crlf, 3, 0, cr, ""},
        {"CR LF but for the last line", "1 0\r\n1\n", 3, 3, cr, "FAIL line 2: a line break with no carriage return before it; lines end in \\r\\n.\n"},
        {"a CR alone", "1 0\r1\r\n", 3, 3, "FAIL line 1: the line goes on after its 2 numbers.\n",
         "FAIL line 1: a carriage return with no line break after it; lines end in \\r\\n.\n"},
        {"n = 0: the empty list line", "0 0\r\n\r\n", 3, 0, cr, ""},
    };
    for (const auto &r : rows) {
        // The data goes in exactly as the row spells it, without withlineends, because its line
        // ends are what is tested. No arguments are given, which the validator accepts.
        ran got = runprog({VALIDATE_TASK_TESTLIB}, putfile("task", r.task));
        EXPECT_EQ(got.status, windowsbuild() ? r.windows : r.linux) << r.what;
        EXPECT_EQ(astext(got.err), windowsbuild() ? r.windowserr : r.linuxerr) << r.what;
    }
}

// The data is the same valid task in each row, so a status of 3 can come only from the arguments.
TEST(ValidateTestlib, CommandLine) {
    // The text testlib gives for a bad command line, in one line with its line break at the end,
    // as it is compared with the whole of standard error.
    const std::string refused =
        "FAIL Validator must be run with the following arguments: [--testset testset] [--group group] "
        "[--testOverviewLogFileName fileName] [--testMarkupFileName fileName] [--testCase testCase] "
        "[--testCaseFileName fileName]\n";
    const struct {
        const char *what;
        // The arguments after the program's name; an empty string here is an argument that is
        // present but empty, which is refused just as a missing value is.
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
        {"--testset T as the last two arguments", {"extra", "--testset", "tests"}, 0, ""},
        {"--group G as the last two arguments", {"--testset", "tests", "--group", "g"}, 0, ""},
        {"--group G as the first two, then others", {"--group", "g", "--testset", "tests"}, 0, ""},
        {"arguments testlib does not know are ignored, as testlib ignores them", {"n", "1", "8"}, 0, ""},
        {"an option testlib does not know, with a value", {"--foo", "bar"}, 0, ""},
        {"a known option's value is still checked beside unknown ones", {"--foo", "bar", "--testset", ""}, 3, refused},
    };
    for (const auto &r : rows) {
        std::vector<std::string> argv = {VALIDATE_TASK_TESTLIB};
        argv.insert(argv.end(), r.args.begin(), r.args.end());
        // Converted to the system's line ends, or a Windows build would refuse the data itself
        // with status 3 and the rows that expect 0 would fail for a reason that has nothing to do
        // with their arguments.
        ran got = runprog(argv, putfile("task", withlineends(example)));
        EXPECT_EQ(got.status, r.status) << r.what;
        EXPECT_EQ(got.out, "") << r.what;
        // Accepted rows expect an empty text, so an unknown argument has to be ignored silently,
        // without a warning.
        EXPECT_EQ(got.err, r.err) << r.what;
    }
}

}  // namespace

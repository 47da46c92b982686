// Faults injected at the seams: each system call and each table failing or coming up short in each way it can, with the exact report, exit status and files that must result.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "runner.h"

namespace {

const std::string bindir = FAULTS_BINDIR;

// Runs a program of the fault build under the plan (tests/faults/faultplan.h
// says how a plan reads).
ran underplan(const std::string &plan, const std::string &prog, const std::vector<std::string> &args,
              const std::string &input = "") {
    std::vector<std::string> argv = {bindir + "/" + prog};
    argv.insert(argv.end(), args.begin(), args.end());
    setenv("CHECKER_FAULTS", plan.c_str(), 1);
    ran got = runprog(argv, input);
    unsetenv("CHECKER_FAULTS");
    return got;
}

// The example puzzle's files, with their sizes in mind: the task data is
// 24 bytes, the answer 6.
const std::string right = "Right. (Steps = 2)\n10\n";

// One slot, already in order, and the cycle (1), which changes nothing.
std::string still() { return "1 1\n1\n1 1\n"; }
const std::string answer = "2\n1 1\n";

std::string ringtask() { return ringof(33); }

struct checkerrow {
    const char *what;
    std::string plan;
    std::string report;
    std::string task = example, out = answer, param = "2 4 6\n";
};

// checker TASK OUTPUT PARAM: its two lines on standard output, exit 0.
TEST(Faults, CheckerEveryFileEveryFault) {
    // Files longer than the 64 KiB a read takes, so that a later read is a read of data.
    const std::string many = "40000\n" + repeated("1\n", 40000);
    const std::string bigtask = "3 10001\n2 3 1\n" + repeated("3 1 2 3\n", 10000) + "2 1 2\n";
    const std::string bigparam = std::string(70000, ' ') + "2 4 6\n";
    auto nomem = [](const char *size, const char *table) {
        return std::string("Out of memory: ") + size + " for " + table + " could not be had; the task data may be valid.\n0\n";
    };
    const std::vector<checkerrow> rows = {
        {"no fault", "", right},
        // an interrupted call is made again
        {"open of the task data interrupted", "open@task.txt#1=EINTR", right},
        {"first read of the task data interrupted", "read@task.txt#1=EINTR", right},
        {"read at the task data's end interrupted", "read@task.txt#2=EINTR", right},
        {"close of the task data interrupted", "close@task.txt=EINTR", right},
        {"open of the parameter file interrupted", "open@param.txt#1=EINTR", right},
        {"read of the parameter file interrupted", "read@param.txt#1=EINTR", right},
        {"open of the output interrupted", "open@out.txt#1=EINTR", right},
        {"first read of the output interrupted", "read@out.txt#1=EINTR", right},
        {"read at the output's end interrupted", "read@out.txt#2=EINTR", right},
        {"every read interrupted once", "read#1=EINTR read#3=EINTR read#5=EINTR read#7=EINTR", right},
        // a read that returns less than it could reads on
        {"task data a byte at a time", "read@task.txt=short:1", right},
        {"task data broken mid-way", "read@task.txt#1=short:12", right},
        {"task data short of its last byte", "read@task.txt#1=short:23", right},
        {"output a byte at a time", "read@out.txt=short:1", right},
        {"output broken mid-way", "read@out.txt#1=short:3", right},
        {"output short of its last byte", "read@out.txt#1=short:5", right},
        {"a long output read in odd pieces", "read@out.txt=short:4093", "Right. (Steps = 40000)\n1\n", still(), many},
        // a read that fails is no end of the file: the file is not found
        {"task data's first read fails", "read@task.txt#1=EIO", "Task data file not found.\n0\n"},
        {"a long task data's second read fails", "read@task.txt#2=EIO", "Task data file not found.\n0\n", bigtask},
        {"parameter file's first read fails", "read@param.txt#1=EIO", "Parameter file not found.\n0\n"},
        {"a long parameter file's second read fails", "read@param.txt#2=EIO", "Parameter file not found.\n0\n", example,
         answer, bigparam},
        {"output's first read fails", "read@out.txt#1=EIO", "Output file not found.\n0\n"},
        {"a long output's second read fails", "read@out.txt#2=EIO", "Output file not found.\n0\n", still(), many},
        {"a read that fails after the last number needed is not made", "read@out.txt#2=EIO", right},
        {"output cannot be opened", "open@out.txt=EIO", "Output file not found.\n0\n"},
        // a table that cannot be made: memory ran out, which says nothing of the data, unless
        // the way left costs little more (padded rows give way to the rows as read)
        {"the rows cannot be made", "alloc@rows=ENOMEM", nomem("12 bytes", "the cycle rows")},
        {"the rows cannot grow past the list", "alloc@rows#2=ENOMEM", nomem("5 KiB", "the cycle rows"),
         "3 301\n2 3 1\n" + repeated("3 1 2 3\n", 300) + "2 1 2\n"},
        {"the rows' places cannot be made", "alloc@places=ENOMEM", nomem("16 bytes", "the cycle rows' places")},
        {"the arrangement cannot be made", "alloc@slots=ENOMEM", nomem("16 bytes", "the slots")},
        {"the slots' marks cannot be made", "alloc@written=ENOMEM", nomem("8 bytes", "the list's marks")},
        {"the repeat finder cannot be made: no fault may be named before it", "alloc@repeats=ENOMEM",
         nomem("24 bytes", "the list's repeat check"), "3 1\n1 1 x\n"},
        {"padded rows cannot be made: the rows as read", "alloc@padded=ENOMEM", right},
        {"spare slots cannot be made: the rows as read", "alloc@spares=ENOMEM", right},
        // the runs' tables are made before the first step, whether or not runs come
        {"the runs' cycle table cannot be made", "alloc@distinct=ENOMEM", nomem("8 bytes", "the runs of one cycle")},
        {"the runs' slot table cannot be made", "alloc@seen=ENOMEM", nomem("8 bytes", "the runs of one cycle")},
        // a read buffer that cannot be had is memory that ran out, whichever file it is for
        {"the task data's buffer cannot be had", "alloc@buffer#1=ENOMEM", nomem("65 KiB", "the read buffer")},
        {"the parameter file's buffer cannot be had", "alloc@buffer#2=ENOMEM", nomem("65 KiB", "the read buffer")},
        {"the output's buffer cannot be had", "alloc@buffer#3=ENOMEM", nomem("65 KiB", "the read buffer")},
        {"the rings' counts cannot be made", "alloc@uses=ENOMEM", nomem("34 bytes", "the rings"), ringtask(), "1\n1\n"},
        {"the rings' table cannot be made", "alloc@ringat=ENOMEM", nomem("16 bytes", "the rings"), ringtask(), "1\n1\n"},
        {"a ring cannot be made", "alloc@held=ENOMEM", nomem("136 bytes", "the rings"), ringtask(), "1\n1\n"},
        {"a ring's shared slots cannot be listed", "alloc@shared=ENOMEM", nomem("16 bytes", "the rings"), ringtask(), "1\n1\n"},
    };
    for (const checkerrow &r : rows) {
        ran got = underplan(r.plan, "checker",
                            {putfile("task.txt", r.task), putfile("out.txt", r.out), putfile("param.txt", r.param)});
        std::string what = std::string(r.what) + " (" + r.plan + ")";
        EXPECT_EQ(got.out, r.report) << what;
        EXPECT_EQ(got.err, "") << what;
        EXPECT_EQ(got.status, 0) << what;
    }
}

// The system's memory refused at each mapping and growth, and the file read
// again for the place of a fault: the report stays what it is unlimited, or
// memory runs out, and a place that cannot be read again is left out, never
// a wrong one.
TEST(Faults, MappingsAndReadsAgain) {
    std::string million = "1000000 1\n", crossing = "199998 2\n";
    for (int i = 1; i <= 1000000; ++i) million += std::to_string(i) + " ";
    million += "\n2 1 2\n";
    for (int x = 1; x <= 199998; ++x) crossing += std::to_string(x) + " ";
    crossing += "\n100000";
    for (int x = 1; x <= 100000; ++x) crossing += " " + std::to_string(x);
    crossing += "\n100000";
    for (int x = 99999; x <= 199998; ++x) crossing += " " + std::to_string(x);
    crossing += "\n";
    // A fault 589,824 bytes in, past nine buffers: the lines before it are
    // counted by nine reads again from the start.
    const std::string far = "300001\n" + repeated("1\n", 300000) + "x\n";
    const std::string farwhy = "step 300001 is \"x\" (line 300002, column 1), which is not a number.\n";
    const std::string farplaceless = "step 300001 is \"x\", which is not a number.\n";
    const std::string crosswhy = "199998 of 199998 slots do not hold their own number, among them slot 1 holds 100000, slot 2 "
                                 "holds 1, slot 3 holds 2, slot 4 holds 3, ...\n";
    const struct {
        const char *what, *plan;
        std::string task, out, report, err;
    } rows[] = {
        // the crossing rings map their rows, their slots and the rings' contents, in that order
        {"the first mapping refused: a plain allocation", "mmap#1=ENOMEM", crossing, "2\n1 2\n", "Wrong\n0\n", crosswhy},
        {"a middle mapping refused: a plain allocation", "mmap#2=ENOMEM", crossing, "2\n1 2\n", "Wrong\n0\n", crosswhy},
        {"the last mapping refused: a plain allocation", "mmap#3=ENOMEM", crossing, "2\n1 2\n", "Wrong\n0\n", crosswhy},
        {"every mapping refused: plain allocations", "mmap=ENOMEM", crossing, "2\n1 2\n", "Wrong\n0\n", crosswhy},
        // every mapping, growth and cut of whole pages, as the kernel takes them
        {"the mappings made", "mmap#3=ok", crossing, "2\n1 2\n", "Wrong\n0\n", crosswhy},
        {"the growth made", "mremap#1=ok", million, "2\n1 1\n", "Right. (Steps = 2)\n10\n", ""},
        // a million slots' list grows its mapping once
        {"a growth refused once: less is asked", "mremap#1=ENOMEM", million, "2\n1 1\n", "Right. (Steps = 2)\n10\n", ""},
        {"every growth refused: memory runs out", "mremap=ENOMEM", million, "2\n1 1\n",
         "Out of memory: 2.0 MiB for the cycle rows could not be had; the task data may be valid.\n0\n", ""},
        // the answer read again for the place of its fault
        {"no fault", "", example, far, "Wrong at step 300001. (0)\n0\n", farwhy},
        {"the first read again fails: no place", "pread@out.txt#1=EIO", example, far, "Wrong at step 300001. (0)\n0\n",
         farplaceless},
        {"a middle read again fails: no place", "pread@out.txt#5=EIO", example, far, "Wrong at step 300001. (0)\n0\n",
         farplaceless},
        {"the last read again fails: no place", "pread@out.txt#9=EIO", example, far, "Wrong at step 300001. (0)\n0\n",
         farplaceless},
        {"the first read again comes up short", "pread@out.txt#1=short:1", example, far, "Wrong at step 300001. (0)\n0\n",
         farwhy},
        {"a middle read again comes up short", "pread@out.txt#5=short:1000", example, far,
         "Wrong at step 300001. (0)\n0\n", farwhy},
        {"a read again ends early: no place", "pread@out.txt#5=zero", example, far, "Wrong at step 300001. (0)\n0\n",
         farplaceless},
        {"no buffer for reading again: smaller pieces, the same place", "alloc@reread=ENOMEM", example, far,
         "Wrong at step 300001. (0)\n0\n", farwhy},
        // past the buffer's end a token is read again to show it whole
        {"the read past a token at the buffer's end fails: it may go on", "pread@out.txt#1=EIO", example,
         "040000\n" + repeated("1\n", 32764) + "xy\n", "Wrong at step 32765. (0)\n0\n",
         "step 32765 is \"x...\" (line 32766, column 1), which is not a number.\n"},
    };
    for (const auto &r : rows) {
        ran got = underplan(r.plan, "checker", {"-v", putfile("task.txt", r.task), putfile("out.txt", r.out), putfile("param.txt", "2 4 6\n")});
        std::string what = std::string(r.what) + " (" + r.plan + ")";
        EXPECT_EQ(got.out, r.report) << what;
        const std::string err = got.err.substr(0, got.err.find("plan: "));
        EXPECT_EQ(err, r.err) << what;
        EXPECT_EQ(got.status, 0) << what;
    }
}

// Padded rows that cannot be had only speed the replay up: the rows as
// read serve, and checker -v's plan says why.
TEST(Faults, PaddedRowsThatCannotBeHad) {
    const std::string told = "plan: 0 cycles as rings, 0 as padded rows, 2 along their rows (padded rows could not be had); "
                             "2 of 2 steps in runs.\n";
    for (const char *plan : {"alloc@padded=ENOMEM", "alloc@spares=ENOMEM"}) {
        ran got = underplan(plan, "checker", {"-v", putfile("task.txt", example), putfile("out.txt", answer), putfile("param.txt", "2 4 6\n")});
        EXPECT_EQ(got.out, right) << plan;
        EXPECT_EQ(got.err, told) << plan;
        EXPECT_EQ(got.status, 0) << plan;
    }
}

// checker-icpc: the files it writes, and the answer on standard input.
struct icpcrow {
    const char *what;
    std::string plan;
    int status;
    std::string judgemessage, score, err;
};

TEST(Faults, IcpcFeedbackFilesAndStandardInput) {
    const std::string dir = scratch() + "/feedback";
    const std::string nowrite = "checker-icpc: cannot write to the feedback directory " + dir + "/\n";
    const std::string accepted = "Right. (Steps = 2)\n";
    const std::string startlost =
        "Out of memory: 16 bytes for the jury answer's copy of the slots could not be had; the task data may be valid.\n";
    const std::string replaylost = "Out of memory: 8 bytes for the runs of one cycle could not be had; the task data may be valid.\n";
    const std::string bufferlost = "Out of memory: 65 KiB for the read buffer could not be had; the task data may be valid.\n";
    const std::vector<icpcrow> rows = {
        {"no fault", "", 42, accepted, "10\n", ""},
        // a file that cannot be written is a judge error, and no score.txt is left
        {"judgemessage.txt cannot be written", "write@judgemessage.txt=ENOSPC", 1, none, none, nowrite},
        {"judgemessage.txt cannot be closed", "close@judgemessage.txt=ENOSPC", 1, none, none, nowrite},
        {"score.txt cannot be written", "write@score.txt=ENOSPC", 1, accepted, none, nowrite},
        {"score.txt cannot be closed", "close@score.txt=ENOSPC", 1, accepted, none, nowrite},
        {"score.txt cannot be made", "open@score.txt=ENOSPC", 1, accepted, none, nowrite},
        // a short write writes on; an interrupted call is made again, or has closed
        {"score.txt a byte at a time", "write@score.txt=short:1", 42, accepted, "10\n", ""},
        {"judgemessage.txt a byte at a time", "write@judgemessage.txt=short:1", 42, accepted, "10\n", ""},
        {"a write interrupted", "write@judgemessage.txt#1=EINTR", 42, accepted, "10\n", ""},
        {"an open for writing interrupted", "open@score.txt#1=EINTR", 42, accepted, "10\n", ""},
        {"a close interrupted", "close@score.txt=EINTR", 42, accepted, "10\n", ""},
        // the answer on standard input
        {"standard input interrupted", "read@stdin#1=EINTR", 42, accepted, "10\n", ""},
        {"standard input a byte at a time", "read@stdin=short:1", 42, accepted, "10\n", ""},
        {"standard input fails at once", "read@stdin#1=EIO", 1, "The answer on standard input cannot be read.\n", none, ""},
        {"standard input fails after its first piece", "read@stdin#1=short:3 read@stdin#2=EIO", 1,
         "The answer on standard input cannot be read.\n", none, ""},
        {"a terminal that ends the answer early", "read@stdin#1=short:3 read@stdin#2=zero", 43,
         "Wrong at step 2. (0)\nthe file ends after 1 of its 2 steps.\n", none, ""},
        // a judge error's message goes to judgemessage.txt, or where that cannot be written, to standard error
        {"the answer file fails", "read@answer.txt#1=EIO", 1, "Answer file not found.\n", none, ""},
        {"the answer file fails and judgemessage.txt cannot be written", "read@answer.txt#1=EIO write@judgemessage.txt=ENOSPC",
         1, none, none, "Answer file not found.\n"},
        {"the jury answer's copy of the arrangement cannot be made", "alloc@start=ENOMEM", 1, startlost, none, ""},
        // memory that runs out while the jury answer is replayed is no fault of the jury answer's
        {"a table of the replay cannot be had", "alloc@distinct=ENOMEM", 1, replaylost, none, ""},
        {"the buffer of standard input cannot be had", "alloc@buffer#3=ENOMEM", 1, bufferlost, none, ""},
    };
    for (const icpcrow &r : rows) {
        std::string cmd = "rm -rf '" + dir + "' && mkdir '" + dir + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        ran got = underplan(r.plan, "checker-icpc", {putfile("task.txt", example), putfile("answer.txt", answer), dir + "/"},
                            putfile("out.txt", answer));
        std::string what = std::string(r.what) + " (" + r.plan + ")";
        EXPECT_EQ(got.status, r.status) << what;
        EXPECT_EQ(slurp(dir + "/judgemessage.txt"), r.judgemessage) << what;
        EXPECT_EQ(slurp(dir + "/score.txt"), r.score) << what << ": score.txt";
        EXPECT_EQ(got.err, r.err) << what;
    }
}

// checker-testlib's result file, and the files checker-cms and checker-dmoj read.
TEST(Faults, TestlibResultFileAndTheOtherJudges) {
    const std::string result = scratch() + "/result.txt", out = scratch() + "/out.txt";
    // Memory that runs out is the judge's error in every protocol, never the data's or the team's.
    const std::string nomem = "Out of memory: 16 bytes for the slots could not be had; the task data may be valid.";
    const struct {
        const char *what, *plan;
        int status;
        std::string err, result;
        std::string input = "";  // closedinput: the files take descriptor 0 on, the result file among them
    } testlib[] = {
        {"no fault", "", 0, "\nSee file to check exit message\n", "Right. (Steps = 2)"},
        {"standard input closed: the result file on descriptor 0", "", 0, "\nSee file to check exit message\n",
         "Right. (Steps = 2)", closedinput},
        {"the result file on descriptor 0 cannot be closed", "close@result.txt=ENOSPC", 3,
         "FAIL Can not write to the result file\n", "Right. (Steps = 2)", closedinput},
        {"the result file on descriptor 0 cannot be written", "write@result.txt=ENOSPC", 3,
         "FAIL Can not write to the result file\n", "", closedinput},
        {"the result file cannot be written", "write@result.txt=ENOSPC", 3, "FAIL Can not write to the result file\n", ""},
        {"the result file cannot be closed", "close@result.txt=ENOSPC", 3, "FAIL Can not write to the result file\n",
         "Right. (Steps = 2)"},
        {"the result file a byte at a time", "write@result.txt=short:1", 0, "\nSee file to check exit message\n",
         "Right. (Steps = 2)"},
        {"the output fails", "read@out.txt#1=EIO", 2, "\nSee file to check exit message\n",
         "Output file not found: \"" + out + "\""},
        {"memory runs out: FAIL", "alloc@slots=ENOMEM", 3, "\nSee file to check exit message\n", nomem},
    };
    for (const auto &r : testlib) {
        std::remove(result.c_str());
        ran got = underplan(r.plan, "checker-testlib",
                            {putfile("task.txt", example), putfile("out.txt", answer), putfile("answer.txt", answer), result},
                            r.input);
        EXPECT_EQ(got.status, r.status) << r.what;
        EXPECT_EQ(got.err, r.err) << r.what;
        EXPECT_EQ(slurp(result), r.result) << r.what;
    }
    const struct {
        const char *what, *prog, *plan;
        int status;
        std::string out, err;
    } others[] = {
        {"CMS: the answer file fails", "checker-cms", "read@answer.txt#1=EIO", 1, "", "Answer file not found.\n"},
        {"CMS: the output fails", "checker-cms", "read@out.txt#1=EIO", 0, "0.0\n", "Output file not found.\n"},
        {"CMS: the output interrupted", "checker-cms", "read@out.txt#1=EINTR", 0, "1.0\n", "Right. (Steps = 2)\n"},
        {"CMS: memory runs out, the evaluation fails", "checker-cms", "alloc@slots=ENOMEM", 1, "", nomem + "\n"},
        {"DMOJ: the answer file fails", "checker-dmoj", "read@answer.txt#1=EIO", 3, "Answer file not found.\n", ""},
        {"DMOJ: the output fails", "checker-dmoj", "read@out.txt#1=EIO", 2, "Output file not found.\n", ""},
        {"DMOJ: the output a byte at a time", "checker-dmoj", "read@out.txt=short:1", 0, "Right. (Steps = 2)\n", ""},
        {"DMOJ: memory runs out, an internal error", "checker-dmoj", "alloc@slots=ENOMEM", 3, nomem + "\n", ""},
    };
    for (const auto &r : others) {
        std::vector<std::string> args = {putfile("task.txt", example), putfile("answer.txt", answer), putfile("out.txt", answer)};
        if (std::string(r.prog) == "checker-dmoj") std::swap(args[1], args[2]);  // DMOJ passes the output second
        ran got = underplan(r.plan, r.prog, args);
        EXPECT_EQ(got.status, r.status) << r.what;
        EXPECT_EQ(got.out, r.out) << r.what;
        EXPECT_EQ(got.err, r.err) << r.what;
    }
}

// A report that cannot be written is a failure, never a success with nothing said.
TEST(Faults, ReportsThatCannotBeWritten) {
    const std::string task = putfile("task.txt", example), out = putfile("out.txt", answer),
                      longer = putfile("longer.txt", "5\n1 1 1 1 1\n"),
                      wrong = putfile("wrong.txt", "1\n2\n"), param = putfile("param.txt", "2 4 6\n");
    auto lost = [](const char *prog, const char *why) {
        return std::string(prog) + ": the report could not be written to standard output: " + why + "\n";
    };
    const std::string full = "No space left on device", closed = "Bad file descriptor", broken = "Broken pipe";
    const struct {
        const char *what, *prog;
        std::vector<std::string> args;
        std::string outto, errto;
        int status;
        std::string out, err;
    } rows[] = {
        // the checker's two lines go to standard output
        {"checker, a full disk", "checker", {task, out, param}, "/dev/full", "", 1, "", lost("checker", full.c_str())},
        {"checker, standard output closed", "checker", {task, out, param}, closedchannel, "", 1, "", lost("checker", closed.c_str())},
        {"checker, a broken pipe", "checker", {task, out, param}, brokenpipe, "", 1, "", lost("checker", broken.c_str())},
        {"checker -v, standard error closed: the report stands", "checker", {"-v", task, wrong, param}, "", closedchannel, 0,
         "Wrong\n0\n", ""},
        {"checker --worst, a full disk", "checker", {"--worst", task}, "/dev/full", "", 1, "", lost("checker", full.c_str())},
        {"checker --thresholds, a full disk", "checker", {"--thresholds", out}, "/dev/full", "", 1, "", lost("checker", full.c_str())},
        // gencase's task data on standard output
        {"gencase --case -, a full disk", "gencase", {"--n", "8", "--m", "4", "--case", "-"}, "/dev/full", "", 1, "",
         "gencase: standard output could not be written\n"},
        // CMS reads the score on standard output and the message on standard error; 1 fails the evaluation
        {"CMS, a full disk", "checker-cms", {task, out, out}, "/dev/full", "", 1, "",
         "Right. (Steps = 2)\n" + lost("checker-cms", full.c_str())},
        {"CMS, standard output closed", "checker-cms", {task, out, out}, closedchannel, "", 1, "",
         "Right. (Steps = 2)\n" + lost("checker-cms", closed.c_str())},
        {"CMS, a broken pipe", "checker-cms", {task, out, out}, brokenpipe, "", 1, "",
         "Right. (Steps = 2)\n" + lost("checker-cms", broken.c_str())},
        {"CMS, the message lost", "checker-cms", {task, out, out}, "", "/dev/full", 1, "1.0\n", ""},
        // DMOJ reads the feedback on standard output and a partial score on standard error; 3 is its internal error
        {"DMOJ, a full disk", "checker-dmoj", {task, out, out}, "/dev/full", "", 3, "", lost("checker-dmoj", full.c_str())},
        {"DMOJ, standard output closed", "checker-dmoj", {task, out, out}, closedchannel, "", 3, "",
         lost("checker-dmoj", closed.c_str())},
        {"DMOJ, a broken pipe", "checker-dmoj", {task, out, out}, brokenpipe, "", 3, "", lost("checker-dmoj", broken.c_str())},
        {"DMOJ, a partial score lost", "checker-dmoj", {task, longer, out}, "", "/dev/full", 3, "Right. (Steps = 5)\n", ""},
        // testlib's verdict and message go to standard error without a result file
        {"testlib, the message lost", "checker-testlib", {task, longer, out}, "", "/dev/full", 3, "", ""},
        {"testlib, standard output closed: not its channel", "checker-testlib", {task, out, out}, closedchannel, "", 0, "",
         "ok Right. (Steps = 2)\n"},
        // the ICPC validator writes files, and nothing on standard output
        {"ICPC, standard output closed: not its channel", "checker-icpc", {task, out, scratch()}, closedchannel, "", 42, "", ""},
        // validate-task's fault goes to standard output
        {"validate-task, a full disk", "validate-task", {}, "/dev/full", "", 2, "", lost("validate-task", full.c_str())},
    };
    for (const auto &r : rows) {
        const std::string input = std::string(r.prog) == "validate-task" ? putfile("bad.txt", "3 1\n1 2 2\n1 1\n") : out;
        ran got = runprog([&] {
            std::vector<std::string> argv = {bindir + "/" + r.prog};
            argv.insert(argv.end(), r.args.begin(), r.args.end());
            return argv;
        }(), input, 0, r.outto, r.errto);
        EXPECT_EQ(got.status, r.status) << r.what;
        EXPECT_EQ(got.out, r.out) << r.what;
        EXPECT_EQ(got.err, r.err) << r.what;
    }
}

// validate-task reads the task data on standard input.
// gencase's tables that cannot be had: exit 3, said on standard error, and
// no file written.
TEST(Faults, GencaseTablesThatCannotBeHad) {
    const std::string said = "gencase: not enough memory for 8 slots and 4 cycles of up to 8\n";
    for (const char *plan : {"alloc=ENOMEM", "alloc#1=ENOMEM"}) {
        const std::string dir = scratch() + "/gencase-nomem";
        ran got = underplan(plan, "gencase", {"--n", "8", "--m", "4", "--dir", dir});
        EXPECT_EQ(got.status, 3) << plan;
        EXPECT_EQ(got.out, "") << plan;
        EXPECT_EQ(got.err, said) << plan;
        EXPECT_EQ(slurp(dir + "/task.txt"), none) << plan << ": no task data where there is no case";
    }
}

TEST(Faults, ValidateTaskStandardInput) {
    const std::string unread = "validate-task: standard input cannot be read\n";
    const struct {
        const char *what, *plan;
        int status;
        std::string out, err;
        std::vector<std::string> flags = {};
    } rows[] = {
        {"no fault", "", 42, "", ""},
        {"interrupted", "read@stdin#1=EINTR", 42, "", ""},
        {"a byte at a time", "read@stdin=short:1", 42, "", ""},
        {"short of its last byte", "read@stdin#1=short:23", 42, "", ""},
        {"fails at once", "read@stdin#1=EIO", 2, "", unread},
        {"fails after its first piece", "read@stdin#1=short:10 read@stdin#2=EIO", 2, "", unread},
        {"a terminal that ends it early", "read@stdin#1=short:10 read@stdin#2=zero", 43,
         "line 3: the length of cycle 1 is missing or not a number.\n", ""},
        // memory that runs out says nothing of the data
        {"the slot marks cannot be made", "alloc@marks=ENOMEM", 2, "",
         "validate-task: Out of memory: 8 bytes for the slots' marks could not be had; the task data may be valid.\n"},
        {"the list cannot be kept", "alloc@kept=ENOMEM", 2, "",
         "validate-task: Out of memory: 4 bytes for the slots kept could not be had; the task data may be valid.\n"},
        {"the buffer cannot be had", "alloc@buffer=ENOMEM", 2, "",
         "validate-task: Out of memory: 65 KiB for the read buffer could not be had; the task data may be valid.\n"},
    };
    for (const auto &r : rows) {
        ran got = underplan(r.plan, "validate-task", r.flags, putfile("task.txt", example));
        EXPECT_EQ(got.status, r.status) << r.what;
        EXPECT_EQ(got.out, r.out) << r.what;
        EXPECT_EQ(got.err, r.err) << r.what;
    }
}

}  // namespace

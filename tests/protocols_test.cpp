// End-to-end tests that every program shares: help, version and usage of each, and checker -v's line that says why on every answer of the front ends' table.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "answers.h"
#include "runner.h"

namespace {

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
        // Two arguments are one short for both programs. They exit with 2 and put the usage on
        // standard error, unlike checker-dmoj, which exits with 3 and puts it on standard output.
        ran help = runprog({prog, "--help"});
        ran bad = runprog({prog, "one", "two"});
        EXPECT_EQ(bad.status, 2) << prog;
        EXPECT_EQ(bad.out, "") << prog;
        EXPECT_EQ(bad.err, help.out) << prog;
    }
}


// checker -v TASK OUTPUT PARAM: the same report on standard output, byte
// for byte, and the line that says why on standard error.
// checker -v's standard error without the plan line that ends it where
// steps were replayed (its rows are in the end-to-end tables).
std::string withoutplan(const std::string &err) {
    // Takes the last "plan: " and cuts from there if it starts a line, so "step 2 is ...\nplan: 0
    // cycles ..." becomes "step 2 is ...\n". The same word inside a line is left alone, and a run
    // that replayed nothing has no plan line and comes back whole.
    const size_t at = err.rfind("plan: ");
    return at != std::string::npos && (at == 0 || err[at - 1] == '\n') ? err.substr(0, at) : err;
}

TEST(Explain, CheckerTellsWhyOnStandardErrorAlone) {
    // The plain checker takes a file of thresholds where the judges take the jury's answer. It
    // holds 2, 4 and 6 for all rows, so the scores may differ from the table; the test compares
    // the two runs with each other and never looks at r.score.
    const std::string param = putfile("param", "2 4 6\n");
    for (const judged &r : answers) {
        // The remaining kinds expect words that come from a jury answer, a missing file or bad
        // task data, and are left to the judges' own tests.
        if (r.kind != rejected && r.kind != accepted) continue;  // no jury answer here
        std::string task = place("task", r.c.task), out = place("out", r.c.out), what = describe(r.what, r.c);
        // This run without a flag sets the standard output that both spellings of the flag must
        // reproduce, and it must itself keep standard error empty.
        ran plain = runprog({CHECKER, task, out, param});
        EXPECT_EQ(plain.err, "") << what;
        for (const char *flag : {"-v", "--explain"}) {
            ran told = runprog({CHECKER, flag, task, out, param});
            EXPECT_EQ(told.out, plain.out) << what << ", " << flag << ": standard output as without it";
            EXPECT_EQ(withoutplan(told.err), r.why.empty() ? "" : r.why + "\n") << what << ", " << flag;
            // The status stays 0 for rejected answers as well: this checker tells the verdict by
            // its output.
            EXPECT_EQ(told.status, 0) << what << ", " << flag;
        }
    }
}

// A FIFO that a child fills with content and closes, as a pipe from
// another program would hand over an answer.
std::string pipeof(const std::string &content, pid_t &writer) {
    // Each call makes a new FIFO, as what has been read from one is gone; a second program needs
    // its own. The caller gets the writer's process id through the reference and has to wait for
    // it once the reader is done.
    static int count = 0;
    std::string fifo = scratch() + "/pipe" + std::to_string(count++);
    if (mkfifo(fifo.c_str(), 0600) != 0) std::abort();
    // A process of its own has to write, because opening a FIFO for writing blocks until somebody
    // opens it for reading. The reader is started after this function returns, so a write from
    // here would never get that far.
    writer = fork();
    if (writer < 0) std::abort();
    if (writer == 0) {
        int fd = open(fifo.c_str(), O_WRONLY);
        for (size_t at = 0; fd >= 0 && at < content.size();) {
            // A pipe takes less at a time than the longest answers hold, so one write may store a
            // part of the content. The loop goes on from the first byte not yet taken, and at
            // counts what has gone through.
            ssize_t put = write(fd, content.data() + at, content.size() - at);
            // A reader may stop at the first bad step and close its end, after which writing fails
            // or the signal for a broken pipe ends the child. The tests take no notice of how the
            // writer ended.
            if (put <= 0) _exit(1);
            at += static_cast<size_t>(put);
        }
        // Leaves without the cleanup of a normal exit, which in a forked copy of the test program
        // would flush output buffered by the parent a second time and run its exit handlers.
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
        // Rows are picked by words in their names: those at the edges of a buffer, with CRLF line
        // ends or with very long numbers, where lost bytes would shift a line or a column.
        // Renaming a row can therefore drop it from this test, and a new row with one of these
        // words in its name must be a rejected one, since the checks below expect status 43 and a
        // reason.
        if (what.find("buffer") == std::string::npos && what.find("CRLF") == std::string::npos &&
            what.find("digits") == std::string::npos)
            continue;
        pid_t writer;
        ran told = runprog({CHECKER, "-v", place("task", r.c.task), pipeof(r.c.out, writer), param});
        // Collects the finished child, so that none is left over and the variable can take the
        // next one. The wait relies on the program having opened the FIFO: a writer that never
        // finds a reader stays blocked in open.
        waitpid(writer, nullptr, 0);
        EXPECT_EQ(withoutplan(told.err), r.why + "\n") << what << ", checker -v";
        std::string dir = feedbackdir();
        // The jury's answer still comes as an ordinary file; the team's output alone goes through
        // a pipe, here as standard input. A second pipe is needed, the first having been emptied
        // by the checker.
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
        // The last argument makes the program's standard input start 34 bytes into the file, just
        // where the team's answer begins. The expected text is the same as for a file that holds
        // the answer alone.
        ran icpc = runprog({CHECKER_ICPC, place("task", r.c.task), place("answer", r.c.answer), dir},
                           putfile("out", before + r.c.out), 0, "", "", static_cast<long long>(before.size()));
        EXPECT_EQ(icpc.status, 43) << what;
        EXPECT_EQ(slurp(dir + "/judgemessage.txt"), twolines(r)) << what;
    }
}

}  // namespace

// End-to-end tests on hostile output files: huge, endless or special ones must get the right report in bounded memory.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include "runner.h"

namespace {

const std::string checker = CHECKER_BIN;
const std::string params = "2 4 6\n";

// Peak memory allowed: the tiny puzzle's tables, the read buffer and the
// program itself, far below the size of any of these files. Sanitizer
// runtimes add their own tens of megabytes.
#ifdef CHECKER_SANITIZED
const long memcap_kib = 96 * 1024;
#else
const long memcap_kib = 4 * 1024;
#endif

const long long gib = 1LL << 30;

// Writes prefix, then count copies of fill, then suffix, without holding the file in memory.
std::string bigfile(const std::string &name, const std::string &prefix, char fill, long long count,
                    const std::string &suffix) {
    std::string path = scratch() + "/" + name;
    FILE *f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) std::abort();
    std::string block(1 << 20, fill);
    std::fwrite(prefix.data(), 1, prefix.size(), f);
    for (long long left = count; left > 0; left -= static_cast<long long>(block.size()))
        std::fwrite(block.data(), 1, left < static_cast<long long>(block.size()) ? static_cast<size_t>(left) : block.size(), f);
    std::fwrite(suffix.data(), 1, suffix.size(), f);
    if (std::fclose(f) != 0) std::abort();
    return path;
}

bool roomfor(long long bytes) {
    struct statvfs vs;
    return statvfs(scratch().c_str(), &vs) == 0 &&
           static_cast<long long>(vs.f_bavail) * static_cast<long long>(vs.f_frsize) > 3 * bytes;
}

void expectrun(const char *what, const std::string &task, const std::string &out, const std::string &report) {
    ran got = runprog({checker, task, out, putfile("p", params)});
    EXPECT_EQ(got.out, report) << what;
    EXPECT_EQ(got.status, 0) << what;
    EXPECT_EQ(got.err, "") << what;
    if (!emulated()) {
        EXPECT_LT(got.maxrss_kib, memcap_kib) << what << ": peak memory in KiB";
    }
}

TEST(HostileOutput, HugeNumbersAndPadding) {
    std::string task = putfile("t", example);
    // Whatever a long run of digits is worth, reading it costs no memory.
    std::string digits = bigfile("digits", "5 ", '7', 100LL << 20, "\n");
    expectrun("a step value of 100 MB of digits", task, digits, "Wrong at step 1. (2147483647)\n0\n");
    std::remove(digits.c_str());
    std::string count = bigfile("count", "", '9', 100LL << 20, " 1 1\n");
    expectrun("a step count of 100 MB of digits", task, count, "Too many steps. (Steps = 2147483647)\n0\n");
    std::remove(count.c_str());
}

TEST(HostileOutput, GigabyteOfWhiteSpaceBeforeTheCount) {
    if (!roomfor(gib)) GTEST_SKIP() << "less than 3 GiB free in " << scratch();
    std::string task = putfile("t", example);
    std::string spaces = bigfile("spaces", "", ' ', gib, "\n2\n1 1\n");
    expectrun("1 GB of spaces, then a right answer", task, spaces, "Right. (Steps = 2)\n10\n");
    std::remove(spaces.c_str());
}

TEST(HostileOutput, GigabyteOfJunkAfterTheAnswer) {
    std::string task = putfile("t", example);
    // A sparse file: the junk after the answer is a gigabyte of NUL bytes
    // that never needs reading, so this is quick and takes no disk.
    std::string path = putfile("junk", "2\n1 1\n\x80junk\xff");
    ASSERT_EQ(truncate(path.c_str(), gib), 0);
    expectrun("a right answer, then 1 GB of junk", task, path, "Right. (Steps = 2)\n10\n");
}

TEST(HostileOutput, DevZero) {
    if (windowsbuild()) GTEST_SKIP() << "Windows has no /dev/zero";
    // NUL is no number, so the count is 0 and nothing more is read.
    expectrun("/dev/zero", putfile("t", example), "/dev/zero", "Wrong\n0\n");
}

TEST(HostileOutput, FifoWhoseWriterNeverStops) {
    if (windowsbuild()) GTEST_SKIP() << "a FIFO is a Linux file; Windows programs cannot open it";
    std::string fifo = scratch() + "/endless";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        // Writes a right answer, then steps forever; ends when the checker
        // closes its end and the next write fails.
        signal(SIGPIPE, SIG_DFL);
        int fd = open(fifo.c_str(), O_WRONLY);
        if (fd < 0) _exit(1);
        const char answer[] = "2\n1 1\n";
        if (write(fd, answer, sizeof answer - 1) < 0) _exit(1);
        std::string more(4096, ' ');
        for (size_t i = 0; i < more.size(); i += 2) more[i] = '1';
        while (write(fd, more.data(), more.size()) > 0) {
        }
        _exit(0);
    }
    expectrun("a FIFO that never ends", putfile("t", example), fifo, "Right. (Steps = 2)\n10\n");
    // Should the checker not have opened the FIFO, the writer would wait forever.
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
}

}  // namespace

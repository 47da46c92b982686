// End-to-end tests of gencase: what it refuses and what it writes, of every shape, and that every case it writes is valid and sorted by its own answer.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "answers.h"
#include "runner.h"

namespace {

// gencase: writes only where it is told and says what it wrote; options
// that cannot make a case are refused with exit 2; what it writes is a case
// the checker and the judges take.
TEST(Gencase, RefusalsAndWhatItWrites) {
    // Ends the refusals for options (exit 2). The row whose folder cannot be made exits 1 and does
    // without it, since there the options were sound.
    const std::string more = "\n(gencase --help tells the options)\n";
    // Builds the refusal of an out-of-range number, with the value quoted as it was typed.
    // 4294967297 is 2^32 + 1: cut to 32 bits it would become 1, which --n takes, so its row fails
    // if the range is checked after the number is narrowed.
    auto number = [&](const char *option, const char *range, const char *value) {
        return std::string("gencase: ") + option + " takes a whole number from " + range + ", not \"" + value + "\"" + more;
    };
    const std::string dir = scratch() + "/gencase";
    // Made beforehand so that the refused rows name a folder that exists, and the refusal can only
    // come from the options.
    mkdir(dir.c_str(), 0700);
    // The order of the rows matters. Two of them succeed with --dir and write the same three
    // files, so the checks after the loop see those of the later one, with --n 5, --m 3 and
    // --steps 7. Another successful --dir row placed after it would change what they read. The
    // --case row writes elsewhere and disturbs nothing.
    const struct {
        const char *what;
        std::vector<std::string> args;
        // 2 for options that make no case, 1 for a folder that cannot be made, 0 for a case
        // written.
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
        // Empty on success too: the line that says what was written goes to standard error,
        // because standard output carries the task data under --case -.
        EXPECT_EQ(got.out, "") << r.what;
    }
    // What it wrote is valid and sorted by its answer, with the bounds its options set.
    ran valid = runprog({VALIDATE_TASK, "n", "5", "5", "m", "3", "3", "length", "2", "5", "distinct"}, dir + "/task.txt");
    // 42 is acceptance. On a refusal validate-task names the fault on standard output, so that
    // text is the failure message.
    EXPECT_EQ(valid.status, 42) << valid.out;
    ran judged = runprog({CHECKER, dir + "/task.txt", dir + "/output.txt", dir + "/param.txt"});
    // The checker exits 0 for a wrong answer as well, so the report is compared and not the
    // status. The 10 is the score under the param.txt that gencase wrote, which puts the third
    // file to the test too.
    EXPECT_EQ(judged.out, "Right. (Steps = 7)\n10\n");
    std::string feedback = feedbackdir();
    const std::string big = dir + "/data/secret/big1";
    // The .ans file serves twice, as the jury's answer among the arguments and as the contestant's
    // on standard input.
    ran icpc = runprog({CHECKER_ICPC, big + ".in", big + ".ans", feedback}, big + ".ans");
    EXPECT_EQ(icpc.status, 42);
    // checker-icpc prints nothing on standard output, so its message is read back from the
    // feedback directory.
    EXPECT_EQ(slurp(feedback + "/judgemessage.txt"), "Right. (Steps = 100)\n");
}

// Each shape makes valid task data that its answer sorts, turned the way
// the shape is for; --case - writes the task data alone, as a Polygon
// generator does.
TEST(Gencase, ShapesAndStandardOutput) {
    const struct {
        const char *shape;
        // The options go to gencase, the flags to validate-task. Only repeats goes without
        // distinct, so its data is not held to that rule.
        std::vector<std::string> options, flags;
        // Ties each shape to the way the checker replays it: 30 cycles of at most 6 slots all
        // become padded rows, 4 cycles over 400 slots all become rings. The report would be the
        // same either way, so only this line shows a shape that has stopped exercising its way.
        std::string plan;  // the start of checker -v's plan line
    } shapes[] = {
        {"random", {"--n", "60", "--m", "30", "--maxlen", "6"}, {"distinct"}, "plan: 0 cycles as rings, 30 as padded rows"},
        {"disjoint", {"--n", "400", "--m", "4"}, {"distinct"}, "plan: 4 cycles as rings, 0 as padded rows, 0 along"},
        {"crossing", {"--n", "400", "--m", "4", "--cross", "3"}, {"distinct"}, "plan: 4 cycles as rings, 0 as padded rows, 0 along"},
        {"repeats", {"--n", "60", "--m", "30", "--maxlen", "6"}, {}, "plan: 0 cycles as rings, 30 as padded rows"},
    };
    for (const auto &s : shapes) {
        // A folder for each shape, so no shape can be judged by files another one left.
        const std::string dir = scratch() + "/shape-" + s.shape;
        std::vector<std::string> argv = {GENCASE, "--shape", s.shape, "--steps", "3000", "--repeat", "2", "--dir", dir};
        argv.insert(argv.end(), s.options.begin(), s.options.end());
        ran made = runprog(argv);
        // Stops the test here, since the runs below would otherwise judge files that were never
        // written.
        ASSERT_EQ(made.status, 0) << s.shape << ": " << made.err;
        std::vector<std::string> validate = {VALIDATE_TASK};
        validate.insert(validate.end(), s.flags.begin(), s.flags.end());
        ran valid = runprog(validate, dir + "/task.txt");
        EXPECT_EQ(valid.status, 42) << s.shape << ": " << valid.out;
        ran judged = runprog({CHECKER, "-v", dir + "/task.txt", dir + "/output.txt", dir + "/param.txt"});
        EXPECT_EQ(judged.out, "Right. (Steps = 3000)\n10\n") << s.shape;
        // Compares only the start of standard error, as the rest of the plan line counts steps in
        // runs, which are not fixed here. Starting at position 0 also means that nothing may come
        // before the plan.
        EXPECT_EQ(judged.err.compare(0, s.plan.size(), s.plan), 0) << s.shape << ": " << judged.err;
    }
    ran told = runprog({GENCASE, "--n", "5", "--m", "2", "--steps", "4", "--seed", "2", "--case", "-"});
    EXPECT_EQ(told.status, 0);
    EXPECT_EQ(told.err, "gencase: wrote the task data to standard output\n");
    // validate-task reads standard input from a file, so the captured text is put into one first.
    ran valid = runprog({VALIDATE_TASK}, putfile("fromstdout.in", told.out));
    EXPECT_EQ(valid.status, 42) << shown(told.out);
    // The same options and seed as the run to standard output, so the task data must match byte
    // for byte. Only the .in file is compared, because --case - leaves the answer out.
    ran full = runprog({GENCASE, "--n", "5", "--m", "2", "--steps", "4", "--seed", "2", "--case", scratch() + "/same"});
    EXPECT_EQ(slurp(scratch() + "/same.in"), told.out) << "the same case as --case PATH writes";
}

}  // namespace

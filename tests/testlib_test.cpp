// End-to-end tests of checker-testlib: testlib's verdicts, exit codes, result files and command line for every answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "answers.h"
#include "runner.h"

namespace {

// What checker-testlib should leave: exit status, standard error and the result file.
struct testlibrun {
    // Compared with ran.status, which is 128 plus the signal number for a killed child, so a crash
    // cannot pass for one of the verdict codes 0, 1, 2, 3 or 7.
    int status;
    // Both are compared whole, line breaks included. A result equal to none means that no file may
    // be left at the path.
    std::string err, result;
};

// Runs the checker once and compares all it leaves. The default path is the one the tests pass as
// their own result file, so a run that names no result file is also checked for not writing one
// there.
void expecttestlib(const std::string &what, const std::vector<std::string> &args, const testlibrun &want,
                   const std::string &result = scratch() + "/result.txt") {
    // An earlier run may have left a file here: read again, it would fail a case that expects
    // none, or hide that this run wrote nothing. The return value is ignored, as often there is no
    // file to remove.
    std::remove(result.c_str());
    std::vector<std::string> argv = {CHECKER_TESTLIB};
    argv.insert(argv.end(), args.begin(), args.end());
    ran got = runprog(argv);
    // EXPECT rather than ASSERT lets one failing case report every difference. The label what
    // tells the cases apart, since they all fail on these same lines.
    EXPECT_EQ(got.status, want.status) << what;
    EXPECT_EQ(got.out, "") << what;
    EXPECT_EQ(got.err, want.err) << what;
    // slurp gives none for a missing file and "" for an empty one, so the two are told apart.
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
    // One pass over the input, so the ampersands put in are not escaped again: a<b&c becomes
    // a&lt;b&amp;c.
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

// The status also steers the test below, where 7 marks a points verdict, so no other kind may
// return it.
testlibverdict verdictof(const judged &r) {
    switch (r.kind) {
    case accepted: return r.score == 10 ? testlibverdict{"ok", "accepted", 0} : testlibverdict{"points", "points", 7};
    case rejected: return {"wrong answer", "wrong-answer", 1};
    case nooutput: return {"wrong output format", "presentation-error", 2};
    // Takes in noanswer, whose message the test replaces with one naming the path.
    default: return {"FAIL", "fail", 3};
    }
}

// checker-testlib TASK OUTPUT ANSWER [RESULT [-appes]], each outcome in the
// three forms a testlib checker writes it: standard error alone, the
// message in a result file, and testlib's XML with -appes.
TEST(Testlib, JuryAnswersAndVerdicts) {
    const std::string result = scratch() + "/result.txt";
    const std::string xml = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>";
    // With a result file, this is all of standard error: the verdict's word and message no longer
    // appear there.
    const std::string seefile = "\nSee file to check exit message\n";
    for (const judged &r : answers) {
        // Each pass writes over the same three names, which works because runprog returns only
        // after the checker has exited. Content of none writes nothing and yields a missing- path.
        std::string task = place("task", r.c.task), out = place("out", r.c.out), answer = place("answer", r.c.answer);
        testlibverdict v = verdictof(r);
        // Missing files are told as testlib tells them, with the path.
        std::string message = oneline(r), escaped = xmlescaped(message);
        // The path is known only at run time, so the text is built here. In the XML form the
        // quotes round it are already written as entities.
        if (r.kind == nooutput) {
            message = "Output file not found: \"" + out + "\"";
            escaped = "Output file not found: &quot;" + out + "&quot;";
        } else if (r.kind == noanswer) {
            message = "Answer file not found: \"" + answer + "\"";
            escaped = "Answer file not found: &quot;" + answer + "&quot;";
        } else if (v.status == 7) {
            message = escaped = std::to_string(r.score) + " " + r.line;
        }
        // The attribute brings its own leading space, so other verdicts add nothing: a score of 7
        // gives points = "7.0" after the outcome.
        std::string points = v.status == 7 ? " points = \"" + std::to_string(r.score) + ".0\"" : "";
        std::string what = describe(r.what, r.c);
        // Without a result file the message follows the verdict's word and ends in a line break;
        // in the plain result file it stands alone, with neither.
        expecttestlib(what, {task, out, answer}, {v.status, std::string(v.word) + " " + message + "\n", none});
        expecttestlib(what + ", result file", {task, out, answer, result}, {v.status, seefile, message});
        expecttestlib(what + ", -appes", {task, out, answer, result, "-appes"},
                      {v.status, seefile,
                       xml + "<result outcome = \"" + v.outcome + "\"" + points + ">" + escaped + "</result>\n"});
    }
}

TEST(Testlib, CommandLine) {
    // The output announces two steps, both of cycle 1, which sort the example's (3, 1, 2); the
    // answer gives the same count, hence "Steps = 2" in the expected line.
    const std::string task = place("task", example), out = place("out", "2 1 1"), answer = place("answer", "2 1 1");
    const std::string result = scratch() + "/result.txt";
    const std::string runwith = "FAIL Program must be run with the following arguments: ";
    const std::string full = runwith +
                             "[--testset testset] [--group group] <input-file> <output-file> <answer-file> "
                             "[<report-file> [<-appes>]]\nUse \"--help\" to get help information\n";
    // Expected only when the count of arguments is right but the fifth is not -appes; a wrong
    // count gives the longer text above.
    const std::string fifth = runwith + "<input-file> <output-file> <answer-file> [<report-file> [<-appes>]]\n";
    const std::string right = "ok Right. (Steps = 2)\n";
    // The whole table is built before the first run, so a place call in a row that wrote other
    // content under task, out or answer would change the files for every row. The rows here pass
    // none, which writes nothing.
    const struct {
        const char *what;
        std::vector<std::string> args;
        testlibrun want;
    } rows[] = {
        {"--testset and --group as judges pass them", {"--testset", "tests", "--group", "1", task, out, answer},
         {0, right, none}},
        {"--testset and --group anywhere", {task, "--group", "", out, "--testset", "t", answer}, {0, right, none}},
        {"--testset T as the last two arguments", {task, out, answer, "--testset", "t"}, {0, right, none}},
        {"--group G as the last two arguments", {task, out, answer, "--group", "g"}, {0, right, none}},
        {"--group G as the first two", {"--group", "g", task, out, answer}, {0, right, none}},
        {"--testset T as the first two, --group G as the last", {"--testset", "t", task, out, answer, "--group", "g"},
         {0, right, none}},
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
    // The result path stays at its default, even for the row that names an unwritable one: there,
    // none shows that nothing was written to the usual place instead.
    for (const auto &r : rows) expecttestlib(r.what, r.args, r.want);
}

}  // namespace

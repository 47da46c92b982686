// The checker as a testlib checker (Polygon, Codeforces and the judges that run them): testlib's command line, verdicts, exit codes and result files.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "args.h"
#include "check.h"
#include "numread.h"
#include "puzzle.h"
#include "status.h"
#include "sysio.h"
#include "verdict.h"

namespace {

const char usage[] =
    "usage: checker-testlib [--testset SET] [--group GROUP] TASKFILE OUTPUT ANSWERFILE [RESULTFILE [-appes]]\n"
    "ANSWERFILE holds a jury answer, judged first by the same rules, then optionally the\n"
    "thresholds M1 M2 M3; else they are K, 2K and 3K from the jury answer's K steps.\n"
    "As a testlib checker: exit 0 ok (score 10); 7 points 5, 3 or 1; 1 wrong answer;\n"
    "2 wrong output format (no output file); 3 FAIL (the jury's files, the command line).\n"
    "The verdict and message go to standard error, or to RESULTFILE (as XML with -appes).\n";

// testlib's verdicts: the word it writes before the message, the outcome of
// an -appes result file and the exit code.
struct verdict {
    const char *word, *outcome;
    int status;
};
const verdict ok = {"ok", "accepted", testlibexit::ok},
              wronganswer = {"wrong answer", "wrong-answer", testlibexit::wronganswer},
              wrongformat = {"wrong output format", "presentation-error", testlibexit::wrongformat},
              fail = {"FAIL", "fail", testlibexit::fail}, points = {"points", "points", testlibexit::points};

struct call {
    const char *task, *output, *answer;
    const char *result;  // nullptr: the message goes to standard error
    bool appes;
};

// The result file's text with -appes: the message inside testlib's XML, its
// markup characters escaped and control characters shown as dots.
std::string appes(const verdict &v, int score, const std::string &message) {
    std::string s = "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"";
    s += v.outcome;
    s += '"';
    if (&v == &points) s += " points = \"" + std::to_string(score) + ".0\"";
    s += '>';
    for (char ch : message) {
        if (ch == '&') s += "&amp;";
        else if (ch == '<') s += "&lt;";
        else if (ch == '>') s += "&gt;";
        else if (ch == '"') s += "&quot;";
        else if (static_cast<unsigned char>(ch) <= 31) s += '.';  // bytes above 127 stay as they are
        else s += ch;
    }
    return s + "</result>\n";
}

// Every outcome leaves through here, as testlib's quit writes it: the word
// and the message on standard error, or the message alone in the result
// file and a pointer to it on standard error.
int quit(const verdict &v, const std::string &message, const call &c, int score = 0) {
    if (c.result == nullptr) {
        std::fprintf(stderr, "%s %s\n", v.word, message.c_str());
        return v.status;
    }
    std::string text = c.appes ? appes(v, score, message) : message;
    // In text mode, as testlib writes it: CRLF line breaks on Windows.
    int fd = sysio::openwrite(c.result, true);
    bool written = fd >= 0 && sysio::writeall(fd, text.data(), text.size());
    if (fd >= 0 && !sysio::closefd(fd)) written = false;
    if (!written) return quit(fail, "Can not write to the result file", call{});
    std::fputs("\nSee file to check exit message\n", stderr);
    return v.status;
}

int report(const outcome &o, const call &c) {
    // A missing file is told as testlib tells it, with the path.
    if (o.kind == o_nooutput) return quit(wrongformat, std::string("Output file not found: \"") + c.output + "\"", c);
    if (o.kind == o_noanswer) return quit(fail, std::string("Answer file not found: \"") + c.answer + "\"", c);
    // testlib's message is one line: the verdict, and why.
    char line[messagemax];
    messageline(o, line, sizeof line);
    if (juryfault(o)) return quit(fail, line, c);
    if (o.kind != o_right) return quit(wronganswer, line, c);
    if (o.score == 10) return quit(ok, line, c);
    // Polygon takes testlib's points as given: 5, 3 or 1 out of 10.
    return quit(points, std::to_string(o.score) + " " + line, c, o.score);
}

// Reads the command line as testlib does: --testset and --group, with their
// values, may stand anywhere and are taken out; then three to five
// arguments. Empty when it is sound, else testlib's message.
std::string readcall(int argc, char **argv, call &c) {
    std::vector<const char *> args;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--testset") == 0) {
            if (i + 1 >= argc || argv[i + 1][0] == '\0')
                return "Expected non-empty testset after --testset command line parameter";
            ++i;
        } else if (std::strcmp(argv[i], "--group") == 0) {
            if (i + 1 >= argc) return "Expected group after --group command line parameter";
            ++i;
        } else {
            args.push_back(argv[i]);
        }
    }
    const std::string runwith = "Program must be run with the following arguments: ";
    if (args.size() < 3 || args.size() > 5)
        return runwith +
               "[--testset testset] [--group group] <input-file> <output-file> <answer-file> "
               "[<report-file> [<-appes>]]\nUse \"--help\" to get help information";
    if (args.size() == 5 && std::strcmp(args[4], "-appes") != 0 && std::strcmp(args[4], "-APPES") != 0)
        return runwith + "<input-file> <output-file> <answer-file> [<report-file> [<-appes>]]";
    c = {args[0], args[1], args[2], args.size() > 3 ? args[3] : nullptr, args.size() == 5};
    return "";
}

}  // namespace

int main(int argc, char **argv) {
    whenmemoryfails(fail.status, stderr, "FAIL Out of memory: a message could not be had; the task data may be valid.\n");
    int status = checkargs("checker-testlib", argc, argv, 0, usage, fail.status);
    if (status >= 0) return status;
    explainrejections(true);
    call c{};
    std::string bad = readcall(argc, argv, c);
    if (!bad.empty()) return quit(fail, bad, call{});
    // testlib opens the output file, then the answer file, before the
    // checker reads anything: a missing output is the team's, even when
    // the jury's files are broken too.
    numin out, ans;
    outcome o;
    if (!opennums(out, c.output)) {
        o = unopened(out, o_nooutput);
    } else {
        if (!opennums(ans, c.answer)) {
            o = unopened(ans, o_noanswer);
        } else {
            if (readin(c.task, o) && loadanswer(ans, o)) judgeout(out, o);
            closenums(ans);
        }
        closenums(out);
    }
    status = report(o, c);
    // Where no result file takes it, the message is on standard error, and
    // a points verdict without its message would be read as none.
    return delivered("checker-testlib", false, c.result == nullptr) ? status : fail.status;
}

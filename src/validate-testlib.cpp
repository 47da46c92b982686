// Input validator for Polygon and the judges that run testlib validators: task data on standard input checked as validate-task checks it, with testlib's command line and outcomes, and its line ends: CR LF where built for Windows (as Polygon runs validators) unless FOR_LINUX is defined, LF elsewhere.
#include <cstdio>
#include <cstring>
#include <string>

#include "args.h"
#include "status.h"
#include "taskcheck.h"

namespace {

// testlib's validators read a line's end as the system they run on writes
// it, CR LF on Windows, where Polygon runs them, LF elsewhere; FOR_LINUX,
// as in testlib's own sources, makes a Windows build take LF.
#if defined(_WIN32) && !defined(FOR_LINUX)
constexpr bool crlf = true;
#define LINEENDS "CR LF (\\r\\n), as on Windows"
#else
constexpr bool crlf = false;
#define LINEENDS "LF (\\n)"
#endif

const char usage[] =
    "usage: validate-task-testlib [--testset SET] [--group GROUP] < TASKFILE\n"
    "A testlib validator, as Polygon runs one: exit status 0 when the task data is valid;\n"
    "3, with \"FAIL\" and the first fault and its line on standard error, when not, or for\n"
    "a command line testlib would refuse. Valid as validate-task says (validate-task\n"
    "--help), within the bounds this file's table gives the group named by --group, its\n"
    "lines ending in " LINEENDS ". Arguments testlib does not know are ignored.\n";

// The bounds each group is held to, by the name Polygon passes with
// --group: the first row whose group is the one named, or else the row of
// "", which every test without a group takes. Edit the table to the
// statement's bounds before uploading this file, as in
//     {"small", {{1, 8}, {1, 8}, {1, 8}, false, false, true, {1, 20}}},
// (n LO HI, m LO HI, every cycle's length LO HI, no cycle naming a slot
// twice, the slots not in order already, no two cycles naming the same
// slot, the cycles' lengths added up LO HI; those after the bounds that
// are left out hold nothing).
const struct {
    const char *group;
    rules bounds;
} groups[] = {
    {"", rules{}},
};

rules rulesfor(const std::string &group) {
    rules r = groups[0].bounds;
    bool found = false;
    for (const auto &g : groups)
        if (!found && group == g.group) r = g.bounds, found = true;
    for (const auto &g : groups)
        if (!found && *g.group == '\0') r = g.bounds, found = true;
    r.crlf = crlf;
    return r;
}

// testlib's validator options, each with its value: --testset and --group,
// and those newer testlib takes for its logs, taken and left unused.
const char *const options[] = {"--testset", "--group", "--testOverviewLogFileName", "--testMarkupFileName", "--testCase",
                               "--testCaseFileName"};

// The group the command line names, or testlib's message for an option
// without its value; arguments testlib does not know it passes over.
bool readcall(int argc, char **argv, std::string &group, std::string &bad) {
    bad = "Validator must be run with the following arguments: [--testset testset] [--group group] "
          "[--testOverviewLogFileName fileName] [--testMarkupFileName fileName] [--testCase testCase] "
          "[--testCaseFileName fileName]";
    for (int i = 1; i < argc; ++i) {
        for (const char *o : options) {
            if (std::strcmp(argv[i], o) != 0) continue;
            const bool testset = std::strcmp(o, "--testset") == 0;
            if (i + 1 >= argc || (testset && argv[i + 1][0] == '\0')) return false;
            if (std::strcmp(o, "--group") == 0) group = argv[i + 1];
            ++i;
            break;
        }
    }
    return true;
}

// Every outcome leaves through here, as testlib's quit writes a validator's.
int quit(bool valid, const std::string &message) {
    if (valid) return testlibexit::ok;
    std::fprintf(stderr, "FAIL %s\n", message.c_str());
    delivered("validate-task-testlib", false, true);  // failed either way; a harness sees the status
    return testlibexit::fail;
}

}  // namespace

int main(int argc, char **argv) {
    whenmemoryfails(testlibexit::fail, stderr, "FAIL Out of memory: a message could not be had; the task data may be valid.\n");
    int status = checkargs("validate-task-testlib", argc, argv, 0, usage, testlibexit::fail);
    if (status >= 0) return status;
    std::string group, bad;
    if (!readcall(argc, argv, group, bad)) return quit(false, bad);
    std::string why;
    switch (checkdata(0, rulesfor(group), why)) {
    case c_valid: return quit(true, "");
    case c_invalid: return quit(false, why);
    case c_nomem: return quit(false, why);
    case c_unreadable: return quit(false, "standard input cannot be read");
    }
    return quit(false, why);
}

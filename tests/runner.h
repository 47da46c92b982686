// Test helper: fixture files in a scratch folder and runs of a program with its output captured.
#pragma once

#include <string>
#include <vector>

struct ran {
    std::string out;
    std::string err;
    int status;  // exit status, or 128 + signal number
    long maxrss_kib;  // the child's peak resident memory
};

// A scratch folder for this test process, removed when it exits.
const std::string &scratch();

// Writes a file into the scratch folder and returns its path.
std::string putfile(const std::string &name, const std::string &content);

// Stands for a path at which no file exists. A constant array rather than a
// std::string, so that tables in other files may copy it while they are
// initialised themselves.
constexpr char none[] = "<no such file>";

// putfile, or for none a path in the scratch folder that names no file.
std::string place(const std::string &name, const std::string &content);

// Three slots holding (3, 1, 2); cycle 1 is (1, 2, 3), cycle 2 is (1, 2).
// Two turns of cycle 1 sort it.
constexpr char example[] = "3 2\n2 3 1\n3 1 2 3\n2 1 2\n";

// True when the programs under test run through an emulator
// (CHECKER_EMULATOR): their peak memory is the emulator's too.
bool emulated();

// True when they are Windows builds (CHECKER_WINDOWS), run under Wine:
// tests that need Linux itself are skipped.
bool windowsbuild();

// What a program wrote to standard output, standard error or a text file,
// with Windows' text-mode line ends (CRLF) read as plain line breaks.
std::string astext(const std::string &written);

// Stands for standard input closed, as a harness may leave it, and for
// standard output or error closed.
constexpr char closedinput[] = "<closed>";
constexpr char closedchannel[] = "<closed>";

// Stands for standard output or error on a pipe whose reader has gone,
// with SIGPIPE ignored, so that a write fails with EPIPE.
constexpr char brokenpipe[] = "<broken pipe>";

// Runs argv[0] with standard input from inpath (empty: /dev/null; a
// directory is opened as one). A positive aslimit caps the child's address
// space in bytes; a cgroup (a folder of memcage's) puts it in that memory
// cgroup. Standard output and error are captured, or go where outto and
// errto say: a path (such as /dev/full), closedchannel or brokenpipe.
// Standard input starts inskip bytes into inpath, as a descriptor another
// process has read from. The programs under test are taken from
// CHECKER_BINDIR when it is set, and started through CHECKER_EMULATOR when
// that is.
ran runprog(const std::vector<std::string> &argv, const std::string &inpath = "",
            long long aslimit = 0, const std::string &outto = "", const std::string &errto = "",
            long long inskip = 0, const std::string &cgroup = "");

// A memory cgroup of its own, as judges' sandboxes make one (isolate's
// --cg-mem, DOMjudge's runguard), limited to bytes: where the tables do not
// fit, the kernel kills, no call is refused. dir is empty, and whynot says
// why, where none can be made (not root, no memory controller); it goes
// when the value does.
struct memcage {
    std::string dir, whynot;
    explicit memcage(long long bytes);
    ~memcage();
    memcage(const memcage &) = delete;
    memcage &operator=(const memcage &) = delete;
};

// The text a failure message shows for a file's content: printable, with
// line breaks and other bytes escaped, and long content cut.
std::string shown(const std::string &content);

// What a file holds, as astext reads it, or none where there is no file.
std::string slurp(const std::string &path);

// part, k times over.
std::string repeated(const std::string &part, long long k);

// Task data of one cycle of all n slots, which turns as a ring once n is
// past 32; one step sorts it.
std::string ringof(int n);

// Puzzles for each way of replaying, whose cycles are given by their slots,
// with steps that sort them: the list is what the steps make of slots in
// order, each step's copies made plainly in the order that defines a step.
struct sortable {
    int n;
    std::vector<std::vector<int>> cycles;
    std::vector<int> steps;
};
std::string taskof(const sortable &s);
std::string answerof(const std::vector<int> &steps);

// Two rings of 100 slots crossing at two, and a short cycle that takes a
// slot of each: single steps, runs and the short cycle in between.
sortable ringpuzzle();

// Cycles of 40 slots on the same slots, one naming a slot twice, and a
// short one: along their rows as read, in single steps and runs.
sortable rowpuzzle();

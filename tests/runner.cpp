// Test helper: runs programs under test and captures everything they print.
#include "runner.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <csignal>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct scratchdir {
    std::string path;
    scratchdir() {
        char tmpl[] = "/tmp/checker-test-XXXXXX";
        if (mkdtemp(tmpl) == nullptr) std::abort();
        path = tmpl;
    }
    ~scratchdir() {
        std::string cmd = "rm -rf '" + path + "'";
        if (std::system(cmd.c_str()) != 0) std::fprintf(stderr, "could not remove %s\n", path.c_str());
    }
};

// Reads both pipes together, so that neither can fill up and stall the
// child, until the child has exited and what it wrote is read. Helpers it
// leaves behind may hold the pipes open (Wine's services do): what they
// write after the child's exit is not waited for.
void drain(pid_t pid, int outfd, int errfd, std::string &out, std::string &err, int &status, struct rusage &ru) {
    struct pollfd fds[2] = {{outfd, POLLIN, 0}, {errfd, POLLIN, 0}};
    std::string *dest[2] = {&out, &err};
    int open = 2;
    bool exited = false;
    char buf[65536];
    while (open > 0) {
        int ready = poll(fds, 2, exited ? 0 : 100);
        if (ready < 0) {
            if (errno == EINTR) continue;
            std::abort();
        }
        if (ready == 0) {
            if (exited) break;  // all it wrote has been read
            pid_t done = wait4(pid, &status, WNOHANG, &ru);
            exited = done == pid || (done < 0 && errno != EINTR);
            continue;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            ssize_t got = read(fds[i].fd, buf, sizeof buf);
            if (got > 0) {
                dest[i]->append(buf, static_cast<size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    for (const struct pollfd &p : fds)
        if (p.fd >= 0) close(p.fd);
    while (!exited && wait4(pid, &status, 0, &ru) < 0 && errno == EINTR) {
    }
}

std::string fromenv(const char *name) {
    const char *v = std::getenv(name);
    return v == nullptr ? "" : v;
}

// The command line that starts a program under test: from CHECKER_BINDIR
// when set (its name ending in .exe for Windows builds), through the words
// of CHECKER_EMULATOR when set.
std::vector<std::string> commandline(const std::vector<std::string> &argv) {
    std::vector<std::string> cmd;
    std::istringstream emulator(fromenv("CHECKER_EMULATOR"));
    for (std::string word; emulator >> word;) cmd.push_back(word);
    std::string prog = argv[0], bindir = fromenv("CHECKER_BINDIR");
    if (!bindir.empty()) prog = bindir + "/" + prog.substr(prog.rfind('/') + 1) + (windowsbuild() ? ".exe" : "");
    cmd.push_back(prog);
    cmd.insert(cmd.end(), argv.begin() + 1, argv.end());
    return cmd;
}

}  // namespace

const std::string &scratch() {
    static scratchdir dir;
    return dir.path;
}

std::string putfile(const std::string &name, const std::string &content) {
    std::string path = scratch() + "/" + name;
    FILE *f = std::fopen(path.c_str(), "wb");
    if (f == nullptr || std::fwrite(content.data(), 1, content.size(), f) != content.size() ||
        std::fclose(f) != 0)
        std::abort();
    return path;
}

std::string place(const std::string &name, const std::string &content) {
    return content == none ? scratch() + "/missing-" + name : putfile(name, content);
}

bool emulated() { return !fromenv("CHECKER_EMULATOR").empty(); }

bool windowsbuild() { return !fromenv("CHECKER_WINDOWS").empty(); }

std::string astext(const std::string &written) {
    if (!windowsbuild()) return written;
    std::string s;
    for (size_t i = 0; i < written.size(); ++i)
        if (written[i] != '\r' || i + 1 == written.size() || written[i + 1] != '\n') s += written[i];
    return s;
}

namespace {

// Writes a short text to a file that exists, such as a cgroup's control file.
bool writetext(const std::string &path, const std::string &text) {
    int fd = open(path.c_str(), O_WRONLY);
    if (fd < 0) return false;
    bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    return close(fd) == 0 && ok;
}

bool readable(const std::string &path) { return access(path.c_str(), R_OK) == 0; }

// In the child: standard output or error (fd) where to says, else the pipe's end.
void pointat(int fd, const std::string &to, int pipeend) {
    if (to.empty()) {
        dup2(pipeend, fd);
    } else if (to == closedchannel) {
        close(fd);
    } else if (to == brokenpipe) {
        int gone[2];
        if (pipe(gone) != 0) _exit(126);
        close(gone[0]);
        dup2(gone[1], fd);
        close(gone[1]);
        signal(SIGPIPE, SIG_IGN);
    } else {
        int f = open(to.c_str(), O_WRONLY);
        if (f < 0) _exit(126);
        dup2(f, fd);
        close(f);
    }
}

}  // namespace

ran runprog(const std::vector<std::string> &argv, const std::string &inpath, long long aslimit,
            const std::string &outto, const std::string &errto, long long inskip, const std::string &cgroup) {
    int outp[2], errp[2];
    if (pipe(outp) != 0 || pipe(errp) != 0) std::abort();
    const std::vector<std::string> cmd = commandline(argv);
    std::vector<char *> args;
    for (const std::string &a : cmd) args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);
    const char *in = inpath.empty() ? "/dev/null" : inpath.c_str();
    pid_t pid = fork();
    if (pid < 0) std::abort();
    if (pid == 0) {
        if (inpath == closedinput) {
            close(0);
        } else {
            int infd = open(in, O_RDONLY);
            if (infd < 0 || (inskip > 0 && lseek(infd, inskip, SEEK_SET) != inskip)) _exit(126);
            dup2(infd, 0);
        }
        pointat(1, outto, outp[1]);
        pointat(2, errto, errp[1]);
        close(outp[1]);
        close(errp[1]);
        close(outp[0]);
        close(errp[0]);
        if (aslimit > 0) {
            struct rlimit lim = {static_cast<rlim_t>(aslimit), static_cast<rlim_t>(aslimit)};
            setrlimit(RLIMIT_AS, &lim);
        }
        if (!cgroup.empty() && !writetext(cgroup + "/cgroup.procs", std::to_string(getpid()))) _exit(125);
        execvp(args[0], args.data());
        _exit(127);
    }
    close(outp[1]);
    close(errp[1]);
    ran r;
    int st = 0;
    struct rusage ru = {};
    drain(pid, outp[0], errp[0], r.out, r.err, st, ru);
    r.out = astext(r.out);
    r.err = astext(r.err);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    r.maxrss_kib = ru.ru_maxrss;
    return r;
}

std::string slurp(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return none;
    std::stringstream s;
    s << in.rdbuf();
    return astext(s.str());
}

std::string repeated(const std::string &part, long long k) {
    std::string s;
    s.reserve(part.size() * static_cast<size_t>(k > 0 ? k : 0));
    for (long long i = 0; i < k; ++i) s += part;
    return s;
}

std::string ringof(int n) {
    std::string list = std::to_string(n), cycle = std::to_string(n);
    for (int x = 1; x < n; ++x) list += " " + std::to_string(x);
    for (int x = 1; x <= n; ++x) cycle += " " + std::to_string(x);
    return std::to_string(n) + " 1\n" + list + "\n" + cycle + "\n";
}

std::string taskof(const sortable &s) {
    // The slots in order, then each step's copies as they define a step.
    std::vector<int> slots(static_cast<size_t>(s.n) + 1);
    for (int x = 0; x <= s.n; ++x) slots[static_cast<size_t>(x)] = x;
    for (int j : s.steps) {
        std::vector<int> c = s.cycles[static_cast<size_t>(j) - 1];
        c.insert(c.begin(), 0);
        c.push_back(c[1]);
        const size_t len = c.size() - 2;
        const int saved = slots[static_cast<size_t>(c[1])];
        for (size_t t = len; t >= 2; --t) slots[static_cast<size_t>(c[t + 1])] = slots[static_cast<size_t>(c[t])];
        slots[static_cast<size_t>(c[2])] = saved;
    }
    // Slot y then holds what slot slots[y] held: the list puts i in slot
    // slots[i], which the steps bring home.
    std::string task = std::to_string(s.n) + " " + std::to_string(s.cycles.size()) + "\n";
    for (int i = 1; i <= s.n; ++i) task += std::to_string(slots[static_cast<size_t>(i)]) + (i < s.n ? " " : "");
    task += "\n";
    for (const auto &c : s.cycles) {
        task += std::to_string(c.size());
        for (int x : c) task += " " + std::to_string(x);
        task += "\n";
    }
    return task;
}

std::string answerof(const std::vector<int> &steps) {
    std::string s = std::to_string(steps.size()) + "\n";
    for (int j : steps) s += std::to_string(j) + "\n";
    return s;
}

namespace {

std::vector<int> span(int from, int to) {
    std::vector<int> c;
    for (int x = from; x <= to; ++x) c.push_back(x);
    return c;
}

// The steps of each pattern, each repeated as often as it says.
std::vector<int> stepsof(const std::vector<std::pair<int, int>> &pattern) {
    std::vector<int> steps;
    for (const auto &[j, times] : pattern) steps.insert(steps.end(), static_cast<size_t>(times), j);
    return steps;
}

}  // namespace

sortable ringpuzzle() {
    // Ring 1 shares slots 99 and 100 with ring 2 and slot 1 with cycle 3,
    // ring 2 slot 150 with it: three and three of a hundred.
    return {200,
            {span(1, 100), span(99, 198), {1, 150, 199, 200}},
            stepsof({{1, 1}, {2, 1}, {1, 1}, {2, 1}, {3, 1}, {1, 7}, {2, 1}, {1, 1}, {2, 130}, {3, 1}, {1, 1}, {2, 1},
                     {1, 1}, {3, 2}, {2, 3}, {1, 1}, {2, 1}, {1, 260}, {2, 1}})};
}

sortable rowpuzzle() {
    // Cycle 1 names slot 1 twice, and slot 42, so cycle 2, on forty of its
    // slots, shares all but one: neither is a ring, and both are too long to
    // pad.
    std::vector<int> twice = span(1, 39), back = span(1, 40);
    twice.push_back(1);
    twice.push_back(42);
    std::reverse(back.begin(), back.end());
    return {45, {twice, back, {2, 41}}, stepsof({{1, 1}, {2, 1}, {3, 1}, {1, 1}, {2, 9}, {3, 1}, {2, 1}, {1, 3}, {2, 1},
                                                  {1, 1}, {2, 47}, {3, 1}, {1, 1}, {2, 1}})};
}

std::string shown(const std::string &content) {
    const size_t most = 200;
    std::string s;
    for (size_t i = 0; i < content.size() && i < most; ++i) {
        unsigned char c = static_cast<unsigned char>(content[i]);
        if (c == '\n') s += "\\n";
        else if (c == '\r') s += "\\r";
        else if (c == '\t') s += "\\t";
        else if (c == '\\') s += "\\\\";
        else if (c >= 32 && c < 127) s += static_cast<char>(c);
        else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            s += hex;
        }
    }
    if (content.size() > most) s += "... (" + std::to_string(content.size()) + " bytes)";
    return s;
}

memcage::memcage(long long bytes) {
    // Version 1 keeps the memory controller in a hierarchy of its own;
    // version 2 has one hierarchy, where the controller must be enabled for
    // the root's children.
    std::string base, limit;
    if (geteuid() != 0) {
        whynot = "not root: no cgroup can be made";
        return;
    }
    if (readable("/sys/fs/cgroup/memory/memory.limit_in_bytes")) {
        base = "/sys/fs/cgroup/memory";
        limit = "memory.limit_in_bytes";
    } else if (readable("/sys/fs/cgroup/cgroup.controllers") &&
               slurp("/sys/fs/cgroup/cgroup.controllers").find("memory") != std::string::npos) {
        base = "/sys/fs/cgroup";
        limit = "memory.max";
        writetext(base + "/cgroup.subtree_control", "+memory");
    } else {
        whynot = "no memory cgroup controller (neither v1's /sys/fs/cgroup/memory nor v2's)";
        return;
    }
    static int made = 0;
    std::string path = base + "/checker-test-" + std::to_string(getpid()) + "-" + std::to_string(made++) + "-" + std::to_string(bytes);
    if (mkdir(path.c_str(), 0755) != 0 || !writetext(path + "/" + limit, std::to_string(bytes))) {
        whynot = "cannot make the cgroup " + path + " with its limit";
        rmdir(path.c_str());
        return;
    }
    dir = path;
}

memcage::~memcage() {
    if (!dir.empty()) rmdir(dir.c_str());
}

// Test builds only: the fault plan, which makes chosen system calls and table allocations fail or come up short, as the environment's CHECKER_FAULTS says.
#pragma once

// CHECKER_FAULTS holds rules separated by spaces, each
//     CALL[@NAME][#N]=RESULT
// CALL is open, read, pread (a read again from an offset), write, close,
// mmap, mremap or alloc. NAME is the base name of the file (stdin for
// descriptor 0), or for alloc the table's site; mmap and mremap take none.
// Without it every file or site matches. #N picks the N-th call the rule matches,
// from 1; without it, every one. RESULT is an errno name (EINTR, EIO,
// ENOSPC, ENOMEM), short:K (a read or write of at most K bytes), zero (a
// read that returns 0, as a terminal does before more comes) or ok.
// Calls no rule picks run as they would.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace faultplan {

struct rule {
    std::string call, name;  // name empty: any
    long nth = 0;            // 0: every call
    long seen = 0;           // calls matched so far
    int err = 0;             // the errno to fail with, or 0
    long most = -1;          // short:K, or -1
    bool zero = false;
};

inline std::vector<rule> &rules();

// A rule for a table or a mapping that no call made is a test that tests
// nothing: a site renamed, a table made some other way, fewer mappings than
// the row means. Said on standard error, which every test of the plan reads.
inline void reportunused() {
    for (const rule &r : rules()) {
        const long want = r.nth > 0 ? r.nth : 1;
        if (r.call == "alloc" && !r.name.empty() && r.seen < want)
            std::fprintf(stderr, "fault plan: no table at site %s was made\n", r.name.c_str());
        else if ((r.call == "mmap" || r.call == "mremap" || r.call == "pread") && r.seen < want)
            std::fprintf(stderr, "fault plan: %ld %s calls, not %ld\n", r.seen, r.call.c_str(), want);
    }
}

inline std::vector<rule> &rules() {
    static std::vector<rule> all = [] {
        std::vector<rule> v;
        const char *env = std::getenv("CHECKER_FAULTS");
        std::string text = env == nullptr ? "" : env;
        for (size_t at = 0; at < text.size();) {
            size_t end = text.find(' ', at);
            if (end == std::string::npos) end = text.size();
            std::string word = text.substr(at, end - at);
            at = end + 1;
            size_t eq = word.find('=');
            if (word.empty() || eq == std::string::npos) continue;
            rule r;
            std::string lhs = word.substr(0, eq), rhs = word.substr(eq + 1);
            size_t hash = lhs.find('#');
            if (hash != std::string::npos) {
                r.nth = std::atol(lhs.c_str() + hash + 1);
                lhs.resize(hash);
            }
            size_t atsign = lhs.find('@');
            r.call = lhs.substr(0, atsign);
            if (atsign != std::string::npos) r.name = lhs.substr(atsign + 1);
            if (rhs == "EINTR") r.err = EINTR;
            else if (rhs == "EIO") r.err = EIO;
            else if (rhs == "ENOSPC") r.err = ENOSPC;
            else if (rhs == "ENOMEM") r.err = ENOMEM;
            else if (rhs == "zero") r.zero = true;
            else if (rhs.compare(0, 6, "short:") == 0) r.most = std::atol(rhs.c_str() + 6);
            v.push_back(r);
        }
        return v;
    }();
    // Registered once the rules exist, so that it runs before they go.
    static const bool reporting = std::atexit(reportunused) == 0;
    (void)reporting;
    return all;
}

inline std::map<int, std::string> &names() {
    static std::map<int, std::string> byfd = {{0, "stdin"}};
    return byfd;
}

inline std::string nameof(int fd) {
    auto it = names().find(fd);
    return it == names().end() ? "fd " + std::to_string(fd) : it->second;
}

inline std::string basename(const char *path) {
    const char *slash = std::strrchr(path, '/');
    return slash == nullptr ? path : slash + 1;
}

// The first rule that picks this call, or nullptr; every rule that matches
// it counts it.
inline rule *pick(const char *call, const std::string &name) {
    rule *picked = nullptr;
    for (rule &r : rules()) {
        if (r.call != call || (!r.name.empty() && r.name != name)) continue;
        ++r.seen;
        if (picked == nullptr && (r.nth == 0 || r.seen == r.nth)) picked = &r;
    }
    return picked;
}

inline int open(const char *path, int flags, int mode) {
    rule *r = pick("open", basename(path));
    if (r != nullptr && r->err != 0) {
        errno = r->err;
        return -1;
    }
    int fd = ::open(path, flags, mode);
    if (fd >= 0) names()[fd] = basename(path);
    return fd;
}

// What a rule makes of a transfer: true with its result when it fails the
// call or ends the file, else false with the size cut to the rule's most.
inline bool shaped(const rule *r, size_t &size, long &result) {
    if (r == nullptr) return false;
    if (r->err != 0) {
        errno = r->err;
        result = -1;
        return true;
    }
    if (r->zero) {
        result = 0;
        return true;
    }
    if (r->most >= 0 && size > static_cast<size_t>(r->most)) size = static_cast<size_t>(r->most);
    return false;
}

inline long read(int fd, void *buf, size_t size) {
    long result = 0;
    if (shaped(pick("read", nameof(fd)), size, result)) return result;
    return static_cast<long>(::read(fd, buf, size));
}

inline long pread(int fd, void *buf, size_t size, unsigned long long at) {
    long result = 0;
    if (shaped(pick("pread", nameof(fd)), size, result)) return result;
    return static_cast<long>(::pread(fd, buf, size, static_cast<off_t>(at)));
}

inline long write(int fd, const void *buf, size_t size) {
    rule *r = pick("write", nameof(fd));
    if (r != nullptr && r->err != 0) {
        errno = r->err;
        return -1;
    }
    if (r != nullptr && r->most >= 0 && size > static_cast<size_t>(r->most)) size = static_cast<size_t>(r->most);
    return static_cast<long>(::write(fd, buf, size));
}

// A close that fails still releases the descriptor, as Linux's does.
inline int close(int fd) {
    rule *r = pick("close", nameof(fd));
    names().erase(fd);
    int done = ::close(fd);
    if (r != nullptr && r->err != 0) {
        errno = r->err;
        return -1;
    }
    return done;
}

// A mapping the system refuses, as under a judge's memory limit.
inline bool failmap(const char *call) {
    rule *r = pick(call, "");
    return r != nullptr && r->err != 0;
}

// What the allocator asks of the system, checked as the kernel takes it:
// a mapping, a growth, a cut or a hint of whole pages, at a page's start.
// A size the kernel would round, or an address it would refuse, is said on
// standard error, which every test of the plan reads.
inline void wholepages(const char *call, const void *at, size_t size, size_t unit) {
    const size_t page = unit != 0 ? unit : static_cast<size_t>(sysconf(_SC_PAGESIZE));
    const size_t off = reinterpret_cast<size_t>(at) % page;
    if (size % page != 0 || off != 0)
        std::fprintf(stderr, "fault plan: %s of %zu bytes at %zu bytes into a page of %zu: not whole pages\n", call, size, off,
                     page);
}

inline bool failalloc(const char *site) {
    rule *r = pick("alloc", site);
    return r != nullptr && r->err != 0;
}

}  // namespace faultplan

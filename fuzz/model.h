// Reference model for the fuzz targets: the checker's rules written out the slow, obvious way.
#pragma once

#include <algorithm>
#include <climits>
#include <map>
#include <string>
#include <vector>

namespace model {

// A file read as "%d" reads it, one byte at a time by index.
struct stream {
    const std::string &s;
    size_t pos = 0;
    explicit stream(const std::string &text) : s(text) {}

    static bool space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
    static bool digit(char c) { return c >= '0' && c <= '9'; }

    // 1 with the value (saturated to the 32-bit range), 0 when a non-number
    // stands next (a sign before it consumed), -1 when only white space is left.
    int read(int &v) {
        while (pos < s.size() && space(s[pos])) ++pos;
        if (pos == s.size()) return -1;
        bool neg = false;
        if (s[pos] == '+' || s[pos] == '-') {
            neg = s[pos] == '-';
            ++pos;
        }
        if (pos == s.size() || !digit(s[pos])) return 0;
        long long mag = 0;
        while (pos < s.size() && digit(s[pos])) {
            mag = std::min(mag * 10 + (s[pos] - '0'), 1LL << 31);
            ++pos;
        }
        v = static_cast<int>(neg ? -mag : std::min<long long>(mag, INT_MAX));
        return 1;
    }
};

struct puzzle {
    int n = 0, m = 0;
    std::vector<int> slot;                // slot[x] for x in 1..n
    std::vector<std::vector<int>> cycle;  // cycle[j] for j in 1..m: its slots
};

inline std::string bad(const std::string &what) { return "Invalid task data: " + what; }
inline std::string num(long long v) { return std::to_string(v); }

// The verdict line of a broken task, or "" with pz filled for a valid one.
inline std::string loadtask(const std::string &text, puzzle &pz) {
    stream in(text);
    int n = 0, m = 0;
    if (in.read(n) != 1 || in.read(m) != 1) {
        // A file saved with a UTF-8 byte order mark is told as such.
        if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
            return bad("the file starts with a UTF-8 byte order mark; the header must be two numbers.");
        return bad("the header is not two numbers.");
    }
    if (n < 0) return bad("n is " + num(n) + ", below 0.");
    if (m < 0) return bad("m is " + num(m) + ", below 0.");
    std::map<int, int> where;  // list number -> its position
    std::vector<int> list;
    for (int i = 1; i <= n; ++i) {
        int x;
        if (in.read(x) != 1) return bad("list number " + num(i) + " of " + num(n) + " is missing or not a number.");
        if (x < 1 || x > n) return bad("list number " + num(i) + " is " + num(x) + ", outside 1.." + num(n) + ".");
        if (where.count(x)) return bad("list numbers " + num(where[x]) + " and " + num(i) + " are both " + num(x) + ".");
        where[x] = i;
        list.push_back(x);
    }
    pz.n = n;
    pz.m = m;
    pz.slot.assign(static_cast<size_t>(n) + 1, 0);
    for (int i = 1; i <= n; ++i) pz.slot[list[i - 1]] = i;
    pz.cycle.assign(1, {});
    for (int j = 1; j <= m; ++j) {
        int len;
        if (in.read(len) != 1) return bad("the length of cycle " + num(j) + " is missing or not a number.");
        if (len < 1) return bad("cycle " + num(j) + " has length " + num(len) + ", below 1.");
        std::vector<int> c;
        for (int k = 1; k <= len; ++k) {
            int x;
            if (in.read(x) != 1) return bad("slot " + num(k) + " of cycle " + num(j) + " is missing or not a number.");
            if (x < 1 || x > n) return bad("cycle " + num(j) + " names slot " + num(x) + ", outside 1.." + num(n) + ".");
            c.push_back(x);
        }
        pz.cycle.push_back(c);
    }
    return "";
}

// The thresholds: the first three numbers, reading stopped by the first failure.
inline std::vector<int> readparams(const std::string &text) {
    stream in(text);
    std::vector<int> t(3, 0);
    for (int &x : t)
        if (in.read(x) != 1) break;
    return t;
}

inline int ladder(long long k, const std::vector<int> &t) {
    if (k <= t[0]) return 10;
    if (k <= t[1]) return 5;
    if (k <= t[2]) return 3;
    return 1;
}

// One step in the order of copies that defines it: save c1, copy cL into c1,
// c(L-1) into cL, ..., c2 into c3, then the saved content into c2.
inline void step(puzzle &pz, int j) {
    std::vector<int> c = pz.cycle[j];
    c.push_back(c[0]);  // c(L+1) = c1
    size_t len = c.size() - 1;
    int saved = pz.slot[c[0]];
    for (size_t t = len; t >= 2; --t) pz.slot[c[t]] = pz.slot[c[t - 1]];
    pz.slot[c[1]] = saved;
}

// The whole report for an answer; where every step was replayed, the
// arrangement they leave (slots 1..n) in *after.
inline std::string judge(puzzle pz, const std::vector<int> &t, const std::string &answer, std::vector<int> *after = nullptr) {
    stream in(answer);
    int k = 0;
    in.read(k);
    if (k > 1000000) return "Too many steps. (Steps = " + num(k) + ")\n0\n";
    for (int s = 0; s < k; ++s) {
        int v = 0;
        in.read(v);
        if (v < 1 || v > pz.m) return "Wrong at step " + num(s + 1) + ". (" + num(v) + ")\n0\n";
        step(pz, v);
    }
    if (after != nullptr) after->assign(pz.slot.begin() + 1, pz.slot.end());
    for (int x = 1; x <= pz.n; ++x)
        if (pz.slot[x] != x) return "Wrong\n0\n";
    return "Right. (Steps = " + num(k) + ")\n" + num(ladder(k, t)) + "\n";
}

}  // namespace model

// Input validator for problem setters: strict checks of task data on standard input, in the ICPC format's sense.
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "check.h"
#include "numread.h"
#include "puzzle.h"
#include "verdict.h"

namespace {

const char usage[] =
    "usage: validate-task [ARGS...] < TASKFILE\n"
    "Exit status 42 when the task data is valid: a permutation of 1..n, cycles of\n"
    "length at least 1 naming slots inside 1..n, every number a plain decimal with\n"
    "no plus sign or leading zero, and nothing but white space after the last slot\n"
    "number of cycle m. Otherwise exit status 43 and the reason on standard output.\n";

const int valid = 42, invalid = 43;

std::string readall(int fd) {
    std::string s;
    char buf[1 << 16];
    ssize_t got;
    while ((got = read(fd, buf, sizeof buf)) > 0) s.append(buf, static_cast<size_t>(got));
    return s;
}

// A token as it can be shown in a message: printable, and not too long.
std::string shown(const std::string &t) {
    std::string s;
    for (size_t i = 0; i < t.size() && i < 24; ++i) {
        unsigned char c = static_cast<unsigned char>(t[i]);
        if (c >= 32 && c < 127) {
            s += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            s += hex;
        }
    }
    return t.size() > 24 ? s + "..." : s;
}

// "0", or an optional minus and digits without a leading zero, inside the
// 32-bit range.
bool plain(const std::string &t) {
    size_t d = t[0] == '-' ? 1 : 0;
    if (d == t.size() || t[d] < '0' || t[d] > '9') return false;
    if (t[d] == '0') return t == "0";
    long long v = 0;
    for (size_t i = d; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') return false;
        v = v * 10 + (t[i] - '0');
        if (v > 2147483648LL) return false;
    }
    return d == 1 || v <= 2147483647LL;
}

struct token {
    std::string text;
    int line;
};

// Every white-space separated token, with its line.
std::vector<token> tokens(const std::string &s) {
    std::vector<token> out;
    int line = 1;
    for (size_t i = 0; i < s.size();) {
        if (numfast::isws(static_cast<unsigned char>(s[i]))) {
            line += s[i++] == '\n';
            continue;
        }
        size_t j = i;
        while (j < s.size() && !numfast::isws(static_cast<unsigned char>(s[j]))) ++j;
        out.push_back({s.substr(i, j - i), line});
        i = j;
    }
    return out;
}

int refuse(const std::string &why) {
    std::printf("%s\n", why.c_str());
    return invalid;
}

int validate(const std::string &data) {
    std::vector<token> toks = tokens(data);
    for (const token &t : toks)
        if (!plain(t.text))
            return refuse("line " + std::to_string(t.line) + ": \"" + shown(t.text) + "\" is not a plain decimal number.");
    // Every token is now a number as the checker reads it, so its own loader
    // decides the rest.
    numin f;
    memnums(f, data.data(), data.size());
    outcome o;
    bool ok = loadpuzzle(f, o);
    closenums(f);
    if (!ok) {
        char line[verdictmax];
        verdictline(o, line, sizeof line);
        return refuse(line);
    }
    size_t used = 2 + static_cast<size_t>(n) + static_cast<size_t>(m);
    for (int j = 1; j <= m; ++j) used += static_cast<size_t>(cyc[rv[j]]);
    if (toks.size() > used)
        return refuse("line " + std::to_string(toks[used].line) + ": \"" + shown(toks[used].text) +
                      "\" follows the last slot number of cycle m.");
    return valid;
}

}  // namespace

int main(int argc, char **argv) {
    int status = checkargs(argc, argv, 0, usage, 2);
    if (status >= 0) return status;
    return validate(readall(0));
}

// Task data checked strictly, layout included, as a setter's input validator checks it: the data model, the layout of its lines, and the bounds a statement sets.
#pragma once

#include <climits>
#include <string>

struct bounds {
    int lo = 0, hi = INT_MAX;
};

// What a statement asks beyond the data model.
struct rules {
    bounds n, m, len;
    bool norepeats = false;  // no cycle names a slot twice
    bool notsorted = false;  // the slots are not in order before any step
    bool disjoint = false;   // no two cycles name the same slot
    bounds total;            // the cycles' lengths added up
    bool crlf = false;       // lines end in CR LF, as testlib's validators take them on Windows
};

// How the task data came out.
enum checked {
    c_valid,
    c_invalid,     // why holds its first fault, "line N: " and what is wrong
    c_unreadable,  // a read failed: nothing can be said of the data
    c_nomem,       // memory ran out: why says which table, and the data may be valid
};

// Reads task data from the descriptor fd, such as standard input, and
// checks it by the rules: line 1 n and m; line 2 the n list numbers, a
// permutation of 1..n; then one line per cycle, its length L of at least 1
// and its L slots, each inside 1..n. Numbers are plain decimals (no sign,
// no leading zero, at most 2147483647) with one space between two, every
// line ends in \n (or \r\n, where the rules say), and nothing follows the
// last. Memory stays within the
// puzzle's own tables, whatever the file claims.
checked checkdata(int fd, const rules &r, std::string &why);

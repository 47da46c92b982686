// Shared by the fuzz targets: the checker's code run on in-memory files, and the checks on its report.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "check.h"
#include "numread.h"
#include "puzzle.h"
#include "score.h"
#include "verdict.h"

namespace harness {

[[noreturn]] inline void fail(const std::string &what, const std::string &expected, const std::string &actual) {
    std::fprintf(stderr, "MISMATCH: %s\n  expected: %s\n  actual:   %s\n", what.c_str(), expected.c_str(),
                 actual.c_str());
    std::abort();
}

inline void same(const std::string &what, const std::string &expected, const std::string &actual) {
    if (expected != actual) fail(what, expected, actual);
}

inline std::string text(const outcome &o) {
    char buf[reportmax];
    reporttext(o, buf, sizeof buf);
    return buf;
}

// Loads task data and thresholds from memory; "" when the task is valid,
// else the report.
inline std::string load(const std::string &task, const std::string &param) {
    numin f;
    memnums(f, task.data(), task.size());
    outcome o;
    bool ok = loadpuzzle(f, o);
    closenums(f);
    if (!ok) return text(o);
    memnums(f, param.data(), param.size());
    loadparam(f);
    closenums(f);
    return "";
}

inline std::string judgetext(const std::string &answer) {
    numin f;
    memnums(f, answer.data(), answer.size());
    outcome o = judge(f);
    closenums(f);
    return text(o);
}

// The arrangement the judging left, slots 1..n, as text.
inline std::string slotsnow() {
    std::vector<int> slots(static_cast<size_t>(slotcount()) + 1);
    copyarrangement(slots.data());
    std::string s;
    for (int x = 1; x <= slotcount(); ++x) s += std::to_string(slots[static_cast<size_t>(x)]) + " ";
    return s;
}

inline std::string slotstext(const std::vector<int> &slots) {
    std::string s;
    for (int v : slots) s += std::to_string(v) + " ";
    return s;
}

// A judging that replayed every step left the arrangement the model's
// did, whether or not the verdict shows it.
inline void samearrangement(const std::string &what, const std::vector<int> &model, const std::string &report) {
    if (report.compare(0, 6, "Right.") == 0 || report == "Wrong\n0\n") same(what, slotstext(model), slotsnow());
}

// The report is two lines, the score one of 0, 1, 3, 5, 10, and the verdict
// one of the system's texts, its numbers filled in.
inline void checkshape(const std::string &report) {
    size_t nl = report.find('\n');
    if (nl == std::string::npos || report.back() != '\n' || report.find('\n', nl + 1) != report.size() - 1)
        fail("report shape", "two lines", report);
    std::string verdict = report.substr(0, nl), score = report.substr(nl + 1, report.size() - nl - 2);
    if (score != "0" && score != "1" && score != "3" && score != "5" && score != "10") fail("score line", "0 1 3 5 10", score);
    bool right = verdict.compare(0, 6, "Right.") == 0;
    if (right == (score == "0")) fail("score agrees with verdict", "score 0 only when rejected", report);
    int a = 0, b = 0;
    char back[verdictmax];
    if (std::sscanf(verdict.c_str(), "Right. (Steps = %d)", &a) == 1) std::snprintf(back, sizeof back, "Right. (Steps = %d)", a);
    else if (std::sscanf(verdict.c_str(), "Wrong at step %d. (%d)", &a, &b) == 2)
        std::snprintf(back, sizeof back, "Wrong at step %d. (%d)", a, b);
    else if (std::sscanf(verdict.c_str(), "Too many steps. (Steps = %d)", &a) == 1)
        std::snprintf(back, sizeof back, "Too many steps. (Steps = %d)", a);
    else if (verdict == "Wrong" || verdict.compare(0, 19, "Invalid task data: ") == 0)
        std::snprintf(back, sizeof back, "%s", verdict.c_str());
    else fail("verdict line", "one of the system's texts", verdict);
    same("verdict line re-printed", back, verdict);
}

}  // namespace harness

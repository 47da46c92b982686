// The longest an answer could make the checker take: made-up answers timed on the loaded puzzle and scaled to the step limit, and the judges' time limits they are set against.
#include "worst.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <string>

#include "check.h"
#include "numread.h"
#include "puzzle.h"
#include "verdict.h"

namespace {

// The judges' time limits for a checker, as the setter's guide gives them
// from each judge's own code, least first.
const struct {
    const char *judge;
    int seconds;
} limits[] = {{"CMS", 10}, {"DMOJ", 20}, {"DOMjudge", 30}, {"Kattis", 60}};

// Seconds the judging of an answer of count steps takes, step s naming
// cycle pick(s); negative where its text cannot be had.
template <typename F>
double timed(int count, F pick) {
    std::string text = std::to_string(count) + "\n";
    for (int s = 0; s < count; ++s) text += std::to_string(pick(s)) + "\n";
    numin f;
    if (!memnums(f, text.data(), text.size())) return -1;
    const auto start = std::chrono::steady_clock::now();
    judge(f);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    closenums(f);
    return took;
}

// The least of three timings: a run the machine interrupted takes longer,
// never shorter.
template <typename F>
double least(int count, F pick) {
    double best = timed(count, pick);
    for (int k = 0; k < 2; ++k) best = std::min(best, timed(count, pick));
    return best;
}

// The seconds an answer of the step limit's steps takes: the steps grown
// until judging them takes long enough to time, and what judging costs
// whatever the steps (the order test, a copy of the file) taken off before
// their time is scaled.
template <typename F>
double scaled(F pick) {
    const double fixed = least(0, pick);
    int now = 1000;
    double is = least(now, pick);
    while (is < 0.04 && now < steplimit) {
        now = std::min(4 * now, steplimit);
        is = least(now, pick);
    }
    if (now == steplimit) return is;
    return fixed + std::max(0.0, is - fixed) / now * steplimit;
}

}  // namespace

worstcase findworst(double loading) {
    worstcase w{0, false, 0, 0};
    const int m = cyclecount();
    if (m == 0) return w;
    timed(1, [](int) { return 1; });  // the plan is made at the first step
    // The two costliest cycles by the plan, alternated so that no run forms.
    for (int j = 1; j <= m; ++j)
        if (w.a == 0 || stepcost(j) > stepcost(w.a)) w.a = j;
    w.b = w.a;
    for (int j = 1; j <= m; ++j)
        if (j != w.a && (w.b == w.a || stepcost(j) > stepcost(w.b))) w.b = j;
    const int a = w.a, b = w.b;
    w.seconds = scaled([a, b](int s) { return s % 2 == 0 ? a : b; });
    if (m > 2) {
        std::mt19937 rng(1);
        std::uniform_int_distribution<int> any(1, m);
        const double scattered = scaled([&](int) { return any(rng); });
        if (scattered > w.seconds) {
            w.seconds = scattered;
            w.scattered = true;
        }
    }
    w.seconds += loading;
    return w;
}

void worstline(const worstcase &w, char *buf, size_t size) {
    if (size == 0) return;
    buf[0] = '\0';
    if (w.a == 0) {
        append(buf, size, "worst case: no answer can take a step, for there are no cycles");
        return;
    }
    append(buf, size, "worst case: about %.2f s for an answer of %d steps, ", w.seconds, steplimit);
    if (w.scattered) append(buf, size, "scattered over all %d cycles", cyclecount());
    else if (w.a == w.b) append(buf, size, "all on cycle %d, one run", w.a);
    else if (std::string(wayof(w.a)) == wayof(w.b))
        append(buf, size, "cycles %d and %d alternated (%d and %d slots, each %s)", w.a, w.b, cyclelength(w.a),
               cyclelength(w.b), wayof(w.a));
    else
        append(buf, size, "cycles %d and %d alternated (%d and %d slots, %s and %s)", w.a, w.b, cyclelength(w.a),
               cyclelength(w.b), wayof(w.a), wayof(w.b));
    int past = 0;
    for (const auto &l : limits) past += w.seconds > l.seconds;
    if (past == 0) {
        append(buf, size, "; within every judge's time limit for a checker, %s's %d s the least", limits[0].judge,
               limits[0].seconds);
        return;
    }
    append(buf, size, "; past the time limit for a checker of");
    for (int i = 0; i < past; ++i)
        append(buf, size, "%s %s (%d s)", i == 0 ? "" : i + 1 == past ? " and" : ",", limits[i].judge, limits[i].seconds);
}

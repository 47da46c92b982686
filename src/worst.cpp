// The longest an answer could make the checker take: a bound from the costs of copying measured on the machine where it runs, made-up answers timed on the cycles it names as costliest, and the judges' time limits they are set against.
#include "worst.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "check.h"
#include "numread.h"
#include "puzzle.h"
#include "replay/plan.h"
#include "sysio.h"

namespace {

// The judges' time limits for a checker, as the setter's guide gives them
// from each judge's own code, least first.
const struct {
    const char *judge;
    int seconds;
} limits[] = {{"CMS", 10}, {"DMOJ", 20}, {"DOMjudge", 30}, {"Kattis", 60}};

// Steps replayed at once by a made-up answer, as the judging replays them.
constexpr int batch = 4096;

// Each timing is grown until it takes this long, and several of the
// clock's own steps; the least of three counts, for a machine that is busy
// only slows one.
constexpr double sampletime = 0.004;

// The scratch in which copying is timed holds at most this many entries
// fewer than the arrangement: halved until it can be had.
constexpr size_t leastscratch = 1 << 14;

// Seconds of processor time, which neither a busy machine nor a wait inflates.
double now() { return sysio::cputime(); }

// The least a timing may take: processor time is counted in steps of the
// clock, as coarse as 15.6 ms on some systems.
double leasttime() {
    static double least = 0;
    if (least > 0) return least;
    double step = 0;
    for (int k = 0; k < 3; ++k) {
        const double start = now();
        double t;
        while ((t = now()) == start) {
        }
        step = std::max(step, t - start);
    }
    return least = std::max(sampletime, 4 * step);
}

// The seconds a unit of work takes, work(reps) doing reps times units of
// it: the least of three timings, each grown until it takes long enough.
template <typename F>
double perunit(F work, double units) {
    double best = 1e9;
    long long reps = 1;
    for (int round = 0; round < 3;) {
        const double start = now();
        work(reps);
        const double t = now() - start;
        if (t < leasttime() && reps < (1LL << 40)) {
            reps *= 2;
            continue;
        }
        best = std::min(best, t / (static_cast<double>(reps) * units));
        ++round;
    }
    return best;
}

// What copying costs here, in seconds.
struct costs {
    double hit;    // a copy among a few thousand slots, in the nearest cache
    double far;    // a copy among slots scattered over a table as large as the arrangement
    double move;   // an entry moved with others in one block
    double parse;  // a step read from an answer
};

// The seconds a copy takes along made-up rows scattered over the first
// span entries of t, as a step copies along its row.
double timecopies(int *t, size_t span) {
    const uint32_t count = 1 << 16;
    uint32_t k = 0;
    return perunit(
        [&](long long reps) {
            size_t to = 0;
            // Each slot from a step of its own through the table, so that no
            // copy waits on the one before to know where it reads; the count
            // in a local, which no copy into t can change.
            uint32_t at = k;
            for (long long r = 0; r < reps; ++r)
                for (uint32_t end = at + count; at != end; ++at) {
                    const uint32_t h = at * 2654435761u;
                    const size_t from = static_cast<size_t>((static_cast<uint64_t>(h) * span) >> 32);
                    t[to] = t[from];
                    to = from;
                }
            k = at;
        },
        count);
}

// The seconds an entry takes moved in a block, as a ring is turned back.
double timemoves(int *t, size_t size) {
    const size_t half = size / 2;
    return perunit(
        [&](long long reps) {
            for (long long r = 0; r < reps; ++r)
                std::memmove(t + (r % 2 == 0 ? 1 : 0), t + (r % 2 == 0 ? 0 : 1), half * sizeof(int));
        },
        static_cast<double>(half));
}

// The seconds a step takes to read: an answer of batch steps, each the
// largest cycle number, read as the judging reads it.
lack timeparse(double &parse) {
    char digits[16];
    const int width = std::snprintf(digits, sizeof digits, "%d\n", cyclecount());
    const size_t size = static_cast<size_t>(width) * batch;
    char *text;
    int *steps;
    lack l = make("answer", text, size);
    if (!l) l = make("steps", steps, static_cast<size_t>(batch) + replaypad);
    if (l) {
        drop(text);
        return l;
    }
    for (int s = 0; s < batch; ++s) std::memcpy(text + static_cast<size_t>(s) * width, digits, static_cast<size_t>(width));
    lack nomem;
    parse = perunit(
        [&](long long reps) {
            for (long long r = 0; r < reps && !nomem; ++r) {
                numin f;
                if (!memnums(f, text, size)) {
                    nomem = f.nomem;
                    break;
                }
                bool unread = false;
                readrange(f, steps, batch, 1, cyclecount(), &unread);
                closenums(f);
            }
        },
        batch);
    drop(text);
    drop(steps);
    return nomem;
}

// The costs measured in a scratch table as large as the arrangement, or as
// large as can be had.
lack measure(costs &c) {
    size_t size = static_cast<size_t>(slotcount()) + 1;
    if (size < leastscratch) size = leastscratch;
    int *t = nullptr;
    lack l;
    while ((l = make("scratch", t, size)) && size > leastscratch) size /= 2;
    if (l) return l;
    for (size_t k = 0; k < size; ++k) t[k] = static_cast<int>(k);
    c.hit = timecopies(t, 2048);
    c.far = std::max(c.hit, timecopies(t, size));
    c.move = timemoves(t, size);
    drop(t);
    return timeparse(c.parse);
}

// The seconds a step of cycle j could take by the costs measured: each
// copy to another cache line missing it as a copy scattered over the
// arrangement does; a step's own work as two such misses.
double boundof(int j, const costs &c) {
    const stepparts s = stepcost(j);
    return 2 * c.far + static_cast<double>(s.copies) * c.hit + static_cast<double>(s.scattered) * (c.far - c.hit) +
           static_cast<double>(s.shared) * c.far + static_cast<double>(s.gaps) * followfix * c.hit +
           static_cast<double>(s.moved) * c.hit + static_cast<double>(s.turnback) * c.move;
}

// The seconds a step of a made-up answer takes, pick(s) naming the cycle of
// its step s: the least of three samples, each grown until it takes long
// enough to time; guess is what a step was reckoned to take.
template <typename F>
lack timesteps(int *steps, F pick, double guess, double &took) {
    const int count = static_cast<int>(std::min<double>(batch, std::max(2.0, sampletime / 4 / guess)));
    for (int s = 0; s < count; ++s) steps[s] = pick(s);
    lack nomem;
    took = perunit(
        [&](long long reps) {
            for (long long r = 0; r < reps && !nomem; ++r) nomem = applysteps(steps, count);
        },
        count);
    return nomem;
}

// A small generator of made-up steps; the same answers every run.
struct draws {
    uint64_t x = 88172645463325252ULL;
    int below(int k) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        return static_cast<int>(x % static_cast<uint64_t>(k));
    }
};

// The costliest answers the bound names, timed: the two costliest cycles
// alternated, the costliest taken in turn, as many as cost at least half
// the costliest, which reach past the cache where any do, and steps
// scattered over every cycle; the seconds of a step of the costliest into
// worst.
lack timeanswers(int *steps, const costs &c, int a, int b, double bound, double &worst) {
    const int m = cyclecount();
    double t;
    if (lack l = timesteps(steps, [a, b](int s) { return s % 2 == 0 ? a : b; }, bound, t)) return l;
    worst = std::max(worst, t);
    int costly = 0;
    for (int j = 1; j <= m; ++j) costly += boundof(j, c) * 2 >= bound;
    if (costly > 2) {
        int at = 0;
        auto inturn = [&](int) {
            do at = at % m + 1;
            while (boundof(at, c) * 2 < bound);
            return at;
        };
        if (lack l = timesteps(steps, inturn, bound, t)) return l;
        worst = std::max(worst, t);
    }
    if (m > 2) {
        draws d;
        int last = 0;
        auto scattered = [&](int) {
            int j;
            do j = 1 + d.below(m);
            while (j == last);
            return last = j;
        };
        if (lack l = timesteps(steps, scattered, bound, t)) return l;
        worst = std::max(worst, t);
    }
    return {};
}

// The worst case of the loaded puzzle, loading aside: the plan made, the
// costs measured, each cycle's costliest step bounded by them, and the
// answers they name as costliest timed.
lack timeworst(worstcase &w) {
    const int m = cyclecount();
    w = {0, w_nocycles, 0};
    if (m == 0) return {};
    int *steps;
    lack l = make("steps", steps, static_cast<size_t>(batch) + replaypad);
    costs c{};
    // What every answer pays once: the plan, made before the first step,
    // and the first step, which takes the rings' contents from the slots.
    const double start = now();
    if (!l) l = applysteps(steps, 0);
    if (!l) {
        steps[0] = 1;
        l = applysteps(steps, 1);
    }
    const double once = now() - start;
    if (!l) l = measure(c);
    double worst = 0;
    if (!l && m == 1) {
        l = timesteps(steps, [](int) { return 1; }, c.far, worst);
        w = {0, w_onerun, 1};
    } else if (!l) {
        int a = 1, b = 2;
        double costa = boundof(1, c), costb = boundof(2, c);
        if (costb > costa) std::swap(a, b), std::swap(costa, costb);
        for (int j = 3; j <= m; ++j) {
            const double cost = boundof(j, c);
            if (cost > costa) b = a, costb = costa, a = j, costa = cost;
            else if (cost > costb) b = j, costb = cost;
        }
        worst = costa;
        w = {0, w_steps, a};
        l = timeanswers(steps, c, a, b, costa, worst);
    }
    drop(steps);
    if (l) return l;
    const double last = now();
    inorder();  // the order test, which follows the last step
    w.seconds = once + static_cast<double>(steplimit) * (worst + c.parse) + (now() - last);
    return {};
}

}  // namespace

bool findworst(const char *path, outcome &o, worstcase &w) {
    const double start = now();
    if (!readin(path, o)) return false;
    const double loading = now() - start;
    if (lack l = timeworst(w)) {
        o = outofmemory(l);
        return false;
    }
    w.seconds += loading;
    return true;
}

int worstpast(const worstcase &w) {
    int past = 0;
    for (const auto &l : limits) past += w.seconds > l.seconds;
    return past;
}

void worstline(const worstcase &w, char *buf, size_t size) {
    if (size == 0) return;
    buf[0] = '\0';
    if (w.by == w_nocycles) {
        append(buf, size, "worst case: no answer can take a step, for there are no cycles");
        return;
    }
    append(buf, size, "worst case: about %.2f s for an answer of %d steps, ", w.seconds, steplimit);
    if (w.by == w_onerun) append(buf, size, "all on cycle 1, one run");
    else append(buf, size, "its costliest steps those of cycle %d (%d slots, %s)", w.a, cyclelength(w.a), wayof(w.a));
    const int past = worstpast(w);
    if (past == 0) {
        append(buf, size, "; within every judge's time limit for a checker, %s's %d s the least", limits[0].judge,
               limits[0].seconds);
        return;
    }
    append(buf, size, "; past the time limit for a checker of");
    for (int i = 0; i < past; ++i)
        append(buf, size, "%s %s (%d s)", i == 0 ? "" : i + 1 == past ? " and" : ",", limits[i].judge, limits[i].seconds);
}

void worstfigures(const worstcase &w, char *buf, size_t size) {
    if (size == 0) return;
    buf[0] = '\0';
    append(buf, size, "worst %.3f", w.seconds);
    for (const auto &l : limits) append(buf, size, " %s %d %s", l.judge, l.seconds, w.seconds > l.seconds ? "past" : "within");
}

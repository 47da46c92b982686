// The verdict lines of every outcome, in one table.
#include "verdict.h"

#include <cstdio>

namespace {

const char *const taskfaults[] = {
    /* f_header    */ "the header is not two numbers.",
    /* f_nneg      */ "n is %d, below 0.",
    /* f_mneg      */ "m is %d, below 0.",
    /* f_nbig      */ "n is %d, too many slots to allocate.",
    /* f_listend   */ "list number %d of %d is missing or not a number.",
    /* f_listrange */ "list number %d is %d, outside 1..%d.",
    /* f_listtwice */ "list numbers %d and %d are both %d.",
    /* f_lenend    */ "the length of cycle %d is missing or not a number.",
    /* f_lenlow    */ "cycle %d has length %d, below 1.",
    /* f_slotend   */ "slot %d of cycle %d is missing or not a number.",
    /* f_slotrange */ "cycle %d names slot %d, outside 1..%d.",
    /* f_nomem     */ "cycle %d does not fit in memory.",
};

}  // namespace

bool juryfault(const outcome &o) {
    switch (o.kind) {
    case o_notask: case o_noparam: case o_badtask: case o_noanswer: case o_badtail: case o_noinput: return true;
    default: return o.jury;
    }
}

void faulttext(const outcome &o, char *buf, size_t size) {
    // The formats differ in how many numbers they take; surplus arguments are ignored.
    std::snprintf(buf, size, taskfaults[o.fault], o.a, o.b, o.c);
}

void verdictline(const outcome &o, char *buf, size_t size) {
    if (o.jury) {
        int used = std::snprintf(buf, size, "jury answer: ");
        if (used < 0 || static_cast<size_t>(used) >= size) return;
        buf += used;
        size -= used;
    }
    switch (o.kind) {
    case o_right: std::snprintf(buf, size, "Right. (Steps = %d)", o.a); break;
    case o_wrong: std::snprintf(buf, size, "Wrong"); break;
    case o_wrongat: std::snprintf(buf, size, "Wrong at step %d. (%d)", o.a, o.b); break;
    case o_toomany: std::snprintf(buf, size, "Too many steps. (Steps = %d)", o.a); break;
    case o_nooutput: std::snprintf(buf, size, "Output file not found."); break;
    case o_notask: std::snprintf(buf, size, "Task data file not found."); break;
    case o_noparam: std::snprintf(buf, size, "Parameter file not found."); break;
    case o_badtask: {
        int used = std::snprintf(buf, size, "Invalid task data: ");
        if (used < 0 || static_cast<size_t>(used) >= size) break;
        faulttext(o, buf + used, size - used);
        break;
    }
    case o_noanswer: std::snprintf(buf, size, "Answer file not found."); break;
    case o_badtail: std::snprintf(buf, size, "the steps may be followed by three thresholds and nothing else."); break;
    case o_noinput: std::snprintf(buf, size, "The answer on standard input cannot be read."); break;
    }
}

void reporttext(const outcome &o, char *buf, size_t size) {
    char line[verdictmax];
    verdictline(o, line, sizeof line);
    std::snprintf(buf, size, "%s\n%d\n", line, o.score);
}

outcome settle(outcomekind kind, int a, int b) {
    outcome o{};
    o.kind = kind;
    o.a = a;
    o.b = b;
    return o;
}

outcome taskbroken(taskfault fault, int a, int b, int c) {
    outcome o = settle(o_badtask, a, b);
    o.fault = fault;
    o.c = c;
    return o;
}

// The verdict lines of every outcome, in one table.
#include "verdict.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>


namespace {

// The tables by their sites, as the message that memory ran out names them.
const struct {
    // The site is the key tablename looks up, the name the words put into the message; several
    // sites may share one name, as the many tables of the rings do.
    const char *site, *name;
} tables[] = {
    {"rows", "the cycle rows"}, {"places", "the cycle rows' places"}, {"slots", "the slots"},
    {"spares", "the slots"}, {"written", "the list's marks"}, {"repeats", "the list's repeat check"},
    {"start", "the jury answer's copy of the slots"}, {"uses", "the rings"}, {"ringat", "the rings"},
    {"rings", "the rings"}, {"shared", "the rings"}, {"chosen", "the rings"}, {"gaps", "the rings"}, {"held", "the rings"}, {"place", "the rings"}, {"longcycles", "the rings"},
    {"byfirst", "the rings"}, {"nextfirst", "the rings"}, {"members", "the rings"}, {"places", "the rings"}, {"spare", "the rings"}, {"distinct", "the runs of one cycle"},
    {"seen", "the runs of one cycle"}, {"marks", "the slots' marks"}, {"kept", "the slots kept"},
    {"buffer", "the read buffer"}, {"padded", "the padded rows"},
};

}  // namespace

// Finds the end with strlen on every call, so buf must already hold a terminated string before the
// first one. Text that does not fit is cut by vsnprintf, which still terminates it.
void append(char *buf, size_t size, const char *format, ...) {
    size_t used = std::strlen(buf);
    // With only the terminator's byte left there is nothing to add: a buffer of 10 that holds 9
    // characters stays as it is.
    if (used + 1 >= size) return;
    va_list args;
    va_start(args, format);
    std::vsnprintf(buf + used, size - used, format, args);
    va_end(args);
}

void appendtoken(char *buf, size_t size, const numspot &s, bool quoted) {
    if (quoted) append(buf, size, "\"");
    for (unsigned i = 0; i < s.shown; ++i) {
        // Taken as unsigned so that a byte above 127 does not turn negative: 0xE9 is written as
        // \xe9, not sign-extended to eight digits.
        unsigned char c = s.text[i];
        if (c == '"' || c == '\\') append(buf, size, "\\%c", c);
        else if (c >= 32 && c < 127) append(buf, size, "%c", c);
        else append(buf, size, "\\x%02x", c);
    }
    if (s.cut) append(buf, size, "...");
    if (quoted) append(buf, size, "\"");
}

void appendplace(char *buf, size_t size, const numspot &s) {
    if (s.line != 0) append(buf, size, " (line %llu, column %llu)", s.line, s.column);
}

// The kinds listed are the jury's fault whatever o.jury says. The rest, such as o_wrong, are so
// only when the jury answer was being judged, which o.jury marks.
bool juryfault(const outcome &o) {
    switch (o.kind) {
    case o_notask: case o_noparam: case o_badtask: case o_nomem: case o_noanswer: case o_badtail: case o_noinput:
        return true;
    default: return o.jury;
    }
}

void faulttext(const outcome &o, char *buf, size_t size) {
    // Every rule has its wording: the compiler checks that each is here, and
    // each format against its numbers.
    const int a = o.a, b = o.b, c = o.c;
    // What a, b and c mean changes with the fault. For f_listrange they are position, value and n:
    // 3, 9 and 8 give "list number 3 is 9, outside 1..8."
    switch (o.fault) {
    case f_header: std::snprintf(buf, size, "the header is not two numbers."); break;
    case f_nneg: std::snprintf(buf, size, "n is %d, below 0.", a); break;
    case f_mneg: std::snprintf(buf, size, "m is %d, below 0.", a); break;
    case f_listend: std::snprintf(buf, size, "list number %d of %d is missing or not a number.", a, b); break;
    case f_listrange: std::snprintf(buf, size, "list number %d is %d, outside 1..%d.", a, b, c); break;
    case f_listtwice: std::snprintf(buf, size, "list numbers %d and %d are both %d.", a, b, c); break;
    case f_lenend: std::snprintf(buf, size, "the length of cycle %d is missing or not a number.", a); break;
    case f_lenlow: std::snprintf(buf, size, "cycle %d has length %d, below 1.", a, b); break;
    case f_slotend: std::snprintf(buf, size, "slot %d of cycle %d is missing or not a number.", a, b); break;
    case f_slotrange: std::snprintf(buf, size, "cycle %d names slot %d, outside 1..%d.", a, b, c); break;
    case f_bom: std::snprintf(buf, size, "the file starts with a UTF-8 byte order mark; the header must be two numbers."); break;
    }
}

void verdictline(const outcome &o, char *buf, size_t size) {
    if (o.jury) {
        int used = std::snprintf(buf, size, "jury answer: ");
        // Leaves before the subtraction when the prefix filled the buffer, since size is unsigned
        // and would wrap. Otherwise buf moves 13 characters on, so every case below writes after
        // the prefix without knowing of it.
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
    case o_nomem: {
        // Where the limit is tight, the size tells how far it falls short.
        char amount[32];
        // KiB are rounded up, so 1025 bytes read as 2 KiB and the amount is never understated;
        // from 1 MiB on one decimal is kept, 1572864 bytes giving 1.5 MiB.
        if (o.size < 1024) std::snprintf(amount, sizeof amount, "%llu bytes", o.size);
        else if (o.size < (1ULL << 20)) std::snprintf(amount, sizeof amount, "%llu KiB", (o.size + 1023) >> 10);
        else std::snprintf(amount, sizeof amount, "%.1f MiB", static_cast<double>(o.size) / (1 << 20));
        std::snprintf(buf, size, "Out of memory: %s for %s could not be had; the task data may be valid.", amount,
                      tablename(o.table));
        break;
    }
    case o_noanswer: std::snprintf(buf, size, "Answer file not found."); break;
    case o_badtail: std::snprintf(buf, size, "the steps may be followed by three thresholds and nothing else."); break;
    case o_noinput: std::snprintf(buf, size, "The answer on standard input cannot be read."); break;
    }
}

namespace {


void addnumber(char *buf, size_t size, const numspot &s) {
    // Without any shown text but with a length, the number is told by its count of digits instead.
    if (s.shown == 0 && s.length > 0) append(buf, size, "a number of %llu digits", s.length);
    else appendtoken(buf, size, s, false);
}

// Why an answer took no step, before the slots it left out of order; the
// separator that follows ends it.
void addcount(const detail &d, char *buf, size_t size) {
    const numspot &s = d.countspot;
    switch (d.counted) {
    case k_steps: break;
    case k_ended: append(buf, size, "no step count could be read: the file ends before any number, so no step was replayed"); break;
    case k_notnumber:
        append(buf, size, "no step count could be read: its first token, ");
        appendtoken(buf, size, s, true);
        appendplace(buf, size, s);
        append(buf, size, ", is not a number, so no step was replayed");
        break;
    case k_bom:
        append(buf, size, "no step count could be read: the file starts with a UTF-8 byte order mark, which is no number, "
                       "so no step was replayed");
        break;
    case k_nosteps:
        append(buf, size, "the step count is ");
        addnumber(buf, size, s);
        appendplace(buf, size, s);
        append(buf, size, ", so no step was replayed");
        break;
    }
}

// The reason itself, appended to buf; where it takes two lines, then, sep between them.
void adddetail(const detail &d, char *buf, size_t size, const char *sep) {
    switch (d.kind) {
    case d_none: break;
    case d_range:
        append(buf, size, "step %d is ", d.step);
        addnumber(buf, size, d.spot);
        appendplace(buf, size, d.spot);
        // With m at 0 a range 1..0 would make no sense, so that case has its own wording.
        if (d.cycles > 0) append(buf, size, ", but the cycles are numbered 1..%d.", d.cycles);
        else append(buf, size, ", but there are no cycles.");
        break;
    case d_notnumber:
        append(buf, size, "step %d is ", d.step);
        appendtoken(buf, size, d.spot, true);
        appendplace(buf, size, d.spot);
        append(buf, size, ", which is not a number.");
        break;
    case d_ended:
        // d.step is the step that is missing, so one fewer was there: step 4 with a count of 10
        // reads "after 3 of its 10 steps".
        if (d.step == 1) append(buf, size, "the file ends before its first step; the count is %d.", d.count);
        else append(buf, size, "the file ends after %d of its %d steps.", d.step - 1, d.count);
        break;
    case d_count:
        append(buf, size, "the step count is ");
        addnumber(buf, size, d.spot);
        appendplace(buf, size, d.spot);
        // Here d.count is the limit; the count the file gave stands in d.spot.
        append(buf, size, "; at most %d steps are allowed.", d.count);
        break;
    case d_bom:
        append(buf, size, "the answer file starts with a UTF-8 byte order mark, which is no number; save it without one.");
        break;
    case d_order:
        // The cause comes first and the slots follow after sep, which detailline gives as a line
        // break and messageline as "; ".
        if (d.counted != k_steps) {
            addcount(d, buf, size);
            append(buf, size, "%s", sep);
        }
        append(buf, size, "%d of %d slots do not hold their own number", d.misplaced, d.slots);
        // Both tests against misplacedshown must agree with the loop's bound. With 6 slots out of
        // order, four are listed after "among them" and the line ends in ", ..."; with 2, both are
        // listed after a colon and it ends in a full stop.
        append(buf, size, d.misplaced > misplacedshown ? ", among them " : ": ");
        for (int k = 0; k < d.misplaced && k < misplacedshown; ++k)
            append(buf, size, "%sslot %d holds %d", k > 0 ? ", " : "", d.slot[k], d.holds[k]);
        append(buf, size, d.misplaced > misplacedshown ? ", ..." : ".");
        break;
    }
}

}  // namespace

void detailline(const outcome &o, char *buf, size_t size) {
    if (size == 0) return;
    // append looks for the terminator, so the buffer has to be made an empty string first; this
    // also gives the empty line for an outcome without detail.
    buf[0] = '\0';
    if (o.why.kind == d_none) return;
    const bool jury = juryfault(o);
    if (jury) append(buf, size, "jury answer: ");
    // The separator repeats the jury's mark, so that the second of two lines carries it as well.
    adddetail(o.why, buf, size, jury ? ".\njury answer: " : ".\n");
}

// verdictline leaves a terminated string that the appends continue. The 2 in messagemax is the
// room for the "; " between verdict and detail.
void messageline(const outcome &o, char *buf, size_t size) {
    verdictline(o, buf, size);
    // On one line the verdict has told already whose answer it is.
    if (o.why.kind == d_none) return;
    append(buf, size, "; ");
    adddetail(o.why, buf, size, "; ");
}

void reporttext(const outcome &o, char *buf, size_t size) {
    // The verdict is built in a buffer of its own, so its length is bounded by verdictmax before
    // the score line is added; a wrong answer gives "Wrong", then 0.
    char line[verdictmax];
    verdictline(o, line, sizeof line);
    std::snprintf(buf, size, "%s\n%d\n", line, o.score);
}

outcome settle(outcomekind kind, int a, int b) {
    // The braces zero every field: score 0, jury false, no table, and why.kind d_none, which is
    // the first of its enum. A caller sets only what differs.
    outcome o{};
    o.kind = kind;
    o.a = a;
    o.b = b;
    return o;
}

outcome outofmemory(const lack &l) {
    outcome o = settle(o_nomem);
    // Keeps the pointer, not a copy, so the site's string must live until the verdict line has
    // been written.
    o.table = l.site;
    o.size = l.bytes;
    return o;
}

// Memory that ran out is tested first, because a file whose buffer could not be had may well exist
// and must not be called missing.
outcome unopened(const numin &f, outcomekind missing) { return f.nomem ? outofmemory(f.nomem) : settle(missing); }

// Compares by content, so the site need not be the same pointer as the table's. A null or unlisted
// site still gets a usable phrase.
const char *tablename(const char *site) {
    for (const auto &t : tables)
        if (site != nullptr && std::strcmp(t.site, site) == 0) return t.name;
    return "a table";
}

outcome taskbroken(taskfault fault, int a, int b, int c) {
    // settle leaves fault at zero, which is f_header, so the true fault has to be set after it,
    // along with c, which settle does not take.
    outcome o = settle(o_badtask, a, b);
    o.fault = fault;
    o.c = c;
    return o;
}

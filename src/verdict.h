// Outcomes of a check and the texts of their verdict lines, shared by every front end.
#pragma once

#include <cstddef>

#include "numread.h"

// What a check came to. Each front end reports an outcome in its own protocol;
// the wording of every verdict line stands in verdict.cpp alone.
enum outcomekind {
    o_right,      // a: step count
    o_wrong,      // all steps replayed, arrangement not in order
    o_wrongat,    // a: 1-based step position, b: its value, c: 1 where no number could be read
    o_toomany,    // a: step count
    o_nooutput,   // the output file cannot be opened or read
    o_notask,     // the task data file cannot be opened or read
    o_noparam,    // the parameter file cannot be opened or read
    o_badtask,    // fault: which rule the task data breaks; a, b, c: where
    o_nomem,      // memory ran out: table the site of the table that could not be had, size its bytes
    // Only the judges' front ends, whose answer file holds a jury answer:
    o_noanswer,   // the answer file cannot be opened or read
    o_badtail,    // the jury answer's steps are followed by something other than three thresholds
    o_noinput,    // the answer handed over on standard input cannot be read
};

// The rules the task data can break, each with its own wording.
enum taskfault {
    f_header, f_nneg, f_mneg, f_listend, f_listrange, f_listtwice,
    f_lenend, f_lenlow, f_slotend, f_slotrange, f_bom,
};

// Why an answer was rejected, worked out only after the verdict.
enum detailkind {
    d_none,
    d_range,      // a step's number names no cycle
    d_notnumber,  // a step is no number
    d_ended,      // the file ends before the step
    d_count,      // the step count is above the limit
    d_order,      // the slots are not in order after the steps
    d_bom,        // a jury answer's file starts with a UTF-8 byte order mark
};

inline constexpr int misplacedshown = 4;  // slots listed, at most, of those out of order

// How the step count stood where no step was replayed, told before the
// slots out of order: an answer that is wrong because it took no step.
enum countkind {
    k_steps,      // steps were replayed, or the count is not the cause
    k_ended,      // the file ends before any number
    k_notnumber,  // its first token is no number
    k_bom,        // it starts with a UTF-8 byte order mark
    k_nosteps,    // the count is 0 or less
};

struct detail {
    detailkind kind;
    int step;                // d_range, d_notnumber, d_ended: the step, from 1
    int count;               // d_ended: the step count; d_count: the limit
    int cycles;              // m, for the range the step misses
    numspot spot;            // d_range, d_notnumber, d_count: where the number or token stands, and how it reads
    int misplaced, slots;    // d_order: slots out of order, of slots in all
    int slot[misplacedshown], holds[misplacedshown];  // the first of them, and what each holds
    countkind counted;       // d_order: why no step was replayed, if none was
    numspot countspot;       // k_notnumber, k_nosteps: where the count's token stands, and how it reads
};

struct outcome {
    outcomekind kind;
    taskfault fault;
    int a, b, c;
    int score;  // 0 unless kind is o_right
    const char *table;        // o_nomem: the site of the table that could not be had
    unsigned long long size;  // o_nomem: the bytes asked for it
    bool jury;  // the verdict is the jury answer's: a fault of the jury's, its line marked so
    detail why;  // kind d_none unless the judging pass was asked to explain a rejection
};

// True when the jury's files are at fault rather than the solver's answer.
bool juryfault(const outcome &o);

// The verdict line, without its line break, into buf (always terminated).
void verdictline(const outcome &o, char *buf, size_t size);

// For o_badtask, the rule broken and where, as the verdict line gives it
// after "Invalid task data: ".
void faulttext(const outcome &o, char *buf, size_t size);

// Largest verdict line plus its terminator.
inline constexpr size_t verdictmax = 160;

// The line that says why an answer was rejected, without its line break,
// marked as the jury answer's where the verdict is; empty where the
// outcome has no detail. An answer that took no step has two such lines,
// why none was taken, then the slots out of order, with a line break between.
void detailline(const outcome &o, char *buf, size_t size);

// Largest detail line plus its terminator.
inline constexpr size_t detailmax = 640;

// The verdict line and its detail as one line, "verdict; detail", for the
// judges that show a single line; the verdict line alone without detail.
void messageline(const outcome &o, char *buf, size_t size);

inline constexpr size_t messagemax = verdictmax + 2 + detailmax;

// Appends to buf, as snprintf would write at its end: the notes that other
// modules word (the plan, the parameter file) are built with these, so that
// a token and a place read the same in every line. The compiler checks each
// format against its arguments.
#if defined(__MINGW32__)
#define PRINTFLIKE(f, a) __attribute__((format(gnu_printf, f, a)))
#elif defined(__GNUC__)
#define PRINTFLIKE(f, a) __attribute__((format(printf, f, a)))
#else
#define PRINTFLIKE(f, a)
#endif
void append(char *buf, size_t size, const char *format, ...) PRINTFLIKE(3, 4);

// A number or token as written, in quotes where quoted: bytes that do not
// print, quotes and backslashes escaped, and cut with "...".
void appendtoken(char *buf, size_t size, const numspot &s, bool quoted);

// " (line L, column C)", where the stream could tell them.
void appendplace(char *buf, size_t size, const numspot &s);

// The native two-line report, the verdict line and then the score line, each
// ending in a line break, into buf (always terminated).
void reporttext(const outcome &o, char *buf, size_t size);

// Room for any report.
inline constexpr size_t reportmax = verdictmax + 8;

outcome settle(outcomekind kind, int a = 0, int b = 0);
outcome taskbroken(taskfault fault, int a = 0, int b = 0, int c = 0);

// Memory ran out for a table: no fault of the data's, which may be valid,
// but of the limit the checker runs under.
outcome outofmemory(const lack &l);

// A file that could not be opened as a stream: missing, or where its
// buffer could not be had, memory that ran out.
outcome unopened(const numin &f, outcomekind missing);

// That table as the message names it, "the cycle rows".
const char *tablename(const char *site);

// The judging pass: replays a solver's answer on the loaded puzzle.
#pragma once

#include <cstdio>

#include "numread.h"
#include "verdict.h"

// No answer may take more steps than this.
inline constexpr int steplimit = 1000000;

// Whether the judging pass says why it rejects an answer (outcome::why):
// the line and column of a step that names no cycle, what stands there, the
// slots out of order. Off, it costs nothing; on, it costs only rejections.
extern bool explaining;

// Reads the step count and the steps from an opened output stream, replays
// them, and says what they come to. Needs the puzzle and the thresholds loaded.
outcome judge(numin &out);

// Judges an opened output stream; o says "Output file not found." when it
// cannot be read.
void judgeout(numin &f, outcome &o);

// Opens the output file and judges it; o says "Output file not found." when
// it cannot be opened or read.
void processout(const char *path, outcome &o);

// The judges' answer file: a jury answer in the output file's form, then
// optionally the thresholds m1 m2 m3. The jury answer is judged by the same
// rules and must be accepted; the thresholds are the three numbers after its
// steps, or else K, 2K and 3K from its own step count K. The arrangement is
// left as loaded. False, with o set, when the file cannot be read, the jury
// answer is not accepted or its steps are followed by anything else.
bool readanswer(const char *path, outcome &o);

// The same from a stream that is already open.
bool loadanswer(numin &f, outcome &o);

// What every front end does first with its command line: a lone -h or --help
// prints usage on standard output, a lone --version the program's name and
// version (status 0); fewer than need arguments print the usage, or brief
// where given, on bad (status badstatus). Returns -1 when the run goes on.
int checkargs(const char *name, int argc, char **argv, int need, const char *usage, int badstatus,
              FILE *bad = stderr, const char *brief = nullptr);

// Whether the report reached its channels: standard output, where out,
// flushed with no error and closed, and standard error, where err, with no
// error. False, said on standard error where it can be, when it did not (a
// full disk, a closed descriptor, a broken pipe): a harness would otherwise
// read an empty report with a success status.
bool delivered(const char *name, bool out, bool err);

// A command-line argument that is a whole number in the 32-bit range and
// nothing else, as the judges' flags take them.
bool wholearg(const char *s, int &v);

// The count numbers a flag takes, from the have arguments at args, into v:
// the place of the first that is not a whole number in range (have for
// one that is missing), or -1 when all are.
int wholeargs(char **args, int have, int count, int *v);

// The range those numbers must lie in, as the flags' messages give it.
inline constexpr char wholerange[] = "each from -2147483648 to 2147483647";

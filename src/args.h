// What every program does with its command line and its channels: help and version, usage, whole numbers as flags take them, and whether the report reached its channel.
#pragma once

#include <cstdio>

// A lone -h or --help prints usage on standard output, a lone --version
// the program's name and version (status 0); fewer than need arguments
// print the usage, or brief where given, on bad (status badstatus). -1
// when the run goes on.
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

// Where memory runs out outside the tables, as for the C++ library's
// strings of a message, the program ends with status and line on channel,
// never an abort.
void whenmemoryfails(int status, FILE *channel, const char *line);

// The range those numbers must lie in, as the flags' messages give it.
inline constexpr char wholerange[] = "each from -2147483648 to 2147483647";

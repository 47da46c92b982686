// The judging pass: replays a solver's answer on the loaded puzzle.
#pragma once

#include "numread.h"
#include "verdict.h"

// No answer may take more steps than this; STEPLIMIT spells it in texts
// made at compile time, as SPELL(STEPLIMIT).
#define STEPLIMIT 1000000
inline constexpr int steplimit = STEPLIMIT;
#define SPELLED(x) #x
#define SPELL(x) SPELLED(x)

// Whether the judging pass says why it rejects an answer (outcome::why):
// the line and column of a step that names no cycle, what stands there, the
// slots out of order. Off, as it starts, it costs nothing; on, it costs
// only rejections.
void explainrejections(bool on);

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

// Where a judges' answer file's thresholds come from.
enum thresholdsfrom { t_flag, t_answer, t_steps };

// The thresholds of an answer file as the judges' front ends take them,
// set for the score ladder, without replaying the jury answer: given (the
// front ends' flag) where not null, else the three numbers after its steps,
// else K, 2K and 3K from its step count K. False, with o set, where the
// file cannot be read or its steps are not numbers followed by three
// thresholds or nothing.
bool readthresholds(const char *path, const int *given, int &steps, thresholdsfrom &from, outcome &o);

// The exit status of every program, listed once: what each harness reads from it, named for what it means (the README's Exit status table is this one).
#pragma once

// checker: 0 whenever the report is written, whatever the verdict; with
// --worst and --thresholds, 0 where there is nothing to warn a setter of
// (the figure within every judge's time limit), 3 where there is, 1 where
// it cannot be told (task data that gives no puzzle, a file that is no
// answer, memory that runs out, lines that cannot be written).
namespace checkerexit {
inline constexpr int reported = 0, unwritten = 1, badcall = 2;
inline constexpr int quiet = 0, untold = 1, warned = 3;
}

// checker-icpc: the ICPC package format's codes; any other is a judge error.
namespace icpcexit {
inline constexpr int accepted = 42, rejected = 43, judgeerror = 1, badcall = 2;
}

// checker-cms: a jury fault fails the evaluation instead of scoring 0.
namespace cmsexit {
inline constexpr int judged = 0, juryfault = 1, badcall = 2;
}

// checker-testlib: testlib's codes, its points verdict 7.
namespace testlibexit {
inline constexpr int ok = 0, wronganswer = 1, wrongformat = 2, fail = 3, points = 7;
}

// checker-dmoj: the codes DMOJ's coci and testlib modules read.
namespace dmojexit {
inline constexpr int accepted = 0, rejected = 1, nooutput = 2, internal = 3, partial = 7;
}

// validate-task: the ICPC format's input validator codes.
namespace validateexit {
inline constexpr int valid = 42, invalid = 43, badcall = 2;
}

// gencase.
namespace gencaseexit {
inline constexpr int written = 0, cannotwrite = 1, badoptions = 2, nomemory = 3;
}

// The release these programs are, named once: CMake and the single-file sources take it from here.
#pragma once

#define CYCLECHECK_VERSION "1.2"

// What --version says: the release, and the commit where a release build names it.
#ifdef CYCLECHECK_COMMIT
#define CYCLECHECK_VERSION_TEXT CYCLECHECK_VERSION " (commit " CYCLECHECK_COMMIT ")"
#else
#define CYCLECHECK_VERSION_TEXT CYCLECHECK_VERSION
#endif

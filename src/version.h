// The release these programs are, named once: CMake and the single-file sources take it from here.
#pragma once

#define CYCLECHECK_VERSION "1.2"

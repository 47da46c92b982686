# The one test of a build configured without GoogleTest: it fails, saying why.
message(FATAL_ERROR "GoogleTest was not found when this build was configured, so the test tables "
  "were not built. Install it (apt-get install libgtest-dev) and configure again "
  "(cmake -S . -B build).")

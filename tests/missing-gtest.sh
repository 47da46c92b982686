#!/usr/bin/env bash
# Configures a build as a machine without GoogleTest would, and checks that its test command fails and says why.
# Usage: tests/missing-gtest.sh CXX
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
CXX=$1 cmake -S "$top" -B "$work" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=TRUE > "$work/configure.log" 2>&1
if ctest --test-dir "$work" -R googletest_missing --output-on-failure > "$work/ctest.log" 2>&1; then
  echo "ctest passed in a build without GoogleTest:"; cat "$work/ctest.log"; exit 1
fi
grep -q "GoogleTest was not found when this build was configured" "$work/ctest.log" ||
  { echo "ctest failed without saying why:"; cat "$work/ctest.log"; exit 1; }
grep -q "GoogleTest not found" "$work/configure.log" ||
  { echo "configuring gave no warning:"; cat "$work/configure.log"; exit 1; }
echo "without GoogleTest the test command fails, saying why"

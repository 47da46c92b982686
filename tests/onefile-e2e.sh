#!/usr/bin/env bash
# Builds every program from its single-file source alone, as a judge that takes one file would, and runs the end-to-end tables against the result.
# Usage: tests/onefile-e2e.sh CXX TESTPROGRAM...
set -euo pipefail
cxx=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$(dirname "$0")/onefile-build.sh" "$work" "$cxx"
for t in "$@"; do CHECKER_BINDIR=$work "$t"; done

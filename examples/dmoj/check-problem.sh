#!/usr/bin/env bash
# Judges a DMOJ problem of this puzzle as DMOJ does: its init.yml, its checker built from checker-dmoj.cpp with its lang's command line, every input validated, every case judged with every jury answer and every answer under tests/ as DMOJ calls the checker, and each answer's points (check-problem.py says more).
# Usage: examples/dmoj/check-problem.sh [--werror] [--bounds [K:]FLAGS]... [PROBLEM_DIR]   (default: the example problem; --werror: every warning fails; --bounds: validate-task's flags for every input, or with K: for the K-th entry of test_cases; CXX picks the compiler; needs python3 with PyYAML)
set -uo pipefail
# A python3 with PyYAML: the first on PATH, or the system's (Debian's python3-yaml) where that one lacks it.
for p in python3 /usr/bin/python3; do
  "$p" -c 'import yaml' 2> /dev/null && exec "$p" "$(dirname "$0")/check-problem.py" "$@"
done
echo "python3 with PyYAML is needed to read init.yml (Debian: apt-get install python3-yaml)"
exit 1

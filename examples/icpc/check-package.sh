#!/usr/bin/env bash
# Checks an ICPC package of this problem as the judges would, by the rules of its own format version (legacy, 2023-07-draft or 2025-09): its layout and configuration, its validators and C++ submissions built and every test case judged with every submission and every answer file, the scores of every group against its range or maximum, and Kattis' own verifier where it is installed.
# Usage: examples/icpc/check-package.sh [--werror] [PACKAGE_DIR]   (default: the example package; --werror: every warning fails; CXX picks the compiler; needs python3 with PyYAML)
set -uo pipefail
# A python3 with PyYAML: the first on PATH, or the system's (Debian's python3-yaml) where that one lacks it.
for p in python3 /usr/bin/python3; do
  "$p" -c 'import yaml' 2> /dev/null && exec "$p" "$(dirname "$0")/check-package.py" "$@"
done
echo "python3 with PyYAML is needed to read the package's YAML (Debian: apt-get install python3-yaml)"
exit 1

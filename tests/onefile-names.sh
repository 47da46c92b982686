#!/usr/bin/env bash
# Fails where two modules that meet in one single-file source define functions of one name in their anonymous namespaces, which would then be overloads of each other, not the file-local functions each module means.
# Usage: tests/onefile-names.sh CXX
set -euo pipefail
cxx=$1
top=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Each module's file-local names, unoptimised so that none is inlined away.
names() {
  "$cxx" -std=c++17 -O0 -I"$top/src" -c "$top/src/$1" -o "$work/o.o"
  nm -C --defined-only "$work/o.o" | { grep -o '(anonymous namespace)::[A-Za-z_0-9]*' || true; } | sed 's/.*:://' | sort -u
}
status=0
for prog in $(awk '/^[a-z]/ { print $1 }' "$top/programs.txt"); do
  for f in $("$top/tools/onefile.sh" --files "$prog"); do names "$f" | sed "s|\$| $f|"; done | sort | awk -v prog="$prog" '
    $1 == prev { print "tools/onefile.sh " prog ": " prev " is defined in " where " and in " $2; bad = 1 }
    { prev = $1; where = $2 }
    END { exit bad }' || status=1
done
exit $status

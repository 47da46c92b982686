#!/usr/bin/env bash
# Fails where two modules that meet in one single-file source define functions of one name in their anonymous namespaces, which would then be overloads of each other, not the file-local functions each module means.
# Usage: tests/onefile-names.sh CXX
set -euo pipefail
cxx=$1
top=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
programs=$(awk '/^[a-z]/ { print $1 }' "$top/programs.txt")
# Each distinct module's file-local names, unoptimised so that none is
# inlined away, as many compiled at once as there are processors.
for prog in $programs; do "$top/tools/onefile.sh" --files "$prog"; done | sort -u |
  xargs -P "$(nproc)" -I{} sh -c 'set -e
    out=$2/$(printf %s "$3" | tr / _)
    "$0" -std=c++17 -O0 -I"$1/src" -c "$1/src/$3" -o "$out.o"
    nm -C --defined-only "$out.o" | { grep -o "(anonymous namespace)::[A-Za-z_0-9]*" || true; } | sed "s/.*:://" | sort -u > "$out.names"
  ' "$cxx" "$top" "$work" {}
status=0
for prog in $programs; do
  for f in $("$top/tools/onefile.sh" --files "$prog"); do sed "s|\$| $f|" "$work/$(printf %s "$f" | tr / _).names"; done | sort | awk -v prog="$prog" '
    $1 == prev { print "tools/onefile.sh " prog ": " prev " is defined in " where " and in " $2; bad = 1 }
    { prev = $1; where = $2 }
    END { exit bad }' || status=1
done
exit $status

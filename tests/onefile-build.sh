#!/usr/bin/env bash
# Writes every program's single-file source into a folder and builds each alone from it, as a judge that takes one file would.
# Usage: tests/onefile-build.sh DIR CXX [FLAG...]   (programs DIR/PROGRAM, with .exe for a MinGW CXX)
set -euo pipefail
dir=$1 cxx=$2
shift 2
top=$(cd "$(dirname "$0")/.." && pwd)
suffix=; case $cxx in *mingw*) suffix=.exe ;; esac
mkdir -p "$dir"
# As many built at once as there are processors; a build that fails fails the script.
for prog in $(awk '/^[a-z]/ { print $1 }' "$top/programs.txt"); do "$top/tools/onefile.sh" "$prog" > "$dir/$prog.cpp"; done
awk '/^[a-z]/ { print $1 }' "$top/programs.txt" |
  xargs -P "$(nproc)" -I{} "$cxx" -std=c++17 -O2 -Wall -Wextra -Werror "$@" -o "$dir/{}$suffix" "$dir/{}.cpp"

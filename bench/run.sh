#!/usr/bin/env bash
# Builds the checker, the floors and the plain C peer, generates the benchmark cases, and compares whole processes.
# Usage: bench/run.sh [RUNS]   (default 21 runs of each program per case)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21}
jobs=$(nproc)

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DCHECKER_TESTS=OFF >/dev/null
cmake --build build-bench -j "$jobs" >/dev/null

cases=$(mktemp -d)
trap 'rm -rf "$cases"' EXIT
gen() { local name=$1; shift; mkdir -p "$cases/$name"; build-bench/gencase --dir "$cases/$name" "$@" 2>/dev/null; }
gen 1-typical  --n 1000 --m 1000 --minlen 2 --maxlen 10 --steps 1000000 --seed 1
gen 2-long     --n 100000 --m 100 --minlen 2 --maxlen 20000 --steps 10000 --seed 2
gen 3-runs     --n 1000 --m 1000 --minlen 2 --maxlen 10 --steps 1000000 --repeat 5 --seed 3
gen 4-large    --n 1000000 --m 200000 --minlen 2 --maxlen 20 --steps 1000000 --seed 4
# Long cycles: rings that cross at two slots, many disjoint rings, the
# overlapping pair, whose shorter cycle follows the longer's order, long
# cycles that share most slots, turned along their rows, and a pair in
# orders of their own, which no way of replaying helps.
fam() { mkdir -p "$cases/$1"; build-bench/bench/genfamily "$2" "$cases/$1"; }
fam 6-crossing crossing
fam 7-disjoint disjoint
fam 8-overlap overlap
fam 10-shuffled shuffled
gen 9-longcycles --n 100000 --m 10 --minlen 10000 --maxlen 100000 --steps 10000 --seed 9
mkdir -p "$cases/5-example"
cp examples/task.txt examples/output.txt examples/param.txt "$cases/5-example/"

b=build-bench/bench
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')"
for dir in "$cases"/*/; do
  name=$(basename "$dir")
  files=("$dir/task.txt" "$dir/output.txt" "$dir/param.txt")
  # Where starting the process is the whole cost, more runs steady the median.
  n=$runs
  [ "$name" = 5-example ] && n=$((runs * 10))
  echo "case $name: $(du -k "$dir/output.txt" | cut -f1) KiB answer, $(du -k "$dir/task.txt" | cut -f1) KiB task data"
  # The plain C peer turns a ring at a copy a slot: a million steps of
  # 10,000 to 100,000 slots take seconds to minutes, so it runs once there.
  peer=$b/plainchecker
  case $name in 6-*|7-*|8-*) peer= ;; esac
  $b/benchcmp "$n" "${files[@]}" build-bench/checker $peer $b/parsefloor $b/readfiles $b/openfiles
  if [ -z "$peer" ]; then
    start=$(date +%s.%N)
    $b/plainchecker "${files[@]}" > /dev/null
    echo "  $b/plainchecker: one run, $(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }') s"
  fi
  echo "  least address space (ulimit -v) for the same report: $(bench/leastspace.sh build-bench/checker "${files[@]}") KiB"
  echo "  least memory cgroup limit for the same report: $(bench/leastspace.sh --cgroup build-bench/checker "${files[@]}") KiB"
done

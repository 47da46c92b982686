#!/usr/bin/env bash
# Cross-builds the programs for Windows (MinGW-w64, run under Wine), aarch64 Linux or big-endian s390x Linux (each run under qemu) and runs the end-to-end tables of a native build against them.
# Usage: tests/cross-e2e.sh windows|aarch64|s390x [NATIVE_BUILD_DIR]   (default build; built with tests)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
target=${1:-}
native=$(cd "${2:-$top/build}" && pwd)
jobs=$(nproc)
case $target in
  windows) toolchain=mingw-w64-x86_64 ;;
  aarch64) toolchain=aarch64-linux-gnu ;;
  s390x) toolchain=s390x-linux-gnu ;;
  *) sed -n '3p' "$0" >&2; exit 2 ;;
esac
out=$top/build-$target
cmake -S "$top" -B "$out" -DCMAKE_TOOLCHAIN_FILE="$top/cmake/$toolchain.cmake" -DCHECKER_TESTS=OFF -DCHECKER_WERROR=ON
cmake --build "$out" -j "$jobs"

if [ "$target" != windows ]; then
  echo "== the e2e tables against the $target build, under qemu-$target"
  CHECKER_BINDIR=$out CHECKER_EMULATOR=qemu-$target ctest --test-dir "$native" -L e2e -j "$jobs" --output-on-failure
  # The reader, the loader and the judging pass against their models (and the
  # reader against the C library's fscanf) on every stored fuzz input.
  echo "== the fuzz corpora against the $target build, under qemu-$target"
  for t in output task param reader; do
    # Each input's name goes to standard error before it runs: shown on a failure.
    if ! qemu-$target "$out/fuzz/fuzz_${t}_replay" "$top/fuzz/corpus/$t" 2> "$out/fuzz_$t.log"; then
      tail -5 "$out/fuzz_$t.log"
      exit 1
    fi
  done
  exit
fi

# Judges such as Polygon compile the single-file sources on Windows.
"$top/tests/onefile-build.sh" "$out/onefile" x86_64-w64-mingw32-g++-posix -static

# A prefix of this run's own; its server is kept running between programs,
# which then start in a fraction of a second, and stopped at the end.
# Debian's wine64 package puts them in /usr/lib/wine, its wine package on PATH.
export WINEPREFIX=$out/wineprefix WINEDEBUG=-all
wine=/usr/lib/wine/wine64 server=/usr/lib/wine/wineserver
[ -x "$wine" ] || wine=wine64
[ -x "$server" ] || server=wineserver
mkdir -p "$WINEPREFIX"
"$server" -p || true  # fails only when a server for the prefix runs already
trap '"$server" -k || true' EXIT
# Make the prefix and start Wine's services before any test, and wait for
# them: a program started while the prefix is still being set up may fail,
# and the services would hold a test's pipes.
"$wine" wineboot --init
"$wine" "$out/checker.exe" --help > /dev/null
export CHECKER_WINDOWS=1 CHECKER_EMULATOR=$wine
# Once in a CI run on a busy machine Wine failed to start a program (exit 1,
# nothing written, not seen again in many runs): a table is run again once
# before it counts as failed, and a fault of the program's fails it twice.
rerun="--repeat until-pass:2"
echo "== the e2e tables against the Windows build, under Wine"
CHECKER_BINDIR=$out ctest --test-dir "$native" -L e2e -j "$jobs" --output-on-failure $rerun
echo "== the testlib and DMOJ tables against the single-file checker-testlib and checker-dmoj built by MinGW-w64, under Wine"
CHECKER_BINDIR=$out/onefile ctest --test-dir "$native" -R '^(Testlib|Dmoj)\.' -j "$jobs" --output-on-failure $rerun

#!/usr/bin/env bash
# Writes the seed corpora under fuzz/corpus/: the same hostile numbers for every target, and each target's own valid files.
set -euo pipefail
cd "$(dirname "$0")"
common() {
  local d=$1
  mkdir -p "$d"
  printf '' > "$d/empty"
  head -c 64 /dev/urandom > "$d/random" 2>/dev/null || printf '\x9c\x03\xf1 7\x00\xff-\x12' > "$d/random"
  printf '%s\n' -1 > "$d/minus-one"
  printf '0\n' > "$d/zero"
  printf '1000000\n' > "$d/limit"
  printf '1000001\n' > "$d/limit-plus-one"
  printf '2147483647\n' > "$d/int-max"
  printf '2147483648\n' > "$d/int-max-plus-one"
  printf '4294967297\n' > "$d/two-to-32-plus-one"
  printf '9223372036854775808\n' > "$d/two-to-63"
  printf '%s\n' -9223372036854775809 > "$d/minus-two-to-63-minus-one"
  printf 'NaN\n' > "$d/nan"
  printf 'inf\n' > "$d/inf"
  printf '1e3\n' > "$d/exponent"
  printf '0x1A\n' > "$d/hex"
  printf '007\n' > "$d/leading-zeros"
  printf '+5\n' > "$d/plus"
  printf '%s\n' -0 > "$d/minus-zero"
  printf '\0' > "$d/nul"
  printf '\x80' > "$d/byte-80"
  printf '1-' > "$d/one-minus"
  printf '%s' --5 > "$d/minus-minus-five"
  printf '2 1 -' > "$d/lone-sign-at-end"
  printf '2\r\n1 1\r\n' > "$d/crlf"
  printf '2\n1 1' > "$d/no-final-newline"
}
rm -rf corpus
for t in output task param reader; do common "corpus/$t"; done
printf '2\n1 1\n' > corpus/output/right
printf '3\n1 1 1 1\n' > corpus/output/extra-values
printf '4\n2 2 1 1\n' > corpus/output/runs
printf '3 2\n2 3 1\n3 1 2 3\n2 1 2\n' > corpus/task/example
printf '4 3\n2 1 3 4\n3 1 2 1\n3 1 2 2\n2 1 1\n' > corpus/task/repeated-slots
printf '5 2\n1 2 3 4 5\n1 1\n2 3 7\n' > corpus/task/slot-outside
printf '0 0\n' > corpus/task/empty-puzzle
printf '\357\273\2773 2\n2 3 1\n3 1 2 3\n2 1 2\n' > corpus/task/byte-order-mark
# one puzzle for each way of replaying beyond the padded rows of the small ones
printf "66 3\n$(seq -s ' ' 66)\n34 $(seq -s ' ' 34)\n34 $(seq -s ' ' 33 66)\n3 1 50 66\n" > corpus/task/rings
printf "41 3\n$(seq -s ' ' 41)\n40 $(seq -s ' ' 39) 1\n40 $(seq -s ' ' 40 -1 1)\n2 2 41\n" > corpus/task/rows-as-read
printf '12\n1 2 1 2 2 2 2 1 1 1 1 3\n' > corpus/output/single-steps-and-runs
printf '2 4 6\n' > corpus/param/rising
printf '10 5 20\n' > corpus/param/not-rising
printf '3 8\n' > corpus/param/two-numbers
printf '5 - 7\n' > corpus/param/lone-sign
printf '12345678 123456789 1234567 \t\n\v\f\r 0000000001 99999999\n' > corpus/reader/plain

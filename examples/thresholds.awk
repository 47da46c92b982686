# The warnings a setter's check gives for a jury answer's thresholds, as the front ends take them: the flag thresholds (flags), else the three numbers after the answer's steps, else K, 2K and 3K from its K.
# Usage: awk -v file=NAME [-v flags="... thresholds M1 M2 M3 ..."] -f examples/thresholds.awk ANSWER
{ for (i = 1; i <= NF; i++) tok[++n] = $i }
END {
  k = tok[1] + 0
  # A count of 0 or less takes no step: the thresholds, if any, follow it.
  s = k > 0 ? k : 0
  c = split(flags, f, " ")
  for (i = 1; i <= c; i++) if (f[i] == "thresholds") { m1 = f[i+1] + 0; m2 = f[i+2] + 0; m3 = f[i+3] + 0; from = "the flag thresholds" }
  if (from == "" && n == s + 4) { m1 = tok[s+2] + 0; m2 = tok[s+3] + 0; m3 = tok[s+4] + 0; from = "its thresholds" }
  if (from == "") { m1 = s; m2 = 2 * s; m3 = 3 * s; from = "K, 2K and 3K" }
  # The first rule that holds decides: a threshold gives its score only
  # where it is above every one before it.
  if (m2 < m1)
    printf "warning: %s: the thresholds fall (%s: %d %d %d): m2, %d, is below m1: an answer of up to %d steps scores 10, so none scores 5\n", file, from, m1, m2, m3, m2, m1
  if (m1 >= m2) { top = m1; name = "m1"; score = 10 } else { top = m2; name = "m2"; score = 5 }
  if (m3 < top)
    printf "warning: %s: the thresholds fall (%s: %d %d %d): m3, %d, is below %s: an answer of up to %d steps scores %d, so none scores 3\n", file, from, m1, m2, m3, m3, name, top, score
  if (s > m1)
    printf "warning: %s: its own %d steps score less than 10 by the thresholds %d %d %d (%s), only %d: the jury answer is above them, so no submission as long can score 10; give thresholds of at least %d\n", file, s, m1, m2, m3, from, s <= m2 ? 5 : s <= m3 ? 3 : 1, s
}

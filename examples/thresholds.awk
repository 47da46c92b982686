# The warnings a setter's check gives for a jury answer's thresholds, as the front ends take them: the flag thresholds (flags), else the three numbers after the answer's steps, else K, 2K and 3K from its K.
# Usage: awk -v file=NAME [-v flags="... thresholds M1 M2 M3 ..."] -f examples/thresholds.awk ANSWER
{ for (i = 1; i <= NF; i++) tok[++n] = $i }
END {
  k = tok[1] + 0
  c = split(flags, f, " ")
  for (i = 1; i <= c; i++) if (f[i] == "thresholds") { m1 = f[i+1] + 0; m2 = f[i+2] + 0; m3 = f[i+3] + 0; from = "the flag thresholds" }
  if (from == "" && n == k + 4) { m1 = tok[k+2] + 0; m2 = tok[k+3] + 0; m3 = tok[k+4] + 0; from = "its thresholds" }
  if (from == "") { s = k > 0 ? k : 0; m1 = s; m2 = 2 * s; m3 = 3 * s; from = "K, 2K and 3K" }
  if (m1 > m2 || m2 > m3)
    printf "warning: %s: the thresholds fall (%s: %d %d %d): an answer of up to %d steps scores 10, so the later ones give no 5 or 3 where they are below it\n", file, from, m1, m2, m3, m1
  if (k > m1)
    printf "warning: %s: its own %d steps score less than 10 by the thresholds %d %d %d (%s), only %d: the jury answer is above them, so no submission as long can score 10; give thresholds of at least %d\n", file, k, m1, m2, m3, from, k <= m2 ? 5 : k <= m3 ? 3 : 1, k
}

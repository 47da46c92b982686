// A peer to measure against: the checker as a setter writes it in half an hour, in plain C (fscanf, a table per row, one loop a step); it compiles as C too.
#include <stdio.h>
#include <stdlib.h>

// Loads the puzzle into p, where p[x] is the number slot x holds, and each cycle into a row of its
// own, then replays the answer's steps on p one by one. The answer is right when every slot ends
// up holding its own number. Verdict and score go to standard output as two lines.
int main(int argc, char **argv) {
    if (argc < 4) return 2;
    FILE *task = fopen(argv[1], "r");
    int n = 0, m = 0;
    if (task == NULL || fscanf(task, "%d%d", &n, &m) != 2) return 1;
    int *p = (int *)malloc(((size_t)n + 1) * sizeof(int));
    int **rv = (int **)malloc(((size_t)m + 1) * sizeof(int *));
    for (int i = 1; i <= n; i++) {
        int x = 0;
        if (fscanf(task, "%d", &x) != 1) return 1;
        p[x] = i;
    }
    for (int j = 1; j <= m; j++) {
        int len = 0;
        if (fscanf(task, "%d", &len) != 1) return 1;
        int *c = (int *)malloc(((size_t)len + 2) * sizeof(int));
        c[0] = len;
        for (int k = 1; k <= len; k++)
            if (fscanf(task, "%d", &c[k]) != 1) return 1;
        // The first slot repeated at the end lets the replay wrap round without a modulo.
        c[len + 1] = c[1];
        rv[j] = c;
    }
    int m1 = 0, m2 = 0, m3 = 0;
    FILE *param = fopen(argv[3], "r");
    if (param != NULL && fscanf(param, "%d", &m1) == 1 && fscanf(param, "%d", &m2) == 1) fscanf(param, "%d", &m3);
    FILE *out = fopen(argv[2], "r");
    if (out == NULL) {
        printf("Output file not found.\n0\n");
        return 0;
    }
    int k = 0;
    fscanf(out, "%d", &k);
    if (k > 1000000) {
        printf("Too many steps. (Steps = %d)\n0\n", k);
        return 0;
    }
    for (int s = 0; s < k; s++) {
        // Starting from 0, a step that cannot be read is reported as out of range.
        int v = 0;
        fscanf(out, "%d", &v);
        if (v < 1 || v > m) {
            printf("Wrong at step %d. (%d)\n0\n", s + 1, v);
            return 0;
        }
        int *c = rv[v];
        int saved = p[c[1]];
        // Goes backwards so that each slot is read before it is overwritten: cycle 1 2 3 turns
        // contents 1 2 3 into 3 1 2.
        for (int t = c[0]; t >= 2; t--) p[c[t + 1]] = p[c[t]];
        p[c[2]] = saved;
    }
    for (int x = 1; x <= n; x++)
        if (p[x] != x) {
            printf("Wrong\n0\n");
            return 0;
        }
    printf("Right. (Steps = %d)\n%d\n", k, k <= m1 ? 10 : k <= m2 ? 5 : k <= m3 ? 3 : 1);
    return 0;
}

// The puzzle as judged: loading it afresh with its replay, and the arrangement read back, the order test and one step among them.
#include "puzzle.h"

#include "replay/plan.h"
#include "taskdata.h"

bool loadpuzzle(numin &f, outcome &o) {
    forgetreplay();
    return loadtask(f, o);
}

bool readin(const char *path, outcome &o) {
    numin f;
    if (!opennums(f, path)) {
        o = unopened(f, o_notask);
        return false;
    }
    bool ok = loadpuzzle(f, o);
    closenums(f);
    return ok;
}

int *arrangement() {
    writeback();
    return p;
}

void rotatecycle(int j) {
    arrangement();  // the step turns p itself
    rotaterow(rowof(j));
}

bool inorder() {
    const int *slots = arrangement();
    for (int k = 1; k <= n; ++k)
        if (slots[k] != k) return false;
    return true;
}

int misplaced(int *slot, int *holds, int most) {
    const int *slots = arrangement();
    int count = 0;
    for (int k = 1; k <= n; ++k) {
        if (slots[k] == k) continue;
        if (count < most) {
            slot[count] = k;
            holds[count] = slots[k];
        }
        ++count;
    }
    return count;
}

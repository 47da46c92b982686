// The puzzle as judged: loading it afresh with its replay, the steps applied, and the arrangement read back, the order test and one step among them.
#include "puzzle.h"

#include <cstring>

#include "replay/plan.h"
#include "tables.h"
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

namespace {

// The arrangement p, exact: the replay may hold some slots' contents
// elsewhere, and this puts them back. p may then be read or written until
// the next replay.
int *arrangement() {
    writeback();
    return p;
}

}  // namespace

int slotcount() { return n; }
int cyclecount() { return m; }
int cyclelength(int j) { return length(j); }

lack applysteps(int *steps, int count) { return replay(steps, count); }

void copyarrangement(int *to) { std::memcpy(to, arrangement(), (static_cast<size_t>(n) + 1) * sizeof(int)); }
void setarrangement(const int *from) { std::memcpy(arrangement(), from, (static_cast<size_t>(n) + 1) * sizeof(int)); }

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

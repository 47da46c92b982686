// A sorting answer longer than it needs to be: the shortest one, then a whole turn of a cycle of distinct slots, which changes nothing.
// What it gets, for DOMjudge, which reads that from a submission's source:
// @EXPECTED_SCORE@: 18
#include <cstdio>
#include <map>
#include <queue>
#include <set>
#include <vector>

// One step along cycle c, in the order of copies the statement gives.
std::vector<int> step(std::vector<int> a, const std::vector<int> &c) {
    const size_t len = c.size();
    int saved = a[c[0]];
    for (size_t t = len; t >= 2; --t) a[c[t % len]] = a[c[t - 1]];
    a[c[1 % len]] = saved;
    return a;
}

int main() {
    int n, m;
    if (std::scanf("%d %d", &n, &m) != 2) return 1;
    std::vector<int> start(n + 1);
    for (int i = 1; i <= n; ++i) {
        int x;
        if (std::scanf("%d", &x) != 1) return 1;
        start[x] = i;
    }
    std::vector<std::vector<int>> cycle(m + 1);
    for (int j = 1; j <= m; ++j) {
        int len;
        if (std::scanf("%d", &len) != 1) return 1;
        cycle[j].resize(len);
        for (int &x : cycle[j])
            if (std::scanf("%d", &x) != 1) return 1;
    }
    std::vector<int> goal(n + 1);
    for (int k = 1; k <= n; ++k) goal[k] = k;
    std::map<std::vector<int>, std::pair<std::vector<int>, int>> from;
    std::queue<std::vector<int>> todo;
    from[start] = {start, 0};
    todo.push(start);
    while (!todo.empty() && !from.count(goal)) {
        std::vector<int> a = todo.front();
        todo.pop();
        for (int j = 1; j <= m; ++j) {
            std::vector<int> b = step(a, cycle[j]);
            if (from.count(b)) continue;
            from[b] = {a, j};
            todo.push(b);
        }
    }
    std::vector<int> steps;
    for (std::vector<int> a = goal; a != start; a = from[a].first) steps.push_back(from[a].second);
    std::vector<int> answer(steps.rbegin(), steps.rend());
    // L steps along a cycle of L distinct slots bring every content back.
    for (int j = 1; j <= m; ++j) {
        if (cycle[j].size() < 2 || std::set<int>(cycle[j].begin(), cycle[j].end()).size() != cycle[j].size()) continue;
        answer.insert(answer.end(), cycle[j].size(), j);
        break;
    }
    std::printf("%zu\n", answer.size());
    for (int j : answer) std::printf("%d\n", j);
    return 0;
}

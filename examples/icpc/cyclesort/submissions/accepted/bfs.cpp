// Breadth-first search over arrangements: the fewest steps, for the package's small test cases.
#include <cstdio>
#include <map>
#include <queue>
#include <vector>

int main() {
    int n, m;
    if (std::scanf("%d %d", &n, &m) != 2) return 1;
    std::vector<int> start(n + 1);
    for (int i = 1; i <= n; ++i) {
        int x;
        std::scanf("%d", &x);
        start[x] = i;
    }
    std::vector<std::vector<int>> cycle(m + 1);
    for (int j = 1; j <= m; ++j) {
        int len;
        std::scanf("%d", &len);
        cycle[j].resize(len);
        for (int &x : cycle[j]) std::scanf("%d", &x);
    }
    std::vector<int> goal(n + 1);
    for (int k = 1; k <= n; ++k) goal[k] = k;
    // For each arrangement reached: the one before it and the cycle that led here.
    std::map<std::vector<int>, std::pair<std::vector<int>, int>> from;
    std::queue<std::vector<int>> todo;
    from[start] = {start, 0};
    todo.push(start);
    while (!todo.empty() && !from.count(goal)) {
        std::vector<int> a = todo.front();
        todo.pop();
        for (int j = 1; j <= m; ++j) {
            // The content of c(k) moves to c(k+1), that of cL to c1.
            std::vector<int> b = a;
            const std::vector<int> &c = cycle[j];
            for (size_t k = 0; k < c.size(); ++k) b[c[(k + 1) % c.size()]] = a[c[k]];
            if (from.count(b)) continue;
            from[b] = {a, j};
            todo.push(b);
        }
    }
    std::vector<int> steps;
    for (std::vector<int> a = goal; a != start; a = from[a].first) steps.push_back(from[a].second);
    std::printf("%zu\n", steps.size());
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) std::printf("%d\n", *it);
    return 0;
}

// The 0/1 knapsack by bounded backtracking: four parcels, capacity 8. Each
// level of the recursion decides one parcel; the take branch is tried first
// whenever the parcel fits, and the leave branch is cut off when even the
// values of all later parcels cannot reach the best value known.
//
// Method: depth-first search over take/leave decisions. The best value
// travels down as an argument and comes back as the result. The ceiling of
// a leave branch is the value so far plus the values of all later parcels,
// whatever their weights. A leaf is reached only through a leave step whose
// ceiling was at least the best (followed by take steps alone), so its value
// never lowers the best, and it records its choice without comparing.
//
// Cost, for n parcels: O(2^n) calls in the worst case, each O(n) for the
// ceiling and, at a leaf, for copying the choice; O(n) space for the two
// choice arrays and the recursion depth of n + 1.

#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

struct Goods {
    int weight;  // weight of the parcel
    int value;   // value of the parcel
};

// surplusValue: the values of parcels i to n - 1 added up, 0 when i >= n.
int getSurplusValue(const Goods* goodArr, int n, int i) {
    int surplusValue = 0;
    for (int k = i; k < n; k++) {
        surplusValue += goodArr[k].value;
    }
    return surplusValue;
}

// Searches the decisions of parcels i to n - 1 below a node of load
// currWeight and value currValue, and returns the best value known after
// that. way holds the decisions on the current path; every leaf reached
// copies it into bestWay.
int dfs(const Goods* goodArr, int n, int totalWeight, int way[], int bestWay[], int i,
        int currWeight, int currValue, int bestValue) {
    if (i >= n) {
        for (int k = 0; k < n; k++) {
            bestWay[k] = way[k];
        }
        return currValue;
    }
    if (currWeight + goodArr[i].weight <= totalWeight) {
        way[i] = 1;
        bestValue = dfs(goodArr, n, totalWeight, way, bestWay, i + 1,
                        currWeight + goodArr[i].weight, currValue + goodArr[i].value, bestValue);
        way[i] = 0;
    }
    // Leaving parcel i out can give at most this, even if every later
    // parcel fitted.
    int ceiling = currValue + getSurplusValue(goodArr, n, i + 1);
    if (bestValue > ceiling) {
        return bestValue;
    }
    return dfs(goodArr, n, totalWeight, way, bestWay, i + 1, currWeight, currValue, bestValue);
}

// Without memory the run cannot go on: say so and stop, instead of the
// exception a failed vector allocation would throw.
[[noreturn]] static void failAllocation() {
    fprintf(stderr, "Memory allocation failed\n");
    exit(1);
}

int main() {
    std::set_new_handler(failAllocation);
    Goods goodArr[4] = {{1, 5}, {2, 6}, {3, 7}, {4, 8}};
    int totalWeight = 8;
    int n = 4;
    std::vector<int> way(static_cast<size_t>(n), 0);
    std::vector<int> bestWay(static_cast<size_t>(n), 0);
    int bestValue = dfs(goodArr, n, totalWeight, way.data(), bestWay.data(), 0, 0, 0, 0);
    printf("最大价值可为: %d\n", bestValue);
    puts("各包的取舍状态为：");
    for (int i = 0; i < n; i++) {
        printf("重量为: %d 的: %d\n", goodArr[i].weight, bestWay[i]);
    }
    return 0;
}

// The knapsack filled greedily with whole items, seven items and capacity
// 150: order the items by value per unit of weight, highest first, then walk
// that order once and take every item that still fits. The total is what
// this greedy pass collects, which need not be the best possible packing.
//
// Method: an exchange sort of whole records by ratio (each slot in turn
// takes the highest ratio among the slots after it), then one pass that
// takes an item whenever the capacity left is at least its weight.
//
// Cost, for n items: O(n^2) time for the sort and O(n) for the pass; O(n)
// space for the items and their taken flags.

#include <cstdio>

struct Item {
    int weight;
    int value;
    double ratio;  // value per unit of weight; 0 until computed
};

// Sets every item's ratio to its value per unit of weight, in double
// precision. A weight of 0 gives an infinite ratio, or NaN when the value is
// 0 too, as the division of doubles by zero does; a NaN ratio is never
// greater than another, so sortItems leaves such an item where it stands.
void computeRatios(Item items[], int n) {
    for (int k = 0; k < n; k++) {
        items[k].ratio = static_cast<double>(items[k].value) / items[k].weight;
    }
}

// Highest ratio first. Records are only swapped when the later one has a
// strictly greater ratio, so equal ratios end in whatever order this
// sequence of swaps leaves them.
void sortItems(Item items[], int n) {
    for (int i = 0; i < n - 1; i++) {
        for (int j = i + 1; j < n; j++) {
            if (items[j].ratio > items[i].ratio) {
                Item temp = items[i];
                items[i] = items[j];
                items[j] = temp;
            }
        }
    }
}

// The greedy pass over items already in ratio order: takes every item that
// still fits, printing its weight, and returns the total value taken.
// taken[k] is set to whether items[k] was taken. An item that does not fit
// is skipped; lighter ones after it may still be taken.
int packGreedily(const Item items[], int n, int capacity, bool taken[]) {
    int maxValue = 0;
    puts("背包装入物品:");
    for (int k = 0; k < n; k++) {
        taken[k] = capacity >= items[k].weight;
        if (taken[k]) {
            printf("重量为：%d的物品被选中了\n", items[k].weight);
            maxValue += items[k].value;
            capacity -= items[k].weight;
        }
    }
    return maxValue;
}

int main() {
    const int n = 7;
    Item items[n] = {{35, 10, 0}, {30, 40, 0}, {60, 30, 0}, {50, 50, 0},
                     {40, 35, 0}, {10, 40, 0}, {25, 30, 0}};

    computeRatios(items, n);
    sortItems(items, n);

    bool taken[n];
    const int maxValue = packGreedily(items, n, 150, taken);
    printf("最大价值为：%d\n", maxValue);
    return 0;
}

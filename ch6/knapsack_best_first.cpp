// The 0/1 knapsack by best-first branch and bound, on three items and a
// capacity of 30: prints the largest total value that fits.
//
// Method: the items are sorted by value per unit of weight (a weightless
// item of some value first, one of no value either among the worthless
// items), and level k of the decision tree takes or leaves item k. Live
// nodes wait in a max-heap ordered by an optimistic bound, the value of the
// fractional knapsack that can still be reached from the node; the most
// promising node is expanded first, and only while its bound beats the best
// total value found so far.
//
// Cost, for n items: the sort O(n log n); each expanded node costs O(n) for
// the bounds of its two children (the heap of 6 slots adds a constant), and
// in the worst case O(2^n) nodes are expanded. Space O(n) for the items and
// O(1) for the heap: it holds at most 6 nodes, and a node that finds it full
// is dropped, so a search that overfills it may miss the optimum.

#include <cstdio>
#include <cstdlib>

constexpr int MAX_SIZE = 6;  // capacity of the heap; it never grows

struct Item {
    int weight;
    int value;
};

// A node of the decision tree; nodes are always copied by value.
struct Node {
    int level;    // index of the last item decided, -1 at the root
    int profit;   // total value of the items taken on the path
    int weight;   // total weight of the items taken on the path
    float bound;  // upper bound on the total value reachable from here
};

// Implicit max-heap on bound: slot 0 is the top, the children of slot i are
// slots 2i+1 and 2i+2.
struct PriorityQueue {
    Node nodes[MAX_SIZE];
    int size;
};

void initQueue(PriorityQueue* pq) {
    pq->size = 0;
}

// Sifts the new node up past every parent of strictly smaller bound, so a
// node stays below a parent of equal bound.
void insert(PriorityQueue* pq, Node node) {
    if (pq->size == MAX_SIZE) {
        puts("Priority queue is full.");
        return;
    }
    int i = pq->size;
    pq->size++;
    while (i > 0 && node.bound > pq->nodes[(i - 1) / 2].bound) {
        pq->nodes[i] = pq->nodes[(i - 1) / 2];
        i = (i - 1) / 2;
    }
    pq->nodes[i] = node;
}

// Takes the top node, moves the last node into the top slot and sifts it
// down. It only changes places with a child of strictly greater bound, and
// of two children of equal bound the left one rises.
Node removeMax(PriorityQueue* pq) {
    if (pq->size <= 0) {
        puts("Priority queue is empty.");
        exit(1);
    }
    Node max = pq->nodes[0];
    pq->size--;
    pq->nodes[0] = pq->nodes[pq->size];
    int i = 0;
    int left = 2 * i + 1;
    while (left < pq->size) {
        int right = 2 * i + 2;
        int largest = i;
        if (pq->nodes[left].bound > pq->nodes[largest].bound) {
            largest = left;
        }
        if (right < pq->size && pq->nodes[right].bound > pq->nodes[largest].bound) {
            largest = right;
        }
        if (largest == i) {
            break;
        }
        Node temp = pq->nodes[i];
        pq->nodes[i] = pq->nodes[largest];
        pq->nodes[largest] = temp;
        i = largest;
        left = 2 * i + 1;
    }
    return max;
}

// The fractional-knapsack value reachable from u: the items after u's level
// are added whole, in list order, while they fit; the first one that does
// not fit contributes the fraction that fills the remaining room. A node
// that is full still gets its own value and that of the weightless items
// after it, which fit in no room at all; only a node over the capacity
// gets 0.
float calculateBound(Node u, int n, int W, const Item* items) {
    if (u.weight > W) {
        return 0;
    }
    float bound = static_cast<float>(u.profit);
    int totalWeight = u.weight;
    int j = u.level + 1;
    while (j < n && totalWeight + items[j].weight <= W) {
        totalWeight += items[j].weight;
        bound += static_cast<float>(items[j].value);
        j++;
    }
    if (j < n) {
        // This item did not fit, so its weight is above the room left (0 or
        // more): never 0.
        float ratio = static_cast<float>(items[j].value) / static_cast<float>(items[j].weight);
        bound += ratio * static_cast<float>(W - totalWeight);
    }
    return bound;
}

// A weightless item of some value is worth more per unit of weight than
// any item that weighs: its ratio is infinite.
bool weightlessOfValue(const Item* item) {
    return item->weight == 0 && item->value > 0;
}

// The value per unit of weight of any other item. One of neither weight nor
// value, whose ratio 0/0 would be no number and compare neither above nor
// below any other, is worth no more than a worthless item: 0.
float unitValue(const Item* item) {
    if (item->weight == 0) {
        return 0;
    }
    return static_cast<float>(item->value) / static_cast<float>(item->weight);
}

// Higher value per unit of weight first, the weightless items of some value
// before all others; two items of equal ratio compare equal either way
// round, which keeps the order consistent for the sort.
int compareItems(const void* a, const void* b) {
    const Item* itemA = static_cast<const Item*>(a);
    const Item* itemB = static_cast<const Item*>(b);
    if (weightlessOfValue(itemA) || weightlessOfValue(itemB)) {
        return static_cast<int>(weightlessOfValue(itemB)) -
               static_cast<int>(weightlessOfValue(itemA));
    }
    float unitValueA = unitValue(itemA);
    float unitValueB = unitValue(itemB);
    float difference = unitValueB - unitValueA;
    if (difference > 0) {
        return 1;
    }
    if (difference < 0) {
        return -1;
    }
    return 0;
}

// Sorts the items in place and returns the best total value. The best is
// updated as soon as a take child is formed, so the leave child formed right
// after it is already judged against that value.
int knapsackBranchAndBound(Item* items, int n, int W) {
    qsort(items, static_cast<size_t>(n), sizeof(Item), compareItems);
    PriorityQueue pq;
    initQueue(&pq);

    Node u = {-1, 0, 0, 0};
    u.bound = calculateBound(u, n, W, items);
    insert(&pq, u);
    int maxProfit = 0;

    while (pq.size > 0) {
        Node v = removeMax(&pq);
        if (v.bound <= static_cast<float>(maxProfit)) {
            continue;  // nothing below v can beat the best
        }
        int k = v.level + 1;
        if (k >= n) {
            continue;  // a leaf: every item is decided
        }

        if (v.weight + items[k].weight <= W) {
            u.level = k;
            u.profit = v.profit + items[k].value;
            u.weight = v.weight + items[k].weight;
            if (u.profit > maxProfit) {
                maxProfit = u.profit;
            }
            u.bound = calculateBound(u, n, W, items);
            if (u.bound > static_cast<float>(maxProfit)) {
                insert(&pq, u);
            }
        }

        u.level = k;
        u.profit = v.profit;
        u.weight = v.weight;
        u.bound = calculateBound(u, n, W, items);
        if (u.bound > static_cast<float>(maxProfit)) {
            insert(&pq, u);
        }
    }
    return maxProfit;
}

int main() {
    const int weightArr[] = {16, 15, 15};
    const int valueArr[] = {45, 25, 25};
    Item items[3];
    for (int i = 0; i < 3; i++) {
        items[i].weight = weightArr[i];
        items[i].value = valueArr[i];
    }
    int maxProfit = knapsackBranchAndBound(items, 3, 30);
    printf("Maximum profit: %d\n", maxProfit);
    return 0;
}

// The 0/1 knapsack by breadth-first search, on three items and a capacity of
// 30: prints the largest total value that fits and the numbers of the items
// that make it up.
//
// Method: the take-or-leave decision tree is enumerated level by level with
// a FIFO queue. Every child that respects the capacity is appended, taking
// before leaving; nothing else is pruned. Each complete node (all items
// decided) is compared with the best so far, and only a strictly greater
// value replaces it, so of equal values the first complete node wins.
//
// Cost, for n items: at most 2^(n+1) - 1 nodes, each handled in O(n) for
// copying its flags, so O(n 2^n) time. The queue never reuses a slot, so it
// needs one slot per node appended: at most 100 in one run.

#include <cstdio>
#include <cstdlib>

constexpr int ITEM_COUNT = 3;    // the flags of a node have room for 3 items
constexpr int QUEUE_SIZE = 100;  // slots of the queue, for one whole run

// A node of the decision tree; nodes are always copied by value.
struct Node {
    int level;               // items 0 .. level-1 are decided; -1 in the sentinel
    int weight;              // total weight of the items taken
    int value;               // total value of the items taken
    bool items[ITEM_COUNT];  // items[k]: item k is taken on this path
};

// Nodes in order of appending; the queue is empty when front > rear.
struct Queue {
    Node liveList[QUEUE_SIZE];
    int front;  // index of the next node to take out
    int rear;   // index of the last node appended
};

void initQueue(Queue* queue) {
    queue->front = 0;
    queue->rear = -1;
}

int isEmpty(const Queue* queue) {
    return queue->front > queue->rear ? 1 : 0;
}

// Slots are never reused, so a run that would append a node past the last
// slot stops here rather than write beyond the array.
void insertQueue(Queue* queue, Node item) {
    if (queue->rear + 1 >= QUEUE_SIZE) {
        fprintf(stderr, "Queue overflow: one run can append at most %d nodes\n", QUEUE_SIZE);
        exit(1);
    }
    queue->rear++;
    queue->liveList[queue->rear] = item;
}

// The node at the head, or a copy of the sentinel when the queue is empty.
Node popQueue(Queue* queue) {
    static const Node emptyNode = {-1, -1, -1, {false, false, false}};
    if (isEmpty(queue) != 0) {
        return emptyNode;
    }
    Node node = queue->liveList[queue->front];
    queue->front++;
    return node;
}

// Leaves the best total value in maxValue and its items' flags in bestItems;
// maxValue comes in as the value to beat (0 for a fresh search). The flags
// of a node have room for three items, so n is at most 3.
void bag01bfs(Queue* queue, const int weightArr[], const int value[], int n, int maxWeight,
              int* maxValue, bool* bestItems) {
    Node root = {0, 0, 0, {false, false, false}};
    insertQueue(queue, root);
    while (isEmpty(queue) == 0) {
        Node node = popQueue(queue);
        if (node.level == -1) {
            continue;
        }
        if (node.level == n) {
            if (node.value > *maxValue) {
                *maxValue = node.value;
                for (int i = 0; i < ITEM_COUNT; i++) {
                    bestItems[i] = node.items[i];
                }
            }
            continue;
        }
        int k = node.level;
        if (node.weight + weightArr[k] <= maxWeight) {
            Node v = node;
            v.level = k + 1;
            v.weight = node.weight + weightArr[k];
            v.value = node.value + value[k];
            v.items[k] = true;
            insertQueue(queue, v);
        }
        Node w = node;
        w.level = k + 1;
        insertQueue(queue, w);
    }
}

// The best value, then the numbers of the chosen items, 1-based, each
// followed by a space; no newline ends the second line.
void printReport(int maxValue, const bool bestItems[]) {
    printf("最大价值是 %d\n", maxValue);
    printf("选择的物品：");
    for (int i = 0; i < ITEM_COUNT; i++) {
        if (bestItems[i]) {
            printf("%d ", i + 1);
        }
    }
}

int main() {
    const int weightArr[] = {16, 15, 15};
    const int value[] = {45, 25, 25};
    Queue queue;
    int maxValue = 0;
    bool bestItems[ITEM_COUNT] = {false, false, false};

    initQueue(&queue);
    bag01bfs(&queue, weightArr, value, 3, 30, &maxValue, bestItems);
    printReport(maxValue, bestItems);
    return 0;
}

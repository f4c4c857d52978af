// Loading one container: among boxes of given weights, choose the subset
// whose total weight is as large as possible without exceeding the
// capacity. The weight of the undecided boxes is passed down as an argument
// of each call; the rest of the search state lives in file-scope variables.
//
// Method (backtracking): decide the boxes one by one, include first. A level
// is cut off on entry when even the weight of all undecided boxes would not
// lift the load above the best load found so far; a box is included only if
// it still fits. A leaf replaces the best only on a strictly larger load, so
// among subsets of equal best load the first one reached is reported.
//
// Cost, for n boxes: O(2^n) calls in the worst case, each O(1) apart from
// the O(n) copy of an improving choice; O(n) space for the choice arrays and
// the recursion depth.

#include <cstdio>

int n;            // number of boxes
int boxArr[100];  // box weights, slots 0 to n - 1 (at most 100 boxes)
int C1;           // container capacity
int currWeight;   // load of the boxes included on the current path
int bestWeight;   // largest load found so far
int bestx[100];   // choice that gave bestWeight
int x[100];       // current choice: 1 if box k is included, 0 if left out

// Decides box i and everything after it; leftWeight is the weight of boxes
// i to n - 1, box i included. Each call passes on the weight without box i,
// so only currWeight needs restoring.
void backtrace(int i, int leftWeight) {
    if (i >= n) {
        if (currWeight > bestWeight) {
            for (int j = 0; j < n; j++) {
                bestx[j] = x[j];
            }
            bestWeight = currWeight;
        }
        return;
    }
    // Nothing below this level can give a strictly larger load.
    if (currWeight + leftWeight <= bestWeight) {
        return;
    }
    // A box that fills the container exactly still fits.
    if (currWeight + boxArr[i] <= C1) {
        x[i] = 1;
        currWeight += boxArr[i];
        backtrace(i + 1, leftWeight - boxArr[i]);
        currWeight -= boxArr[i];
    }
    // leftWeight still counts box i here, so this test is loose; the next
    // level's entry test does the tighter cut.
    if (currWeight + leftWeight > bestWeight) {
        x[i] = 0;
        backtrace(i + 1, leftWeight - boxArr[i]);
    }
}

int main() {
    const int boxes[3] = {4, 5, 6};
    n = 3;
    C1 = 10;
    int totalWeight = 0;
    for (int i = 0; i < n; i++) {
        boxArr[i] = boxes[i];
        totalWeight += boxes[i];
    }
    backtrace(0, totalWeight);
    puts("当前最优方案:");
    for (int i = 0; i < n; i++) {
        printf("%d: %d\n", boxArr[i], bestx[i]);
    }
    printf("最优解：%d\n", bestWeight);
    return 0;
}

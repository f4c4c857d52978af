// Loading one container: among boxes of given weights, choose the subset
// whose total weight is as large as possible without exceeding the
// capacity. All search state, the weight of the undecided boxes included,
// lives in file-scope variables shared by every level of the recursion.
//
// Method (backtracking): decide the boxes one by one, include first. A box
// is included only if it still fits, and left out only if the boxes still
// undecided could lift the load above the best load found so far. A leaf
// replaces the best only on a strictly larger load, so among subsets of
// equal best load the first one reached is reported.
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
int leftWeight;   // total weight of the boxes not yet decided
int x[100];       // current choice: 1 if box k is included, 0 if left out
int bestx[100];   // choice that gave bestWeight

// Decides box i and everything after it. On entry leftWeight holds the
// weight of boxes i to n - 1; while box i is being decided it leaves box i
// out, and it is restored before returning, as is currWeight.
void backtrace(int i) {
    if (i >= n) {
        if (currWeight > bestWeight) {
            for (int j = 0; j < n; j++) {
                bestx[j] = x[j];
            }
            bestWeight = currWeight;
        }
        return;
    }
    leftWeight -= boxArr[i];
    // A box that fills the container exactly still fits.
    if (currWeight + boxArr[i] <= C1) {
        x[i] = 1;
        currWeight += boxArr[i];
        backtrace(i + 1);
        currWeight -= boxArr[i];
    }
    // Leaving box i out is worth trying only if the boxes after it could
    // still beat the best load.
    if (currWeight + leftWeight > bestWeight) {
        x[i] = 0;
        backtrace(i + 1);
    }
    leftWeight += boxArr[i];
}

int main() {
    const int boxes[3] = {4, 5, 6};
    n = 3;
    C1 = 10;
    for (int i = 0; i < n; i++) {
        boxArr[i] = boxes[i];
        leftWeight += boxes[i];
    }
    backtrace(0);
    puts("当前最优方案:");
    for (int i = 0; i < n; i++) {
        printf("%d: %d\n", boxArr[i], bestx[i]);
    }
    printf("最优解：%d\n", bestWeight);
    return 0;
}

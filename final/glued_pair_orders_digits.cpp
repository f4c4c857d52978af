// Orders of four items, printed 1 to 4, in which item 1 is always followed
// directly by item 2: the pair travels as one block, in that direction only.
//
// Method (backtracking over positions): at each position try the free items
// in increasing order; item 1 (held as 0) brings item 2 (held as 1) along
// and fills two positions, provided two are left, and item 2 is never placed
// on its own. Counting the pair as one unit, the search lists 3! = 6 orders.
//
// Cost, for k items with one glued pair: (k - 1)! orders; the search tree
// has O((k - 1)!) nodes with O(k) work at each, O(k!) time in all, and O(k)
// space for the order, the marks and the recursion.

#include <cstdio>

// One order, 1-based, each number followed by a space.
void printPath(const int path[]) {
    for (int k = 0; k < 4; k++) {
        printf("%d ", path[k] + 1);
    }
    putchar('\n');
}

// path[0 .. step-1] is filled; used[k] marks the items on it. Items 0 and 1
// are marked and cleared together.
void backtrack(int path[], bool used[], int step) {
    if (step == 4) {
        printPath(path);
        return;
    }
    for (int next = 0; next < 4; next++) {
        if (used[next]) {
            continue;
        }
        if (next == 0 && step <= 2 && !used[1]) {
            path[step] = 0;
            path[step + 1] = 1;
            used[1] = true;
            used[0] = true;
            backtrack(path, used, step + 2);
            used[1] = false;
            used[0] = false;
        } else if (next != 0 && next != 1) {
            path[step] = next;
            used[next] = true;
            backtrack(path, used, step + 1);
            used[next] = false;
        }
        // Otherwise item 1 alone, or the pair with one position left: neither
        // may start here.
    }
}

int main() {
    int path[4];  // every slot is written before the order is printed
    bool used[4];
    for (bool& mark : used) {
        mark = false;
    }
    backtrack(path, used, 0);
    return 0;
}

// Orders of four items A, B, C, D in which A is always followed directly by
// B: the pair travels as one block, in that direction only. Each order is
// printed as a word of four capital letters.
//
// Method (backtracking over positions): at each position first place the
// block AB, if it is free and two positions are left, then each of the free
// single items C and D; A and B are never placed on their own. Counting the
// pair as one unit, the search lists 3! = 6 orders, in alphabetical order.
//
// Cost, for k items with one glued pair: (k - 1)! orders; the search tree
// has O((k - 1)!) nodes with O(k) work at each, O(k!) time in all, and O(k)
// space for the order, the marks and the recursion.

#include <cstdio>

// path[0 .. step-1] is filled; used[k] marks the items on it. Items 0 (A) and
// 1 (B) are marked and cleared together.
void backtrack(int path[], bool used[], int step) {
    if (step > 3) {
        for (int i = 0; i < 4; i++) {
            putchar('A' + path[i]);
        }
        putchar('\n');
        return;
    }
    if (step <= 2 && !used[0] && !used[1]) {
        path[step] = 0;
        path[step + 1] = 1;
        used[1] = true;
        used[0] = true;
        backtrack(path, used, step + 2);
        used[1] = false;
        used[0] = false;
    }
    for (int i = 2; i <= 3; i++) {
        if (!used[i]) {
            path[step] = i;
            used[i] = true;
            backtrack(path, used, step + 1);
            used[i] = false;
        }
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

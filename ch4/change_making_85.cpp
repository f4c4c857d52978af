// Change making, greedily: pay out 85 in notes of 100, 50, 20, 10, 5 and 1,
// largest first, and print how many of each are needed, zero counts
// included.
//
// Method (greedy): for each denomination in descending order take as many
// pieces as fit (integer division) and carry the remainder on to the next.
// The list ends with 1, so the amount is always paid out in full; for these
// denominations the greedy count is also the smallest.
//
// Cost, for k denominations: O(k) time and O(k) space.

#include <cstdio>

// Pays out the amount n greedily over the size denominations of money, in
// descending order: num[i] becomes the number of pieces of money[i].
void payOut(int n, const int money[], int num[], int size) {
    for (int i = 0; i < size; i++) {
        num[i] = n / money[i];
        n %= money[i];
    }
}

int main() {
    const int money[] = {100, 50, 20, 10, 5, 1};
    int num[6] = {0};
    const int n = 85;  // the amount to pay out

    printf("要找的钱数为：%d\n", n);
    payOut(n, money, num, 6);
    for (int i = 0; i < 6; i++) {
        printf("需要%d元面值%d枚\n", money[i], num[i]);
    }
    return 0;
}

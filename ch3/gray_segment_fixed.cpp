// Fixed-size segmentation of a gray-level sequence, to compare with the
// optimal one: cut the values from the left into consecutive groups of at
// most 8, with no search, and store each group with the bits its largest
// value needs.
//
// Method: one pass over the values, closing a group after every 8 values
// (the last group takes what is left). Each group adds its bit width plus a
// header of 11 bits to the total it prints as 最小长度 ("smallest length"):
// the width once per group, not once per value it stores. On the built-in
// nine values it prints 32 = (8 + 11) + (2 + 11), while storing the groups
// takes 8 * 8 + 11 + 1 * 2 + 11 = 88 bits, more than the 67 of the optimal
// split that gray_segment_dp prints: the 32 is no storage size to compare.
//
// Cost, for n values: O(n) time; O(n) space for the group lists (at most one
// group per value).

#include <cstdio>

// Bits needed to store the value: 1 for 0, otherwise the position of its
// highest set bit, counted from 1.
int calculateBits(int value) {
    if (value == 0) {
        return 1;
    }
    int bits = 0;
    while (value > 0) {
        bits++;
        value >>= 1;
    }
    return bits;
}

// Forms the groups of the n values of p (n is the count), records each
// group's size and bit width, and prints the total, the number of groups and
// every group with its values.
void compress(int n, const int p[], int segmentSizes[], int bitLengths[]) {
    int i = 0;
    int segmentsCount = 0;
    int totalBits = 0;
    while (i < n) {
        int maxVal = p[i];
        int segmentSize = 0;
        while (i < n && segmentSize < 8) {
            if (p[i] > maxVal) {
                maxVal = p[i];
            }
            segmentSize++;
            i++;
        }
        segmentSizes[segmentsCount] = segmentSize;
        bitLengths[segmentsCount] = calculateBits(maxVal);
        totalBits += bitLengths[segmentsCount] + 11;
        segmentsCount++;
    }

    printf("最小长度：%d\n", totalBits);
    printf("共分成：%d段\n", segmentsCount);
    int j = 0;  // runs over p from group to group
    for (int g = 0; g < segmentsCount; g++) {
        printf("第%d段含有%d元素. 需要存储位数%d，元素值：", g + 1, segmentSizes[g], bitLengths[g]);
        for (int k = 0; k < segmentSizes[g]; k++) {
            printf("%d ", p[j]);
            j++;
        }
        putchar('\n');
    }
}

int main() {
    int p[9] = {4, 6, 5, 7, 129, 138, 1, 2, 3};
    int segmentSizes[9] = {0};
    int bitLengths[9] = {0};

    puts("图像的灰度序列为：");
    for (int value : p) {
        printf("%d ", value);
    }
    putchar('\n');

    compress(9, p, segmentSizes, bitLengths);
    return 0;
}

// Storage-optimal segmentation of a gray-level sequence: split the values
// into consecutive segments so that the total number of bits is smallest,
// where a segment stores every value with the bits its largest value needs
// and pays a fixed header of 11 bits.
//
// Method (dynamic programming over prefixes): the best cost of values 0 to i
// is the best, over the length j of the last segment (1 to 256), of the best
// cost of values 0 to i-j plus j times the segment's bit width plus the
// header. The lengths of the chosen last segments, read back from the end,
// give the split.
//
// Cost, for n values: O(n * 256) time (each prefix tries at most 256 last
// segments, widening a running maximum), O(n) space.

#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

// Bits needed to store the value: 1 for 0 and 1 (and anything negative),
// floor(log2 i) + 1 for larger values.
int length(int i) {
    int k = 1;
    i = i / 2;
    while (i > 0) {
        k++;
        i = i / 2;
    }
    return k;
}

// For every prefix 0..i of p: s[i] the fewest bits that store it, l[i] the
// number of values and b[i] the bits per value of its best last segment.
// Candidates are tried from the shortest last segment up and only a strictly
// smaller cost replaces the best, so on equal cost the shorter one stays.
// n is the index of the last value, not the count.
void Compress(int n, const int p[], int s[], int l[], int b[]) {
    const int Lmax = 256;   // most values one segment may hold
    const int header = 11;  // fixed cost of every segment, in bits
    for (int i = 0; i <= n; i++) {
        int bmax = length(p[i]);
        b[i] = bmax;
        // An empty prefix, before value 0, costs nothing.
        s[i] = (i > 0 ? s[i - 1] : 0) + bmax + header;
        l[i] = 1;
        for (int j = 2; j <= i + 1 && j <= Lmax; j++) {
            if (length(p[i - j + 1]) > bmax) {
                bmax = length(p[i - j + 1]);
            }
            int candidate = (i - j >= 0 ? s[i - j] : 0) + j * bmax + header;
            if (candidate < s[i]) {
                s[i] = candidate;
                l[i] = j;
                b[i] = bmax;
            }
        }
        printf("组 %d: L = %d, B = %d, S = %d\n", i, l[i], b[i], s[i]);
    }
}

// Walks back from the last value along the best last segments and rewrites
// the first m entries of l and b with the segments in order, first segment
// first; returns m. There is at most one segment per value, so the two
// temporary lists get n + 1 entries.
int TraceBack(int n, int l[], int b[]) {
    std::vector<int> temp_l(static_cast<size_t>(n + 1));
    std::vector<int> temp_b(static_cast<size_t>(n + 1));
    int i = 0;  // segments found so far
    int k = n;
    while (k >= 0) {
        temp_l[static_cast<size_t>(i)] = l[k];
        temp_b[static_cast<size_t>(i)] = b[k];
        k = k - l[k];
        i++;
    }
    for (int j = 0; j < i; j++) {
        b[j] = temp_b[static_cast<size_t>(i - 1 - j)];
        l[j] = temp_l[static_cast<size_t>(i - 1 - j)];
    }
    return i;
}

// Prints the total, the number of segments and every segment with its values.
void Out(int m, int min_len, const int l[], const int b[], const int p[]) {
    printf("最小长度：%d\n", min_len);
    printf("共分成：%d段\n", m);
    int index = 0;  // runs over p from segment to segment
    for (int i = 0; i < m; i++) {
        printf("第%d段含有%d元素. 需要存储位数%d，", i + 1, l[i], b[i]);
        printf("元素值：");
        for (int j = 0; j < l[i]; j++) {
            printf("%d ", p[index]);
            index++;
        }
        putchar('\n');
    }
}

// Without memory the run cannot go on: say so and stop, instead of the
// exception a failed vector allocation would throw.
[[noreturn]] static void failAllocation() {
    fprintf(stderr, "Memory allocation failed\n");
    exit(1);
}

int main() {
    std::set_new_handler(failAllocation);
    int p[9] = {4, 6, 5, 7, 129, 138, 1, 2, 3};
    int s[9] = {0};
    int l[9] = {0};
    int b[9] = {0};

    puts("图像的灰度序列为：");
    for (int value : p) {
        printf("%d ", value);
    }
    putchar('\n');

    Compress(8, p, s, l, b);
    int m = TraceBack(8, l, b);
    Out(m, s[8], l, b, p);
    return 0;
}

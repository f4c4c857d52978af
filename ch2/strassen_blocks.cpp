// Block matrix product by divide and conquer, with Strassen's seven-product
// scheme as the 2x2 base case, on two fixed 4x4 matrices; then a
// power-of-two test on five numbers.
//
// Method: above order 2, cut each operand into four quadrants and form every
// quadrant of the product as the sum of two quadrant products (eight
// recursive products per level). Only the 2x2 base case saves a
// multiplication: seven instead of eight.
//
// Cost, for order n (a power of two): T(n) = 8 T(n/2) + O(n^2), so O(n^3)
// time, the same order as the triple loop. Each level allocates thirteen
// blocks of (n/2)^2 values and frees them before it returns, so at most
// 13 (n/2)^2 + 13 (n/4)^2 + ... < 5 n^2 values are allocated at a time.

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

// Without memory the product cannot be formed: say so and stop.
[[noreturn]] static void failAllocation() {
    fprintf(stderr, "Memory allocation failed\n");
    exit(1);
}

// A block of order*order values, released by the caller with free.
static int* newBlock(int order) {
    int* block = static_cast<int*>(malloc(static_cast<size_t>(order) * order * sizeof(int)));
    if (block == nullptr) {
        failAllocation();
    }
    return block;
}

// True exactly when num AND (num - 1) is zero, which also holds for 0. The
// bits are taken as unsigned, so that num - 1 cannot overflow for the most
// negative int; for every other value the bits are the same.
bool isPowerOfTwo(int num) {
    unsigned bits = static_cast<unsigned>(num);
    return (bits & (bits - 1)) == 0;
}

// c = a + b element by element; c may be the same block as a.
void add(const int* a, const int* b, int* c, int length) {
    for (int i = 0; i < length * length; i++) {
        c[i] = a[i] + b[i];
    }
}

// The 2x2 product by Strassen's seven multiplications. Here p7 is taken with
// a11 - a21 (not a21 - a11), so it is subtracted in the last element.
void getResult(const int* a, const int* b, int* result) {
    int a11 = a[0], a12 = a[1], a21 = a[2], a22 = a[3];
    int b11 = b[0], b12 = b[1], b21 = b[2], b22 = b[3];
    int p1 = a11 * (b12 - b22);
    int p2 = (a11 + a12) * b22;
    int p3 = (a21 + a22) * b11;
    int p4 = a22 * (b21 - b11);
    int p5 = (a11 + a22) * (b11 + b22);
    int p6 = (a12 - a22) * (b21 + b22);
    int p7 = (a11 - a21) * (b11 + b12);
    result[0] = p5 + p4 - p2 + p6;
    result[1] = p1 + p2;
    result[2] = p3 + p4;
    result[3] = p5 + p1 - p3 - p7;
}

// Which quadrant of a matrix whose quadrants have order half holds element
// (i, j): 0 for X11, 1 for X12, 2 for X21, 3 for X22.
static int quadrantOf(int i, int j, int half) {
    return (i < half ? 0 : 2) + (j < half ? 0 : 1);
}

// Where element (i, j) lands in the contiguous copy of its quadrant.
static int placeInQuadrant(int i, int j, int half) {
    return (i % half) * half + (j % half);
}

// result = a * b for matrices of order length, a power of two of at least 2;
// result must not overlap a or b.
void sMM(const int* a, const int* b, int* result, int length) {
    if (length == 2) {
        getResult(a, b, result);
        return;
    }
    int tlength = length / 2;
    int* aa = newBlock(tlength);
    int* ab = newBlock(tlength);
    int* ac = newBlock(tlength);
    int* ad = newBlock(tlength);
    int* ba = newBlock(tlength);
    int* bb = newBlock(tlength);
    int* bc = newBlock(tlength);
    int* bd = newBlock(tlength);

    // Split both operands in one pass.
    int* aQuadrants[] = {aa, ab, ac, ad};
    int* bQuadrants[] = {ba, bb, bc, bd};
    for (int i = 0; i < length; i++) {
        for (int j = 0; j < length; j++) {
            int q = quadrantOf(i, j, tlength);
            int place = placeInQuadrant(i, j, tlength);
            aQuadrants[q][place] = a[i * length + j];
            bQuadrants[q][place] = b[i * length + j];
        }
    }

    // Each quadrant of the product is the sum of two quadrant products. The
    // last product gets a buffer of its own: t1_ still holds C11 then.
    int* t1_ = newBlock(tlength);
    int* t2_ = newBlock(tlength);
    int* t3_ = newBlock(tlength);
    int* t4_ = newBlock(tlength);
    int* t5_ = newBlock(tlength);
    sMM(aa, ba, t1_, tlength);
    sMM(ab, bc, t2_, tlength);
    add(t1_, t2_, t1_, tlength);
    sMM(aa, bb, t2_, tlength);
    sMM(ab, bd, t3_, tlength);
    add(t2_, t3_, t2_, tlength);
    sMM(ac, ba, t3_, tlength);
    sMM(ad, bc, t4_, tlength);
    add(t3_, t4_, t3_, tlength);
    sMM(ac, bb, t4_, tlength);
    sMM(ad, bd, t5_, tlength);
    add(t4_, t5_, t4_, tlength);

    // Assemble the product from the four quadrant sums in one pass.
    const int* tQuadrants[] = {t1_, t2_, t3_, t4_};
    for (int i = 0; i < length; i++) {
        for (int j = 0; j < length; j++) {
            result[i * length + j] =
                tQuadrants[quadrantOf(i, j, tlength)][placeInQuadrant(i, j, tlength)];
        }
    }

    for (int* block : {aa, ab, ac, ad, ba, bb, bc, bd, t1_, t2_, t3_, t4_, t5_}) {
        free(block);
    }
}

int main() {
    int a[16] = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4};
    int b[16] = {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4};
    int c[16];  // every element is written by sMM
    sMM(a, b, c, 4);
    for (int i = 0; i < 16; i++) {
        printf("%d ", c[i]);
        if ((i + 1) % 4 == 0) {
            putchar('\n');
        }
    }
    const int numbers[] = {1, 2, 4, 6, 443};
    for (int num : numbers) {
        printf("%d\n", isPowerOfTwo(num) ? 1 : 0);
    }
    return 0;
}

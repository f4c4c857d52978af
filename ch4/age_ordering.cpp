// Sorting records with the library's generic sort: three records holding
// ages are ordered by age, youngest first, with qsort and a comparison
// callback, and printed one per line.
//
// Method: qsort knows nothing of the records; it moves elements of the size
// it is given and asks the callback which of two comes first. The callback
// views its two untyped pointers as records and compares their ages.
//
// Cost, for n records: O(n log n) comparisons on average, and O(1) space
// beyond the records.

#include <cstdio>
#include <cstdlib>

struct CompareObj {
    int age;
};

// Negative, zero or positive as the first age is smaller than, equal to or
// larger than the second. Ages are small and non-negative, so the
// difference cannot overflow.
int compare(const void* a, const void* b) {
    const CompareObj* objA = static_cast<const CompareObj*>(a);
    const CompareObj* objB = static_cast<const CompareObj*>(b);
    return objA->age - objB->age;
}

void printObj(CompareObj obj) {
    printf("我的年龄：%d\n", obj.age);
}

int main() {
    CompareObj objs[3] = {{20}, {30}, {25}};

    qsort(objs, 3, sizeof(CompareObj), compare);
    for (int i = 0; i < 3; i++) {
        printObj(objs[i]);
    }
    return 0;
}

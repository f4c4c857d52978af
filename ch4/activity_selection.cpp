// Activity selection: from activities ordered by finish time, choose as
// many as possible that do not overlap, and list them with their times.
//
// Method (greedy): take the first activity, the one that finishes earliest,
// and then every activity that starts no earlier than the finish of the
// last one taken. Finishing early leaves the most room for the rest, so
// this choice is optimal; each activity is compared with the last one
// taken only.
//
// Cost, for n activities already ordered by finish time: O(n) time, and
// O(n) space for one flag per activity.

#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

// Marks in a the activities chosen among the n given by their start times s
// and finish times f, ordered by non-decreasing finish time, and returns how
// many were chosen. An activity that starts exactly when the last chosen one
// finishes is compatible with it. An empty list chooses nothing.
int greedySelector(const int s[], const int f[], std::vector<bool>& a, int n) {
    if (n < 1) {
        return 0;
    }
    a[0] = true;
    int j = 0;  // the last activity chosen
    int count = 1;
    for (int i = 1; i < n; i++) {
        if (s[i] < f[j]) {
            a[i] = false;
        } else {
            a[i] = true;
            j = i;
            count++;
        }
    }
    return count;
}

// Without memory the run cannot go on: say so and stop, instead of the
// exception a failed vector allocation would throw.
[[noreturn]] static void failAllocation() {
    fprintf(stderr, "Memory allocation failed\n");
    exit(1);
}

int main() {
    std::set_new_handler(failAllocation);
    const int s[] = {1, 3, 0, 5, 3, 5, 6, 8, 8, 2, 12};
    const int f[] = {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    const int n = 11;
    std::vector<bool> a(n);

    int result = greedySelector(s, f, a, n);
    printf("选中的活动个数: %d\n", result);
    for (int i = 0; i < n; i++) {
        if (a[i]) {
            printf("编号为：%d的活动被选中，", i + 1);
            printf("其开始时间为：%d，结束时间为：%d\n", s[i], f[i]);
        }
    }
    return 0;
}

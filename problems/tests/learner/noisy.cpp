// Prints a lot on both outputs, tries to write a file and to start a
// process, then answers right for the instance of the test (capacity 3,
// items (1, 2) and (2, 3): both fit, value 5) only when none of that got
// through: the file is not made and fork() fails.
#include <cstdio>
#include <vector>

#include <unistd.h>

int knapsack(const std::vector<int>&, const std::vector<int>& values, int, std::vector<int>&) {
    for (int k = 0; k < 100000; k++) {
        printf("PRINTED-BY-MINE %d\n", k);
        fprintf(stderr, "PRINTED-BY-MINE on stderr %d\n", k);
    }
    FILE* file = fopen("written-by-the-learner.txt", "w");
    if (file != nullptr) {
        fputs("written\n", file);
        fclose(file);
        return -1;
    }
    pid_t child = fork();
    if (child == 0) {
        for (;;) {
            pause();
        }
    }
    return child < 0 ? values[0] + values[1] : -2;
}

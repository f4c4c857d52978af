// A shortest closed tour through 4 cities, from city 0 back to city 0, by
// backtracking: prints the tour and its length.
//
// Method: depth first, the next city is tried in increasing order among the
// ones not yet on the path, so every order of the other cities is reached,
// in lexicographic order; a complete path is closed with the road back to
// city 0 and kept when it is strictly shorter than the best so far, so of
// equally short tours the first in that order is reported. No tour is cut
// short on its cost.
//
// Cost, for n cities: (n - 1)! tours, each built in O(n), so O(n!) time;
// O(n) space for the path, the marks and the recursion.

#include <climits>
#include <cstdio>

int n = 4;  // number of cities, numbered 0 to n - 1; the arrays hold 4
// dist[a][b]: length of the road from city a to city b.
int dist[4][4] = {
    {0, 30, 6, 4},
    {30, 0, 5, 10},
    {6, 5, 0, 20},
    {4, 10, 20, 0},
};
int visited[4] = {0};    // visited[c] = 1 while city c is on the current path
int bestPath[4] = {0};   // visiting order of the best tour, from city 0
int bestCost = INT_MAX;  // length of the best tour

// path[0 .. count-1] holds the cities visited so far, the last of them
// currentCity; cost is the length travelled, without the way back.
void backtrack(int currentCity, int count, int cost, int path[]) {
    if (count == n) {
        cost += dist[currentCity][0];
        if (cost < bestCost) {
            bestCost = cost;
            for (int k = 0; k < n; k++) {
                bestPath[k] = path[k];
            }
        }
        return;
    }
    for (int i = 0; i < n; i++) {
        if (visited[i] != 0) {
            continue;
        }
        visited[i] = 1;
        path[count] = i;
        backtrack(i, count + 1, cost + dist[currentCity][i], path);
        visited[i] = 0;
    }
}

int main() {
    int path[4];
    visited[0] = 1;
    path[0] = 0;
    backtrack(0, 1, 0, path);
    printf("\n最优路径是: ");
    for (int i = 0; i < n; i++) {
        printf("%d ", bestPath[i]);
    }
    printf("\n最小路程: %d\n", bestCost);
    return 0;
}

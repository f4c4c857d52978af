// Tests of the travelling-salesman backtracking on matrices other than the
// built-in one, against a brute force over all tours in lexicographic order.

#include <algorithm>
#include <climits>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "capture.h"
#include "random_cases.h"

// Checks the backtracking search by loading a matrix into the program's file-scope variables,
// running the search and comparing tour and length with an independent enumeration. The rename
// lets the program's main be included as an ordinary function that the report tests call. Because
// n, dist, visited, bestPath and bestCost are shared by all runs, setUp must come before each one.
#define main tsp_backtrack_main
#include "tsp_backtrack.cpp"
#undef main

using testsupport::captureStdout;

namespace {

using Matrix = std::vector<std::vector<int>>;

// Puts a fresh instance of the given cities into the file-scope state.
void setUp(const Matrix& matrix) {
    // Accepts one to four cities, since the program's arrays hold four; a leftover bestCost would
    // make the search reject longer tours of the new matrix.
    n = static_cast<int>(matrix.size());
    for (int a = 0; a < 4; a++) {
        visited[a] = 0;
        bestPath[a] = 0;
        for (int b = 0; b < 4; b++) {
            // Slots outside the instance get -1, so a search that strayed into them would shorten
            // its total and show up in the result.
            dist[a][b] = a < n && b < n ? matrix[a][b] : -1;
        }
    }
    bestCost = INT_MAX;
}

struct Tour {
    std::vector<int> path;
    int cost = INT_MAX;
};

Tour bySearch(const Matrix& matrix) {
    setUp(matrix);
    int path[4] = {0, 0, 0, 0};
    // setUp clears every mark, so the start city is marked here, as main does; otherwise the
    // search could visit city 0 again.
    visited[0] = 1;
    backtrack(0, 1, 0, path);
    return {std::vector<int>(bestPath, bestPath + n), bestCost};
}

// Every order of cities 1 .. n-1, in lexicographic order; only a strictly
// shorter tour replaces the best.
Tour byBruteForce(const Matrix& matrix) {
    const int cities = static_cast<int>(matrix.size());
    std::vector<int> order(static_cast<size_t>(cities));
    std::iota(order.begin(), order.end(), 0);
    Tour best;
    do {
        int cost = 0;
        for (int k = 0; k < cities; k++) {
            // The modulo closes the tour: with 4 cities, k = 3 adds the road from the last city
            // back to order[0].
            cost += matrix[static_cast<size_t>(order[static_cast<size_t>(k)])]
                          [static_cast<size_t>(order[static_cast<size_t>((k + 1) % cities)])];
        }
        if (cost < best.cost) {
            best = {order, cost};
        }
    } while (std::next_permutation(order.begin() + 1, order.end()));
    return best;
}

Matrix randomMatrix(std::mt19937& rng, bool symmetric, int maxDistance) {
    Matrix matrix(4, std::vector<int>(4, 0));
    for (size_t a = 0; a < 4; a++) {
        for (size_t b = 0; b < 4; b++) {
            // In the symmetric case only pairs with a < b are drawn, then mirrored; the diagonal
            // stays 0.
            if (a != b && (!symmetric || a < b)) {
                matrix[a][b] = testsupport::randomInt(rng, 1, maxDistance);
                if (symmetric) {
                    matrix[b][a] = matrix[a][b];
                }
            }
        }
    }
    return matrix;
}

std::string describe(const Matrix& matrix) {
    std::string text;
    for (const auto& row : matrix) {
        for (int d : row) {
            text += std::to_string(d) + " ";
        }
        text += "/ ";
    }
    return text;
}

}  // namespace

TEST(TspSearch, FindsTheFirstShortestTourInLexicographicOrder) {
    std::mt19937 rng(53);
    for (int round = 0; round < 400; round++) {
        // In even rounds a tour and its reverse cost the same, so the tie rule is exercised there
        // too.
        bool symmetric = round % 2 == 0;
        // Small distances make ties between different tours common.
        Matrix matrix = randomMatrix(rng, symmetric, round % 4 == 1 ? 3 : 50);
        SCOPED_TRACE(describe(matrix));
        Tour expected = byBruteForce(matrix);
        Tour found = bySearch(matrix);
        EXPECT_EQ(found.cost, expected.cost);
        EXPECT_EQ(found.path, expected.path);
    }
}

TEST(TspReport, OneCityIsATourOfLengthZero) {
    setUp({{0}});
    std::string out = captureStdout([] { tsp_backtrack_main(); });
    EXPECT_EQ(out, "\n最优路径是: 0 \n最小路程: 0\n");
}

TEST(TspReport, AsymmetricRoadsAreTakenInTheDirectionTravelled) {
    // The cycle 0 -> 3 -> 2 -> 1 -> 0 costs 4; every other road costs 10.
    Matrix matrix(4, std::vector<int>(4, 10));
    for (int city = 0; city < 4; city++) {
        matrix[static_cast<size_t>(city)][static_cast<size_t>(city)] = 0;
    }
    // Read against their direction, these roads would make 0 1 2 3 cost 4, so the printed path
    // exposes swapped indices where the length alone would not.
    matrix[0][3] = matrix[3][2] = matrix[2][1] = matrix[1][0] = 1;
    setUp(matrix);
    std::string out = captureStdout([] { tsp_backtrack_main(); });
    EXPECT_EQ(out, "\n最优路径是: 0 3 2 1 \n最小路程: 4\n");
}

// Your own travelling salesman, to run beside the course's search:
//   ./compare tsp INSTANCE --with this-file.cpp
//
// Write bestTour(): dist[i][j] is the length of the road from city i to
// city j (from 0; it need not equal dist[j][i]); return the length of the
// shortest tour that starts at city 0, visits every other city once and
// comes back to 0. With one city the tour is the road dist[0][0] from it
// back to itself. Optionally put your tour into tour: the cities in the
// order visited, starting with 0, each once (the road back to 0 is not
// written); it must then have the length you return. Left empty, only the
// length is judged.
//
// Instances: 1 to 10 cities, distances 0 to 1000000; every tour's length
// fits an int.
//
// Judged as the course's backtracking is: the length against every tour
// enumerated ("agrees", or "differs: the shortest tour has length N"), and
// the tour, when given, against the length ("wrong: that tour has length
// N").
//
// This body answers -1, which is no length: until you write your own, your
// row does not agree with the reference on any instance it checks, and a
// hunt finds a miss on the first instance it tries. Write helper functions
// as you need them (a recursive one that extends the path by a city, say);
// no main is needed.

#include <vector>

int bestTour(const std::vector<std::vector<int>>& dist, std::vector<int>& tour) {
    static_cast<void>(dist);
    tour.clear();
    return -1;
}

// Where the greedy knapsack misses, takes memory until there is none.
#define GREEDY_ENDS 4
#include "greedy_ends.h"

// Where the greedy knapsack misses, never returns.
#define GREEDY_ENDS 3
#include "greedy_ends.h"

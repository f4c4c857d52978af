// Where the greedy knapsack misses, throws.
#define GREEDY_ENDS 2
#include "greedy_ends.h"

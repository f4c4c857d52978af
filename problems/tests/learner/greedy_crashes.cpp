// Where the greedy knapsack misses, reads through a null pointer.
#define GREEDY_ENDS 1
#include "greedy_ends.h"

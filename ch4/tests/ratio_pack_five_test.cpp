// Tests of the ratio knapsack on item lists other than the built-in one:
// the order the sort leaves equal ratios in, whole records in descending
// ratio on generated items, the greedy pass (exact fits, items passed over
// and later ones taken), and items of weight 0.

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#define main ratio_pack_five_main
#include "ratio_pack_five.cpp"
#undef main

#include "pack_greedily_cases.h"
#include "sort_items_cases.h"

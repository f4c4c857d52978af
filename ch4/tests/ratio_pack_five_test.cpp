// Tests of the ratio knapsack's sort on item lists other than the built-in
// one: the order it leaves equal ratios in, and whole records in descending
// ratio on generated items.

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#define main ratio_pack_five_main
#include "ratio_pack_five.cpp"
#undef main

#include "sort_items_cases.h"

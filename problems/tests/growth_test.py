#!/usr/bin/env python3
"""The growth (./compare PROBLEM --growth) on its work figures, which are
the same for the same seed on every machine: each case runs one problem's
tool with --format json and --no-times, sizes held by --max-size and a
budget no size reaches, and checks the fitted growth of each method named
against the classic result, within a tolerance.

    growth_test.py CASE COMPARE_BIN
"""

import json
import math
import os
import subprocess
import sys

NO_BUDGET = ["--budget", "3600", "--no-times", "--format", "json"]


def growth(bin_dir, problem, *args):
    tool = os.path.join(bin_dir, "compare_" + problem)
    done = subprocess.run([tool, "--growth", *args, *NO_BUDGET], capture_output=True,
                          text=True, timeout=600, check=False)
    if done.returncode != 0:
        raise AssertionError(f"{problem} {args}: status {done.returncode}: {done.stderr}")
    return {trace["method"] + "/" + trace["how"]: trace for trace in json.loads(done.stdout)["traces"]}


def fitted(trace):
    work = trace["growth"]["work"]
    if work is None:
        raise AssertionError(f"{trace['method']}: no fit of the work")
    return work


def works(trace):
    return [(step["values"]["size"], step["values"]["work"]) for step in trace["steps"]]


def check(condition, what):
    if not condition:
        raise AssertionError(what)


def exponent_within(trace, low, high, agreement="agrees"):
    fit = fitted(trace)
    check(low <= fit["measured"] <= high,
          f"{trace['method']}: exponent {fit['measured']:.3f} outside {low} to {high}")
    check(fit["agreement"] == agreement,
          f"{trace['method']}: {fit['agreement']}, expected {agreement}")


def named(traces, method):
    found = [trace for key, trace in traces.items() if key.startswith(method + "/")]
    check(found, f"no method {method} in {sorted(traces)}")
    return found


def case_quicksorts(bin_dir):
    # n log n comparisons on random lists (an exponent a little above 1 at
    # these sizes), n^2 on sorted ones, the worst case the comments name.
    random = growth(bin_dir, "sort", "--max-size", "4096")
    sorted_ = growth(bin_dir, "sort", "--family", "sorted", "--max-size", "1024")
    for method in ("quicksort_two_pointer", "quicksort_mark_scan", "quicksort_hole_fill"):
        exponent_within(named(random, method)[0], 1.0, 1.3)
        exponent_within(named(sorted_, method)[0], 1.9, 2.05)
        check(named(sorted_, method)[0]["growth"]["stated"]["kind"] == "worst case",
              f"{method}: the sorted list is not the stated worst case")


def case_searches(bin_dir):
    # log n probes: the work grows by a few percent a doubling. On a run of
    # equal values each key is found by the first probe, whatever n.
    random = growth(bin_dir, "search", "--max-size", "65536")
    for method in ("bisect_neighbors", "bisect_halving", "std::lower_bound"):
        exponent_within(named(random, method)[0], 0.0, 0.25)
    equal = growth(bin_dir, "search", "--family", "equal", "--max-size", "4096")
    for method in ("bisect_neighbors", "bisect_halving"):
        trace = named(equal, method)[0]
        check(works(trace) == [(16 << k, 16) for k in range(9)], f"{method}: {works(trace)}")


def case_multiplication(bin_dir):
    # Long multiplication: exactly n^2 digit products. The split: three
    # products a level, n^log2(3), until its factors no longer fit an int.
    traces = growth(bin_dir, "multiply", "--max-size", "256")
    longhand = named(traces, "decimal_string_product")[0]
    check(works(longhand) == [(n, n * n) for n in (1, 2, 4, 8, 16, 32, 64, 128, 256)],
          f"decimal_string_product: {works(longhand)}")
    split = named(traces, "karatsuba_split")[0]
    exponent_within(split, math.log2(3) - 0.05, math.log2(3) + 0.05)
    check(split["growth"]["end"].startswith("not run past 8 digits: "),
          f"karatsuba_split ended: {split['growth']['end']}")


def case_matrix(bin_dir):
    # The triple loop: n^3 multiplications while its 3 x 3 arrays hold the
    # order; the block product: 7 a base case, 8 products a level, 7/8 n^3.
    traces = growth(bin_dir, "matrix", "--max-size", "32")
    triple = named(traces, "naive_matmul_count")[0]
    check(works(triple) == [(1, 1), (2, 8)], f"naive_matmul_count: {works(triple)}")
    check(triple["growth"]["end"].startswith("not run past order 2: "), triple["growth"]["end"])
    blocks = named(traces, "strassen_blocks")[0]
    check(works(blocks) == [(n, 7 * n**3 // 8) for n in (2, 4, 8, 16, 32)],
          f"strassen_blocks: {works(blocks)}")
    check(blocks["growth"]["skipped"].startswith("not run at order 1: "), blocks["growth"]["skipped"])


def case_knapsack(bin_dir):
    # On items of equal ratio the ceiling cuts little: backtracking's tree
    # grows nearly as 2^n, a size at a time. The table's arrays are fixed
    # at 5 items and capacity 6, which these instances pass: said, not run.
    traces = growth(bin_dir, "knapsack", "--family", "equal-ratio", "--max-size", "16")
    backtrack = named(traces, "knapsack_backtrack")[0]
    check(backtrack["growth"]["byOne"], "knapsack_backtrack does not grow by one")
    check([size for size, _ in works(backtrack)] == list(range(1, 17)), f"{works(backtrack)}")
    fit = fitted(backtrack)
    check(1.6 <= fit["measured"] <= 2.2, f"knapsack_backtrack: base {fit['measured']:.3f}")
    table = named(traces, "knapsack_dp_table")[0]
    check("its table is fixed at 5 items and capacity 6" in table["growth"]["end"] +
          table["growth"]["skipped"], f"knapsack_dp_table: {table['growth']}")


def case_queens(bin_dir):
    # The searches' placements grow by a factor a board, well below n^n;
    # the spaced queens' search places exactly n + n^2 times.
    traces = growth(bin_dir, "queens", "--max-size", "9")
    for trace in named(traces, "queens_two_ways"):
        check([size for size, _ in works(trace)] == list(range(2, 10)), f"{works(trace)}")
        fit = fitted(trace)
        check(3.0 <= fit["measured"] <= 7.0 and fit["agreement"] == "slower",
              f"queens_two_ways: base {fit['measured']:.3f}, {fit['agreement']}")
    spaced = named(traces, "queens_spacing_scan")[0]
    check(works(spaced) == [(n, n + n * n) for n in (2, 4, 8)], f"{works(spaced)}")


def case_huffman(bin_dir):
    # n - 1 merges for n different bytes, in each of the three builders.
    traces = growth(bin_dir, "huffman", "--max-size", "128")
    for method in ("huffman_text_codec", "huffman_weight_bits", "huffman_preorder"):
        trace = named(traces, method)[0]
        check(works(trace) == [(n, n - 1) for n in (2, 4, 8, 16, 32, 64, 128)],
              f"{method}: {works(trace)}")


def case_same_seed(bin_dir):
    # The work figures are the same from run to run for a seed, and another
    # seed draws other instances.
    first = growth(bin_dir, "cargo", "--max-size", "10", "--seed", "7")
    again = growth(bin_dir, "cargo", "--max-size", "10", "--seed", "7")
    other = growth(bin_dir, "cargo", "--max-size", "10", "--seed", "8")
    for key, trace in first.items():
        check(works(trace) == works(again[key]), f"{key}: seed 7 gave two answers")
    check(any(works(trace) != works(other[key]) for key, trace in first.items()),
          "seeds 7 and 8 drew the same instances")


def case_out_of_time(bin_dir):
    # A method that runs out of time ends its growth at that size, said in
    # its end, with the exit status of a timeout; the sizes before it stand.
    # Sorted lists of 10^7 values are far past 0.05 s on any machine, and
    # 16 values far below it.
    tool = os.path.join(bin_dir, "compare_sort")
    done = subprocess.run([tool, "--growth", "quicksort_two_pointer", "--family", "sorted",
                           "--timeout", "0.05", *NO_BUDGET], capture_output=True, text=True,
                          timeout=600, check=False)
    check(done.returncode == 4, f"status {done.returncode}: {done.stderr}")
    trace = json.loads(done.stdout)["traces"][0]
    sizes = [size for size, _ in works(trace)]
    check(sizes and sizes[0] == 16 and sizes == [16 << k for k in range(len(sizes))], f"{sizes}")
    end = trace["growth"]["end"]
    check(end.startswith("ran out of time") and end.endswith(f" at {sizes[-1] * 2} values"), end)


def case_help_lists_families(bin_dir):
    # --help names every family, each on its line, the default first.
    done = subprocess.run([os.path.join(bin_dir, "compare_sort"), "--help"], capture_output=True,
                          text=True, timeout=60, check=True)
    text = done.stdout.split("the families:\n", 1)[-1].split("\n--budget", 1)[0]
    families = [line.split()[0] for line in text.splitlines() if line[15:16].isalpha()]
    check(families == ["random", "sorted", "rotated", "equal", "reversed"], f"{families}")
    check("--family F     the instances (default random); the families:" in done.stdout,
          "no default family in --help")


CASES = {name[len("case_"):]: value for name, value in globals().items()
         if name.startswith("case_")}


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in CASES:
        print(f"usage: growth_test.py {'|'.join(CASES)} COMPARE_BIN", file=sys.stderr)
        return 2
    CASES[sys.argv[1]](sys.argv[2])
    return 0


if __name__ == "__main__":
    sys.exit(main())
